/*
 * Turns a character into the list of lines that make up its sheet. The parts are appended in
 * reading order to one shared vector: heading, characteristics, optional experience, the seven
 * blocks, then gifts and rituals. Helpers either append to that vector or return one piece of
 * text, so the order of the calls is the order on the page. A level recorded in the account takes
 * precedence over what the characteristics window shows, and this holds for titles, dice and
 * derived values alike.
 */
#include "sheet/writer.h"

#include "sheet/layout.h"

#include <algorithm>

namespace sheet {

namespace {

using characteristics::Caratteristica;
using characteristics::Derivato;
using magic::ScuolaMagica;
using Linee = std::vector<std::string>;

constexpr std::pair<ScuolaMagica, std::string_view> sezioniDoti[] = {
    {ScuolaMagica::DotiDAman, "DOTI D'AMAN:"},
    {ScuolaMagica::DotiElfiche, "DOTI ELFICHE:"},
    {ScuolaMagica::DotiNaturali, "DOTI NATURALI:"},
    {ScuolaMagica::Taumaturgia, "TAUMATURGIA:"},
};

constexpr std::size_t vociPerLinea = 4;
constexpr std::size_t lineaCortaIncantesimi = 5; ///< The sixth line of spells holds one fewer.

template <typename... Testi>
std::string unisci(const Testi&... testi) {
    // Appends the pieces from left to right to one empty string. Numbers must go through
    // std::to_string first, because += would accept an integer and add it as a single character.
    return (std::string() += ... += testi);
}

void intestazione(Linee& linee, const std::string& nome, const profile::Form3& profilo) {
    const profile::Origine origine = profilo.origine();
    linee.insert(linee.end(), {nome, "", "", unisci("Razza: ", origine.razza), "Vita: " + profilo.vitaTrascorsa(),
                               "Infanzia: " + profilo.infanzia(), "Vocazione: " + profilo.vocazione()});
    // These two lines appear only when they have content, so the heading has seven to nine lines
    // before its closing blank.
    if (!origine.istruzione.empty())
        linee.push_back(unisci("Ha scelto di appartenere alla cultura: ", origine.istruzione));
    if (!origine.cultura.empty())
        linee.emplace_back(origine.cultura);
    linee.emplace_back();
}

std::string livelloEDado(const Personaggio& personaggio, Caratteristica caratteristica) {
    if (const auto livello = personaggio.conto.LivelloScelto(caratteristica))
        return unisci(aggettivo(caratteristica, *livello), "  ", characteristics::grado(*livello).dado);
    return unisci(personaggio.caratteristiche.aggettivoMostrato(caratteristica), "  ",
                  personaggio.caratteristiche.dadoMostrato(caratteristica));
}

/// The boxes that the background has opened, up to the number of gifts that there are.
int MassimoDoti(const skills::RigaCompetenza& riga) {
    // With 12 open boxes and 8 gifts the answer is 8; with 3 open boxes it is 3. The maximum is
    // read without a check, so suUnMassimo belongs only on rows that have one.
    return std::min(riga.caselle.enabledCount(), riga.massimoDoti().value());
}

std::string testoRiga(const Personaggio& personaggio, const Riga& riga) {
    if (const auto* derivato = std::get_if<Derivato>(&riga.valore)) {
        // A bought level is worked out afresh from the derived value's own characteristic;
        // otherwise the text already on display is used.
        const auto livello = personaggio.conto.LivelloScelto(caratteristicaDi(*derivato));
        return livello ? std::to_string(valore(*derivato, *livello))
                       : personaggio.caratteristiche.testoDerivato(*derivato);
    }
    const skills::RigaCompetenza& competenza = personaggio.competenze.riga(std::get<skills::Competenza>(riga.valore));
    if (riga.suUnMassimo.empty())
        return competenza.valore.text();
    return unisci(competenza.valore.text(), riga.suUnMassimo, std::to_string(MassimoDoti(competenza)));
}

void blocco(Linee& linee, const Personaggio& personaggio, Caratteristica caratteristica) {
    const SezioneCaratteristica& testi = sezione(caratteristica);
    // The same question is asked again inside livelloEDado, so the title form and the level beside
    // it always agree.
    const bool comprato = personaggio.conto.LivelloScelto(caratteristica).has_value();
    linee.push_back(
        unisci(comprato ? testi.titoloConLivelloComprato : testi.titolo, livelloEDado(personaggio, caratteristica)));
    linee.emplace_back();
    for (const Riga& riga : testi.righe)
        linee.push_back(unisci(riga.etichetta, testoRiga(personaggio, riga)));
    linee.emplace_back();
}

/// Every item has its place on the sheet, chosen or not.
struct Posto {
    std::string testo; ///< Empty unless the item is chosen.
    bool soloEspansione;
};

std::vector<Posto> posti(const Personaggio& personaggio, ScuolaMagica scuola) {
    std::vector<Posto> elenco;
    for (const magic::Colonna& definizione : magic::CatalogoMagia()) {
        if (definizione.scuola != scuola)
            continue;
        // High columns live in a separate window, so the definition decides which of the two is
        // asked.
        const magic::ColonnaMagica& colonna =
            definizione.alta() ? personaggio.livelliAlti.colonna(definizione) : personaggio.magia.colonna(definizione);
        for (int indice = 0; indice < colonna.caselle.size(); ++indice) {
            const magic::VoceMagica& voce = colonna.voce(indice);
            // An unticked item still adds an entry with an empty text. Dropping it would shift the
            // items after it to other lines.
            elenco.push_back({colonna.caselle[indice].ticked() ? testoScheda(definizione, voce) : "",
                              voce.particolarità.soloEspansione});
        }
    }
    return elenco;
}

// An item of the expansion stands alone, after the line that would have held it.
void lineeRituali(Linee& linee, const std::vector<Posto>& elenco, std::optional<std::size_t> lineaCorta) {
    auto posto = elenco.begin();
    for (std::size_t numero = 0; posto != elenco.end(); ++numero) {
        // The count starts at zero, so 5 is the sixth line: five lines of 4 and one of 3 take 23
        // ordinary items, then lines of 4 resume. With std::nullopt the comparison is never true
        // and no line is short.
        const std::size_t capienza = numero == lineaCorta ? vociPerLinea - 1 : vociPerLinea;
        std::string linea;
        Linee aParte;
        // Only ordinary items raise voci, so expansion items use no room. Texts "A", "" and "C"
        // give "A  C", because an empty item keeps its separator. A pass that meets only expansion
        // items still pushes an empty line and still counts as one.
        for (std::size_t voci = 0; voci < capienza && posto != elenco.end(); ++posto) {
            if (posto->soloEspansione)
                aParte.push_back(posto->testo);
            else
                linea += unisci(voci++ > 0 ? " " : "", posto->testo);
        }
        linee.push_back(linea);
        linee.insert(linee.end(), aParte.begin(), aParte.end());
    }
}

void magia(Linee& linee, const Personaggio& personaggio) {
    for (const auto& [scuola, titolo] : sezioniDoti) {
        linee.insert(linee.end(), {std::string(titolo), ""});
        for (const Posto& posto : posti(personaggio, scuola))
            linee.push_back(posto.testo);
        linee.emplace_back();
    }
    linee.insert(linee.end(), {"MAGIA RUNICA:", ""});
    // Runes have no short line; only the spells below pass one.
    lineeRituali(linee, posti(personaggio, ScuolaMagica::MagiaRunica), std::nullopt);
    linee.insert(linee.end(), {"", "ALTA MAGIA:", ""});
    lineeRituali(linee, posti(personaggio, ScuolaMagica::AltaMagia), lineaCortaIncantesimi);
}

} // namespace

std::vector<std::string> SchedaPersonaggio(const std::string& nome, const Personaggio& personaggio) {
    Linee linee;
    intestazione(linee, nome, personaggio.profilo);
    for (const Caratteristica caratteristica : characteristics::caratteristiche)
        linee.push_back(unisci(sezione(caratteristica).etichetta, livelloEDado(personaggio, caratteristica)));
    linee.emplace_back();
    // With no total on display the whole group is left out, including its two blank lines.
    if (const experience::Form28& px = personaggio.calcolatore; !px.testoPxTotali().empty())
        linee.insert(
            linee.end(),
            {"PX totali:" + px.testoPxTotali() + ",     Px ancora da assegnare:" + px.testoPxDaAssegnare(), "", ""});
    for (const Caratteristica caratteristica : characteristics::caratteristiche)
        blocco(linee, personaggio, caratteristica);
    magia(linee, personaggio);
    return linee;
}

} // namespace sheet
