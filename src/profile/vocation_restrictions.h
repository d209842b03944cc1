// The seven vocations that only some races may take.
#pragma once

#include "profile/keys.h"

#include <string>

namespace profile {

struct Verdetto {
    std::string rifiuto{}; ///< Empty when the vocation is accepted.
    bool descritta = true; ///< Whether the vocation's description is to be shown.
};

/// A race text that is no key refuses nothing, but leaves most restricted vocations without their description.
Verdetto verdetto(Chiave scelta, std::string_view testoRazza, bool espansione);

} // namespace profile
