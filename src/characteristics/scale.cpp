/*
 * Keeps the tables of the scale and answers every question about a level from them. Levels count
 * from 1 and array slots from 0, and posizione() is the one place that converts between them.
 * Characteristics and derived values index their tables directly, so those tables must keep the
 * order of their enums.
 */
#include "characteristics/scale.h"

namespace characteristics {

namespace {

using enum Caratteristica;

template <typename T>
using PerLivello = std::array<T, livelloMassimo>;

struct Scala {
    std::string_view nome;
    PerLivello<std::string_view> aggettivi;
};

struct Valori {
    Caratteristica caratteristica;
    PerLivello<int> perLivello;
};

// clang-format off
constexpr PerLivello<Grado> TabellaGradi{{
    {"SCARSA",      "d6",       1,     0},
    {"MEDIOCRE",    "d8",      10,  2000},
    {"ACCETTABILE", "d10",     80,  5000},
    {"BUONA",       "d12",   1000,  9000},
    {"ECCELLENTE",  "d20",  10000, 14000},
    {"",            "d30",      0, 20000},
    {"",            "d100",     0, 30000},
}};

// Within a row each adjective must be unique, since livelloDi turns the shown text back into a
// level and stops at the first match.
constexpr PerCaratteristica<Scala> ScalaCaratteristica{{
    {"Possanza",       {"GRACILE", "ESILE", "ROBUSTO", "VIGOROSO", "MASSICCIO", "COLOSSALE", "GIGANTESCO"}},
    {"Grazia",         {"GOFFO", "LENTO", "AGILE", "VELOCE", "LEGGIADRO", "ARGENTO VIVO", "FULMINEO"}},
    {"Consapevolezza", {"LIMITATO", "DISTRATTO", "ATTENTO", "CURIOSO", "OSSERVATORE", "INQUISITORE", "VEGGENTE"}},
    {"Erudizione",     {"IGNORANTE", "INCOLTO", "ISTRUITO", "COLTO", "DOTTO", "SAPIENTE", "OMNISCIENTE"}},
    {"Poesia",         {"GROSSOLANO", "TERRA TERRA", "SENSIBILE", "ESTETA", "ISPIRATO", "MISTICO", "DEMIURGO"}},
    {"Nobiltà",        {"DELINQUENTE", "FUORILEGGE", "ONESTO", "GIUSTO", "ALTRUISTA", "CAVALLERESCO", "SANTO"}},
    {"Presenza",       {"GROTTESCO", "INSIGNIFICANTE", "GRADEVOLE", "SEDUCENTE", "RAGGIANTE", "CARISMATICO", "IDOLO"}},
}};

// In the order of Derivato. Corsa gives five numbers, so its slots for levels 6 and 7 are filled
// with 0.
constexpr std::array<Valori, numeroDerivati> ValoriDerivati{{
    {Possanza,       { 2,  3, 4, 5, 6, 7,  8}}, // Punti Ferite
    {Possanza,       { 0,  0, 0, 1, 2, 3,  4}}, // Bonus Danno
    {Grazia,         { 1,  1, 2, 3, 4, 5,  6}}, // Azioni per turno
    {Grazia,         { 2,  3, 4, 5, 6, 7,  8}}, // Iniziativa
    {Grazia,         { 2,  3, 4, 5, 6}},        // Corsa, which does not follow a bought level
    {Consapevolezza, { 0,  1, 2, 3, 4, 5,  6}}, // Punti Comunione
    {Erudizione,     { 0,  0, 1, 2, 3, 4,  5}}, // Punti Saggezza
    {Erudizione,     { 1,  2, 3, 4, 5, 6,  7}}, // Lingua natale
    {Erudizione,     { 0,  1, 2, 3, 4, 5,  6}}, // Ovestron
    {Poesia,         { 1,  2, 3, 4, 5, 6,  7}}, // Punti Sogno
    {Nobiltà,        {-4, -2, 0, 2, 4, 6,  8}}, // Punti Maestà
    {Presenza,       { 0,  0, 2, 4, 6, 8, 10}}, // Carisma
}};
// clang-format on

std::size_t posizione(LivelloCaratteristica livello) {
    // A level below 1 wraps round to a huge position, so at() in the callers throws
    // std::out_of_range for it just as it does for a level above 7.
    return static_cast<std::size_t>(livello - livelloMinimo);
}

} // namespace

std::string_view nome(Caratteristica caratteristica) {
    return ScalaCaratteristica[indice(caratteristica)].nome;
}

std::string_view aggettivo(Caratteristica caratteristica, LivelloCaratteristica livello) {
    return ScalaCaratteristica[indice(caratteristica)].aggettivi.at(posizione(livello));
}

// With the default limit "COLOSSALE", level 6, is not found; passing livelloMassimo finds it. A
// limit above 7 would make aggettivo throw once the search got past the last level.
std::optional<LivelloCaratteristica> livelloDi(Caratteristica caratteristica, std::string_view testo,
                                               LivelloCaratteristica massimo) {
    for (LivelloCaratteristica livello = livelloMinimo; livello <= massimo; ++livello)
        if (aggettivo(caratteristica, livello) == testo)
            return livello;
    return std::nullopt;
}

// The reference is to a constant table and stays valid. Levels 6 and 7 have code 0, which a tally
// of levels 1 to 5 never meets.
const Grado& grado(LivelloCaratteristica livello) {
    return TabellaGradi.at(posizione(livello));
}

Caratteristica caratteristicaDi(Derivato derivato) {
    return ValoriDerivati[indice(derivato)].caratteristica;
}

// Bonus Danno at level 4 reads slot 3 and gives 1.
int valore(Derivato derivato, LivelloCaratteristica livello) {
    return ValoriDerivati[indice(derivato)].perLivello.at(posizione(livello));
}

} // namespace characteristics
