/*
 * Builds the skill windows, indexes each skill by its window and row, and adds the rules that
 * cross windows. The index holds raw pointers, which stay valid because a deque does not move its
 * elements when it grows at the end. Column wipes and the read-write rule work on these same rows,
 * and each tick they remove raises its Click.
 */
#include "skills/skills.h"

namespace skills {

Competenze::Competenze(ui::Desktop& desktop, const Contesto& contesto) {
    for (const DefinizioneFinestra* definizione : {&Form5, &Form6, &Form7, &Form8, &Form9, &Form10, &Form11}) {
        FinestraCompetenze& finestra = finestre_.emplace_back(desktop, *definizione, finestre_.size(), contesto);
        finestra.onSelezione([this] { onSelezione.raise(); });
        for (RigaCompetenza& riga : finestra.righe())
            righe_[riga.definizione.competenza] = {&finestra, &riga};
    }
    VincoloLeggereScrivere(contesto.stato.LeggereScrivereScore);
}

void Competenze::CancellazioneCheckColumn(PercorsoEducativo percorso) {
    for (FinestraCompetenze& finestra : finestre_)
        for (RigaCompetenza& riga : finestra.righe())
            if (riga.definizione.particolarità.cancellabile)
                for (const int casella : pools::caselleDi(percorso))
                    riga.caselle[casella].setTicked(false);
}

// Who can neither read nor write keeps no tick in runes or calligraphy. The three rows get handlers that wrap the
// ordinary rule.
void Competenze::VincoloLeggereScrivere(int& LeggereScrivereScore) {
    const std::array vincolate{righe_.at(Competenza::LetturaDelleRune), righe_.at(Competenza::Calligrafia)};
    // An event holds one handler, so this one replaces any earlier one and must call the check
    // rule itself.
    for (const Posto posto : vincolate)
        posto.riga->caselle.onClick([posto, &LeggereScrivereScore](int casella) {
            // Each untick raises Click and re-enters this handler. The nested run finds one tick
            // fewer, so the chain ends.
            if (LeggereScrivereScore == 0)
                posto.riga->caselle.untickAll();
            posto.finestra->ControlloCheckCompetenza(*posto.riga, casella);
        });

    const Posto leggere = righe_.at(Competenza::LeggereScrivere);
    leggere.riga->caselle.onClick([leggere, vincolate, &LeggereScrivereScore](int casella) {
        leggere.finestra->ControlloCheckCompetenza(*leggere.riga, casella);
        // Counted after the check rule, so a tick that the rule takes back does not count.
        LeggereScrivereScore = leggere.riga->caselle.tickedCount();
        if (LeggereScrivereScore == 0)
            for (const Posto posto : vincolate)
                posto.riga->caselle.untickAll();
    });
}

} // namespace skills
