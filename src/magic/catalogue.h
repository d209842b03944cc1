// The 142 gifts, runes and spells, in 24 columns. Both magic windows and the sheet are built from this one list.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace magic {

enum class ScuolaMagica { DotiDAman, DotiElfiche, DotiNaturali, Taumaturgia, MagiaRunica, AltaMagia };

constexpr int numeroLivelli = 10;
/// The higher levels have a window of their own, which only the expansion opens.
constexpr int ultimoLivelloBase = 6;

struct Particolarità {
    int larghezzaNome = 0; ///< Where it is not its column's.
    bool soloEspansione = false;
    std::string_view sullaScheda{}; ///< Where the sheet spells it otherwise.
};

struct VoceMagica {
    std::string_view nome;
    std::string_view effetto;
    Particolarità particolarità{};
};

/// The items of one school and, for runes and spells, of one level.
struct Colonna {
    ScuolaMagica scuola;
    int livello;              ///< Also the cost of one item. Gifts have none: 0.
    std::string_view caselle; ///< The name of its array of boxes.
    int sinistraNomi;
    int larghezzaNomi;
    int sinistraCaselle;
    std::span<const VoceMagica> voci;

    bool dote() const { return livello == 0; }
    bool alta() const { return livello > ultimoLivelloBase; }
};

/// The gifts, then the runes of levels I to X, then the spells of levels I to X.
std::span<const Colonna> CatalogoMagia();

std::string testoScheda(const Colonna& colonna, const VoceMagica& voce);

} // namespace magic
