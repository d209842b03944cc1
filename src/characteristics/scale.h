// The seven characteristics and their scale: the one home of every adjective, die, price and derived value.
//
// A new character stands at levels 1 to 5; levels 6 and 7 are reached only with experience points.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace characteristics {

enum class Caratteristica { Possanza, Grazia, Consapevolezza, Erudizione, Poesia, Nobiltà, Presenza };

constexpr std::array caratteristiche{Caratteristica::Possanza,   Caratteristica::Grazia, Caratteristica::Consapevolezza,
                                     Caratteristica::Erudizione, Caratteristica::Poesia, Caratteristica::Nobiltà,
                                     Caratteristica::Presenza};

/// One value for each characteristic.
template <typename T>
using PerCaratteristica = std::array<T, caratteristiche.size()>;

constexpr std::size_t indice(Caratteristica caratteristica) {
    return static_cast<std::size_t>(caratteristica);
}

using LivelloCaratteristica = int;

constexpr LivelloCaratteristica livelloMinimo = 1;
constexpr LivelloCaratteristica livelloMassimoIniziale = 5;
constexpr LivelloCaratteristica livelloMassimo = 7;

/// What a level is, whatever the characteristic.
struct Grado {
    std::string_view parola;
    std::string_view dado;
    /// Each code is more than seven times the one before, so a sum of seven tells how many stand at each level.
    int CodiceLivello;
    int CostoLivello; ///< In experience points, counted from level 1.
};

enum class Derivato {
    PuntiFerite,
    BonusDanno,
    AzioniPerTurno,
    Iniziativa,
    Corsa,
    PuntiComunione,
    PuntiSaggezza,
    LinguaNatale,
    Ovestron,
    PuntiSogno,
    PuntiMaestà,
    Carisma,
};

constexpr std::size_t numeroDerivati = 12;

constexpr std::size_t indice(Derivato derivato) {
    return static_cast<std::size_t>(derivato);
}

std::string_view nome(Caratteristica caratteristica);
std::string_view aggettivo(Caratteristica caratteristica, LivelloCaratteristica livello);
/// The level, up to the given one, whose adjective is exactly this text.
std::optional<LivelloCaratteristica> livelloDi(Caratteristica caratteristica, std::string_view testo,
                                               LivelloCaratteristica massimo = livelloMassimoIniziale);
const Grado& grado(LivelloCaratteristica livello);

Caratteristica caratteristicaDi(Derivato derivato);
int valore(Derivato derivato, LivelloCaratteristica livello);

} // namespace characteristics
