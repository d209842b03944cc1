// The runes and spells of levels VII to X, on the same budgets as the lower levels.
#pragma once

#include "magic/magic_window.h"

namespace magic {

class Form24 : public FinestraMagia {
public:
    Form24(ui::Desktop& desktop, const Contesto& contesto);

    // Opening goes through here and not through show() alone, or indietro() would restore from an
    // outdated copy of the ledger.
    void apri();

    /// The player has left by "Memorizza" or "<<Indietro".
    ui::Event<> onRitorno;

private:
    void carica();
    // Rebuilds the kept set from the ticks alone, so an unticked item drops out, then stores the
    // levels' costs and hides the window.
    void conserva();
    void indietro();

    RegistroMagia registroAllApertura_;
    // Set by indietro() and cleared by the next apri(), which then unloads first so that carica()
    // runs again.
    bool lasciataSenzaMemorizzare_ = false;

    // clang-format off
    ui::Label Label69{this, "Label69", {4440, 480, 1695, 375}, stileScuola,
                      {.text = "Magia Runica", .toolTip = spiegazioneRune}};
    // titoli() can already find the columns here, as the base class builds them before these
    // members are initialised.
    ui::Label Label2{this, "Label2", {120, 1080, 15255, 255}, stileLivelli,
                     {"Rune di VII° Livello:              Rune di VIII° Livello:                "
                      "Rune di IX° Livello:               Rune di X° Livello:"},
                     titoli(ScuolaMagica::MagiaRunica)};
    ui::Label Label1{this, "Label1", {4560, 2400, 1455, 375}, stileScuola, {"Alta Magia"}};
    ui::Label Label68{this, "Label68", {120, 3000, 15255, 255}, stileLivelli,
                      {"Incantesimi di VII° Livello:       Incantesimi di VIII° Livello:      "
                       "Incantesimi di IX° Livello:      Incantesimi di X° Livello:"},
                      titoli(ScuolaMagica::AltaMagia)};
    ui::Button Command3{this, "Command3", {6480, 4200, 1215, 495}, stilePulsante, {"<<Indietro"}};
    ui::Button Command2{this, "Command2", {7800, 4200, 1215, 495}, {ui::blueprint(11.25)}, {"Cancella Tutto"}};
    ui::Button Command1{this, "Command1", {9120, 4200, 1215, 495}, stilePulsante, {"Memorizza"}};
    // clang-format on
};

} // namespace magic
