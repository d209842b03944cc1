// What the skill windows keep outside their controls.
#pragma once

#include "characteristics/scale.h"

#include <string>

namespace skills {

/// The skill whose name was clicked last, as it is handed to the calculator.
struct Selezione {
    std::string CompetenzaSelezionata;
    std::string BonusAttuale; ///< The text of its value box at the click, whatever that was.
    int MoltiplicatoreCosto = 0;
    std::optional<int> massimoDoti; ///< For a gift, the most that even experience points can buy.
};

struct Stato {
    /// What the score rows start from (PuntiCorsaScore, PuntiComunioneScore and so on), by derived value.
    std::array<int, characteristics::numeroDerivati> punteggi{};
    int LeggereScrivereScore = 0;
    Selezione selezione;
};

} // namespace skills
