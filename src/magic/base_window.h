// The gifts, and the runes and spells of levels I to VI. The window follows the skills only when it is set up: at a
// load, and when it is opened for a ritual skill selected in the calculator.
#pragma once

#include "magic/high_level_window.h"

namespace magic {

// Adds to FinestraMagia what concerns the lower levels: the headings, three buttons and the link
// to Form24. The handlers of each window refer to the other, so neither may be used once the other
// is gone.
class Form18 : public FinestraMagia {
public:
    Form18(ui::Desktop& desktop, const Contesto& contesto, Form24& livelliAlti);

    /// The bar's "Magia".
    void apri();

private:
    // Reached through apri() alone: enables all the boxes, then assigns points and applies the
    // skills, the reverse of the order at load.
    void FRM18SHOW();
    void applicaCompetenze();
    void abilitaPulsanti(bool abilitati);
    // Called while Label20 is being built, before the other controls declared here exist, so it
    // may rely on the base class alone.
    std::vector<ui::Label::Column> titoliDoti() const;

    // clang-format off
    ui::Label Label20{this, "Label20", {480, 360, 15255, 375}, stileScuola,
                      {.text = "Doti d'Aman              Doti Elfiche               DOTI SPONTANEE          "
                               "Doti Naturali            Taumaturgia",
                       .toolTip = "E' una forma naturale di potere, che deriva dalle melodie residue lasciate dai Valar "
                                  "al momento della creazione di Ea; viene impiegata in modo intuitivo."},
                      titoliDoti()};
    ui::Label Label26{this, "Label26", {6840, 2760, 2055, 375}, stileScuola,
                      {.text = "MAGIA RITUALE",
                       .toolTip = "E' una magia dotta, che si fonda sulla conoscenza e lo sfruttamento delle forze "
                                  "esoteriche. Necessita di lunghi anni di studio prima di essere dominata.E' "
                                  "estremamente codificata."}};
    ui::Label Label69{this, "Label69", {7080, 3240, 1695, 375}, stileScuola,
                      {.text = "Magia Runica", .toolTip = spiegazioneRune}};
    // One text for six headings, set apart by runs of spaces; titoli() supplies the column places,
    // so headings and rune columns have to keep the same order.
    ui::Label Label68{this, "Label68", {120, 3720, 15255, 255}, stileLivelli,
                      {"Rune di I° Livello:                Rune di II° Livello:                  "
                       "Rune di III° Livello:              Rune di IV° Livello:               "
                       "Rune di V° Livello:                 Rune di VI° Livello:"},
                      titoli(ScuolaMagica::MagiaRunica)};
    ui::Label Label27{this, "Label27", {7320, 5880, 1455, 375}, stileScuola, {"Alta Magia"}};
    // As Label68, with the places of the spell columns.
    ui::Label Label74{this, "Label74", {120, 6360, 15255, 255}, stileLivelli,
                      {"Incantesimi di I° Livello:        Incantesimi di II° Livello:         "
                       "Incantesimi di III° Livello:      Incantesimi di IV° Livello:      "
                       "Incantesimi di V° Livello:        Incantesimi di VI° Livello:"},
                      titoli(ScuolaMagica::AltaMagia)};
    // Hidden until applicaCompetenze() finds the expansion in the profile. Its enabled state is
    // switched separately, together with the other two buttons.
    ui::Button Command2{this, "Command2", {10200, 10320, 1815, 615}, {},
                        {.text = "Incantesimi e Rune di VII°,VIII°,IX° e X° livello", .visible = false}};
    ui::Button Command3{this, "Command3", {12120, 10320, 1455, 615}, stilePulsante, {"Cancella"}};
    ui::Button Command1{this, "Command1", {13680, 10320, 1455, 615}, stilePulsante, {"Memorizza"}};
    // clang-format on
};

} // namespace magic
