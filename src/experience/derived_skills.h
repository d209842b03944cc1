// Keeps the value boxes of the seven skills that start from a characteristic in step with the level bought for it.
//
// A box is moved, not rewritten, so the ticks and typed bonuses in it stay. A box that holds no number is left alone,
// and no move is noted for it.
#pragma once

#include "experience/state.h"
#include "skills/skills.h"

namespace experience {

class CompetenzeDerivate : ui::Pinned {
public:
    CompetenzeDerivate(Stato& stato, const characteristics::Form4& caratteristiche, skills::Competenze& competenze);

    /// Reads the characteristics window's derived values anew, for the rows that have no bought level.
    void leggiModificatori();
    /// Notes the boxes as they are, for ripristina().
    void fotografa();
    /// Moves the boxes of this characteristic to the level that the account now holds, or back if it holds none.
    void AggiornamentoDerivato(Caratteristica caratteristica);
    /// Puts the boxes back as they were noted, without the move of any bought level.
    void ripristina();

    /// A row whose box has just been brought in step.
    ui::Event<const skills::RigaCompetenza&> onAggiornata;

private:
    ui::NumberFormat formato() const;
    std::string spostato(const std::string& testo, int di) const;

    Stato& stato_;
    const characteristics::Form4& caratteristiche_;
    skills::Competenze& competenze_;
};

} // namespace experience
