/*
 * Turns a picked past life or childhood into the paragraph that describes it. Both public
 * functions pass the key to the same search, each with its own constant table. For childhoods the
 * entry found is the whole answer, while for past lives the race and the culture are consulted
 * too, since some choices have no entry and the elven ones may have to give way to the text of a
 * people. No state is kept. The results are views of string literals, so a caller may hold them
 * for as long as it likes, and an empty view means that there is nothing to show.
 */
#include "profile/descriptions.h"

#include <span>

namespace profile {

namespace {

// One paragraph and the keys that lead to it. It has to stay an aggregate: initialised with
// braces, the array behind chiavi lives as long as the table entry, whereas a constructor that
// took the list and stored it would leave chiavi pointing at an array already gone.
struct Descrizione {
    // Several keys may share a text, as beleriand and hithlum do, which spares a second copy of
    // the paragraph.
    Chiavi chiavi;
    std::string_view testo;
};

// The past lives of these peoples are told by the people, not by the place.
constexpr std::string_view vitaDunadan =
    "I Dunedain appartengono tutti, chi più chi meno, alla casta nobiliare, ma la loro educazione varia con la "
    "regione in cui nascono. La civiltà di Numenor risplende ancora a Gondor, impallidisce nell'Arthedain ed è "
    "quasi spenta nel Rhudaur e nel Cardolan, terre devastate dalle guerre civili e dai conflitti con Angmar.";
// For the race Numenoreano only; a half-elf of Numenorean culture gets the next text. Adjacent
// literals are joined with nothing between them, so a piece that goes on in the next line has to
// end with its own blank.
constexpr std::string_view vitaNumenoreano =
    "Tutti i Numenoreani provengono dall'isola di Numenor, dove l'educazione e i costumi variano ben poco da una "
    "regione all'altra. L'isola fu in seguito distrutta e inabissata dai Valar, che vollero punire la superbia dei "
    "suoi abitanti, giunti al punto di tentare l'invasione della terra di Aman.";
// Chosen by the culture of a half-elf, never by the race Numenoreano, so a change to one of these
// two similar paragraphs does not reach the other.
constexpr std::string_view vitaMezzelfoDiNumenor =
    "I Numenoreani sono tutti originari dell'isola di Numenor, ma la loro educazione può variare secondo la "
    "regione in cui sono nati. L'isola fu in seguito distrutta e sommersa dai Valar, per punire l'orgoglio di un "
    "popolo che aveva osato tentare l'invasione della terra di Aman.";

// Past lives that have a text of their own. The keys cardolan, arthedain, gondor and numenor are
// absent on purpose of the lookup: for them the search comes back empty and descrizioneVita goes
// on to the race. Adding an entry for one of them would put that entry ahead of the text of the
// people, because a text found outside the elven group is returned at once.
constexpr Descrizione vite[] = {
    {{vita::vagabondaggio},
     "I giovani elfi nati nei boschi della Terra di Mezzo o di Aman (nel Doriath, nel Bosco Atro, a Lothlorien) "
     "conoscono un'infanzia senza pensieri, fatta di viaggi sotto le stelle e di feste fatate in radure lontane, "
     "al passo delle stagioni e sempre in allegra compagnia."},
    {{vita::costeMarine},
     "I giovani elfi nati nell'Harland, sul golfo di Luhun o sulle coste di Aman crescono nei Rifugi Oscuri e "
     "nelle città elfiche in riva al mare, in vista di Aman o in Aman stessa. La loro è un'infanzia di sogni, fra "
     "le tempeste dell'oceano, il viavai dei porti e il richiamo delle grandi navigazioni elfiche."},
    {{vita::aristocratico},
     "Alcuni giovani elfi crescono nella cerchia ristretta dei grandi signori e delle dame del loro popolo: paggi "
     "di Cirdan il Carpentiere, compagni di Galadriel, pupilli di Elrond o di Olwe. Trascorrono anni meno lieti di "
     "quelli dei loro coetanei, ma ricevono quanto di meglio l'educazione elfica possa offrire."},
    {{vita::edoras},
     "I genitori del vostro personaggio vivevano a Edoras, la capitale del Riddermark. Fin da piccolo egli ha "
     "frequentato tanto i fieri guerrieri del re quanto gli artigiani e i mercanti che affollano le vie ai piedi "
     "di Meduseld, il grande palazzo reale."},
    {{vita::riddermark},
     "I genitori del vostro personaggio vivevano nelle grandi pianure di Rohan, in mezzo alle mandrie di cavalli. "
     "Egli è nato nella vasta fattoria di legno di un antico clan e, a ogni ritorno della bella stagione, ha "
     "condotto vita nomade nelle praterie."},
    {{vita::anorien},
     "I genitori del vostro personaggio vivevano nell'alta valle dell'Anorien, fra i monti Bianchi, sotto il "
     "nevoso Rubicorno, dove i Rohirrim hanno feudi da secoli. La gente di quelle montagne ostili ne conosce i "
     "pericoli, teme Dunclivio, il passo dei morti, con i suoi spettri, e diffida dei nani, antichi nemici dei "
     "suoi avi."},
    {{vita::rurale},
     "I genitori del vostro personaggio coltivavano frutta e ortaggi, curando vigne e frutteti, oppure vivevano di "
     "caccia e di pesca. Egli è cresciuto in un piccolo villaggio, al riparo di un fossato erboso e di una "
     "palizzata, dove la vita scorre al ritmo delle stagioni."},
    {{vita::artigianato},
     "I genitori del vostro personaggio tenevano una piccola bottega e vivevano del lavoro delle proprie mani. "
     "Egli è cresciuto fra vecchi attrezzi e apprendisti indaffarati, e ha imparato presto ad amare le cose fatte "
     "a regola d'arte."},
    {{vita::commercio},
     "I genitori del vostro personaggio erano commercianti: avevano un negozio in un quartiere animato, oppure "
     "affrontavano viaggi pericolosi per vendere in paesi lontani e riportarne merci fabbricate dai nani o "
     "prodotte in regioni remote."},
    {{vita::brethil},
     "I genitori del vostro personaggio vivevano nei boschi di Brethil, a stretto contatto con gli elfi Sindar di "
     "re Thingol, dai quali hanno appreso le arti e l'antico sapere."},
    {{vita::beleriand, vita::hithlum},
     "I genitori del vostro personaggio vivevano a stretto contatto con gli elfi Noldor di Finrod Felagund, e in "
     "quella lunga consuetudine ne hanno appreso le arti e la sapienza."},
    {{vita::contea},
     "I genitori del vostro personaggio vengono dal cuore della Contea, ossia, a detta di alcuni, dal centro del "
     "mondo. Gli altri hobbit, si sa, non valgono altrettanto: i coloni di Buckburgo sono gente stramba, e i Mezzi "
     "Uomini di Brea, poi, sono forestieri delle Terre Selvagge, a malapena frequentabili!"},
    {{vita::buckburgo},
     "I genitori del vostro personaggio vengono dalla terra di Buck, presso villa Brandy, oltre il Brandivino, fra "
     "il Grande Fiume e la Vecchia Foresta: un luogo di misteri e di leggende da focolare, più piacevole dei "
     "troppo rispettabili Quattro Decumani. Qui si resta in contatto con i lontani cugini di Brea, senza invitarli "
     "troppo spesso."},
    {{vita::brea},
     "I genitori del vostro personaggio vengono da Brea, all'incrocio delle strade, o da un villaggio presso il "
     "Bosco Cet. Egli frequenta la Gente Alta fin da bambino e non ne diffida. Gli hobbit della Contea si danno "
     "tante arie, ma non sono che coloni: il più antico insediamento hobbit del mondo è Brea!"},
    {{vita::anduin},
     "I genitori del vostro personaggio sono originari delle terre bagnate dal fiume Anduin, che scorre ampio e "
     "lento fra prati e canneti."},
    {{vita::boscoAtro},
     "I genitori del vostro personaggio sono originari delle grandi foreste che ammantano la maggior parte delle "
     "terre a est delle Montagne Nebbiose."},
    {{vita::pianureOrientali},
     "I genitori del vostro personaggio sono originari delle sconfinate pianure orientali, dove vivono in comunità "
     "nomadi, senza mai fermarsi a lungo nello stesso luogo."},
    {{vita::montiAzzurri},
     "I genitori del vostro personaggio vivevano nel regno dei Monti Azzurri, in vaste sale sotterranee "
     "risparmiate dalla guerra. Là risplende ancora la civiltà dei Naugrim, ricca di artigiani, di artisti e di "
     "mercanti che commerciano con gli uomini, gli hobbit e gli elfi Sindar."},
    {{vita::montagneNebbiose},
     "I genitori del vostro personaggio vivevano nelle viscere di una miniera esposta ai continui assalti degli "
     "orchi. La regione è stata devastata dalle guerre contro i goblin, e per questo i popoli dei nani che la "
     "abitano hanno conservato una salda tradizione guerriera."},
    {{vita::itinerante},
     "I genitori del vostro personaggio sono scampati alla rovina di un regno dei nani, distrutto nelle guerre "
     "contro i goblin. Divenuti artigiani itineranti, vanno di mercato in mercato e di villaggio in villaggio a "
     "offrire la loro opera di muratori, maniscalchi o fabbri."},
};

// Each key of the infanzia namespace occurs here exactly once, so each of them has a text. Several
// keys look alike on screen and differ only in trailing blanks: "Scudiero " finds the rider of
// Rohan and "Scudiero" the dwarf. Use the named constants in new entries, because a retyped
// literal can easily lose a blank and then match another people's childhood or nothing.
constexpr Descrizione infanzie[] = {
    {{infanzia::onirica},
     "Il vostro giovane elfo è sempre stato un po' solitario e pensieroso: mentre gli altri giocavano, lui se ne "
     "stava in disparte, con la testa perduta nei suoi sogni."},
    {{infanzia::scherzosa},
     "Il vostro giovane elfo era un gran burlone, dotato di una fantasia inesauribile quando si trattava di "
     "architettare scherzi e di inventare nuovi divertimenti."},
    {{infanzia::studiosa},
     "Il vostro giovane elfo ha mostrato assai presto una serietà e una maturità superiori ai suoi anni, stupendo "
     "chi gli stava intorno con il suo sapere e la sua saggezza."},
    {{infanzia::travagliata},
     "Il vostro giovane dunadan ha trascorso i primi anni in una terra devastata dai briganti o dalla guerra. "
     "Spesso ha dovuto fuggire davanti alle truppe oscure, confondendosi fra i profughi o nascondendosi con la "
     "famiglia in luoghi segreti, nel folto di cupe foreste."},
    {{infanzia::tutelaElfica},
     "Minacciato da un pericolo (la guerra, l'uccisione dei genitori, una posizione troppo esposta), il vostro "
     "giovane dunadan fu affidato a un grande signore elfico, con ogni probabilità Elrond. Dei molti anni passati "
     "fra i Primogeniti serba ricordi meravigliosi; è considerato un amico degli elfi e lo circonda un'aura "
     "vagamente elfica."},
    {{infanzia::signorileDunadan},
     "Il vostro giovane dunadan è cresciuto alla corte di un signore dunadan, con ogni probabilità a Gondor. Vi ha "
     "ricevuto l'educazione austera e brillante che si addice a un giovane nobile di alto lignaggio, nella più "
     "pura tradizione dunedan."},
    {{infanzia::apprendistaNumenor},
     "Il vostro giovane numenoreano può aver trascorso i primi anni imparando dai genitori le arti del commercio "
     "per mare, oppure studiando i rudimenti dell'Alta Magia come apprendista di un vecchio Esoterico."},
    {{infanzia::spensierataNumenor},
     "Il vostro giovane numenoreano ha avuto un'infanzia libera da ogni pensiero, trascorsa fra i giochi sulla "
     "riva e i viaggi per mare."},
    {{infanzia::signorileNumenor},
     "Il vostro giovane numenoreano è cresciuto alla corte di un signore di Numenor. Vi ha ricevuto l'educazione "
     "austera e brillante che si addice a un giovane nobile di alto lignaggio, nella più pura tradizione "
     "numenoreana."},
    {{infanzia::palafreniere},
     "Il vostro personaggio ha lavorato in gioventù nelle scuderie, strigliando i puledri, aiutando le giumente a "
     "partorire e marchiando gli animali. I cavalli non hanno segreti per lui, e forse ha perfino accudito i "
     "mearas, il tesoro nazionale dei Rohirrim."},
    {{infanzia::scudieroRohan},
     "Il vostro personaggio ha servito in gioventù come uomo d'armi, seguendo in sella i cavalieri della Marca "
     "nelle loro interminabili ronde contro le scorrerie degli orchi e degli uomini di Dun. Conosce bene le armi e "
     "l'etica guerriera di Rohan."},
    {{infanzia::apprendistaRohan},
     "Il vostro personaggio ha lavorato in gioventù come apprendista di un artigiano. Gli uomini di Rohan "
     "producono infatti armi e manufatti di grande qualità: fra loro non mancano valenti fabbri, conciatori e "
     "carpentieri, né tutti quei piccoli mestieri di cui la capitale ha bisogno."},
    {{infanzia::duraUomo},
     "Il vostro personaggio è cresciuto in condizioni modeste ed è stato allevato con durezza. Fin dalla più "
     "tenera età ha dovuto lavorare per aiutare la famiglia a guadagnarsi da vivere."},
    {{infanzia::sfaccendata},
     "Il vostro personaggio ha avuto un'infanzia avventurosa e vagabonda. A spingerlo sulle strade sono state "
     "gravi sventure (una guerra, un'epidemia), la povertà dei genitori o soltanto il suo amore per i luoghi "
     "inesplorati."},
    {{infanzia::coccolataUomo, infanzia::coccolataHobbit},
     "Il vostro personaggio ha trascorso un'infanzia felice in seno a una famiglia affettuosa, che lo ha "
     "circondato di premure e gli ha dato anche una buona educazione."},
    {{infanzia::duraHobbit},
     "Il vostro personaggio proviene da un ambiente sociale modesto ed è stato tirato su senza tanti riguardi. Era "
     "ancora piccolo quando ha cominciato a lavorare per dare una mano alla famiglia."},
    {{infanzia::spensierataHobbit},
     "Il vostro personaggio è stato un monello della peggior specie, maestro in ogni sorta di marachelle e autore "
     "di una serie infinita di scherzi."},
    {{infanzia::apprendistaNano},
     "Il vostro giovane nano era destinato a diventare un artigiano (minatore, fabbro, orafo, tagliapietre). Ha "
     "perciò trascorso l'infanzia al servizio di un nano di grande talento, che gli ha svelato a uno a uno i "
     "segreti del mestiere."},
    {{infanzia::topoDiGalleria},
     "Il vostro giovane nano ha sprecato l'infanzia fra l'ozio e l'accattonaggio. Per scansare il lavoro si "
     "infilava spesso, con altri ragazzi della sua risma, nelle gallerie più profonde e antiche della miniera o "
     "della città, a caccia di filoni dimenticati o di tesori sepolti."},
    {{infanzia::scudieroNano},
     "Il vostro giovane nano era destinato a diventare un feroce guerriero Naugrim. Entrato presto come uomo "
     "d'armi al servizio di potenti signori dei nani, si è temprato in campagne avventurose e in battaglie "
     "sotterranee contro le orde di orchi delle Montagne Nebbiose o dei Colli Ferrosi."},
};

// Shared by both tables; the span brings the length along, so entries can be added without
// touching the search. The view returned refers to the literal and not to the table entry.
std::string_view cerca(std::span<const Descrizione> descrizioni, Chiave scelta) {
    // The first entry that lists the key wins. No key stands in two entries of a table at present,
    // so the order of the entries has no effect; a key entered twice would make the later text
    // unreachable.
    for (const Descrizione& descrizione : descrizioni)
        if (contiene(descrizione.chiavi, scelta))
            return descrizione.testo;
    // An unknown or empty choice ends here. descrizioneVita relies on this empty view to tell that
    // a place has no text of its own.
    return {};
}

} // namespace

// Decides in three steps: a place outside the elven group speaks for itself, then the people are
// tried, and last comes whatever the table gave. For a Dunadan, "Originario di Gondor" has no
// entry and yields vitaDunadan, while "In un luogo rurale" would yield the rural text despite the
// race.
std::string_view descrizioneVita(Chiave scelta, const Origine& origine) {
    // Looked up first but not returned yet, since it serves both as the early answer and as the
    // fallback at the end.
    const std::string_view propria = cerca(vite, scelta);
    // These three choices do have entries, but a half-elf raised among the Dunadain or the
    // Numenoreans may hold one too, and then the people's text has to win. The flag keeps them
    // from leaving at the next test.
    const bool elfica = contiene({vita::vagabondaggio, vita::costeMarine, vita::aristocratico}, scelta);
    // Both conditions are needed. Without the first, a place that has no entry would return an
    // empty text before the race was tried; without the second, the elven texts would hide those
    // of the peoples.
    if (!propria.empty() && !elfica)
        return propria;
    // For a half-elf the race alone does not settle the text, so the tests below pair it with the
    // culture. A culture is ignored for the other races.
    const bool mezzelfo = origine.razza == razza::mezzelfo;
    // A half-elf of culture "Dunadain" who picked "Vagabondaggio fra lande e foreste" arrives here
    // with the elven text in hand and leaves with vitaDunadan. The choice itself is no longer
    // looked at, so a Dunadan gets this text even when the choice is empty or unknown.
    if (origine.razza == razza::dunadan || (mezzelfo && origine.cultura == cultura::dunadain))
        return vitaDunadan;
    // Needs no culture, unlike the half-elf's case that follows. The two are kept apart because
    // they return different paragraphs.
    if (origine.razza == razza::numenoreano)
        return vitaNumenoreano;
    if (mezzelfo && origine.cultura == cultura::numenoreana)
        return vitaMezzelfoDiNumenor;
    // Reached with one of the elven texts, for instance by a Vanyar or by a half-elf of another
    // culture, or with an empty view when the choice has no entry and the race is none of those
    // above.
    return propria;
}

// Takes no origin, because the key already tells the peoples apart through its trailing blanks.
// "Apprendista" gives the dwarf's text, the same word with one blank that of Rohan, and with three
// blanks that of Numenor. The choice must therefore arrive exactly as it stands in keys.h, without
// trimming; a text that matches no key gives an empty view.
std::string_view descrizioneInfanzia(Chiave scelta) {
    return cerca(infanzie, scelta);
}

} // namespace profile
