// A half-elf learns the skills of the people who raised it.
#pragma once

#include "profile/choices.h"

namespace skills {

/// Replaces the race "Mezzelfo" with the race of its culture. Any other race stays, whatever culture was once picked.
void ConversioneRazzaMezzelfo(profile::Scelte& scelte);

} // namespace skills
