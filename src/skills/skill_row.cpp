/*
 * Builds the controls of one skill from its DefinizioneRiga and lays them out on a grid where the
 * row number gives the height and the path gives the column. The boxes are made closed unless the
 * definition says sempreAperta; apri and chiudi then switch the pair of one path and leave ticks
 * and value alone. Counting ticks and writing the value is left to FinestraCompetenze.
 */
#include "skills/skill_row.h"

namespace skills {

namespace {

constexpr ui::Style stileValore{
    .font = ui::blueprint(14.25, ui::bold), .paper = ui::color::paleYellow, .align = ui::Align::Centre};

ui::Style stileNome(ClasseLegenda classe) {
    using enum ClasseLegenda;
    // Weight and colour are chosen apart, giving four looks: DoteInnata bold brown, AbilitaInnata
    // bold black, CompetenzaVincolata regular brown, and the rest regular black.
    const bool innata = classe == DoteInnata || classe == AbilitaInnata;
    const bool marrone = classe == DoteInnata || classe == CompetenzaVincolata;
    return {ui::sans(8.25, innata ? ui::bold : ui::Weight::Regular), marrone ? ui::color::brown : ui::color::black};
}

int alto(int numero) {
    return 600 + 360 * (numero - 1);
}

std::vector<ui::CheckBoxArray::Member> disegnoCaselle(const DefinizioneRiga& riga, int sinistra, int alto) {
    std::vector<ui::CheckBoxArray::Member> caselle;
    for (const PercorsoEducativo percorso : pools::percorsi) {
        // Trailing blanks of the name are cut so that none stands before the comma. For a name of
        // blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, leaving an empty
        // name.
        const std::string prefisso = std::string(riga.nome.substr(0, riga.nome.find_last_not_of(' ') + 1)) + ", " +
                                     std::string(pools::nome(percorso)) + ", ";
        for (const int posto : {0, 1})
            caselle.push_back(
                {sinistra + 600 * static_cast<int>(percorso) + 240 * posto,
                 alto,
                 {.description = ui::numbered(prefisso, posto + 1), .enabled = riga.particolarità.sempreAperta}});
    }
    return caselle;
}

} // namespace

// numero must be from 1 to the number of righe, as it is not checked. definizione is declared
// before the controls in the class and so is bound first; their initialisers read it.
RigaCompetenza::RigaCompetenza(ui::Window* finestra, const DefinizioneFinestra& disegno, int numero)
    : definizione(disegno.righe[static_cast<std::size_t>(numero - 1)]),
      nome(finestra, ui::numbered("Label", numero), {0, alto(numero), definizione.particolarità.larghezzaNome, 255},
           stileNome(definizione.classe),
           {.text = std::string(definizione.nome), .toolTip = std::string(definizione.spiegazione)}),
      caselle(finestra, definizione.caselle, disegnoCaselle(definizione, disegno.sinistraCaselle, alto(numero))),
      valore(finestra, ui::numbered("Text", definizione.numeroValore),
             {disegno.sinistraValori, alto(numero) - 120, 495, definizione.particolarità.altezzaValore}, stileValore,
             {.description = std::string(definizione.nome) + ", valore"}) {}

void RigaCompetenza::apri(PercorsoEducativo percorso) {
    for (const int casella : pools::caselleDi(percorso))
        caselle[casella].setEnabled(true);
}

void RigaCompetenza::chiudi(PercorsoEducativo percorso) {
    for (const int casella : pools::caselleDi(percorso))
        caselle[casella].setEnabled(false);
}

std::optional<int> RigaCompetenza::massimoDoti() const {
    // The powers of darkness are innate too, but there is no list of them to exhaust.
    const bool dote = definizione.classe == ClasseLegenda::DoteInnata && definizione.competenza != Competenza::Tenebre;
    return dote ? definizione.particolarità.ValoreMassimo : std::nullopt;
}

} // namespace skills
