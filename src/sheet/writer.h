// Gathers the whole character, from the windows where it lives, into the lines of its sheet.
//
// Texts are taken as they are shown. Nothing is written to a window, but reading one that is not loaded loads it.
#pragma once

#include "magic/base_window.h"

#include <string>
#include <vector>

namespace sheet {

struct Personaggio {
    const profile::Form3& profilo;
    const characteristics::Form4& caratteristiche;
    skills::Competenze& competenze;
    const experience::Conto& conto;
    const experience::Form28& calcolatore;
    const magic::Form18& magia;
    const magic::Form24& livelliAlti;
};

std::vector<std::string> SchedaPersonaggio(const std::string& nome, const Personaggio& personaggio);

} // namespace sheet
