/*
 * Keeps the running sum of points spent beside each level's price, and derives the remaining
 * points from them. Purchases and refunds change both together.
 */
#include "experience/account.h"

#include "ui/number_format.h"

#include <utility>

namespace experience {

double Conto::PxDaAssegnare() const {
    return ui::difference(PxTotali(), spesi_);
}

// With 10000 in all and 7000 spent, 5000 of it on this level, the result is 8000.
double Conto::PxSenzaLivello(Caratteristica caratteristica) const {
    return ui::difference(PxTotali(), spesi_ - PxSpesi(caratteristica));
}

std::optional<LivelloCaratteristica> Conto::LivelloScelto(Caratteristica caratteristica) const {
    return livelli_[indice(caratteristica)].livello;
}

void Conto::memorizza(double totali) {
    totali_ = ui::asShown(totali);
    spesi_ = 0;
    for (Livello& comprato : livelli_)
        comprato.PxSpesi = 0;
    dimenticaUltimo();
}

void Conto::compraBonus(double prezzo) {
    spesi_ += prezzo;
    ultimo_ = {.prezzoBonus = prezzo};
}

void Conto::compraLivello(Caratteristica caratteristica, LivelloCaratteristica livello, int prezzo) {
    // Overwriting a bought level would lose its price while spesi_ still counted it.
    livelli_[indice(caratteristica)] = {livello, prezzo};
    spesi_ += prezzo;
    ultimo_ = {.livelloDi = caratteristica};
}

void Conto::RimborsoLivello(Caratteristica caratteristica) {
    spesi_ -= std::exchange(livelli_[indice(caratteristica)], {}).PxSpesi;
}

void Conto::azzera() {
    spesi_ = 0;
    livelli_ = {};
    dimenticaUltimo();
}

std::optional<Caratteristica> Conto::annullaUltimo() {
    // Emptying ultimo_ first makes a second call subtract 0.
    const Acquisto ultimo = std::exchange(ultimo_, {});
    spesi_ -= ultimo.prezzoBonus;
    if (ultimo.livelloDi)
        RimborsoLivello(*ultimo.livelloDi);
    return ultimo.livelloDi;
}

} // namespace experience
