// The experience points of a character: what there is, what has been bought, and what can be undone. No windows.
//
// The remaining points are never stored. They are the total less what has been spent, so no sequence of purchases and
// refunds can make them drift, and a level is in the account exactly as long as its price is.
#pragma once

#include "characteristics/scale.h"

#include <optional>

namespace experience {

using characteristics::Caratteristica;
using characteristics::LivelloCaratteristica;

class Conto {
public:
    /// Whether experience mode is on.
    bool PxMemorizzati() const { return totali_.has_value(); }
    double PxTotali() const { return totali_.value_or(0); }
    double PxDaAssegnare() const;
    /// The remaining points as they would be if the level bought in this characteristic were given back.
    double PxSenzaLivello(Caratteristica caratteristica) const;
    bool bastano(double prezzo) const { return prezzo <= PxDaAssegnare(); }

    std::optional<LivelloCaratteristica> LivelloScelto(Caratteristica caratteristica) const;
    int PxSpesi(Caratteristica caratteristica) const { return livelli_[indice(caratteristica)].PxSpesi; }

    /// Makes the whole of a new total available. What has been bought stays, with no price left to give back.
    void memorizza(double totali);
    void compraBonus(double prezzo);
    /// The characteristic must have no bought level.
    void compraLivello(Caratteristica caratteristica, LivelloCaratteristica livello, int prezzo);
    void RimborsoLivello(Caratteristica caratteristica);
    /// Gives back every point and every level.
    void azzera();

    /// Takes back the last purchase, once. Returns its characteristic if it was a level.
    std::optional<Caratteristica> annullaUltimo();
    /// A purchase refused for its price or its cap counts as the last, and leaves nothing to take back.
    void dimenticaUltimo() { ultimo_ = {}; }

private:
    struct Livello {
        std::optional<LivelloCaratteristica> livello{};
        int PxSpesi = 0;
    };

    struct Acquisto {
        double prezzoBonus = 0;
        std::optional<Caratteristica> livelloDi{};
    };

    std::optional<double> totali_;
    double spesi_ = 0;
    characteristics::PerCaratteristica<Livello> livelli_{};
    Acquisto ultimo_{};
};

} // namespace experience
