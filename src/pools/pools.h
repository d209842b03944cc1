// The four background pools that the seven skill windows spend.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pools {

enum class PercorsoEducativo { EstrazioneCulturale, LuogoDOrigine, Infanzia, Vocazione };

constexpr std::array percorsi{PercorsoEducativo::EstrazioneCulturale, PercorsoEducativo::LuogoDOrigine,
                              PercorsoEducativo::Infanzia, PercorsoEducativo::Vocazione};

constexpr int puntiPerPercorso = 15;
constexpr int casellePerRiga = 8;
constexpr std::size_t numeroFinestre = 7;

constexpr std::size_t indice(PercorsoEducativo percorso) {
    return static_cast<std::size_t>(percorso);
}

constexpr std::string_view nome(PercorsoEducativo percorso) {
    constexpr std::array nomi{"Estrazione culturale", "Luogo d'origine", "Infanzia", "Vocazione"};
    return nomi[indice(percorso)];
}

/// The two boxes of every skill row that spend this pool.
constexpr std::array<int, 2> caselleDi(PercorsoEducativo percorso) {
    return {2 * static_cast<int>(percorso), 2 * static_cast<int>(percorso) + 1};
}

constexpr PercorsoEducativo percorsoDi(int casella) {
    return static_cast<PercorsoEducativo>(casella / 2);
}

/// The ticks that each skill window last counted in each pool.
using TotaleCheckColumn = std::array<std::array<int, percorsi.size()>, numeroFinestre>;

} // namespace pools
