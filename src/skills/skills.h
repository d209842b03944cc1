// The seven skill windows together: any skill by its name, and the rules that reach across windows.
#pragma once

#include "skills/skill_window.h"

#include <map>

namespace skills {

class Competenze : ui::Pinned {
public:
    Competenze(ui::Desktop& desktop, const Contesto& contesto);

    RigaCompetenza& riga(Competenza competenza) { return *righe_.at(competenza).riga; }
    /// The text of the skill's value box, which the player may have typed.
    const std::string& valore(Competenza competenza) { return riga(competenza).valore.text(); }

    /// Gives back an overspent pool's points by unticking its column, except in the rows that are exempt.
    void CancellazioneCheckColumn(PercorsoEducativo percorso);

    /// A skill has been handed to the calculator, which is closed at that moment.
    ui::Event<> onSelezione;

private:
    struct Posto {
        FinestraCompetenze* finestra;
        RigaCompetenza* riga;
    };

    void VincoloLeggereScrivere(int& LeggereScrivereScore);

    std::deque<FinestraCompetenze> finestre_;
    std::map<Competenza, Posto> righe_;
};

} // namespace skills
