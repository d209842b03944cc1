/*
 * Works out the price in experience points of a skill bonus and of a characteristic level.
 */
#include "experience/prices.h"

#include "ui/number_format.h"

#include <algorithm>
#include <cmath>

namespace experience {

double prezzoBonus(double attuale, double obiettivo, int fattore) {
    // The first value above 0 that a whole unit reaches: 3 gives 4, -2 gives 1 and -2.5 gives 0.5,
    // so the free units are left out.
    const double prima = attuale < 0 ? attuale - std::ceil(attuale) + 1 : attuale + 1;
    // A target far enough below prima would give a negative count, as from -3 to -1, where it is
    // -1; max makes it 0.
    const double unità = std::max(std::floor(ui::difference(obiettivo, prima)) + 1, 0.0);
    // The sum of an evenly rising series. From 3 to 5 at factor 2, prima is 4 and unità is 2, so
    // the price is 2 * 2 * (4 + 0.5) = 18, the same as 2 * (4 + 5).
    return ui::asShown(fattore * unità * (prima + (unità - 1) / 2));
}

int prezzoLivello(characteristics::LivelloCaratteristica da, characteristics::LivelloCaratteristica a) {
    // A difference of two table values, so climbing in steps costs the same as climbing at once.
    return characteristics::grado(a).CostoLivello - characteristics::grado(da).CostoLivello;
}

} // namespace experience
