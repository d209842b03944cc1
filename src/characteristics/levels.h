// The adjectives that the characteristics window handed to the skill windows at its last "Continua>>".
#pragma once

#include "characteristics/scale.h"

#include <string>

namespace characteristics {

/// LivelloConsapevolezza to LivelloPresenza, by characteristic. Any of them may be typed text.
using Livelli = PerCaratteristica<std::string>;

} // namespace characteristics
