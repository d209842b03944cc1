// The points of the two ritual schools, and what each level has taken of them. No windows.
//
// In creation mode a level costs its number times its ticks. In experience mode it is charged only for the change
// against what was stored, and what is left over is carried into the school's next allowance.
#pragma once

#include "magic/catalogue.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace magic {

struct Bilancio {
    int Punti = 0;   ///< The allowance, for all ten levels together.
    int Residuo = 0; ///< What the last choice in experience mode left of it.
    std::array<int, numeroLivelli> Costo{};
    std::array<int, numeroLivelli> CostoMemorizzato{};

    int& costo(int livello) { return Costo.at(posizione(livello)); }
    int totale() const { return std::accumulate(Costo.begin(), Costo.end(), 0); }

    void addebita(int livello, int spunte, bool conEsperienza) {
        costo(livello) = livello * spunte - (conEsperienza ? CostoMemorizzato.at(posizione(livello)) : 0);
    }
    void aggiornaResiduo() { Residuo = Punti - totale(); }
    void memorizza(int livello) { CostoMemorizzato.at(posizione(livello)) = costo(livello); }

    /// Takes back what levels VII to X have changed since the earlier state. The remainder goes back with them, or a
    /// cancelled choice would carry a whole allowance over; it is worked out anew only if a lower level has changed.
    void ripristinaLivelliAlti(const Bilancio& prima) {
        std::copy(prima.Costo.begin() + ultimoLivelloBase, prima.Costo.end(), Costo.begin() + ultimoLivelloBase);
        if (Costo == prima.Costo)
            Residuo = prima.Residuo;
        else if (Residuo != prima.Residuo)
            aggiornaResiduo();
    }

private:
    static std::size_t posizione(int livello) { return static_cast<std::size_t>(livello - 1); }
};

inline constexpr std::array scuoleRituali{ScuolaMagica::MagiaRunica, ScuolaMagica::AltaMagia};

struct RegistroMagia {
    Bilancio MagiaRunica;
    Bilancio AltaMagia;

    Bilancio& operator[](ScuolaMagica scuola) { return scuola == ScuolaMagica::MagiaRunica ? MagiaRunica : AltaMagia; }
};

} // namespace magic
