// What the experience windows keep outside their controls.
#pragma once

#include "experience/account.h"

#include <string>

namespace experience {

/// How a bought level has moved the value box of a skill that starts from a characteristic.
struct Modificatore {
    int iniziale = 0;              ///< The derived value of the characteristics window's level.
    int spostamento = 0;           ///< What a bought level has added to the box and the box still holds.
    std::string ValoreAllApertura; ///< The box at the calculator's last load, less that addition.
};

struct Stato {
    Conto conto;
    std::array<Modificatore, characteristics::numeroDerivati> modificatori{};
};

} // namespace experience
