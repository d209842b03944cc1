/*
 * Holds the fixed table of gifts, runes and spells and turns an entry into its text for the sheet.
 * Each VoceMagica array lists the entries of one column; the colonne table ties every array to its
 * school, level and check box name, and CatalogoMagia() hands that table out as a view. An array
 * takes part only through its row in colonne. testoScheda() needs both the column and the entry,
 * since the level it appends to a spell lies in the column alone.
 */
#include "magic/catalogue.h"

#include <array>

namespace magic {

namespace {

using enum ScuolaMagica;

// Level 0 in the table marks a column without levels, as for all four kinds of gifts. Two names,
// Silenzio Interiore and Canto di Felagund, carry a width of their own; the other three entries
// leave the third part out and take its defaults.
constexpr VoceMagica dotiDAman[] = {
    {"Cantico di Elbereth", "Canto che permette di generare il terrore nelle creature delle tenebre."},
    {"Cantico di Yavanna", "Canto che permette di ridare vigore alle piante e di far rifiorire una terra inaridita."},
    {"Silenzio Interiore",
     "Chiudere la propria mente a chi tenta di leggerla o di piegarla al suo volere.",
     {.larghezzaNome = 1935}},
    {"Apertura Spirituale",
     "Schiudere lo spirito al mondo invisibile, avvertendo le presenze benigne o malvagie che vi si celano."},
    {"Canto di Felagund",
     "Canto di potere che permette di contrastare gli incantesimi del nemico e di spezzarne gli inganni.",
     {.larghezzaNome = 1935}},
};

// Five gifts, none with special settings, so each reaches the sheet under the name given here. A
// new spelling here changes the sheet as well.
constexpr VoceMagica dotiElfiche[] = {
    {"Canzone di Marcia", "Un canto melodioso che permette di spostarsi anche se feriti."},
    {"Aura Elfica", "Circondarsi di un tenue chiarore che rincuora gli amici e intimorisce i malvagi."},
    {"Andatura Elfica", "Camminare senza rumore e senza lasciare orme, anche sulla neve o sul fango."},
    {"Seduzione", "Conquistare la simpatia e la fiducia altrui con la grazia dell'aspetto e della voce."},
    {"Acutezza Sensoriale", "Riuscire a vedere e a udire ben oltre i limiti dei sensi dei mortali."},
};

// Like the other gifts these sit at level 0, which testoScheda() must not use as an index; it
// returns their names before it gets there.
constexpr VoceMagica dotiNaturali[] = {
    {"Previsione Atmosferica", "Poter prevedere con sicurezza le condizioni del tempo."},
    {"Mimesi Naturale", "Confondersi con la vegetazione e con le rocce fino a sfuggire a ogni sguardo."},
    {"Sonno Ristoratore", "Recuperare tutte le forze con poche ore di sonno, anche sulla nuda terra."},
    {"Linguaggio Animale", "Poter comprendere i versi degli animali e farsi intendere da loro."},
    {"Intimità Spirituale",
     "Entrare in comunione con lo spirito di un luogo o di una creatura, percependone la quiete o il turbamento."},
};

// Four entries against five in the other lists of gifts: nothing in the table below asks for
// columns of equal length.
constexpr VoceMagica taumaturgia[] = {
    {"Adunata", "Riuscire a comandare PNG amici ed anche avversari."},
    {"Immunità Reale", "Resistere, in virtù del proprio sangue regale, alle malattie e ai veleni."},
    {"Fuoco Sacro", "Accendere nei compagni un ardore che scaccia la paura e lo sconforto."},
    {"Imposizione delle Mani", "Lenire il dolore e sanare le ferite con il solo tocco delle mani."},
};

// Every rune here works once. Five families, Astio, Lunare, Difesa, Prodezza and Adunata, go on in
// runeII with three uses and in runeIII with one a day; Devastazione goes on in runeIII and runeV,
// while Chiusura has no later form. Wording changed here has to be matched there.
constexpr VoceMagica runeI[] = {
    {"Runa Minore dell'Astio", "Bonus di +1 ai danni per un singolo assalto;utilizzabile una sola volta."},
    {"Runa Lunare Minore", "Cela un'iscrizione che si rivela soltanto al chiaro di luna; utilizzabile una sola volta."},
    {"Runa Minore di Difesa", "Bonus di +1 alla difesa per un singolo assalto; utilizzabile una sola volta."},
    {"Runa Minore di Chiusura",
     "Incisa su una porta o su uno scrigno, ne impedisce l'apertura agli estranei; utilizzabile una sola volta."},
    {"Runa Minore di Prodezza", "Bonus di +1 all'attacco per un singolo assalto; utilizzabile una sola volta."},
    {"Runa Minore di Adunata",
     "Dà al suono di un corno il potere di radunare i compagni dispersi; utilizzabile una sola volta."},
    {"Runa Minore di Devastazione",
     "Permette di sferrare un colpo rovinoso, che ignora l'armatura dell'avversario; utilizzabile una sola volta.",
     {.larghezzaNome = 2175}},
};

// The first five entries are the three-use forms of runes from runeI. The last four open new
// families at a single use: Tutela continues in runeIII and runeIV, and Rottura, Elfica and
// Serenità in runeIV and runeVI.
constexpr VoceMagica runeII[] = {
    {"Grande Runa dell'Astio", "Bonus di +1 ai danni per un singolo assalto;utilizzabile tre volte."},
    {"Grande Runa Lunare", "Cela un'iscrizione che si rivela soltanto al chiaro di luna; utilizzabile tre volte."},
    {"Grande Runa di Difesa", "Bonus di +1 alla difesa per un singolo assalto; utilizzabile tre volte."},
    {"Grande Runa di Prodezza", "Bonus di +1 all'attacco per un singolo assalto; utilizzabile tre volte."},
    {"Grande Runa di Adunata",
     "Dà al suono di un corno il potere di radunare i compagni dispersi; utilizzabile tre volte."},
    {"Piccola Runa di Rottura",
     "Manda in frantumi l'arma o lo scudo dell'avversario colpito; utilizzabile una sola volta."},
    {"Runa Elfica Minore",
     "Fa risplendere una lama all'avvicinarsi delle creature delle tenebre; utilizzabile una sola volta."},
    {"Runa Minore di Tutela",
     "Aiuta chi ne porta il segno a resistere a un incantesimo ostile; utilizzabile una sola volta."},
    {"Runa Minore di Serenità",
     "Restituisce la calma a un animo turbato dalla collera o dall'angoscia; utilizzabile una sola volta."},
};

// Daily forms of five families that began in runeI, followed by the three-use forms of Tutela and
// Devastazione. The name of the last one is given the width 2175, the same as its smaller form in
// runeI.
constexpr VoceMagica runeIII[] = {
    {"Fregio Runico dell'Astio", "Bonus di +1 ai danni per un singolo assalto;utilizzabile una volta al giorno."},
    {"Fregio Lunare", "Cela un'iscrizione che si rivela soltanto al chiaro di luna; utilizzabile una volta al giorno."},
    {"Fregio Runico di Difesa", "Bonus di +1 alla difesa per un singolo assalto; utilizzabile una volta al giorno."},
    {"Fregio Runico di Prodezza", "Bonus di +1 all'attacco per un singolo assalto; utilizzabile una volta al giorno."},
    {"Fregio Runico di Adunata",
     "Dà al suono di un corno il potere di radunare i compagni dispersi; utilizzabile una volta al giorno."},
    {"Grande Runa di Tutela",
     "Aiuta chi ne porta il segno a resistere a un incantesimo ostile; utilizzabile tre volte."},
    {"Grande Runa di Devastazione",
     "Permette di sferrare un colpo rovinoso, che ignora l'armatura dell'avversario; utilizzabile tre volte.",
     {.larghezzaNome = 2175}},
};

// All three grades meet here: Ira, Coraggio and Rifugio start with one use, Elfica, Serenità and
// Rottura have three, and Tutela reaches one a day. The grade follows from the entry, not from the
// level of the column.
constexpr VoceMagica runeIV[] = {
    {"Grande Runa Elfica",
     "Fa risplendere una lama all'avvicinarsi delle creature delle tenebre; utilizzabile tre volte."},
    {"Runa Minore dell'Ira",
     "Infonde una furia che raddoppia i danni per un singolo assalto; utilizzabile una sola volta."},
    {"Fregio Runico di Tutela",
     "Aiuta chi ne porta il segno a resistere a un incantesimo ostile; utilizzabile una volta al giorno."},
    {"Grande Runa di Serenità",
     "Restituisce la calma a un animo turbato dalla collera o dall'angoscia; utilizzabile tre volte."},
    {"Grande Runa di Rottura", "Manda in frantumi l'arma o lo scudo dell'avversario colpito; utilizzabile tre volte."},
    {"Runa Minore di Coraggio", "Rende immuni dalla paura per un intero combattimento; utilizzabile una sola volta."},
    {"Runa Minore di Rifugio",
     "Nasconde ai nemici, per una notte, una dimora o un accampamento; utilizzabile una sola volta."},
};

// Each entry continues an earlier family: Devastazione becomes daily, while Ira, Rifugio and
// Coraggio rise from one use in runeIV to three.
constexpr VoceMagica runeV[] = {
    {"Fregio di Devastazione", "Permette di sferrare un colpo rovinoso, che ignora l'armatura dell'avversario; "
                               "utilizzabile una volta al giorno."},
    {"Grande Runa dell'Ira", "Infonde una furia che raddoppia i danni per un singolo assalto; utilizzabile tre volte."},
    {"Grande Runa di Rifugio",
     "Nasconde ai nemici, per una notte, una dimora o un accampamento; utilizzabile tre volte."},
    {"Grande Runa di Coraggio", "Rende immuni dalla paura per un intero combattimento; utilizzabile tre volte."},
};

// Six daily forms, the last level of runes in Form18. Fregio Runico Dell'Ira has a sheet text of
// its own that differs in one capital letter, so a comparison of the two texts must not expect
// them to be equal.
constexpr VoceMagica runeVI[] = {
    {"Fregio di Rottura",
     "Manda in frantumi l'arma o lo scudo dell'avversario colpito; utilizzabile una volta al giorno."},
    {"Fregio Runico Dell'Ira",
     "Infonde una furia che raddoppia i danni per un singolo assalto; utilizzabile una volta al giorno.",
     {.sullaScheda = "Fregio Runico dell'Ira"}},
    {"Fregio Elfico",
     "Fa risplendere una lama all'avvicinarsi delle creature delle tenebre; utilizzabile una volta al giorno."},
    {"Fregio Runico di Serenità",
     "Restituisce la calma a un animo turbato dalla collera o dall'angoscia; utilizzabile una volta al giorno."},
    {"Fregio Runico di Rifugio",
     "Nasconde ai nemici, per una notte, una dimora o un accampamento; utilizzabile una volta al giorno."},
    {"Fregio Runico di Coraggio",
     "Rende immuni dalla paura per un intero combattimento; utilizzabile una volta al giorno."},
};

constexpr VoceMagica runeVII[] = {
    {"Grande Fregio dell'Ira", "Inciso su un'arma, infonde una furia che raddoppia i danni per un intero "
                               "combattimento; utilizzabile tre volte al giorno."},
    {"Runa Maggiore di Protezione",
     "Incisa su un'armatura, annulla tutti i danni subiti in un assalto, anche se di origine magica; utilizzabile tre "
     "volte.",
     {.larghezzaNome = 2055}},
};

// Both continue families of the lower levels: Devastazione after runeV and Serenità after runeVI.
// The width 2295 is the largest given to a name in this catalogue.
constexpr VoceMagica runeVIII[] = {
    {"Runa Maggiore di Devastazione",
     "Incisa su un'arma, sprigiona a ogni colpo di un combattimento un urto che travolge tutti i nemici vicini; "
     "utilizzabile tre volte al giorno.",
     {.larghezzaNome = 2295}},
    {"Grande Fregio di Serenità",
     "Libera chi lo porta e tutti i suoi compagni da ogni angoscia, anche di origine magica. Durata permanente."},
};

// The two runes work three times each. The sheet text for Invisibilità differs from the name in a
// small i; without it testoScheda() would return the name as written.
constexpr VoceMagica runeIX[] = {
    {"Runa Maggiore del Pensiero",
     "Incisa su un anello, permette di leggere i pensieri altrui e di trasmettere i propri; utilizzabile tre volte.",
     {.larghezzaNome = 2055}},
    {"Runa Maggiore dell'Invisibilità",
     "Incisa su un anello, permette di divenire invisibili.Utilizzabile tre volte",
     {.larghezzaNome = 2175, .sullaScheda = "Runa Maggiore dell'invisibilità"}},
};

// Permanent effects, against the limited uses in runeIX. Invisibilità has a width but no sheet
// text, so here the sheet gets the name with its capital, unlike the entry in runeIX.
constexpr VoceMagica runeX[] = {
    {"Fregio Maggiore del Controllo",
     "Inciso su un anello, permette di dominare la volontà di altre creature. Durata permanente.",
     {.larghezzaNome = 2055}},
    {"Fregio Maggiore dell'Invisibilità",
     "Incisa su un anello, permette di divenire invisibili. Durata permanente",
     {.larghezzaNome = 2175}},
};

// Spells get their level added on the sheet: Beltà becomes "Beltà (I°)". Androginìa has its own
// sheet text, which is returned untouched and so has to contain the "(I°)" itself. With 17 entries
// this is the longest list in the catalogue.
constexpr VoceMagica incantesimiI[] = {
    {"Androginìa", "Prendere l'aspetto del sesso opposto.", {.sullaScheda = "Androgina (I°)"}},
    {"Beltà", "Ingentilire i propri lineamenti fino ad apparire di rara bellezza."},
    {"Brezza", "Far levare un venticello leggero nella direzione voluta."},
    {"Accrescimento del fuoco", "Ravvivare una fiamma già accesa, rendendola più alta e più ardente."},
    {"Dissipazione della nebbia", "Diradare la nebbia intorno a sé fino a farla svanire."},
    {"Dono del rabdomante", "Scoprire le sorgenti e le vene d'acqua nascoste nel sottosuolo."},
    {"Ascolto della terra", "Udire passi e galoppi lontani accostando l'orecchio al suolo."},
    {"Interpretazione delle impronte",
     "Capire da un'orma chi l'ha lasciata, quando è passato e dove era diretto.",
     {.larghezzaNome = 2175}},
    {"Aforisma delle rughe", "Leggere nelle rughe di un volto l'indole e il passato di una persona."},
    {"Aforisma delle sette pietre",
     "Gettare sette pietre e trarre dalla loro disposizione un presagio sull'immediato futuro."},
    {"Mormorio delle onde", "Apprendere dalla voce delle acque ciò che è accaduto lungo le loro rive."},
    {"Narcosi", "Far scivolare una creatura in un sonno profondo."},
    {"Porta dei sogni", "Affacciarsi nei sogni di chi dorme e assistervi senza essere visti."},
    {"Purificazione dell'aria", "Liberare l'aria da fumi, miasmi ed esalazioni velenose."},
    {"Pirogenesi", "Accendere un piccolo fuoco senza esca né acciarino."},
    {"Sorriso di Elbereth", "Far scendere un chiarore di stelle che rischiara il cammino nell'oscurità."},
    {"Turbinio di polvere", "Sollevare un mulinello di polvere che acceca per qualche istante gli avversari."},
};

// Scioglimento della terra is marked soloEspansione, one of two such spells; the other is in
// incantesimiIII, and both stand last in their lists. Pirotecnìa goes to the sheet without its
// accent, with the level written into that text.
constexpr VoceMagica incantesimiII[] = {
    {"Bruma", "Far calare una fitta foschia che nasconde alla vista persone e cose."},
    {"Conoscenza dei minerali", "Riconoscere al tatto la natura e le virtù di pietre, gemme e metalli."},
    {"Scomparsa delle impronte", "Cancellare ogni traccia del passaggio proprio e dei compagni."},
    {"Interpretazione delle stelle",
     "Leggere nel cielo notturno la via da seguire e i segni degli eventi futuri.",
     {.larghezzaNome = 2175}},
    {"Lampo", "Sprigionare un bagliore improvviso che abbaglia chiunque lo guardi."},
    {"Padronanza della crescita", "Affrettare o rallentare a piacimento la crescita di una pianta."},
    {"Padronanza dell'aspetto", "Mutare i tratti del proprio volto fino a rendersi irriconoscibili."},
    {"Purificazione dell'acqua", "Rendere limpida e potabile l'acqua torbida, putrida o avvelenata."},
    {"Pirotecnìa",
     "Trarre dal fuoco scintille, girandole e figure di ogni colore.",
     {.sullaScheda = "Pirotecnia (II°)"}},
    {"Solidificazione del fango", "Trasformare un tratto fangoso in terreno asciutto e compatto."},
    {"Controllo dei sogni", "Guidare il corso di un sogno, volgendolo in dolce visione o in incubo."},
    {"Sogno premonitore", "Ricevere nel sonno la visione velata di un evento che deve ancora accadere."},
    {"Vento", "Suscitare un vento teso e costante, capace di gonfiare le vele di una nave."},
    {"Scioglimento della terra", "Creare un profondo pantano fangoso.", {.soloEspansione = true}},
};

constexpr VoceMagica incantesimiIII[] = {
    {"Quietare il vento", "Placare anche il vento più impetuoso, fino alla completa bonaccia."},
    {"Architettura dei sogni", "Costruire un sogno in ogni suo particolare e inviarlo a una persona addormentata."},
    {"Acque placide",
     "Calmare le onde e i gorghi, così da navigare o guadare senza pericolo.",
     {.larghezzaNome = 2175}},
    {"Erosione", "Sgretolare in pochi istanti la pietra, come se fossero trascorsi secoli."},
    {"Cerchio ardente", "Tracciare intorno a sé un anello di fiamme che tiene lontani i nemici."},
    {"Sproporzione", "Alterare la propria statura fino a sembrare giganteschi o minuscoli."},
    {"Padronanza delle correnti", "Governare la forza e la direzione delle correnti di un fiume o del mare."},
    {"Padronanza del tipo", "Prendere l'aspetto di un individuo di un altro popolo della propria razza."},
    {"Specchio di Galadriel",
     "Scorgere in uno specchio d'acqua immagini di luoghi lontani e di tempi passati o futuri."},
    {"Mormorio dei venti", "Affidare al vento un messaggio, o cogliere le voci che esso porta da lontano."},
    {"Pietrificazione", "Rendere per breve tempo una creatura rigida e immobile come la pietra."},
    {"Raffiche", "Scatenare violente folate che deviano le frecce e fanno vacillare gli avversari."},
    {"Padronanza della flora", "Fare crescere un roveto intricato.", {.soloEspansione = true}},
};

// Eight plain entries: name and description are enough, since the sheet text follows from the
// column's level, as in "Frana (IV°)".
constexpr VoceMagica incantesimiIV[] = {
    {"Cosmopolitismo", "Assumere le sembianze e la parlata di qualunque razza, passando ovunque per gente del luogo."},
    {"Crepaccio", "Aprire nel terreno una lunga fenditura che sbarra il passo."},
    {"Frana", "Far precipitare da un pendio una valanga di terra e di massi."},
    {"Schiarita", "Squarciare le nubi e riportare il sereno, anche nel pieno di un temporale."},
    {"Pioggia", "Radunare le nubi e far cadere una pioggia battente."},
    {"Sogno ad occhi aperti", "Immergere una persona sveglia in un sogno che le fa dimenticare ciò che la circonda."},
    {"Freccia infuocata", "Scagliare un dardo di fuoco che ferisce il bersaglio e lo incendia."},
    {"Vista onirica", "Osservare in sogno ciò che sta accadendo in un luogo lontano."},
};

// Its boxes are named Check15. Unlike the rune columns, where level V uses Check10 and level VI
// Check9, the spell columns up to VI number their names in the order of the levels.
constexpr VoceMagica incantesimiV[] = {
    {"Animalismo", "Prendere la forma di un animale, acquistandone i sensi e le movenze."},
    {"Burrasca di fuoco", "Rovesciare su un'ampia zona un turbine di fiamme e di braci."},
    {"Gemellanza", "Divenire il sosia perfetto di una persona, nel volto, nella voce e nei gesti."},
    {"Voragine", "Spalancare nel suolo un baratro che inghiotte tutto ciò che vi si trova sopra."},
    {"Miraggio onirico", "Dare a un sogno le apparenze della realtà, ingannando i sensi di tutti i presenti."},
    {"Muraglia di fuoco", "Innalzare un'alta barriera di fiamme che nessuno può attraversare illeso."},
};

// The last spells of Form18. A spell moved from here to another array changes its level on the
// sheet as well, because the level is read from the column and not from the entry.
constexpr VoceMagica incantesimiVI[] = {
    {"Folgore", "Richiamare dal cielo una saetta che si abbatte sul bersaglio prescelto."},
    {"La via dell'Ent", "Assumere la forma di un grande albero animato, con la sua forza e la sua dura corteccia."},
    {"La via del Vagabondo", "Percorrere in poche ore, senza fatica, il cammino di molti giorni."},
    {"Scossa sismica", "Far tremare la terra con tale violenza da atterrare i nemici e far crollare le mura."},
};

// The high levels of spells reuse Check1 to Check4, the names of the four columns of gifts. The
// two sets stay apart by school and level in the table.
constexpr VoceMagica incantesimiVII[] = {
    {"Muoversi con il pensiero", "Trasferirsi all'istante, con la sola forza della mente, in un luogo conosciuto."},
    {"Muovere con il pensiero", "Sollevare e spostare oggetti o creature a distanza, senza toccarli."},
    {"Fusione con il terreno",
     "Divenire tutt'uno con la terra o con la roccia, per riemergerne quando lo si desidera."},
    {"Apparizione", "Proiettare in un luogo lontano la propria immagine, capace di muoversi e di parlare."},
    {"Visione", "Vedere con chiarezza, da svegli, qualunque luogo o persona, per quanto remoti o nascosti."},
};

// Four entries without special settings; Fulmini, for example, becomes "Fulmini (VIII°)" through
// index 7 of the numerals.
constexpr VoceMagica incantesimiVIII[] = {
    {"Onda d'energia", "Sprigionare tutt'intorno a sé un'onda di pura forza che travolge amici e nemici."},
    {"Fulmini", "Scatenare una tempesta di saette che colpisce più avversari nello stesso istante."},
    {"Cristallizzazione", "Imprigionare una creatura o un oggetto in un blocco di durissimo cristallo."},
    {"Dissolvenza", "Rendere il proprio corpo impalpabile come nebbia, così da attraversare ogni ostacolo."},
};

// The sheet text of Pietrificazione assoluta has no space before the bracket, while the general
// rule puts one there, as in "Controllo (IX°)". Dropping the override would change what the sheet
// shows.
constexpr VoceMagica incantesimiIX[] = {
    {"Onda d'energia direzionata",
     "Concentrare un'onda di pura forza in una sola direzione, abbattendo i nemici e risparmiando i compagni."},
    {"Pietrificazione assoluta",
     "Trasformare per sempre una creatura in una statua di pietra.",
     {.sullaScheda = "Pietrificazione assoluta(IX°)"}},
    {"Controllo", "Impadronirsi della mente di una creatura, costringendola a obbedire a ogni comando."},
};

// A list of one is enough for a column. Level X takes the last numeral in testoScheda(), so a
// further level would need a longer array there.
constexpr VoceMagica incantesimiX[] = {
    {"Invulnerabilità", "Rimanere, per un certo periodo di tempo, completamente immuni da qualsiasi danno prodotto da "
                        "armi comuni ed incantate."},
};

// clang-format off
constexpr Colonna colonne[] = {
    {DotiDAman,     0, "Check1",    120, 2055,  2400, dotiDAman},
    {DotiElfiche,   0, "Check2",   3240, 2535,  5880, dotiElfiche},
    {DotiNaturali,  0, "Check3",   9600, 2535, 12120, dotiNaturali},
    {Taumaturgia,   0, "Check4",  12600, 2535, 15000, taumaturgia},
    {MagiaRunica,   1, "Check5",    120, 1935,  2280, runeI},
    {MagiaRunica,   2, "Check6",   2640, 1935,  4920, runeII},
    {MagiaRunica,   3, "Check7",   5280, 1935,  7440, runeIII},
    {MagiaRunica,   4, "Check8",   7800, 1935,  9960, runeIV},
    {MagiaRunica,   5, "Check10", 10320, 1935, 12480, runeV},
    {MagiaRunica,   6, "Check9",  12840, 1935, 15000, runeVI},
    {MagiaRunica,   7, "Check5",    120, 1935,  2400, runeVII},
    {MagiaRunica,   8, "Check6",   2760, 1935,  5040, runeVIII},
    {MagiaRunica,   9, "Check7",   5400, 1935,  7560, runeIX},
    {MagiaRunica,  10, "Check8",   7920, 1935, 10080, runeX},
    {AltaMagia,     1, "Check11",   120, 1935,  2280, incantesimiI},
    {AltaMagia,     2, "Check12",  2640, 1935,  4920, incantesimiII},
    {AltaMagia,     3, "Check13",  5280, 1935,  7440, incantesimiIII},
    {AltaMagia,     4, "Check14",  7800, 1935,  9960, incantesimiIV},
    {AltaMagia,     5, "Check15", 10320, 1935, 12480, incantesimiV},
    {AltaMagia,     6, "Check16", 12840, 1935, 15000, incantesimiVI},
    {AltaMagia,     7, "Check1",    120, 1935,  2400, incantesimiVII},
    {AltaMagia,     8, "Check2",   2760, 1935,  5040, incantesimiVIII},
    {AltaMagia,     9, "Check3",   5400, 1935,  7560, incantesimiIX},
    {AltaMagia,    10, "Check4",   7920, 1935, 10080, incantesimiX},
};
// clang-format on

} // namespace

std::span<const Colonna> CatalogoMagia() {
    return colonne;
}

// Picks the text in three steps: an entry's own sheet text, then the bare name for gifts and
// runes, then the name with the level for spells. colonna must be the column that holds voce,
// because a wrong one could give a wrong level without any error.
std::string testoScheda(const Colonna& colonna, const VoceMagica& voce) {
    // The numeral for level n stands at index n - 1.
    constexpr std::array<const char*, numeroLivelli> romani{"I",  "II",  "III",  "IV", "V",
                                                            "VI", "VII", "VIII", "IX", "X"};
    // Comes first so that it beats the rules below for any school.
    if (!voce.particolarità.sullaScheda.empty())
        return std::string(voce.particolarità.sullaScheda);
    // Also keeps level 0 of the gifts away from the index below.
    if (colonna.scuola != AltaMagia)
        return std::string(voce.nome);
    // For Frana, level 4 gives index 3 and so "Frana (IV°)". at() throws std::out_of_range for a
    // level outside the array; level 0 would wrap to a huge index and be caught as well.
    return std::string(voce.nome) + " (" + romani.at(static_cast<std::size_t>(colonna.livello - 1)) + "°)";
}

} // namespace magic
