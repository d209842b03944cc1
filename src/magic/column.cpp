/*
 * Turns one catalogue column into controls on a window: a box and a name label for each item.
 * Boxes, labels and catalogue items share one index, which leads from a ticked box back to its
 * item. Items of the expansion are created with the rest but stay hidden until mostraEspansione()
 * shows them.
 */
#include "magic/column.h"

namespace magic {

namespace {

// Gifts are settled first, since their level 0 would otherwise be placed like a lower-level spell.
// The third rune of level 3 lands at 3960 + 2 * 240 = 4440, the first of level 7 at 1440.
int altoCasella(const Colonna& colonna, int indice) {
    if (colonna.dote())
        return 960 + 360 * indice;
    const bool rune = colonna.scuola == ScuolaMagica::MagiaRunica;
    if (colonna.alta())
        return (rune ? 1440 : 3360) + 240 * indice;
    return (rune ? 3960 : 6600) + 240 * indice;
}

std::vector<ui::CheckBoxArray::Member> disegnoCaselle(const Colonna& colonna) {
    std::vector<ui::CheckBoxArray::Member> caselle;
    for (const VoceMagica& voce : colonna.voci)
        caselle.push_back({colonna.sinistraCaselle,
                           altoCasella(colonna, static_cast<int>(caselle.size())),
                           {.description = std::string(voce.nome), .visible = !voce.particolarità.soloEspansione}});
    return caselle;
}

std::string nomeEtichetta(const Colonna& colonna, const VoceMagica& voce, int indice) {
    if (voce.particolarità.soloEspansione)
        return colonna.livello == 2 ? "Label200" : "Label201";
    return ui::indexed("Label" + std::string(colonna.caselle), indice);
}

} // namespace

// Keeps a reference to the column, which must therefore outlive this object.
ColonnaMagica::ColonnaMagica(ui::Window* finestra, const Colonna& colonna)
    : definizione(colonna), caselle(finestra, colonna.caselle, disegnoCaselle(colonna)) {
    for (int indice = 0; indice < caselle.size(); ++indice) {
        const auto& [nome, effetto, particolarità] = voce(indice);
        const int larghezza = particolarità.larghezzaNome > 0 ? particolarità.larghezzaNome : colonna.larghezzaNomi;
        const int alto = altoCasella(colonna, indice);
        // A gift's label starts 120 above its box: at 840 for the first, whose box is at 960.
        nomi_.emplace_back(finestra, nomeEtichetta(colonna, voce(indice), indice),
                           colonna.dote() ? ui::Rect{colonna.sinistraNomi, alto - 120, larghezza, 375}
                                          : ui::Rect{colonna.sinistraNomi, alto, larghezza, 255},
                           ui::Style{colonna.dote() ? ui::blueprint(14.25) : ui::sans()},
                           ui::ControlDesign{.text = std::string(nome),
                                             .toolTip = std::string(effetto),
                                             .visible = !particolarità.soloEspansione});
    }
}

void ColonnaMagica::mostraEspansione() {
    for (int indice = 0; indice < caselle.size(); ++indice) {
        caselle[indice].setVisible(true);
        nomi_[static_cast<std::size_t>(indice)].setVisible(true);
    }
}

ui::Label::Column ColonnaMagica::spazioTitolo() const {
    return {definizione.sinistraNomi, definizione.sinistraCaselle + 195 - definizione.sinistraNomi};
}

} // namespace magic
