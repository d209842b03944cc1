// The keys last picked in the profile window. A pick overwrites only its own, and typing changes none.
#pragma once

#include <string>

namespace profile {

struct Scelte {
    std::string SceltaRazza; ///< For a half-elf, the skill windows replace it with the race of the culture.
    std::string SceltaVitaTrascorsa;
    std::string SceltaInfanzia;
    std::string SceltaVocazione;
    std::string SceltaIstruzione;
    std::string SceltaCultura;
};

} // namespace profile
