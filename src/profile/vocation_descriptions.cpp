/*
 * Builds the text shown for a chosen vocation from a constant table that pairs each key with a
 * story and the characteristics that may be raised. The lookup walks the table, joins story,
 * spacing and heading for the matching row, and returns the result as a new string. One vocation
 * also lowers a characteristic, and that extra sentence is added after the walk, outside the
 * table. Nothing is stored between calls, so the result depends on the key alone, and a key
 * without a row gives an empty text.
 */
#include "profile/descriptions.h"

namespace profile {

namespace {

// The views point at string literals, which live as long as the program, so a row owns no memory
// and the table can be constexpr. Filling a view from a temporary string would leave it dangling.
struct Descrizione {
    Chiave chiave;
    // Finished wording for the reader, such as "Grazia o Poesia". It is pasted after the heading
    // as it stands and nothing here splits it, so a change to it alters only the text, not which
    // characteristic is raised.
    std::string_view aumento;
    std::string_view racconto;
};

// Adjacent literals are joined with nothing between them, so each broken line has to end in its
// own blank: "filosofia " followed by "dell'arco" reads correctly only because of it. The order of
// the rows does not affect the result, since the lookup compares keys, but each key must stay
// unique, because a second row with the same key would be appended too.
constexpr Descrizione descrizioni[] = {
    {vocazione::arciere, "Grazia o Poesia",
     "L'arciere è un guerriero temuto e rispettato, educato fin dall'infanzia alle arti e alla filosofia "
     "dell'arco. I guerrieri Avari sono arcieri straordinari, capaci di colpire qualunque nemico anche a grande "
     "distanza."},
    {vocazione::esoterico, "Erudizione o Presenza",
     "L'esoterico è uno studioso delle arti dell'Alta Magia. Consuma le notti sui testi arcani per accrescere il "
     "proprio sapere magico e, con esso, il proprio prestigio."},
    {vocazione::sacerdote, "Grazia o Nobiltà",
     "Il sacerdote è uno studioso dell'occulto, esperto nelle arti mediche; spesso è anche un potente taumaturgo."},
    {vocazione::contadino, "Possanza o Consapevolezza",
     "Il contadino è un robusto lavoratore dei campi, che ama la vita a contatto con la natura; ma, quando è "
     "necessario, sa trasformarsi in un temibile guerriero."},
    {vocazione::silvicoltore, "Possanza o Consapevolezza",
     "Il silvicoltore è di casa nelle grandi foreste. Conosce la natura e i suoi pericoli, sa sopravvivere nei "
     "luoghi più selvaggi e combatte le insidie che si annidano nel folto dei boschi."},
    {vocazione::scassinatore, "Grazia o Consapevolezza",
     "Lo scassinatore è un artigiano di genere assai particolare, assoldato per lo più da committenti senza "
     "scrupoli per saccheggiare antiche tombe, rovine dimenticate e miniere crollate. Nulla gli vieta, però, di "
     "lavorare in proprio."},
    {vocazione::cacciatore, "Grazia o Consapevolezza",
     "Il cacciatore percorre boschi e brughiere, e vive del commercio di pellicce e selvaggina. Conosce le risorse "
     "e i pericoli della natura, e ne rispetta profondamente l'ordine."},
    {vocazione::cavaliere, "Possanza o Nobiltà",
     "Il cavaliere è un guerriero di antico lignaggio, addestrato alle armi e al comando. Combatte in sella al suo "
     "destriero ed è sempre in cerca di gesta eroiche e di gloria."},
    {vocazione::storiografo, "Erudizione o Consapevolezza",
     "Lo storiografo è un letterato dalla curiosità insaziabile. Appassionato di storia e di leggende, raccoglie "
     "ovunque antichi racconti e notizie di regioni lontane."},
    {vocazione::cuoco, "Poesia o Consapevolezza",
     "Ecco il personaggio di cui nessuna locanda, nessuna festa di compleanno e nessuna compagnia che conti almeno "
     "un hobbit potrà mai fare a meno!"},
    {vocazione::eremita, "Erudizione o Poesia",
     "L'eremita è un saggio che vive appartato nei luoghi selvaggi, dove si dedica alla meditazione, alla "
     "contemplazione o, più semplicemente, ai suoi sogni."},
    {vocazione::fabbro, "Possanza o Erudizione",
     "Il fabbro è un artigiano stimato in quasi tutte le società. Artista, tecnico e operaio a un tempo, e spesso "
     "anche mago, è avvolto dal mistero che circonda le figure delle leggende."},
    {vocazione::guaritore, "Erudizione o Consapevolezza",
     "Il guaritore ha consacrato la vita a combattere le sofferenze del mondo. Caritatevole e cordiale, è spesso "
     "anche un consigliere saggio e rispettato."},
    {vocazione::guerriero, "Possanza o Grazia",
     "Il guerriero è un uomo d'armi temprato e audace, pronto a gettarsi nelle mischie più feroci in nome di una "
     "causa o per la sola ebbrezza della battaglia."},
    {vocazione::guardia, "Possanza o Nobiltà",
     "La guardia è un combattente scelto, maestro nell'uso dell'ascia da guerra e dell'ascia da battaglia. Sotto "
     "l'aspetto rude cela un saldo senso dell'onore, e spesso fa parte della scorta personale di re o di capitani."},
    {vocazione::giardiniere, "Erudizione o Consapevolezza",
     "Il giardiniere ama le piante, i frutti e i begli ortaggi. È un artigiano rispettato, apprezzato anche per il "
     "gusto con cui disegna il paesaggio e per la sua perizia di coltivatore."},
    {vocazione::commerciante, "Presenza o Consapevolezza",
     "Il commerciante può essere il venditore che anima un villaggio con una botteguccia o una locanda, oppure il "
     "grande mercante che affronta lunghi viaggi per fare affari con altri popoli."},
    {vocazione::marinaio, "Possanza o Consapevolezza",
     "Il marinaio è un navigatore di professione: un lupo di mare dedito ai commerci di lungo corso o alla "
     "pirateria, un battelliere che conduce zattere e chiatte mercantili lungo i canali, o un semplice pescatore."},
    {vocazione::menestrello, "Poesia o Presenza",
     "Poeta e musico, innamorato delle arti e della bellezza, il menestrello è l'anima insostituibile di ogni "
     "festa e di ogni veglia attorno al fuoco."},
    {vocazione::nomade, "Possanza o Consapevolezza",
     "Il nomade conduce una vita errante per necessità, come il pastore di pecore, il mandriano di cavalli o il "
     "profugo, oppure per cultura, perché appartiene a un grande popolo di nomadi."},
    {vocazione::orafo, "Poesia o Consapevolezza",
     "L'orafo è un artigiano che crea gioielli e ne fa anche commercio. Alcuni orafi possiedono un vasto sapere "
     "esoterico, grazie al quale sanno forgiare e adoperare anelli magici."},
    {vocazione::esploratore, "Possanza o Consapevolezza",
     "L'esploratore è un nomade che viaggia in cerca di fiumi o di alture ricche di minerali. Spesso è un esperto "
     "scalatore e un viaggiatore assai prudente."},
    {vocazione::ramingo, "Nobiltà o Consapevolezza",
     "Il ramingo è un viandante che la gente sedentaria scambia per un mendicante o un brigante. In realtà è un "
     "combattente fuori del comune, spesso superstite di regni scomparsi o di eserciti sconfitti, che lotta con "
     "ostinazione contro gli agenti delle tenebre."},
    {vocazione::guardacontea, "Grazia o Presenza",
     "Il guardacontea è una sorta di guardia campestre dei Quattro Decumani, che sorveglia anche i confini della "
     "Contea. Più paciere che guerriero, si occupa soprattutto di ritrovare chi si è smarrito e di appianare le "
     "liti fra vicini."},
};

} // namespace

// For vocazione::arciere the result is the story, nine blanks, the heading about raising and
// "Grazia o Poesia". The caller cannot tell an unknown key from an error, as both would show up
// only as an empty string.
std::string descrizioneVocazione(Chiave scelta) {
    // Nine blanks and no newline character, so the function returns one unbroken run of text. The
    // same spacer is used before both headings, which keeps the two gaps equal.
    const std::string aCapo(9, ' ');
    std::string testo;
    // The walk does not stop at a match. That is harmless with unique keys, and it means that
    // testo stays empty when no row fits.
    for (const Descrizione& descrizione : descrizioni)
        if (descrizione.chiave == scelta)
            testo.append(descrizione.racconto)
                .append(aCapo)
                .append("CARATTERISTICA DA AUMENTARE DI UN LIVELLO: ")
                .append(descrizione.aumento);
    // The only vocation with a price. It runs after the loop so that the lowering follows the
    // raising: story, gap, "Grazia o Consapevolezza", gap, then the sentence on Nobiltà. Placed
    // before the loop, the same sentence would open the text.
    if (scelta == vocazione::scassinatore)
        testo += aCapo + "CARATTERISTICA DA DIMINUIRE DI UN LIVELLO: Nobiltà";
    return testo;
}

} // namespace profile
