// The way out: the confirmation, and the farewell to the character whose sheet was written last.
#pragma once

#include "ui/simple_controls.h"
#include "ui/window.h"

namespace app {

// Label1 has its text from the start, while Label2 has only a description until the load handler
// puts the name in. The constructor keeps a reference to that name, so its owner has to declare
// the string before this window.
class Form15 : public ui::Window {
public:
    Form15(ui::Desktop& desktop, const std::string& NomePersonaggio);

private:
    static constexpr ui::Style stile{
        .font = ui::blueprint(15.75, ui::bold), .ink = ui::color::white, .align = ui::Align::Centre};

    ui::Label Label1{this, "Label1", {3600, 4320, 1095, 495}, stile, {"Namarie"}};
    ui::Label Label2{this, "Label2", {120, 4680, 7935, 495}, stile, {.description = "Nome del personaggio"}};
};

// Needs the farewell window to exist already and keeps a reference to it for the "Si" button. "No"
// unloads this window alone and leaves the character as it was.
class Form16 : public ui::Window {
public:
    Form16(ui::Desktop& desktop, Form15& addio);

private:
    static constexpr ui::Style stilePulsante{ui::blueprint(14.25, ui::bold)};

    ui::Label Label1{this, "Label1", {1080, 360, 3135, 495}, {ui::blueprint(14.25)}, {"Sei sicuro di voler uscire?"}};
    ui::Button Command1{this, "Command1", {360, 2160, 1335, 615}, stilePulsante, {"Si"}};
    ui::Button Command2{this, "Command2", {3120, 2160, 1335, 615}, stilePulsante, {"No"}};
};

} // namespace app
