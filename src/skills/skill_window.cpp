/*
 * Runs a window of skills: it builds a row for each definition, opens boxes by the character's
 * background when the window loads, and turns ticks into values. On load, scores are refreshed
 * first, then the four choices open their paths. A click on a box goes through
 * ControlloCheckCompetenza, which checks the bar, reports the new count to it and rewrites the
 * value. A click on a name puts the skill into the shared contesto_.stato and raises onSelezione.
 */
#include "skills/skill_window.h"

#include "skills/half_elf.h"

#include <stdexcept>

namespace skills {

namespace {

constexpr ui::WindowId calcolatore = "Form28";

} // namespace

FinestraCompetenze::FinestraCompetenze(ui::Desktop& desktop, const DefinizioneFinestra& definizione,
                                       std::size_t IndiceFinestra, const Contesto& contesto)
    : Window(desktop, definizione.id,
             {.caption = std::string(definizione.titolo) + "-Competenze Generali",
              .place = definizione.posto,
              .picture = "skills.jpg",
              .buttons = ui::TitleButtons::All,
              .below = pools::barra}),
      definizione_(definizione), indiceFinestra_(IndiceFinestra), contesto_(contesto) {
    for (int numero = 1; numero <= std::ssize(definizione.righe); ++numero) {
        // The handlers below keep the address of this row, so righe_ must not move its elements as
        // it grows.
        RigaCompetenza& riga = righe_.emplace_back(this, definizione, numero);
        riga.nome.onClick([this, &riga] { SelezioneCompetenza(riga); });
        riga.caselle.onClick([this, &riga](int casella) { ControlloCheckCompetenza(riga, casella); });
    }
    onLoad([this] { carica(); });
}

RigaCompetenza& FinestraCompetenze::riga(Competenza competenza) {
    for (RigaCompetenza& riga : righe_)
        if (riga.definizione.competenza == competenza)
            return riga;
    throw std::out_of_range(std::string(id()) + " has no such skill");
}

void FinestraCompetenze::carica() {
    for (RigaCompetenza& riga : righe_) {
        // The score must be refreshed before the next step, since ValoreIniziale reads it back
        // from stato.punteggi.
        if (const auto punteggio = riga.definizione.particolarità.punteggio)
            aggiornaPunteggio(*punteggio);
        riga.valore.setText(std::to_string(ValoreIniziale(riga.definizione)));
    }

    profile::Scelte& scelte = contesto_.scelte;
    // Must come before the lookups, which read SceltaRazza as this call leaves it.
    ConversioneRazzaMezzelfo(scelte);
    abilita(PercorsoEducativo::EstrazioneCulturale, scelte.SceltaRazza);
    abilita(PercorsoEducativo::LuogoDOrigine, scelte.SceltaVitaTrascorsa);
    abilita(PercorsoEducativo::Infanzia, scelte.SceltaInfanzia);
    abilita(PercorsoEducativo::Vocazione, scelte.SceltaVocazione);
    // Runs last, so that it finds the boxes already opened by the four paths.
    if (definizione_.oscurazione)
        definizione_.oscurazione(*this);
}

// A typed adjective is no level, and leaves the score as it was. Corsa alone goes by the value shown.
void FinestraCompetenze::aggiornaPunteggio(Derivato punteggio) {
    int& numero = contesto_.stato.punteggi[indice(punteggio)];
    const auto caratteristica = caratteristicaDi(punteggio);
    if (punteggio == Derivato::Corsa)
        numero = contesto_.caratteristiche.valoreDerivato(punteggio).value_or(numero);
    else if (const auto livello = livelloDi(caratteristica, contesto_.livelli[indice(caratteristica)]))
        numero = valore(punteggio, *livello);
}

void FinestraCompetenze::abilita(PercorsoEducativo percorso, std::string_view scelta) {
    for (const Ramo& ramo : definizione_.abilitazioni[indice(percorso)])
        if (profile::contiene(ramo.chiavi, scelta))
            for (const Competenza competenza : ramo.righe)
                riga(competenza).apri(percorso);
}

int FinestraCompetenze::ValoreIniziale(const DefinizioneRiga& riga) const {
    if (const auto punteggio = riga.particolarità.punteggio)
        return contesto_.stato.punteggi[indice(*punteggio)];
    return riga.classe == ClasseLegenda::AbilitaInnata ? 1 : 0;
}

// Each untick made here runs the rule again, nested: that is what gives its point back and rewrites the value.
void FinestraCompetenze::ControlloCheckCompetenza(RigaCompetenza& riga, int casella) {
    const PercorsoEducativo percorso = pools::percorsoDi(casella);
    if (contesto_.barra.esaurito(percorso))
        riga.caselle[casella].setTicked(false);
    ConteggioCheckColumn(percorso);

    // The value is worked out afresh, not adjusted: an AbilitaInnata with three ticks shows 1 + 3
    // = 4, whatever stood there before.
    const int valore = ValoreIniziale(riga.definizione) + riga.caselle.tickedCount();
    riga.valore.setText(std::to_string(valore));
    riga.onRiscritta.raise();

    const auto massimo = riga.definizione.particolarità.ValoreMassimo;
    // The starting value counts towards the maximum. A value equal to it stands; one above it
    // clears the whole row, not just the last tick.
    if (massimo && valore > *massimo)
        riga.caselle.untickAll();
}

void FinestraCompetenze::ConteggioCheckColumn(PercorsoEducativo percorso) {
    // Counts the path over all rows of this window each time, so nested unticks cannot leave a
    // running total out of step.
    int spunte = 0;
    for (const RigaCompetenza& riga : righe_)
        for (const int casella : pools::caselleDi(percorso))
            spunte += riga.caselle[casella].ticked() ? 1 : 0;
    const auto davanti =
        percorso == definizione_.avvisoDavanti ? pools::InPrimoPiano::Avviso : pools::InPrimoPiano::Domanda;
    contesto_.barra.registra(indiceFinestra_, percorso, spunte, davanti);
}

void FinestraCompetenze::SelezioneCompetenza(const RigaCompetenza& riga) {
    desktop().window(calcolatore).unload();
    const int costo = riga.definizione.particolarità.ClasseCosto;
    contesto_.stato.selezione = {
        .CompetenzaSelezionata = riga.nome.text(),
        .BonusAttuale = riga.valore.text(),
        .MoltiplicatoreCosto = costo != costoBase && contesto_.profilo.espansione() ? costo : costoBase,
        .massimoDoti = riga.massimoDoti(),
    };
    onSelezione.raise();
}

} // namespace skills
