#include "magic/high_level_window.h"

#include <utility>

namespace magic {

Form24::Form24(ui::Desktop& desktop, const Contesto& contesto)
    : FinestraMagia(desktop, finestraLivelliAlti,
                    {.caption = "Incantesimi e Rune di VII°,VIII°,IX°e X° livello",
                     .place = {2550, 4140, 10515, 5265},
                     .picture = "high-magic.jpg",
                     .inFrontOf = {finestraMagia}},
                    Livelli::Alti, contesto) {
    onLoad([this] { carica(); });
    Command1.onClick([this] { conserva(); });
    Command2.onClick([this] { cancellaTutto(); });
    Command3.onClick([this] { indietro(); });
}

void Form24::apri() {
    // After "<<Indietro" the locks and allowances are set afresh, even if writing the sheet has loaded the window
    // since.
    if (std::exchange(lasciataSenzaMemorizzare_, false))
        unload();
    show();
    registroAllApertura_ = contesto().stato.registro;
}

void Form24::carica() {
    for (ColonnaMagica& colonna : colonne())
        for (int indice = 0; indice < colonna.caselle.size(); ++indice)
            colonna.caselle[indice].restore(contesto().stato.vociAlte.contains(&colonna.voce(indice)));
    BloccoLivelli();
    assegnaPunti(Residuo::Compreso);
}

void Form24::conserva() {
    std::set<const VoceMagica*>& voci = contesto().stato.vociAlte;
    voci.clear();
    for (const ColonnaMagica& colonna : colonne())
        for (int indice = 0; indice < colonna.caselle.size(); ++indice)
            if (colonna.caselle[indice].ticked())
                voci.insert(&colonna.voce(indice));
    onRitorno.raise();
    memorizza();
}

// The ticks go with the unload, and the next load brings back those that were kept.
void Form24::indietro() {
    for (const ScuolaMagica scuola : scuoleRituali)
        contesto().stato.registro[scuola].ripristinaLivelliAlti(registroAllApertura_[scuola]);
    lasciataSenzaMemorizzare_ = true;
    onRitorno.raise();
    unload();
}

} // namespace magic
