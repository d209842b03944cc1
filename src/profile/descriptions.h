// DescrizioniProfilo: the texts shown beside the profile's choices. Nothing reads them back.
//
// They hold no line breaks: a long run of blanks starts a new line where they are shown.
#pragma once

#include "profile/lists.h"

#include <string>

namespace profile {

std::string descrizioneRazza(Chiave scelta, bool espansione);
std::string_view descrizioneVita(Chiave scelta, const Origine& origine);
std::string_view descrizioneInfanzia(Chiave scelta);
std::string descrizioneVocazione(Chiave scelta);

} // namespace profile
