// What the magic windows keep outside their controls.
#pragma once

#include "magic/ledger.h"

#include <map>
#include <set>

namespace magic {

struct Stato {
    RegistroMagia registro;
    /// How many gifts of each school may be ticked (VariabileMagiaDAman and its like); 0 until a set-up says otherwise.
    std::map<ScuolaMagica, int> limitiDoti;
    /// The items of levels VII to X that "Memorizza" has kept, which outlive their window's "<<Indietro".
    std::set<const VoceMagica*> vociAlte;
};

} // namespace magic
