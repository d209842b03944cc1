// The fixed words of the sheet's seven characteristic blocks. Every blank that aligns a column is in these texts.
#pragma once

#include "characteristics/scale.h"
#include "skills/skill_ids.h"

#include <span>
#include <variant>

namespace sheet {

struct Riga {
    std::string_view etichetta;
    std::variant<skills::Competenza, characteristics::Derivato> valore;
    std::string_view suUnMassimo{}; ///< For a row of gifts, what stands between those known and the most allowed.
};

struct SezioneCaratteristica {
    std::string_view etichetta; ///< Of the characteristic's line at the top of the sheet.
    std::string_view titolo;
    std::string_view titoloConLivelloComprato;
    std::span<const Riga> righe;
};

const SezioneCaratteristica& sezione(characteristics::Caratteristica caratteristica);

} // namespace sheet
