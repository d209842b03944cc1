/*
 * Swaps the race key of a half-elf for the race tied to its culture, scanning a fixed table and
 * writing the match back into the same Scelte; without a match the race stays mezzelfo.
 */
#include "skills/half_elf.h"

#include "profile/keys.h"

namespace skills {

namespace {

namespace cultura = profile::cultura;
namespace razza = profile::razza;

struct Conversione {
    profile::Chiavi culture;
    profile::Chiave razza;
};

constexpr Conversione conversioni[] = {
    {{cultura::noldor, razza::noldorProfondi}, razza::noldorLorien},
    {{cultura::sindarGranburrone, razza::sindar}, razza::sindarGranburrone},
    {{cultura::sindarRifugi, razza::nandor}, razza::sindarRifugi},
    {{cultura::avari, razza::avari}, razza::avariBoscoAtro},
    {{cultura::dunadain}, razza::dunadan},
    {{cultura::roharrim}, razza::rohan},
    {{cultura::comune}, razza::uomoComune},
    {{cultura::numenoreana}, razza::numenoreano},
    {{cultura::hador, cultura::beor, cultura::haleth}, razza::haleth},
};

} // namespace

void ConversioneRazzaMezzelfo(profile::Scelte& scelte) {
    if (scelte.SceltaRazza != razza::mezzelfo)
        return;
    // The scan tests SceltaCultura, which the loop leaves alone, so writing SceltaRazza midway
    // can't disturb it. If two rows matched, the later would win.
    for (const Conversione& conversione : conversioni)
        if (profile::contiene(conversione.culture, scelte.SceltaCultura))
            scelte.SceltaRazza = conversione.razza;
}

} // namespace skills
