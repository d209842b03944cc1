// What things cost in experience points.
#pragma once

#include "characteristics/scale.h"

namespace experience {

/// Each unit from the current value up to the target costs the factor times the value that it reaches. A unit that
/// reaches 0 or less is free. The price of an absurd target is infinite.
double prezzoBonus(double attuale, double obiettivo, int fattore);

int prezzoLivello(characteristics::LivelloCaratteristica da, characteristics::LivelloCaratteristica a);

} // namespace experience
