/*
 * Decides whether a race may take a vocation, and with what words it is refused. The vocation
 * picks a column, the race text picks a row, and the cell where they meet is either empty, meaning
 * accepted, or the end of a refusal sentence. Vocations outside the column list skip the table
 * altogether. One exception for the expansion is tested before the cell is read.
 */
#include "profile/vocation_restrictions.h"

#include <array>

namespace profile {

namespace {

/// How a refusal goes on after its opening words.
using Motivo = std::string_view;

// Each non-empty reason starts with its own punctuation, so this text ends without any and the two
// join directly.
constexpr std::string_view rifiuto = " NON E' POSSIBILE SCEGLIERE QUESTA VOCAZIONE";

// clang-format off
constexpr Motivo si{};
constexpr Motivo a = "; è limitata solo ai Vanyar, ai Noldor, ai Sindar, ai Dunedain, ai Numenoreani e ai Rohirrim.";
constexpr Motivo b = "; è limitata solo agli Uomini comuni e ai Nani";
constexpr Motivo c = "; è un'attività impensabile ad un nano che si rispetti!";
constexpr Motivo d = "; è un'attività impensabile per un nano o un hobbit con un po' di sale in zucca!";
// A bare full stop refuses without giving a reason. It must not be shortened to an empty text,
// because an empty cell means that the vocation is accepted.
constexpr Motivo e = ".";
constexpr Motivo f = "; è un'attività limitata solo ai Sindar e agli Uomini comuni o alle stirpi di Beor o di Hurin";
constexpr Motivo g = "; è un'attività limitata solo ai Sindar e agli Uomini comuni o o alle stirpi di Beor o di Hurin";
constexpr Motivo h = "; è un'attività limitata solo ai Sindar e agli Uomini comuni o di Hurin";
constexpr Motivo i = "; è limitata solo agli Hobbit";
constexpr Motivo j = "; è limitata solo agli Hobbit.";
// clang-format on

constexpr std::array vincolate{vocazione::cavaliere, vocazione::guardia, vocazione::giardiniere, vocazione::marinaio,
                               vocazione::arciere,   vocazione::nomade,  vocazione::guardacontea};

// The cells follow the order of vincolate, and the array takes its size from there. One cell too
// many does not compile, but one too few does: the missing cell becomes an empty view, which
// equals si and silently accepts the last vocation.
struct Vincoli {
    Chiave razza;
    std::array<Motivo, vincolate.size()> motivi;
};

// clang-format off
constexpr Vincoli VincoliVocazione[] = {
    //                          Cavaliere  Guardia  Giardiniere  Marinaio  Arciere  Nomade  Guardacontea
    {razza::noldorLorien,      {si,        b,       si,          si,       si,      f,      i}},
    {razza::sindarGranburrone, {si,        b,       si,          si,       si,      si,     i}},
    {razza::sindarRifugi,      {si,        b,       si,          si,       si,      si,     i}},
    {razza::avariBoscoAtro,    {a,         b,       si,          si,       si,      g,      i}},
    {razza::vanyar,            {si,        b,       si,          si,       si,      f,      i}},
    {razza::noldorProfondi,    {si,        b,       si,          si,       si,      f,      i}},
    {razza::sindar,            {si,        b,       si,          si,       si,      si,     i}},
    {razza::nandor,            {si,        b,       si,          si,       si,      si,     i}},
    {razza::avari,             {a,         b,       si,          si,       si,      f,      i}},
    {razza::mezzelfo,          {si,        b,       si,          si,       si,      f,      i}},
    {razza::dunadan,           {si,        b,       si,          si,       si,      f,      i}},
    {razza::rohan,             {si,        b,       si,          si,       si,      f,      i}},
    {razza::numenoreano,       {si,        b,       si,          si,       si,      f,      i}},
    {razza::uomoComune,        {a,         si,      si,          si,       si,      si,     j}},
    {razza::beor,              {a,         si,      si,          si,       si,      si,     i}},
    {razza::haleth,            {a,         si,      si,          si,       si,      si,     i}},
    {razza::hador,             {a,         si,      si,          si,       si,      si,     i}},
    {razza::sturoi,            {a,         b,       si,          d,        e,       f,      si}},
    {razza::paloide,           {a,         b,       si,          d,        e,       f,      si}},
    {razza::pelopiede,         {a,         b,       si,          d,        e,       f,      si}},
    {razza::nano,              {a,         si,      c,           d,        e,       h,      i}},
};
// clang-format on

} // namespace

Verdetto verdetto(Chiave scelta, std::string_view testoRazza, bool espansione) {
    // The position found here is also the column number used below. Arciere, for example, is at
    // index 4.
    const auto* const colonna = std::ranges::find(vincolate, scelta);
    if (colonna == vincolate.end())
        return {};
    // A race without a row leaves at this point, before the expansion is considered, so the nomad
    // exception cannot help a text that is not in the table. Only the archer keeps its description
    // then.
    const auto* const riga = std::ranges::find(VincoliVocazione, testoRazza, &Vincoli::razza);
    if (riga == std::end(VincoliVocazione))
        return {.descritta = scelta == vocazione::arciere};
    // In the earlier ages the hobbits had not yet settled down.
    if (espansione && scelta == vocazione::nomade && contiene(razza::hobbit, testoRazza))
        return {};
    // Worked case: nano with marinaio gives column 3, which holds d, so the refusal ends with the
    // words about dwarves and hobbits. The same race with guardia gives column 1, which is empty,
    // and is accepted.
    const Motivo motivo = riga->motivi[static_cast<std::size_t>(colonna - vincolate.begin())];
    if (motivo == si)
        return {};
    return {.rifiuto = std::string(rifiuto).append(motivo), .descritta = false};
}

} // namespace profile
