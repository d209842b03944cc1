/*
 * Builds the text shown for a race by joining the pieces stored for it in one constant table. Each
 * entry has a story in one or more parts and a series of limits, each preceded by its own run of
 * blanks. descrizioneRazza finds the entry by key, appends the story parts as they are, then the
 * blanks and text of each limit. Hobbits under the expansion bypass the table and get a separate
 * story without limits. Some stories and the bonus sentences are shared constants, so an edit to
 * one reaches several races.
 */
#include "profile/descriptions.h"

namespace profile {

namespace {

/// A line of data, after the run of blanks that parts it from what comes before.
struct Dato {
    // The strings contain no line breaks, so these blanks alone separate one item from the next.
    // Where an item falls in the box thus depends on the length of the text before it and on the
    // box's font and width. After rewording a story, check the first count of its entry; after
    // rewording a limit, check the count of the one that follows.
    std::size_t spazi;
    // A view, so it must point to text that lasts as long as the table, as string literals and the
    // constants below do.
    std::string_view testo;
};

// Both lists are initializer_lists, which do not own their elements. Their arrays last as long as
// descrizioni because the table is initialized in place at namespace scope. A Descrizione built
// inside a function and returned would refer to arrays that no longer exist.
struct Descrizione {
    // Compared with the requested race as a whole, so part of a name finds nothing.
    Chiave chiave;
    // The parts are joined without a separator, so a part that follows another must bring its own
    // leading space. Adjacent literals without a comma between them form a single part, and there
    // the space has to be inside the quotes as well.
    std::initializer_list<std::string_view> racconto;
    // For the reader only: the levels that a race may take are in the table of the characteristics.
    std::initializer_list<Dato> limiti;
};

// Ends the limits of every elven entry, Vanyar to Avari. The sentence only informs the player: no
// die is changed in this code. The three bonus texts step down from three levels for elves to two
// for half-elves and one for the Dunedain and Numenoreans.
constexpr std::string_view bonusElfo =
    "BONUS: il dado di possanza viene aumentato di tre livelli per i test di Resistenza al freddo, alla fatica e "
    "alla malattia.";
constexpr std::string_view bonusMezzelfo =
    "BONUS:il dado di possanza viene aumentato di due livelli per i test di Resistenza al freddo, alla malattia e "
    "alla fatica.";
// Shared by the entries of razza::dunadan and razza::numenoreano.
constexpr std::string_view bonusNumenor =
    "BONUS:il dado di possanza viene aumentato di un livello per i test di Resistenza al freddo, alla malattia e "
    "alla fatica.";

// Tells of several elven peoples at once, so four entries reuse it: noldorLorien,
// sindarGranburrone, sindarRifugi and avariBoscoAtro. Each adds its native language as a second
// part, which is why no language is named here. The other elven entries have a story of their own.
constexpr std::string_view raccontoElfi =
    "Profonde differenze separano le grandi culture elfiche della Terra di Mezzo. Gli Elfi Silvani, che non hanno "
    "mai lasciato le foreste, conservano costumi arcaici e una grande spensieratezza. I Sindar, o Elfi Grigi, si "
    "incamminarono verso occidente, ma non varcarono mai il mare per raggiungere Aman, e diffusero una splendida "
    "civiltà in amicizia con le altre razze. I Noldor, infine, tornarono dall'occidente quando Feanor si ribellò "
    "ai Valar e mosse guerra a Morgoth: sono i più brillanti e ingegnosi di tutti, ma su di loro gravano, come "
    "un'ombra, le sofferenze patite, la colpa di Feanor e la nostalgia delle Terre Imperiture.";
// Used by the three hobbit entries, which differ only in their limits. It appears only while the
// expansion is off.
constexpr std::string_view raccontoHobbit =
    "La Piccola Gente vive soprattutto nei Quattro Decumani della Contea, nella terra di Buck, lungo il "
    "Brandivino, e nei dintorni di Brea. A dispetto delle stranezze che ogni regione attribuisce alle altre, gli "
    "hobbit condividono un'unica, salda cultura di contadini e artigiani agiati, pratici e un po' conformisti. La "
    "loro lingua natale è il Kuduk; è un dialetto dell'Ovestron che la Gente Alta riesce ancora a capire, benché "
    "gli uomini trovino bizzarra la parlata degli hobbit, e gli hobbit quella della Gente Alta. Non esistono nette "
    "classi sociali (anche se certe famiglie, come i Tuc, sono più ricche e influenti), perciò l'educazione di un "
    "giovane hobbit varia ben poco: le differenze sono piuttosto geografiche, poiché ogni regione ha qualche sua "
    "particolarità.";
// Replaces both the story and the limits of a hobbit race under the expansion, so the player then
// sees no minimum or maximum for it.
constexpr std::string_view raccontoHobbitEspansione =
    "La Piccola Gente vive in tre comunità sparse nelle regioni a est delle Montagne Nebbiose, e di essa si sa "
    "ancora ben poco. Gli hobbit sono pratici e un po' conformisti; poiché fra loro non esistono nette classi "
    "sociali, l'educazione di un giovane hobbit è pressappoco la stessa in ogni famiglia.";

// One entry for each race that ElencoRazze can offer, whatever the age. The order has no effect on
// the result, since the search goes by key. A key must not be repeated: the search does not stop
// at a match, and both entries would be joined into one text. An entry may have empty limits, as
// razza::uomoComune does, and then only its story is shown.
const Descrizione descrizioni[] = {
    {razza::vanyar,
     {"I Vanyar sono i più saggi fra tutti gli elfi. Hanno per lo più chiome dorate e amano le foreste e i grandi "
      "spazi aperti. Furono i primi a raggiungere Aman, dove appresero dai Valar una sapienza profonda, che li "
      "avvolge di un'aura di bellezza ultraterrena. Alla fine della prima Era il loro esercito sbarcò nella Terra "
      "di Mezzo e mise in rotta Melkor."},
     {{46, "Possanza minima: Esile"},
      {3, "Possanza massima: Robusto"},
      {39, "Nobiltà minima: Onesto"},
      {80, "Consapevolezza minima: Distratto"},
      {69, "Grazia minima: Agile"},
      {83, "Presenza minima: Seducente"},
      {76, "Erudizione  minima: Istruito"},
      {74, "Poesia minima: Sensibile"},
      {78, bonusElfo}}},
    {razza::noldorLorien,
     {raccontoElfi, " Lingua natale il Sindarin."},
     {{57, "Possanza massima: Robusto"},
      {72, "Nobiltà minima: Onesto"},
      {80, "Grazia minima: Agile"},
      {83, "Presenza minima: Seducente"},
      {76, "Erudizione  minima: Colto"},
      {76, bonusElfo}}},
    {razza::noldorProfondi,
     {"I Noldor sono i più creativi fra gli elfi: sempre avidi di imparare e di perfezionarsi nell'arte di "
      "foggiare oggetti, hanno dato al mondo opere come i Silmaril e i Grandi Anelli. Tornarono da Aman al tempo "
      "della ribellione di Feanor e della guerra contro Morgoth, e da allora il loro animo è velato dalle "
      "sofferenze patite, dalla colpa di Feanor e dalla nostalgia delle Terre Imperiture. Lingua natale il "
      "Sindarin."},
     {{71, "Possanza massima: Robusto"},
      {72, "Poesia minima: Terra Terra"},
      {80, "Grazia minima: Agile"},
      {83, "Presenza minima: Gradevole"},
      {76, "Erudizione  minima: Istruito"},
      {76, bonusElfo}}},
    {razza::sindarGranburrone,
     {raccontoElfi, " Lingua natale il Sindarin."},
     {{57, "Possanza massima: Robusto"},
      {72, "Poesia minima: Esteta"},
      {80, "Presenza minima: Gradevole"},
      {78, "Grazia minima: Agile"},
      {87, bonusElfo}}},
    {razza::sindar,
     {"I Sindar, o Elfi Grigi, si incamminarono verso occidente, ma non varcarono mai il mare per raggiungere "
      "Aman. Presero dimora nel Doriath, nel regno di Elwe e di Melian, e di là diffusero nella Terra di Mezzo una "
      "splendida civiltà, vivendo in amicizia con le altre razze. Lingua natale il Sindarin."},
     {{92, "Possanza massima: Robusto"},
      {72, "Poesia minima: Esteta"},
      {80, "Presenza minima: Gradevole"},
      {78, "Grazia minima: Agile"},
      {87, bonusElfo}}},
    {razza::sindarRifugi,
     {raccontoElfi, " Lingua natale il Sindarin."},
     {{57, "Possanza massima: Robusto"},
      {72, "Erudizione minima: Istruito"},
      {80, "Grazia minima: Veloce"},
      {83, "Presenza minima: Gradevole"},
      {78, bonusElfo}}},
    {razza::nandor,
     {"I Nandor sono elfi della stirpe dei Teleri che scelsero di non varcare il mare per raggiungere Aman. "
      "Guidati da re Denethor, si stabilirono fra i boschi e i fiumi dell'Ossiriand."},
     {{28, "Possanza massima: Robusto"},
      {72, "Erudizione minima: Istruito"},
      {80, "Grazia minima: Veloce"},
      {83, "Presenza minima: Gradevole"},
      {78, bonusElfo}}},
    {razza::avariBoscoAtro,
     {raccontoElfi, " Lingua natale il Bethteur (o Silvano)."},
     {{42, "Possanza massima: Robusto"},
      {72, "Grazia minima: Veloce"},
      {80, "Presenza minima: Gradevole"},
      {78, bonusElfo}}},
    {razza::avari,
     {"Gli Elfi Silvani non hanno mai neppure pensato di abbandonare le foreste della Terra di Mezzo. All'ombra "
      "dei loro alberi conservano una cultura arcaica e vivono con grande spensieratezza."},
     {{91, "Possanza massima: Robusto"},
      {72, "Grazia minima: Veloce"},
      {80, "Presenza minima: Gradevole"},
      {78, bonusElfo}}},
    {razza::mezzelfo,
     {"Nati dall'unione fra un essere umano e un elfo, i mezzelfi fanno propria la cultura di chi li ha allevati, "
      "elfi o uomini che siano. Viene però il giorno in cui devono decidere a quale popolo appartenere e, se "
      "scelgono gli uomini, perdono l'immortalità. I mezzelfi di Numenor, i primi discendenti di Elros, che "
      "dell'isola fu il primo re, conservano nelle vene più sangue elfico di tutti gli altri."},
     {{18, "Presenza minima: Gradevole"}, {76, bonusMezzelfo}}},
    {razza::dunadan,
     {"I Dunedain sono gli eredi della splendida civiltà numenoreana: di generazione in generazione custodiscono "
      "una cultura antica, complessa e raffinata. Lingua natale Adunaico."},
     {{30, "Nobiltà minima: Giusto"}, {77, "Possanza minima: Robusto"}, {79, bonusNumenor}}},
    {razza::numenoreano,
     {"I Numenoreani, gli uomini dell'isola di Numenor, sono i custodi di una cultura antica, complessa e "
      "raffinata. I loro signori discendono da Elros, il mezzelfo fratello di Elrond che scelse di appartenere al "
      "popolo degli uomini, e serbano perciò nel sangue un dono degli elfi. Lingua natale Adunaico."},
     {{104, "Possanza minima: Esile"},
      {4, "Possanza massima: Massiccio"},
      {34, "Grazia minima: Lento"},
      {81, "Erudizione minima: Incolto"},
      {79, "Poesia minima: Terra Terra"},
      {79, bonusNumenor}}},
    {razza::rohan,
     {"Antichi alleati del regno di Gondor, i Rohirrim sono un potente popolo di cavalieri e di allevatori di "
      "cavalli, sceso dalle terre del nord. Nonostante i lunghi rapporti con la raffinata civiltà di Gondor, hanno "
      "mantenuto una cultura tutta loro, dai tratti vagamente feudali. La loro lingua d'origine è il Rohir."},
     {{57, "Erudizione massima: Colto"}, {82, "Possanza minima: Robusto"}, {79, "Grazia minima: Veloce"}}},
    {razza::uomoComune,
     {"Gli uomini comuni vivono per lo più nelle campagne, più di rado nelle città delle regioni urbanizzate. Sono "
      "contadini, artigiani e commercianti pieni di senso pratico. La loro lingua d'origine è generalmente "
      "l'Ovestron, o , a volte, un dialetto regionale."},
     {}},
    {razza::beor,
     {"Gli uomini della stirpe di Beor furono i primi a incontrare i Noldor di Felagund: per questo sono ricordati "
      "come la Prima Casa degli Edain. La loro lingua d'origine è un idioma arcaico che con il tempo acquistò "
      "numerosi termini Sindarin."},
     {{94, "Possanza minima: Robusto"},
      {3, "Possanza massima: Vigoroso"},
      {38, "Grazia minima: Lento"},
      {83, "Erudizione massima: Istruito"},
      {74, "Nobiltà minima: Onesto"},
      {80, "Poesia minima: Terra terra"},
      {73, "Presenza massima: Seducente"}}},
    {razza::haleth,
     {"I discendenti di Haldad furono guidati da sua figlia Haleth fino alla foresta di Brethil, nel Beleriand "
      "orientale. Là posero le loro dimore, e sono ricordati come la Seconda Casa degli Edain. La loro lingua "
      "d'origine è un idioma arcaico con numerosi termini Sindarin."},
     {{66, "Possanza minima: Robusto"},
      {3, "Possanza massima: Vigoroso"},
      {38, "Grazia minima: Lento"},
      {83, "Erudizione massima: Istruito"},
      {74, "Nobiltà minima: Fuorilegge"},
      {74, "Presenza massima: Seducente"}}},
    {razza::hador,
     {"Anche gli uomini della stirpe di Hador incontrarono sul loro cammino i Noldor di Felagund, e per questo "
      "sono ricordati come la Terza Casa degli Edain. La loro lingua d'origine è un idioma arcaico che con il "
      "tempo acquistò numerosi termini Sindarin."},
     {{48, "Possanza minima: Robusto"},
      {3, "Possanza massima: Vigoroso"},
      {38, "Grazia minima: Lento"},
      {83, "Erudizione massima: Istruito"},
      {74, "Nobiltà minima: Delinquente"},
      {80, "Poesia minima: Terra terra"},
      {73, "Presenza massima: Seducente"}}},
    {razza::sturoi, {raccontoHobbit}, {{101, "Possanza massima: Robusto"}, {77, "Grazia minima: Agile"}}},
    {razza::paloide,
     {raccontoHobbit},
     {{101, "Possanza massima: Esile"}, {77, "Grazia minima: Agile"}, {82, "Nobiltà minima: Giusto"}}},
    {razza::pelopiede,
     {raccontoHobbit},
     {{101, "Possanza massima: Esile"}, {77, "Grazia minima: Veloce"}, {82, "Consapevolezza minima: Attento"}}},
    {razza::nano,
     {"I nani sono una razza a sé, con una ricca cultura tutta loro. Commerciano con gli uomini e, di rado, con "
      "gli elfi, dei quali diffidano fin dalle terribili guerre che opposero i loro regni all'esercito di Feanor. "
      "Sono per lo più artigiani (minatori, fabbri, orafi, tagliapietre) e mercanti, ma all'occorrenza si "
      "trasformano in feroci guerrieri. La loro lingua d'origine è il Khuzdul. Si tratta di una lingua segreta, "
      "che preferiscono parlare lontano da orecchie estranee."},
     {{42, "Grazia massima: Agile"}, {84, "Possanza minima: Robusto"}}},
};

} // namespace

// Returns a new string that the caller owns. A text that is no known race, which is possible
// because the combo accepts typing, gives an empty string rather than an error.
std::string descrizioneRazza(Chiave scelta, bool espansione) {
    // Tested before the table, which also has entries for the hobbits and would give the story of
    // the Shire with its limits. Other races have the same text with or without the expansion.
    if (espansione && contiene(razza::hobbit, scelta))
        return std::string(raccontoHobbitEspansione);
    std::string testo;
    for (const Descrizione& descrizione : descrizioni) {
        // Entries for other races are passed over. If none matches, testo is still empty at the
        // end.
        if (descrizione.chiave != scelta)
            continue;
        // For razza::noldorLorien this appends raccontoElfi and then the sentence on the language,
        // whose leading space keeps the two apart.
        for (const std::string_view brano : descrizione.racconto)
            testo += brano;
        // The blanks go before each item, the first included, so the story is parted from the
        // limits too. For razza::dunadan the story is followed by 30 blanks and the minimum
        // Nobiltà, 77 blanks and the minimum Possanza, then 79 blanks and bonusNumenor. Nothing is
        // added after the last item.
        for (const Dato& dato : descrizione.limiti)
            testo.append(dato.spazi, ' ').append(dato.testo);
    }
    return testo;
}

} // namespace profile
