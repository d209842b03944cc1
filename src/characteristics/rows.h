// For the windows that have one row of controls for each characteristic.
#pragma once

#include "characteristics/scale.h"
#include "ui/control.h"

#include <deque>

namespace characteristics {

/// The name of the characteristic's control in a numbered family whose first member has this number.
inline std::string nomeControllo(std::string_view famiglia, int primo, Caratteristica caratteristica) {
    return ui::numbered(famiglia, primo + static_cast<int>(caratteristica));
}

template <typename Riga>
std::deque<Riga> creaRighe(ui::Window* finestra) {
    std::deque<Riga> righe;
    for (const Caratteristica caratteristica : caratteristiche)
        righe.emplace_back(finestra, caratteristica);
    return righe;
}

} // namespace characteristics
