// The first window: eight seconds of captions and emblems, then the hand-over to the main window.
#pragma once

#include "ui/simple_controls.h"
#include "ui/timer.h"

#include <deque>

namespace app {

class Form21 : public ui::Window {
public:
    Form21(ui::Desktop& desktop, ui::Window& principale);

private:
    void passo();
    void inizioprogramma();

    static constexpr ui::Style stile{.font = ui::blueprint(26.25, ui::bold), .align = ui::Align::Centre};

    ui::Window& principale_;
    int ContatoreSplash = 0;

    ui::Timer Timer1{this, std::chrono::milliseconds(400)};
    ui::Label Label2{this, "Label2", {5400, 4800, 4455, 735}, stile, {.text = "Orvanta Espansione", .visible = false}};
    ui::Label Label1{this, "Label1", {6840, 5520, 2055, 735}, {stile.font}, {.text = "Loading...", .visible = false}};
    std::deque<ui::Image> emblemi_;
};

} // namespace app
