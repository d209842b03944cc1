/*
 * Holds the lowest and highest level that each race may pick in each characteristic, and finds a
 * race's set by its key. The sets are separate from the keys so that several races can share one:
 * both Avari keys lead to the same set, and nandor uses that of SindarRifugi. Changing a shared
 * set therefore changes every race that points to it.
 */
#include "characteristics/race_limits.h"

#include "profile/keys.h"

namespace characteristics {

namespace {

namespace razza = profile::razza;

// clang-format off
//                                        Poss.   Grazia  Cons.   Erud.   Poesia  Nobiltà Presenza
constexpr LimitiRazza Vanyar            {{{2, 3}, {3, 5}, {2, 5}, {3, 5}, {3, 5}, {3, 5}, {4, 5}}};
// Columns follow the order of Caratteristica, because the window reads them by its index; both
// ends of a pair can be picked.
constexpr LimitiRazza Noldor            {{{1, 3}, {3, 5}, {1, 5}, {4, 5}, {1, 5}, {3, 5}, {4, 5}}};
constexpr LimitiRazza Noldor2           {{{2, 3}, {3, 5}, {1, 5}, {3, 5}, {2, 5}, {1, 5}, {3, 5}}};
constexpr LimitiRazza SindarGranburrone {{{1, 3}, {3, 5}, {1, 5}, {1, 5}, {4, 5}, {1, 5}, {3, 5}}};
constexpr LimitiRazza SindarRifugi      {{{1, 3}, {4, 5}, {1, 5}, {3, 5}, {1, 5}, {1, 5}, {3, 5}}};
constexpr LimitiRazza Avari             {{{1, 3}, {4, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {3, 5}}};
constexpr LimitiRazza Mezzelfi          {{{1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {3, 5}}};
constexpr LimitiRazza Dunadain          {{{3, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {4, 5}, {1, 5}}};
constexpr LimitiRazza Numenoreano       {{{2, 4}, {2, 5}, {1, 5}, {2, 5}, {2, 5}, {1, 5}, {1, 5}}};
constexpr LimitiRazza Roharrim          {{{3, 5}, {4, 5}, {1, 5}, {1, 4}, {1, 5}, {1, 5}, {1, 5}}};
// Possanza ends at 4 here, so the list stops at VIGOROSO, yet a vocation's raise can still lead to
// MASSICCIO, level 5.
constexpr LimitiRazza Hurin             {{{3, 4}, {2, 4}, {1, 5}, {1, 3}, {1, 5}, {1, 5}, {1, 4}}};
constexpr LimitiRazza Haleth            {{{3, 4}, {2, 4}, {1, 5}, {1, 3}, {1, 5}, {2, 5}, {1, 4}}};
constexpr LimitiRazza Beor              {{{3, 4}, {2, 4}, {1, 5}, {1, 3}, {2, 5}, {3, 5}, {1, 4}}};
// The full starting range in every characteristic, so this set holds nothing back.
constexpr LimitiRazza Uomo              {{{1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}}};
constexpr LimitiRazza HobbitSturoi      {{{1, 3}, {3, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}}};
constexpr LimitiRazza HobbitPaloide     {{{1, 2}, {3, 5}, {3, 5}, {1, 5}, {1, 5}, {4, 5}, {1, 5}}};
constexpr LimitiRazza HobbitPelopiede   {{{1, 2}, {4, 5}, {3, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}}};
constexpr LimitiRazza Nano              {{{3, 5}, {1, 3}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}}};
// clang-format on

constexpr std::pair<profile::Chiave, LimitiRazza> limitiPerRazza[] = {
    {razza::vanyar, Vanyar},
    {razza::noldorLorien, Noldor},
    {razza::noldorProfondi, Noldor2},
    {razza::sindarGranburrone, SindarGranburrone},
    {razza::sindar, SindarGranburrone},
    {razza::sindarRifugi, SindarRifugi},
    {razza::nandor, SindarRifugi},
    {razza::avariBoscoAtro, Avari},
    {razza::avari, Avari},
    {razza::mezzelfo, Mezzelfi},
    {razza::dunadan, Dunadain},
    {razza::numenoreano, Numenoreano},
    {razza::rohan, Roharrim},
    {razza::haleth, Haleth},
    {razza::beor, Beor},
    {razza::hador, Hurin},
    {razza::uomoComune, Uomo},
    {razza::sturoi, HobbitSturoi},
    {razza::paloide, HobbitPaloide},
    {razza::pelopiede, HobbitPelopiede},
    {razza::nano, Nano},
};

} // namespace

// Compares the whole key and returns a copy of the first match. A key that is not in the table,
// such as one for a race added elsewhere, gives nullopt, and the window then offers no levels; a
// new race needs an entry here.
std::optional<LimitiRazza> limitiRazza(std::string_view scelta) {
    for (const auto& [chiave, limiti] : limitiPerRazza)
        if (chiave == scelta)
            return limiti;
    return std::nullopt;
}

} // namespace characteristics
