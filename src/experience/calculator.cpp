/*
 * Runs the calculator window: it takes what the player picks or types, prices it, asks the account
 * whether the points suffice and redraws from the account. Bonuses and levels are two modes,
 * switched by enabling and disabling controls. Purchases live in conto_, which the drawing methods
 * read back, so the account has to change before they are called. After a level changes, derivate_
 * moves the skill boxes that depend on it and reports each one through onAggiornata. Loading notes
 * those boxes first, so that a reset can restore them.
 */
#include "experience/calculator.h"

#include "experience/prices.h"

namespace experience {

namespace {

using characteristics::nomeControllo;

constexpr const char* senzaBonus = "ATTENZIONE! nessun bonus specificato";
constexpr const char* senzaPunti = "ATTENZIONE! Non hai abbastanza PX";

// The enumerator's value sets the row, so a new order of Caratteristica moves the rows on screen:
// value 0 starts at 2520, value 2 at 2520 + 720 = 3240. The default height of 405 exceeds the
// pitch of 360, so neighbouring boxes overlap by 45.
ui::Rect inRiga(Caratteristica caratteristica, int sinistra, int larghezza, int altezza = 405) {
    return {sinistra, 2520 + 360 * static_cast<int>(caratteristica), larghezza, altezza};
}

std::string descrizione(Caratteristica caratteristica, std::string_view colonna) {
    return std::string(nome(caratteristica)).append(", ").append(colonna);
}

} // namespace

Form28::Riga::Riga(ui::Window* finestra, Caratteristica quale)
    : caratteristica(quale), titolo(finestra, nomeControllo("Label", 4, quale), inRiga(quale, 120, 1815, 495),
                                    stileVoce, {std::string(nome(quale))}),
      livelloAttuale(finestra, nomeControllo("Text", 5, quale), inRiga(quale, 1920, 1575), stileGriglia,
                     {.description = descrizione(quale, "livello attuale")}, bloccata),
      dadoAttuale(finestra, nomeControllo("Text", 19, quale), inRiga(quale, 3480, 615), stileGriglia,
                  {.description = descrizione(quale, "dado attuale")}, bloccata),
      livelloScelto(finestra, nomeControllo("Combo", 1, quale), inRiga(quale, 4080, 1695), {ui::blueprint(11.25)},
                    {.description = descrizione(quale, "livello modificato"), .enabled = false}, {.editable = false}),
      dadoScelto(finestra, nomeControllo("Text", 12, quale), inRiga(quale, 5760, 615), stileGriglia,
                 {.description = descrizione(quale, "dado modificato")}, bloccata) {}

Form28::Form28(ui::Desktop& desktop, Conto& conto, CompetenzeDerivate& derivate,
               const characteristics::Form4& caratteristiche, const skills::Selezione& selezione)
    : Window(desktop, "Form28",
             {.caption = "OVX - Interfaccia di calcolo",
              .place = {4395, 1245, 6480, 7995},
              .border = ui::Border::FixedSingle,
              .below = pools::barra}),
      conto_(conto), derivate_(derivate), caratteristiche_(caratteristiche), selezione_(selezione),
      formato_(desktop.platform().numberFormat()) {
    onLoad([this] { carica(); });
    Command1.onClick([this] { AcquistoBonus(); });
    Command2.onClick([this] { reset(); });
    Command3.onClick([this] { annullaUltimo(); });
    Command4.onClick(desktop.opener(finestraConversione));
    Command5.onClick([this] { imposta(ModoCalcolo::Bonus); });
    Command6.onClick([this] { imposta(ModoCalcolo::Livelli); });
    // The handlers keep references to the rows, so righe_ must not gain, lose or move elements
    // once this loop has run.
    for (Riga& riga : righe_) {
        // An open list shows what there would be to spend on its row; only a pick changes the account.
        riga.livelloScelto.onDropDown(
            [this, &riga] { Text2.setText(formato_.write(conto_.PxSenzaLivello(riga.caratteristica))); });
        riga.livelloScelto.onDismiss([this] { mostraPunti(); });
        riga.livelloScelto.onClick([this, &riga] { AcquistoLivello(riga); });
    }
    // Each changed row is reported, but Text3 follows just the selected skill, matched by name.
    derivate_.onAggiornata([this](const skills::RigaCompetenza& riga) {
        if (riga.nome.text() == Label14.text())
            Text3.setText(riga.valore.text());
    });
}

void Form28::carica() {
    derivate_.fotografa();
    Label14.setText(selezione_.CompetenzaSelezionata);
    for (Riga& riga : righe_)
        riga.dadoAttuale.setText(caratteristiche_.dadoMostrato(riga.caratteristica));
    mostraTutto();
}

void Form28::mostraTutto() {
    for (Riga& riga : righe_) {
        // Set before mostraScelta(), which reads this text back to find the level where the list
        // starts.
        riga.livelloAttuale.setText(caratteristiche_.aggettivoMostrato(riga.caratteristica));
        mostraScelta(riga);
    }
    Text3.setText(selezione_.BonusAttuale);
    Text4.setText("");
    mostraPunti();
}

// The list offers the levels above the current one: from level 4 it starts at 5, and at
// livelloMassimo it is empty, as it is when the current text names no level. Text and die come
// from the account, so a row without a purchase shows blanks.
void Form28::mostraScelta(Riga& riga) {
    riga.livelloScelto.clear();
    if (const auto attuale = livelloDi(riga.caratteristica, riga.livelloAttuale.text()))
        for (LivelloCaratteristica livello = *attuale + 1; livello <= characteristics::livelloMassimo; ++livello)
            riga.livelloScelto.addItem(aggettivo(riga.caratteristica, livello));

    const auto livello = conto_.LivelloScelto(riga.caratteristica);
    riga.livelloScelto.setText(livello ? aggettivo(riga.caratteristica, *livello) : "");
    riga.dadoScelto.setText(livello ? characteristics::grado(*livello).dado : "");
}

void Form28::mostraPunti() {
    if (!conto_.PxMemorizzati())
        return;
    Text1.setText(formato_.write(conto_.PxTotali()));
    Text2.setText(formato_.write(conto_.PxDaAssegnare()));
}

// Exactly one of Command5 and Command6 is enabled after a call, so each mode offers just the way
// into the other.
void Form28::imposta(ModoCalcolo modo) {
    const bool livelli = modo == ModoCalcolo::Livelli;
    for (Riga& riga : righe_)
        riga.livelloScelto.setEnabled(livelli);
    Command5.setEnabled(livelli);
    for (ui::Control* controllo : std::initializer_list<ui::Control*>{&Text4, &Command1, &Command3, &Command6})
        controllo->setEnabled(!livelli);
}

// Always priced from the value at the label's click: neither an earlier bonus nor a bought level changes that.
void Form28::AcquistoBonus() {
    const auto obiettivo = formato_.read(Text4.text());
    const auto attuale = formato_.read(selezione_.BonusAttuale);
    // An unreadable number gives an empty optional, which does not equal 0.0, so it passes this
    // test and is marked at fault by the next one.
    if (Text4.text().empty() || obiettivo == 0.0)
        return rifiutaBonus(senzaBonus);
    if (!obiettivo)
        return Text4.markAtFault();
    if (!attuale)
        return Text3.markAtFault();
    if (*attuale >= *obiettivo)
        return rifiutaBonus("ATTENZIONE! il bonus deve essere maggiore di " + selezione_.BonusAttuale);

    // Runs before the checks of funds and maximum, so it takes effect even when one of them then
    // refuses the bonus. The refusals above return before it.
    conto_.dimenticaUltimo();
    const double prezzo = prezzoBonus(*attuale, *obiettivo, selezione_.MoltiplicatoreCosto);
    if (!conto_.bastano(prezzo))
        return rifiutaBonus(senzaPunti);
    if (selezione_.massimoDoti && *obiettivo > *selezione_.massimoDoti)
        return rifiutaBonus("ATTENZIONE! Le " + Label14.text() + " sono al massimo " +
                            std::to_string(*selezione_.massimoDoti));
    conto_.compraBonus(prezzo);
    mostraPunti();
}

void Form28::rifiutaBonus(const std::string& motivo) {
    desktop().messageBox(motivo);
    Text4.setText("");
}

// A choice replaces the row's earlier one, whenever that was made, and is priced from the current level.
void Form28::AcquistoLivello(Riga& riga) {
    const Caratteristica caratteristica = riga.caratteristica;
    const auto attuale = livelloDi(caratteristica, riga.livelloAttuale.text()).value();
    const auto scelto = livelloDi(caratteristica, riga.livelloScelto.text(), characteristics::livelloMassimo).value();
    // Picking the level already held keeps the price paid for it instead of working it out again.
    // With no earlier choice the comparison is false.
    const bool loStesso = scelto == conto_.LivelloScelto(caratteristica);
    const int prezzo = loStesso ? conto_.PxSpesi(caratteristica) : prezzoLivello(attuale, scelto);

    // Refunded before the test, so the points of the earlier choice count: with 100 left and 40
    // spent on this row, a price of 120 passes.
    conto_.RimborsoLivello(caratteristica);
    if (conto_.bastano(prezzo)) {
        conto_.compraLivello(caratteristica, scelto, prezzo);
    } else {
        conto_.dimenticaUltimo();
        desktop().messageBox(senzaPunti);
    }
    mostraScelta(riga);
    mostraPunti();
    derivate_.AggiornamentoDerivato(caratteristica);
}

void Form28::annullaUltimo() {
    // An empty result means that no level was taken back, so no row or skill box has to change.
    // The lookup relies on righe_ being in the order of indice().
    if (const auto caratteristica = conto_.annullaUltimo()) {
        mostraScelta(righe_[indice(*caratteristica)]);
        derivate_.AggiornamentoDerivato(*caratteristica);
    }
    Text4.setText("");
    mostraPunti();
}

void Form28::reset() {
    // The account is emptied first: ripristina() ends by reading the starting values anew, and
    // leggiModificatori() skips a characteristic for which the account still holds a level.
    conto_.azzera();
    derivate_.ripristina();
    mostraTutto();
}

} // namespace experience
