// The windows that only show fixed texts and close at a click. They keep nothing, and nothing waits for them.
#pragma once

#include "ui/simple_controls.h"
#include "ui/window.h"

#include <deque>
#include <vector>

namespace app {

/// The tribute is the one notice that neither "Delete" nor the exit closes.
constexpr ui::WindowId finestraOmaggio = "Form29";

/// Whether a click on a part of a notice closes it.
enum class Clic { Chiude, Ignorato };

struct Scritta {
    const char* name;
    ui::Rect posto;
    ui::Style stile;
    Clic clic;
    std::string testo;
};

struct Avviso {
    ui::WindowId id;
    ui::WindowDesign design;
    std::vector<Scritta> scritte;
    Clic superficie = Clic::Chiude;
    Clic doppio = Clic::Ignorato;
};

class FinestraAvviso : public ui::Window {
public:
    FinestraAvviso(ui::Desktop& desktop, const Avviso& avviso);

private:
    std::deque<ui::Label> scritte_;
};

/// The credits, the pool notice, the legend, the two magic notices, the history, the expansion notice, the tribute.
std::deque<FinestraAvviso> creaAvvisi(ui::Desktop& desktop);

} // namespace app
