// The two characteristics of which each vocation may raise one.
#pragma once

#include "characteristics/scale.h"

#include <vector>

namespace characteristics {

std::vector<Caratteristica> aumentabili(std::string_view scelta);

} // namespace characteristics
