// What each list of the profile window offers, in its order.
#pragma once

#include "profile/keys.h"

#include <vector>

namespace profile {

enum class EpocaEspansione { Standard, SenzaEra, PrimaEra, SecondaEra };

/// What the profile window shows of a character's origin. Any of it may be typed text rather than a key.
struct Origine {
    std::string_view razza;
    std::string_view istruzione;
    std::string_view cultura;
};

Chiavi ElencoRazze(EpocaEspansione epoca);
Chiavi ElencoCulture(std::string_view tipo, EpocaEspansione epoca);
/// The past lives of a race or, for a half-elf, of a culture.
Chiavi ElencoVitaTrascorsa(std::string_view origine, bool espansione);
std::vector<Chiave> ElencoInfanzia(const Origine& origine);
Chiavi ElencoVocazioni(bool espansione);

} // namespace profile
