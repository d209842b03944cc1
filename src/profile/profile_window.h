// The first step of a new character: race, past life, childhood, vocation and a half-elf's education. Each pick opens
// the next choice and clears the later ones. Windows that have already read the choices are not told of a change.
#pragma once

#include "profile/choices.h"
#include "profile/lists.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace profile {

// Holds the controls and the handlers that link them. At the start only the race combo and the
// expansion box accept input among the visible choices; the others are enabled by the picks before
// them. The controls are members that receive this, so they are built after the Window base and
// before the constructor body, which can therefore attach handlers to any of them.
class Form3 : public ui::Window {
public:
    // Keeps a reference to scelte, which must outlive the window.
    Form3(ui::Desktop& desktop, Scelte& scelte);

    // What the window shows, which is not always what was picked: the player can type into every combo.
    bool espansione() const { return ChkEspansione.ticked(); }
    // Origine holds string views into the combos' texts, so the result is for immediate use:
    // changing or clearing one of the three combos can leave its view dangling.
    Origine origine() const { return {Combo1.text(), Combo5.text(), Combo6.text()}; }
    // Returns a reference to the combo's own text, so a caller that needs the value after a later
    // pick must copy it.
    const std::string& vitaTrascorsa() const { return Combo2.text(); }
    const std::string& infanzia() const { return Combo3.text(); }
    const std::string& vocazione() const { return Combo4.text(); }

private:
    // Combines the three check boxes. The age boxes count only while the expansion is ticked, and
    // Prima Era is tested first.
    EpocaEspansione epoca() const;
    void cambiaEspansione();
    // Used for Combo1 and Combo4, whose entries depend on the setting at opening time.
    void apriElenco(ui::ComboBox& combo, Chiavi chiavi);

    void sceltaRazza();
    // Called by sceltaRazza after Cancellazione has emptied Combo5, so the two kinds of education
    // are not listed twice.
    void Mezzelfo();
    void sceltaIstruzione();
    void sceltaCultura();
    void sceltaVitaTrascorsa();
    void sceltaInfanzia();
    void sceltaVocazione();

    // Each clears the choices that come after one: the race, the past life, the childhood, the culture.
    void Cancellazione();
    // The calls are chained: Cancellazione runs Cancellazione4, which runs this one, which runs
    // Cancellazione3. Each therefore ends by emptying the vocation and disabling Command1.
    void Cancellazione2();
    void Cancellazione3();
    void Cancellazione4();

    // Static because the member initializers below call it while the window is still being built.
    // Its prompt is the combo's initial text, so the accessors above return that prompt, not a
    // blank, until a pick or a clear replaces it.
    static ui::ControlDesign scelta(std::string description, bool enabled = true);

    static constexpr ui::Style stileTitolo{ui::blueprint(21.75, ui::bold)};
    static constexpr ui::Style stileEra{.font = ui::blueprint(14.25, ui::bold), .align = ui::Align::Right};
    static constexpr ui::Style stileScelta{.font = ui::blueprint(15.75, ui::bold), .paper = ui::color::paleYellow};
    static constexpr ui::Style stileDescrizione{.font = ui::blueprint(14.25), .paper = ui::color::paleYellow};
    static constexpr ui::TextBoxOptions scorre{.lines = ui::Lines::Scrolling};

    // Written by the pick handlers; the Cancellazione methods touch only the controls.
    Scelte& scelte_;
    // One field serves both combos that use apriElenco, and each opening overwrites it.
    std::string testoPrimaDellElenco_;

    // clang-format off
    ui::Label Label7{this, "Label7", {120, 480, 1935, 495}, {ui::blueprint(20.25, ui::bold)}, {"Espansione"}};
    ui::CheckBox ChkEspansione{this, "ChkEspansione", 1920, 720, {.description = "Espansione"}};
    ui::Label Label8{this, "Label8", {2880, 600, 1215, 495}, stileEra, {.text = " Prima Era", .visible = false}};
    // Starts hidden, like its label and the Seconda Era pair, to agree with an unticked
    // ChkEspansione; cambiaEspansione shows or hides the four together.
    ui::CheckBox ChkEspansionePE{this, "ChkEspansionePE", 4320, 720, {.description = "Prima Era", .visible = false}};
    ui::Label Label9{this, "Label9", {5280, 600, 1455, 495}, stileEra, {.text = "Seconda Era", .visible = false}};
    ui::CheckBox ChkEspansioneSE{this, "ChkEspansioneSE", 6960, 720, {.description = "Seconda Era", .visible = false}};

    ui::Label Label1{this, "Label1", {120, 1080, 1575, 615}, stileTitolo, {"Razza:"}};
    ui::ComboBox Combo1{this, "Combo1", {120, 1680, 5535, 525}, stileScelta, scelta("Razza")};
    // Has its own options in place of scorre because it also sets a maximum length.
    ui::TextBox Text1{this, "Text1", {5760, 1200, 9015, 1455}, stileDescrizione,
                      {.description = "Descrizione della razza"}, {.lines = ui::Lines::Scrolling, .maxLength = 10000}};

    ui::Label Label2{this, "Label2", {120, 2760, 3255, 735}, stileTitolo, {"Vita Trascorsa:"}};
    ui::ComboBox Combo2{this, "Combo2", {120, 3360, 5535, 525}, stileScelta, scelta("Vita trascorsa", false)};
    ui::TextBox Text2{this, "Text2", {5760, 2880, 9015, 1455}, stileDescrizione,
                      {.description = "Descrizione della vita trascorsa"}, scorre};

    ui::Label Label3{this, "Label3", {120, 4440, 2655, 495}, stileTitolo, {"Infanzia:"}};
    ui::ComboBox Combo3{this, "Combo3", {120, 5040, 5535, 525}, stileScelta, scelta("Infanzia", false)};
    ui::TextBox Text3{this, "Text3", {5760, 4560, 9015, 1455}, stileDescrizione,
                      {.description = "Descrizione dell'infanzia"}, scorre};

    ui::Label Label4{this, "Label4", {120, 6120, 2775, 615}, stileTitolo, {"Vocazione:"}};
    ui::ComboBox Combo4{this, "Combo4", {120, 6720, 5535, 525}, stileScelta, scelta("Vocazione", false)};
    ui::TextBox Text4{this, "Text4", {5760, 6240, 9015, 1455}, stileDescrizione,
                      {.description = "Descrizione della vocazione"}, scorre};

    ui::Label Label5{this, "Label5", {120, 7920, 3855, 495}, stileTitolo, {"Tipo di Istruzione"}};
    ui::Label Label6{this, "Label6", {3120, 8040, 2895, 375}, {ui::blueprint(15.75)}, {"(solo per Mezzelfi):"}};
    ui::ComboBox Combo5{this, "Combo5", {120, 8520, 5535, 525}, stileScelta, scelta("Tipo di istruzione", false)};
    ui::ComboBox Combo6{this, "Combo6", {120, 9120, 5535, 525}, stileScelta, scelta("Cultura", false)};

    ui::Button Command1{this, "Command1", {13440, 9000, 1335, 615}, {ui::blueprint(12)},
                        {.text = "Continua>>", .enabled = false}};
    // clang-format on
};

} // namespace profile
