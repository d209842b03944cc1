// The levels that each race may pick. They bound only the lists: a vocation's raise may go beyond them.
#pragma once

#include "characteristics/scale.h"

namespace characteristics {

struct Intervallo {
    LivelloCaratteristica minimo;
    LivelloCaratteristica massimo;
};

using LimitiRazza = PerCaratteristica<Intervallo>;

std::optional<LimitiRazza> limitiRazza(std::string_view scelta);

} // namespace characteristics
