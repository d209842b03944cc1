// The controls of one skill: its name, eight boxes in four pairs, and its value. The rules are the window's.
#pragma once

#include "skills/definition.h"
#include "ui/check_box.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace skills {

class RigaCompetenza {
public:
    /// Rows are numbered from 1, at the top.
    RigaCompetenza(ui::Window* finestra, const DefinizioneFinestra& disegno, int numero);

    void apri(PercorsoEducativo percorso);
    void chiudi(PercorsoEducativo percorso);
    /// Whether the background has left none of its boxes open.
    bool chiusa() const { return caselle.enabledCount() == 0; }
    /// For a row that counts gifts, how many there are to be had.
    std::optional<int> massimoDoti() const;

    /// A change of a box has rewritten the value from the ticks alone, dropping whatever else had been put there.
    ui::Event<> onRiscritta;

    const DefinizioneRiga& definizione;
    ui::Label nome;
    ui::CheckBoxArray caselle;
    ui::TextBox valore;
};

} // namespace skills
