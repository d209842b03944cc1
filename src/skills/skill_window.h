// The one mechanism of the seven skill windows: the load sequence, the check rule, the recount, and the hand-off of a
// skill to the calculator. What differs from window to window is in its DefinizioneFinestra.
#pragma once

#include "characteristics/characteristics_window.h"
#include "pools/bar.h"
#include "skills/skill_row.h"
#include "skills/state.h"

#include <deque>

namespace skills {

/// What the skill windows read and write of the rest of the character.
struct Contesto {
    profile::Scelte& scelte;
    const profile::Form3& profilo;
    const characteristics::Livelli& livelli;
    const characteristics::Form4& caratteristiche;
    pools::Form12& barra;
    Stato& stato;
};

class FinestraCompetenze : public ui::Window {
public:
    FinestraCompetenze(ui::Desktop& desktop, const DefinizioneFinestra& definizione, std::size_t IndiceFinestra,
                       const Contesto& contesto);

    const Contesto& contesto() const { return contesto_; }
    std::deque<RigaCompetenza>& righe() { return righe_; }
    /// Throws std::out_of_range for a skill of another window.
    RigaCompetenza& riga(Competenza competenza);

    /// The rule that follows every change of a box, by the player or by the program.
    void ControlloCheckCompetenza(RigaCompetenza& riga, int casella);

    /// A skill has been handed to the calculator, which is closed at that moment.
    ui::Event<> onSelezione;

private:
    void carica();
    void aggiornaPunteggio(Derivato punteggio);
    void abilita(PercorsoEducativo percorso, std::string_view scelta);
    int ValoreIniziale(const DefinizioneRiga& riga) const;
    void ConteggioCheckColumn(PercorsoEducativo percorso);
    void SelezioneCompetenza(const RigaCompetenza& riga);

    const DefinizioneFinestra& definizione_;
    std::size_t indiceFinestra_;
    Contesto contesto_;
    std::deque<RigaCompetenza> righe_;
};

} // namespace skills
