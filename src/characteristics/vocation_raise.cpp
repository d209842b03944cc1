/*
 * Maps each vocation to the two characteristics it may raise, which the characteristics window
 * offers in its last list. Only the choice is kept here; the raise itself, and the level of
 * Nobiltà that scassinatore loses, are applied by Form4::sceltaAumento.
 */
#include "characteristics/vocation_raise.h"

#include "profile/keys.h"

namespace characteristics {

namespace {

namespace vocazione = profile::vocazione;
using enum Caratteristica;

struct Aumento {
    profile::Chiave chiave;
    Caratteristica prima;
    Caratteristica seconda;
};

// The order within an entry is the order in the list: arciere shows Grazia, then Poesia. No
// vocation should name the same characteristic twice, or the list would repeat it.
constexpr Aumento AumentoVocazione[] = {
    {vocazione::arciere, Grazia, Poesia},
    {vocazione::esoterico, Erudizione, Presenza},
    {vocazione::sacerdote, Nobiltà, Grazia},
    {vocazione::contadino, Possanza, Consapevolezza},
    {vocazione::silvicoltore, Possanza, Consapevolezza},
    {vocazione::scassinatore, Grazia, Consapevolezza},
    {vocazione::cacciatore, Grazia, Consapevolezza},
    {vocazione::cavaliere, Possanza, Nobiltà},
    {vocazione::storiografo, Erudizione, Consapevolezza},
    {vocazione::cuoco, Poesia, Consapevolezza},
    {vocazione::eremita, Erudizione, Poesia},
    {vocazione::fabbro, Possanza, Erudizione},
    {vocazione::guaritore, Erudizione, Consapevolezza},
    {vocazione::guerriero, Possanza, Grazia},
    {vocazione::guardia, Possanza, Nobiltà},
    {vocazione::giardiniere, Erudizione, Consapevolezza},
    {vocazione::commerciante, Presenza, Consapevolezza},
    {vocazione::marinaio, Possanza, Consapevolezza},
    {vocazione::menestrello, Presenza, Poesia},
    {vocazione::nomade, Possanza, Consapevolezza},
    {vocazione::orafo, Poesia, Consapevolezza},
    {vocazione::esploratore, Possanza, Consapevolezza},
    {vocazione::ramingo, Nobiltà, Consapevolezza},
    {vocazione::guardacontea, Grazia, Presenza},
};

} // namespace

// The key must match exactly. An unknown one gives an empty vector, which adds nothing to the
// list.
std::vector<Caratteristica> aumentabili(std::string_view scelta) {
    for (const Aumento& aumento : AumentoVocazione)
        if (aumento.chiave == scelta)
            return {aumento.prima, aumento.seconda};
    return {};
}

} // namespace characteristics
