/*
 * Applies the rules common to both magic windows: which levels are open, how many gifts may be
 * ticked, and what runes and spells cost against their school's points. The constructor builds the
 * columns of its own level range and ties their boxes to the matching rule. Balances live in the
 * state reached through contesto_, so both windows draw on the same points.
 */
#include "magic/magic_window.h"

#include <stdexcept>

namespace magic {

namespace {

constexpr ui::WindowId Avvertimento = "Form19";
constexpr ui::WindowId Avvertimento2 = "Form20";

/// By school.
constexpr std::array competenze{skills::Competenza::DotiDAman,    skills::Competenza::DotiElfiche,
                                skills::Competenza::DotiNaturali, skills::Competenza::DotiTaumaturgiche,
                                skills::Competenza::MagiaRunica,  skills::Competenza::AltaMagia};

ui::WindowDesign senzaCornice(ui::WindowDesign design) {
    design.paper = {43, 29, 16};
    design.border = ui::Border::None;
    design.buttons = ui::TitleButtons::None;
    design.inTaskBar = false;
    return design;
}

} // namespace

FinestraMagia::FinestraMagia(ui::Desktop& desktop, ui::WindowId id, ui::WindowDesign design, Livelli livelli,
                             const Contesto& contesto)
    : Window(desktop, id, senzaCornice(std::move(design))), contesto_(contesto) {
    for (const Colonna& definizione : CatalogoMagia()) {
        if (definizione.alta() != (livelli == Livelli::Alti))
            continue;
        ColonnaMagica& nuova = colonne_.emplace_back(this, definizione);
        // The handler holds a reference to the column, so colonne_ must not move its elements as
        // it grows.
        nuova.caselle.onClick(
            [this, &nuova](int) { nuova.definizione.dote() ? VerificaDoti(nuova) : VerificaLivelloMagia(nuova); });
    }
}

const ColonnaMagica& FinestraMagia::colonna(const Colonna& definizione) const {
    for (const ColonnaMagica& candidata : colonne_)
        if (&candidata.definizione == &definizione)
            return candidata;
    throw std::out_of_range(std::string(id()) + " has no such column");
}

std::vector<ui::Label::Column> FinestraMagia::titoli(ScuolaMagica scuola) const {
    std::vector<ui::Label::Column> posti;
    for (const ColonnaMagica& candidata : colonne_)
        if (candidata.definizione.scuola == scuola)
            posti.push_back(candidata.spazioTitolo());
    return posti;
}

skills::RigaCompetenza& FinestraMagia::competenza(ScuolaMagica scuola) const {
    return contesto_.competenze.riga(competenze[static_cast<std::size_t>(scuola)]);
}

// Only the plain numbers 1 to massimo count: with 10, "7" gives 7, while an empty text, "0", "07"
// or "11" gives nothing.
std::optional<int> FinestraMagia::valoreCompetenza(ScuolaMagica scuola, int massimo) const {
    const std::string& testo = competenza(scuola).valore.text();
    for (int valore = 1; valore <= massimo; ++valore)
        if (testo == std::to_string(valore))
            return valore;
    return std::nullopt;
}

bool FinestraMagia::senzaCompetenza(ScuolaMagica scuola) const {
    const std::string& testo = competenza(scuola).valore.text();
    return testo.empty() || testo == "0";
}

bool FinestraMagia::nelCalcolatore(ScuolaMagica scuola) const {
    return contesto_.calcolatore.competenzaSelezionata() == competenza(scuola).definizione.nome;
}

bool FinestraMagia::AcquistoPx(ScuolaMagica scuola) const {
    return !contesto_.calcolatore.testoPxTotali().empty() && nelCalcolatore(scuola);
}

void FinestraMagia::BloccoLivelli() {
    for (ColonnaMagica& colonna : colonne_) {
        const ScuolaMagica scuola = colonna.definizione.scuola;
        // A value of 4 locks levels 5 and up. A text that is not blank, 0 or a number in range
        // locks nothing. No box is enabled again here.
        if (senzaCompetenza(scuola) || colonna.definizione.livello > valoreCompetenza(scuola).value_or(numeroLivelli))
            colonna.caselle.setEnabled(false);
    }
}

void FinestraMagia::assegnaPunti(Residuo residuo) {
    for (const ScuolaMagica scuola : scuoleRituali) {
        Bilancio& bilancio = contesto_.stato.registro[scuola];
        // With 5 in the skill and 2 left over, the allowance is 7, or 5 without the remainder. An
        // unreadable value leaves the old allowance.
        if (const auto valore = valoreCompetenza(scuola))
            bilancio.Punti = *valore + (residuo == Residuo::Compreso ? bilancio.Residuo : 0);
    }
}

void FinestraMagia::memorizza() {
    // Gifts have no place in the ledger: their level 0 would fall before the first cost, and at()
    // would throw.
    for (const ColonnaMagica& colonna : colonne_)
        if (!colonna.definizione.dote())
            contesto_.stato.registro[colonna.definizione.scuola].memorizza(colonna.definizione.livello);
    hide();
}

void FinestraMagia::cancellaTutto() {
    // Ledger and kept items are emptied before the unload, or the next load would bring them back.
    contesto_.stato.registro = {};
    contesto_.stato.vociAlte.clear();
    desktop().window(finestraLivelliAlti).unload();
    desktop().window(finestraMagia).unload();
}

// The uppermost ticks stay, so a new tick above the others pushes out the lowest.
void FinestraMagia::VerificaDoti(ColonnaMagica& colonna) {
    int spunte = 0;
    for (int indice = 0; indice < colonna.caselle.size(); ++indice) {
        // With a limit of 2 and ticks at 0, 3 and 5, only 5 is cleared.
        if (colonna.caselle[indice].ticked() && ++spunte > contesto_.stato.limitiDoti[colonna.definizione.scuola]) {
            desktop().window(Avvertimento).show();
            colonna.caselle[indice].setTicked(false);
        }
    }
}

// An overdrawn level is cleared whole. Each untick runs this rule again, nested, and so corrects the level's cost.
void FinestraMagia::VerificaLivelloMagia(ColonnaMagica& colonna) {
    Bilancio& bilancio = contesto_.stato.registro[colonna.definizione.scuola];
    const bool conEsperienza = AcquistoPx(colonna.definizione.scuola);
    // In creation mode two ticks at level 3 cost 6. In experience mode, with 6 stored, three ticks
    // cost 9 - 6 = 3.
    bilancio.addebita(colonna.definizione.livello, colonna.caselle.tickedCount(), conEsperienza);
    // Spending exactly the allowance also brings up this window, but the ticks stay.
    if (bilancio.totale() >= bilancio.Punti)
        desktop().window(Avvertimento2).show();
    if (bilancio.totale() > bilancio.Punti)
        colonna.caselle.untickAll();
    // Comes after the clearing, so that the remainder is taken from the corrected total.
    if (conEsperienza)
        bilancio.aggiornaResiduo();
}

} // namespace magic
