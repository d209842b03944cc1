// The window in which experience points are spent: on a bonus of the selected skill, or on higher levels of the
// characteristics. It shows the account and asks things of it. A bought bonus is for the player to type into its box.
#pragma once

#include "experience/derived_skills.h"

namespace experience {

// Declared here because conversion.h includes this header: the calculator can open that window by
// its id without including it in return.
constexpr ui::WindowId finestraConversione = "Form27";

// The account, the derived skills, the characteristics window and the selection are borrowed and
// must outlive this window. Purchases are kept in the account, and the controls are redrawn from
// it.
class Form28 : public ui::Window {
public:
    Form28(ui::Desktop& desktop, Conto& conto, CompetenzeDerivate& derivate,
           const characteristics::Form4& caratteristiche, const skills::Selezione& selezione);

    // What the window shows. The points are empty texts until a total has been stored.
    const std::string& testoPxTotali() const { return Text1.text(); }
    const std::string& testoPxDaAssegnare() const { return Text2.text(); }
    const std::string& competenzaSelezionata() const { return Label14.text(); }

    // Public because the conversion window calls it after storing a total. Before a total is
    // stored it changes nothing.
    void mostraPunti();

private:
    enum class ModoCalcolo { Bonus, Livelli };

    // One characteristic's line of controls. The members are built in this order, and the window's
    // handlers refer to the object itself, so it must stay at its address.
    struct Riga {
        Riga(ui::Window* finestra, Caratteristica quale);

        Caratteristica caratteristica;
        ui::Label titolo;
        ui::TextBox livelloAttuale;
        ui::TextBox dadoAttuale;
        ui::ComboBox livelloScelto;
        ui::TextBox dadoScelto;
    };

    void carica();
    void mostraTutto();
    // Needs riga.livelloAttuale filled, as the list is built from that text.
    void mostraScelta(Riga& riga);
    void imposta(ModoCalcolo modo);
    void AcquistoBonus();
    void rifiutaBonus(const std::string& motivo);
    void AcquistoLivello(Riga& riga);
    void annullaUltimo();
    void reset();

    static constexpr ui::Color grigio{224, 224, 224};
    static constexpr ui::Style stileTitolo{ui::blueprint(15.75, ui::bold)};
    static constexpr ui::Style stileVoce{ui::blueprint(14.25, ui::bold)};
    // Takes its font from stileVoce, which therefore has to be declared above it.
    static constexpr ui::Style stileNumero{.font = stileVoce.font, .paper = grigio, .align = ui::Align::Right};
    static constexpr ui::Style stileGriglia{.font = ui::blueprint(12, ui::bold), .paper = grigio};
    static constexpr ui::TextBoxOptions bloccata{.locked = true};

    Conto& conto_;
    CompetenzeDerivate& derivate_;
    const characteristics::Form4& caratteristiche_;
    const skills::Selezione& selezione_;
    // Taken from the platform once, at construction, and used both to read the typed numbers and
    // to write the points.
    ui::NumberFormat formato_;

    // clang-format off
    ui::Label Label69{this, "Label69", {120, 0, 4695, 495}, stileTitolo, {"Numero di punti esperienza"}};
    ui::TextBox Text1{this, "Text1", {120, 480, 4575, 495}, stileNumero, {.description = "Punti esperienza"}, bloccata};
    ui::Button Command4{this, "Command4", {5040, 480, 1335, 495}, stileVoce, {"Change", "Cambia i punti esperienza"}};
    ui::Label Label1{this, "Label1", {120, 960, 4695, 495}, stileTitolo, {"Numero di punti esperienza rimanenti"}};
    ui::TextBox Text2{this, "Text2", {120, 1440, 4575, 495}, stileNumero, {.description = "Punti rimanenti"}, bloccata};
    ui::Button Command2{this, "Command2", {5040, 1440, 1335, 495}, stileVoce, {"Reset"}};

    ui::Label Label11{this, "Label11", {2040, 2160, 1815, 375}, stileVoce, {"Valore attuale"}};
    ui::Label Label13{this, "Label13", {4320, 2160, 2055, 375}, stileVoce, {"Valore modificato"}};
    // A deque can grow at its end without moving the rows it already holds, which keeps references
    // to a Riga good.
    std::deque<Riga> righe_ = characteristics::creaRighe<Riga>(this);
    ui::Button Command6{this, "Command6", {4080, 5040, 1695, 495}, stileVoce, {"Change", "Cambia le caratteristiche"}};
    // Disabled at first, like the rows' combo boxes: the window starts in bonus mode without a
    // call to imposta().
    ui::Button Command5{this, "Command5", {5760, 5040, 615, 495}, stileVoce, {.text = "OK", .enabled = false}};
    ui::Line Line1{this, "Line1", {0, 5505, 6480, 45}, {.ink = {64, 64, 64}}, {.description = "Separatore"}};

    ui::Label Label14{this, "Label14", {120, 5640, 6255, 615}, {ui::blueprint(20.25, ui::bold)},
                      {.description = "Competenza"}};
    ui::Label Label2{this, "Label2", {120, 6240, 3255, 495}, stileTitolo, {"Bonus Competenza attuale"}};
    // A display: the price starts from selezione_.BonusAttuale, so a change of this text does not
    // alter it.
    ui::TextBox Text3{this, "Text3", {5280, 6240, 1095, 495}, stileNumero, {.description = "Bonus attuale"}, bloccata};
    ui::Label Label3{this, "Label3", {120, 6720, 4215, 495}, stileTitolo, {"Bunus Competenza da assegnare"}};
    // The one text box here that is not locked; it is switched off while levels are being chosen.
    ui::TextBox Text4{this, "Text4", {5280, 6720, 1095, 495}, {.font = stileVoce.font, .align = ui::Align::Right},
                      {.description = "Bonus da assegnare"}};
    ui::Label Label12{this, "Label12", {0, 7080, 4575, 855}, {ui::blueprint(11.25)},
                      {"(ricorda di scrivere tale valore nel campo della competenza, prima di stampare la scheda del "
                       "personaggio)"}};
    ui::Button Command3{this, "Command3", {4080, 7320, 1215, 495}, {ui::blueprint(12.75, ui::bold)}, {"Clear last"}};
    ui::Button Command1{this, "Command1", {5280, 7320, 1095, 495}, stileVoce, {"Calcola"}};
    // clang-format on
};

} // namespace experience
