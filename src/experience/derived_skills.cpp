#include "experience/derived_skills.h"

namespace experience {

namespace {

using characteristics::Derivato;
using skills::Competenza;

struct CompetenzaDerivata {
    Competenza competenza;
    Derivato derivato;
};

// Corsa starts from a characteristic too, but does not follow a bought level.
constexpr CompetenzaDerivata derivate[] = {
    {Competenza::PuntiComunione, Derivato::PuntiComunione},
    {Competenza::PuntiSaggezza, Derivato::PuntiSaggezza},
    {Competenza::LinguaNatale, Derivato::LinguaNatale},
    {Competenza::Ovestron, Derivato::Ovestron},
    {Competenza::PuntiSogno, Derivato::PuntiSogno},
    {Competenza::PuntiMaestà, Derivato::PuntiMaestà},
    {Competenza::Carisma, Derivato::Carisma},
};

} // namespace

CompetenzeDerivate::CompetenzeDerivate(Stato& stato, const characteristics::Form4& caratteristiche,
                                       skills::Competenze& competenze)
    : stato_(stato), caratteristiche_(caratteristiche), competenze_(competenze) {
    // A tick drops the move from its box, so there is none left to build on or to take back.
    for (const CompetenzaDerivata& derivata : derivate)
        competenze_.riga(derivata.competenza).onRiscritta([this, &derivata] {
            stato_.modificatori[indice(derivata.derivato)].spostamento = 0;
        });
}

void CompetenzeDerivate::leggiModificatori() {
    for (const auto& [competenza, derivato] : derivate)
        if (!stato_.conto.LivelloScelto(caratteristicaDi(derivato)))
            stato_.modificatori[indice(derivato)].iniziale = caratteristiche_.valoreDerivato(derivato).value_or(0);
}

void CompetenzeDerivate::fotografa() {
    for (const auto& [competenza, derivato] : derivate) {
        Modificatore& modificatore = stato_.modificatori[indice(derivato)];
        modificatore.ValoreAllApertura = spostato(competenze_.valore(competenza), -modificatore.spostamento);
    }
}

void CompetenzeDerivate::AggiornamentoDerivato(Caratteristica caratteristica) {
    const auto livello = stato_.conto.LivelloScelto(caratteristica);
    for (const auto& [competenza, derivato] : derivate) {
        if (caratteristicaDi(derivato) != caratteristica)
            continue;
        Modificatore& modificatore = stato_.modificatori[indice(derivato)];
        const int spostamento = livello ? valore(derivato, *livello) - modificatore.iniziale : 0;
        skills::RigaCompetenza& riga = competenze_.riga(competenza);
        // A box that holds no number takes no move and so holds none: a number typed back into it is the player's
        // own, and no later level may take off a move that was never made.
        if (formato().read(riga.valore.text())) {
            riga.valore.setText(spostato(riga.valore.text(), spostamento - modificatore.spostamento));
            modificatore.spostamento = spostamento;
        } else {
            modificatore.spostamento = 0;
        }
        onAggiornata.raise(riga);
    }
}

void CompetenzeDerivate::ripristina() {
    for (const auto& [competenza, derivato] : derivate) {
        Modificatore& modificatore = stato_.modificatori[indice(derivato)];
        modificatore.spostamento = 0;
        competenze_.riga(competenza)
            .valore.setText(derivato == Derivato::Ovestron ? caratteristiche_.testoDerivato(derivato)
                                                           : modificatore.ValoreAllApertura);
    }
    leggiModificatori();
}

ui::NumberFormat CompetenzeDerivate::formato() const {
    return caratteristiche_.desktop().platform().numberFormat();
}

std::string CompetenzeDerivate::spostato(const std::string& testo, int di) const {
    const auto numero = formato().read(testo);
    return numero && di != 0 ? formato().write(ui::difference(*numero, -di)) : testo;
}

} // namespace experience
