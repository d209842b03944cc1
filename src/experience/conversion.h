// Bringing in a character from another game: the question, and the window that converts its experience points.
#pragma once

#include "experience/calculator.h"

namespace experience {

// Asks and leads on, nothing more: it keeps no state, and both answers close it.
class Form26 : public ui::Window {
public:
    explicit Form26(ui::Desktop& desktop);

private:
    // clang-format off
    ui::Label Label69{this, "Label69", {120, 120, 4215, 1335}, {ui::blueprint(15.75, ui::bold)},
                      {"Vuoi trasformare un personaggio di Dungeons and Dragons, MERP (o GiRSA) in uno di Orvanta?"}};
    ui::Button Command1{this, "Command1", {240, 1440, 1575, 495}, {ui::blueprint(14.25, ui::bold)}, {"SI"}};
    ui::Button Command2{this, "Command2", {2400, 1440, 1455, 495}, {ui::blueprint(12, ui::bold)}, {"NO"}};
    // clang-format on
};

// Takes the calculator in order to refresh its points after storing. The account and the
// calculator are borrowed and must outlive the window, as must derivate, which is not kept as a
// member but is captured by the load handler.
class Form27 : public ui::Window {
public:
    Form27(ui::Desktop& desktop, Conto& conto, CompetenzeDerivate& derivate, Form28& calcolatore);

private:
    // Closes the window on success alone; a value that cannot be used returns early, so the player
    // can correct it.
    void memorizza();

    static constexpr ui::Style stileTitolo{ui::blueprint(15.75, ui::bold)};
    static constexpr ui::Style stileNumero{.font = ui::blueprint(14.25, ui::bold), .align = ui::Align::Centre};

    Conto& conto_;
    Form28& calcolatore_;

    // clang-format off
    ui::Label Label69{this, "Label69", {240, 120, 3615, 495}, stileTitolo, {"Numero di punti esperienza?"}};
    // Has to hold a readable number: unlike the coefficient it has no default.
    ui::TextBox Text1{this, "Text1", {240, 600, 3495, 495}, stileNumero, {.description = "Punti esperienza"}};
    ui::Label Label1{this, "Label1", {120, 1200, 3855, 495}, stileTitolo,
                     {.text = "Coefficiente di trasformazione",
                      .toolTip = "Si ottiene dal rapporto fra i punti assegnati dallo stesso Master, nello stesso "
                                 "periodo di tempo, (meglio se lungo), giocando a OV e ad un altro gioco di ruolo."}};
    // May stay blank, which counts as 1.
    ui::TextBox Text2{this, "Text2", {240, 1680, 3495, 495}, stileNumero, {.description = "Coefficiente"}};
    ui::Button Command1{this, "Command1", {240, 2520, 3495, 495}, stileNumero, {"Memorizza"}};
    // clang-format on
};

} // namespace experience
