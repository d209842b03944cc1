// What the two magic windows share: their columns, the one gift rule, the one budget rule, and the locks and
// allowances that follow from the skills. Skills are read as texts, and only plain digits count as a value.
#pragma once

#include "experience/calculator.h"
#include "magic/column.h"
#include "magic/state.h"

namespace magic {

/// What the magic windows read and write of the rest of the character.
struct Contesto {
    const profile::Form3& profilo;
    skills::Competenze& competenze;
    const experience::Form28& calcolatore;
    Stato& stato;
};

constexpr ui::WindowId finestraMagia = "Form18";
constexpr ui::WindowId finestraLivelliAlti = "Form24";

class FinestraMagia : public ui::Window {
public:
    /// Throws std::out_of_range for a column of the other window.
    const ColonnaMagica& colonna(const Colonna& definizione) const;

protected:
    enum class Livelli { Base, Alti };

    FinestraMagia(ui::Desktop& desktop, ui::WindowId id, ui::WindowDesign design, Livelli livelli,
                  const Contesto& contesto);

    const Contesto& contesto() const { return contesto_; }
    std::deque<ColonnaMagica>& colonne() { return colonne_; }
    /// The places of the headings of a school's columns in this window.
    std::vector<ui::Label::Column> titoli(ScuolaMagica scuola) const;

    /// The school's skill, if its text is one of "1" to the given number.
    std::optional<int> valoreCompetenza(ScuolaMagica scuola, int massimo = 100) const;
    bool senzaCompetenza(ScuolaMagica scuola) const;
    /// Whether the calculator was last opened for this school's skill.
    bool nelCalcolatore(ScuolaMagica scuola) const;
    /// Whether the school is in experience mode.
    bool AcquistoPx(ScuolaMagica scuola) const;

    /// Disables the levels that the skills do not reach. Their ticks stay.
    void BloccoLivelli();
    enum class Residuo { Escluso, Compreso };
    void assegnaPunti(Residuo residuo);
    /// Stores the costs of this window's levels and hides it with its ticks.
    void memorizza();
    /// Clears the whole ledger and closes both windows.
    void cancellaTutto();

    static constexpr ui::Style stileScuola{ui::blueprint(15.75, ui::bold)};
    static constexpr ui::Style stileLivelli{ui::sans(8.25, ui::bold)};
    static constexpr ui::Style stilePulsante{ui::blueprint(14.25)};
    static constexpr const char* spiegazioneRune =
        "Incisione su oggetti di lettere magiche che permettono di far acquistare agli oggetti poteri particolari";

private:
    skills::RigaCompetenza& competenza(ScuolaMagica scuola) const;
    void VerificaDoti(ColonnaMagica& colonna);
    void VerificaLivelloMagia(ColonnaMagica& colonna);

    Contesto contesto_;
    std::deque<ColonnaMagica> colonne_;
};

} // namespace magic
