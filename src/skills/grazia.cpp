// The skills of Grazia, and the backgrounds that open them.
#include "skills/skill_window.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {Corsa, "Corsa", "ChkCorsa", 21, CompetenzaNormale, {.ValoreMassimo = senzaMassimo, .punteggio = Derivato::Corsa, .sempreAperta = true, .cancellabile = false},
     "Numero di metri che il personaggio è in grado di percorrere in un'azione."},
    {Acrobazia, "Acrobazia", "chkAcrobazia", 1, AbilitaInnata, {.altezzaValore = 390},
     "Questa competenza raggruppa la maggior parte delle azioni che richiedono una destrezza fuori dal comune."},
    {Arrampicarsi, "Arrampicarsi", "chkArrampicarsi", 2, AbilitaInnata, {},
     "Questa competenza permette d' arrampicarsi su alberi, rocce, muri ecc..."},
    {Chirurgia, "Chirurgia", "chkChirurgia", 3, CompetenzaVincolata, {},
     "Questa competenza permette di trasformare una ferita grave in una ferita leggera."},
    {CucitoERicamo, "Cucito e ricamo", "chkCucitoERicamo", 4, CompetenzaNormale, {},
     "Questa competenza permette di filare, tagliare, cucire, ricamare rammendare..."},
    {Danza, "Danza", "ChkDanza", 5, CompetenzaNormale, {},
     "Questa competenza permette di ballare a tempo, con grazia"},
    {Derubare, "Derubare", "Chkderubare", 6, CompetenzaNormale, {},
     "Questa competenza permette di svuotare le tasche di una vittima senza che se ne accorga."},
    {Equitazione, "Equitazione", "ChkEquitazione", 7, AbilitaInnata, {},
     "Questa competenza permette di tenersi in sella e di cavalcare una montatura."},
    {GuidareCarri, "Guidare carri ", "ChKGuidareCarri", 8, CompetenzaNormale, {},
     "Questa competenza permette di condurre un mezzo da traino."},
    {Lanciare, "Lanciare", "ChkLanciare", 9, AbilitaInnata, {},
     "Questa competenza permette di lanciare oggetti e armi da lancio. E' anche  la competenza richiesta per "
     "utilizzare una fionda."},
    {LavorazioneDelCuoio, "Lavorazione del cuoio", "ChkLavorazioneDelCuoio", 10, CompetenzaNormale, {.larghezzaNome = 1575},
     "Questa competenza permette di trattare pelli per farne del cuoio; permette anche di fabbricare e riparare "
     "armature di cuoio."},
    {LavorazioneDelLegno, "Lavorazione del legno", "ChkLavorazioneDelLegno", 11, CompetenzaNormale, {.larghezzaNome = 1575},
     "Questa competenza comprende i lavori di abbattimento, di falegnameria, di carpenteria, d' incisione e "
     "scolpitura del legno."},
    {Nascondersi, "Nascondersi", "ChkNascondersi", 12, AbilitaInnata, {},
     "Questa competenza permette di celarsi dietro un nascondiglio o di muoversi furtivamente."},
    {Parata, "Parata", "ChkParata", 13, AbilitaInnata, {},
     "Questa competenza permette di bloccare un attacco avversario con uno scudo od un'arma.Soltanto un "
     "combattente dotato di scudo può parare proiettili."},
    {Pesca, "Pesca", "ChkPesca", 14, CompetenzaNormale, {},
     "Questa competenza permette di pescare con la lenza o con la rete."},
    {UsoDelPugnale, "Uso del pugnale", "ChkUsoDelPugnale", 15, AbilitaInnata, {.larghezzaNome = 1455, .altezzaValore = 390},
     "Questa competenza permette di battersi con tutti i tipi di coltello; permette anche di lanciarli."},
    {RimuovereTrappole, "Rimuovere Trappole", "ChkRimuoveretrappole", 16, CompetenzaNormale, {.larghezzaNome = 1575},
     "Questa competenza permette di disarmare trappole."},
    {Scassinare, "Scassinare", "ChkScassinare", 17, CompetenzaNormale, {},
     "Questa competenza permette di forzare serrature con l'aiuto di attrezzi da scasso."},
    {Schivare, "Schivare", "ChkSchivare", 18, AbilitaInnata, {},
     "Questa competenza permette di sottrarsi ai colpi avversari. E' possibile tentare di schivare una freccia o "
     "un'arma lanciata ma con due livelli di grazia in meno."},
    {TiroConLArco, "Tiro con l'arco", "chkTiroConLArco", 19, CompetenzaNormale, {},
     "Questa competenza permette di tirare con l'arco o con la balestra."},
    {Vaselleria, "Vaselleria", "ChkVaselleria", 20, CompetenzaVincolata, {},
     "Con un tornio da vasaio questa competenza permette di fabbricare brocche, boccali, piatti, vassoi ecc..."},
};

// The grouping is made for this window only and should not be carried over from another. Dunadan
// and numenoreano share a branch here although Erudizione has to separate them, and uomoComune
// stands with haleth, beor and hador while rohan is on its own; in Erudizione rohan is with those
// three and uomoComune is alone. The bow is one reason for the split: rohan opens TiroConLArco and
// the uomoComune branch does not. No race opens Derubare, and only the dwarf opens
// RimuovereTrappole and Scassinare. Corsa is missing from all four tables because its row sets
// sempreAperta and needs no background.
constexpr Ramo perRazza[] = {
    {{razza::dunadan, razza::numenoreano}, {Acrobazia, Arrampicarsi, Chirurgia, CucitoERicamo, Danza, Equitazione, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::avariBoscoAtro, razza::avari}, {Acrobazia, Arrampicarsi, CucitoERicamo, Danza, Lanciare, LavorazioneDelLegno, Nascondersi, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::sindarGranburrone, razza::sindar}, {CucitoERicamo, Danza, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::sindarRifugi, razza::nandor}, {CucitoERicamo, Danza, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::vanyar}, {Acrobazia, Arrampicarsi, Chirurgia, Danza, Equitazione, Lanciare, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::noldorLorien, razza::noldorProfondi}, {CucitoERicamo, Danza, Equitazione, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::sturoi}, {CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Schivare, TiroConLArco, Vaselleria}},
    {{razza::paloide}, {CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Schivare, TiroConLArco, Vaselleria}},
    {{razza::pelopiede}, {CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Schivare, TiroConLArco, Vaselleria}},
    {{razza::uomoComune, razza::haleth, razza::beor, razza::hador}, {Arrampicarsi, CucitoERicamo, Danza, Equitazione, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Parata, Pesca, UsoDelPugnale, Schivare, Vaselleria}},
    {{razza::rohan}, {Acrobazia, Equitazione, GuidareCarri, LavorazioneDelCuoio, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{razza::nano}, {Arrampicarsi, Parata, UsoDelPugnale, RimuovereTrappole, Scassinare}},
};

// Small differences between neighbouring branches carry meaning, so compare the lists before
// merging any. CosteMarine is vita::numenor plus TiroConLArco. Cardolan and arthedain differ by
// one row each way: the first has Lanciare, the second Schivare. Hithlum is joined with beleriand
// and brethil here, but in Erudizione it stands alone because it also opens ProntoSoccorso and
// Tattica; anorien does the reverse, alone here and joined to those two there. Chirurgia comes
// only from aristocratico and artigianato, and Derubare only from commercio and itinerante. The
// rows in a branch are listed in the same order as in righe, which makes omissions easier to spot.
constexpr Ramo perVita[] = {
    {{vita::numenor}, {Acrobazia, Arrampicarsi, CucitoERicamo, Danza, LavorazioneDelLegno, Nascondersi, Pesca, UsoDelPugnale, Schivare}},
    {{vita::hithlum, vita::beleriand, vita::brethil}, {Arrampicarsi, Equitazione, LavorazioneDelLegno, Nascondersi, Parata, Pesca, UsoDelPugnale, Schivare}},
    {{vita::cardolan}, {Arrampicarsi, Equitazione, Lanciare, Nascondersi, Parata, Pesca, UsoDelPugnale, TiroConLArco}},
    {{vita::arthedain}, {Arrampicarsi, Equitazione, Nascondersi, Parata, Pesca, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::gondor}, {Arrampicarsi, Danza, Equitazione, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::vagabondaggio}, {Acrobazia, Arrampicarsi, Danza, Equitazione, Lanciare, LavorazioneDelLegno, Nascondersi, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::costeMarine}, {Acrobazia, Arrampicarsi, CucitoERicamo, Danza, LavorazioneDelLegno, Nascondersi, Pesca, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::aristocratico}, {Chirurgia, CucitoERicamo, Danza, Equitazione, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::contea, vita::anduin}, {CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, TiroConLArco, Vaselleria}},
    {{vita::buckburgo, vita::boscoAtro}, {CucitoERicamo, GuidareCarri, Lanciare, Nascondersi, Pesca, UsoDelPugnale, Schivare, TiroConLArco, Vaselleria}},
    {{vita::brea, vita::pianureOrientali}, {CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, UsoDelPugnale, Schivare, TiroConLArco, Vaselleria}},
    {{vita::rurale}, {Arrampicarsi, CucitoERicamo, Danza, Equitazione, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Pesca, UsoDelPugnale, TiroConLArco, Vaselleria}},
    {{vita::artigianato}, {Chirurgia, CucitoERicamo, Danza, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, RimuovereTrappole, Vaselleria}},
    {{vita::commercio}, {Danza, Derubare, Equitazione, GuidareCarri, UsoDelPugnale, Scassinare, Vaselleria}},
    {{vita::edoras}, {Acrobazia, CucitoERicamo, Danza, Equitazione, GuidareCarri, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::riddermark}, {Acrobazia, Equitazione, GuidareCarri, LavorazioneDelCuoio, LavorazioneDelLegno, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::anorien}, {Acrobazia, Arrampicarsi, Equitazione, LavorazioneDelCuoio, LavorazioneDelLegno, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vita::montiAzzurri}, {Arrampicarsi, LavorazioneDelCuoio, LavorazioneDelLegno, Parata, UsoDelPugnale, RimuovereTrappole, Scassinare}},
    {{vita::montagneNebbiose}, {Arrampicarsi, Lanciare, Parata, UsoDelPugnale, RimuovereTrappole, Scassinare, TiroConLArco}},
    {{vita::itinerante}, {Arrampicarsi, Derubare, GuidareCarri, LavorazioneDelCuoio, LavorazioneDelLegno, Parata, UsoDelPugnale, RimuovereTrappole, Scassinare, TiroConLArco}},
};

// A branch depends on the childhood alone and cannot ask for a race as well. That is why duraUomo
// lists TiroConLArco for everyone who has that childhood, and oscurazione takes it back from the
// Edain afterwards: dropping it here would take the bow from the other races too. DuraHobbit has
// the same rows except that it gives Parata where duraUomo gives Pesca. ApprendistaRohan and
// apprendistaNumenor agree in this window and share a branch, though Erudizione must keep them
// apart. Palafreniere is the only childhood that opens Chirurgia.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {Arrampicarsi, Equitazione, Lanciare, Nascondersi, Parata, Pesca, UsoDelPugnale, Schivare, TiroConLArco}},
    {{infanzia::tutelaElfica}, {Danza, Equitazione, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{infanzia::signorileDunadan}, {Danza, Equitazione, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{infanzia::signorileNumenor}, {Danza, Equitazione, Parata, UsoDelPugnale, Schivare}},
    {{infanzia::onirica}, {Arrampicarsi, Lanciare, Nascondersi, Pesca}},
    {{infanzia::scherzosa}, {Acrobazia, Arrampicarsi, Danza, Derubare, Equitazione, Lanciare, Nascondersi, Pesca, RimuovereTrappole, Scassinare, Schivare, TiroConLArco}},
    {{infanzia::studiosa}, {CucitoERicamo, LavorazioneDelCuoio, LavorazioneDelLegno, Vaselleria}},
    {{infanzia::duraHobbit}, {Arrampicarsi, CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Parata, RimuovereTrappole, Schivare, TiroConLArco, Vaselleria}},
    {{infanzia::spensierataHobbit}, {Acrobazia, Arrampicarsi, Danza, Derubare, Lanciare, Nascondersi, Pesca, UsoDelPugnale, RimuovereTrappole, Scassinare, Schivare}},
    {{infanzia::coccolataHobbit}, {CucitoERicamo, Danza, Lanciare}},
    {{infanzia::duraUomo}, {Arrampicarsi, CucitoERicamo, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Pesca, RimuovereTrappole, Schivare, TiroConLArco, Vaselleria}},
    {{infanzia::sfaccendata, infanzia::spensierataNumenor}, {Acrobazia, Arrampicarsi, Danza, Derubare, Lanciare, Nascondersi, Pesca, UsoDelPugnale, RimuovereTrappole, Scassinare, Schivare}},
    {{infanzia::coccolataUomo}, {CucitoERicamo, Danza, Equitazione}},
    {{infanzia::palafreniere}, {Acrobazia, Chirurgia, Equitazione, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Schivare}},
    {{infanzia::scudieroRohan}, {Equitazione, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{infanzia::apprendistaRohan, infanzia::apprendistaNumenor}, {Acrobazia, CucitoERicamo, GuidareCarri, LavorazioneDelCuoio, LavorazioneDelLegno, UsoDelPugnale, Scassinare, Schivare, Vaselleria}},
    {{infanzia::apprendistaNano}, {LavorazioneDelCuoio, LavorazioneDelLegno, RimuovereTrappole, Scassinare, Vaselleria}},
    {{infanzia::topoDiGalleria}, {Acrobazia, Arrampicarsi, Derubare, Nascondersi, RimuovereTrappole, Scassinare, Schivare}},
    {{infanzia::scudieroNano}, {Arrampicarsi, Lanciare, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
};

// Storiografo has an empty list on purpose of form: the vocation is present like the others but
// opens none of this window's rows, so its boxes here can come only from race, past life and
// childhood, besides Corsa, which is always open. The same vocation opens 13 rows in Erudizione.
// Guardia is guerriero without Equitazione and TiroConLArco, and fabbro opens RimuovereTrappole
// alone. Chirurgia is given by sacerdote and guaritore, Derubare by scassinatore and cacciatore.
// As the last of the four sections, this array must keep its place in AbilitazioniGrazia, since
// only the position ties it to the vocation pool.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {Acrobazia, Arrampicarsi, Equitazione, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vocazione::esoterico}, {Danza, Equitazione, Lanciare, UsoDelPugnale, Schivare, Vaselleria}},
    {{vocazione::sacerdote}, {Arrampicarsi, Chirurgia, Equitazione, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Parata, UsoDelPugnale, Scassinare, Schivare, Vaselleria}},
    {{vocazione::contadino}, {Arrampicarsi, Equitazione, GuidareCarri, Lanciare, LavorazioneDelCuoio, LavorazioneDelLegno, Nascondersi, Parata, UsoDelPugnale, Schivare, Vaselleria}},
    {{vocazione::silvicoltore}, {Arrampicarsi, GuidareCarri, LavorazioneDelLegno, Nascondersi, UsoDelPugnale, Schivare}},
    {{vocazione::scassinatore}, {Acrobazia, Arrampicarsi, Derubare, Lanciare, RimuovereTrappole, Scassinare, Schivare, TiroConLArco}},
    {{vocazione::cacciatore}, {Arrampicarsi, Derubare, Lanciare, Nascondersi, UsoDelPugnale, RimuovereTrappole, Schivare, TiroConLArco}},
    {{vocazione::cavaliere}, {Danza, Equitazione, Parata, UsoDelPugnale, Schivare}},
    {{vocazione::storiografo}, {}},
    {{vocazione::cuoco}, {UsoDelPugnale, Vaselleria}},
    {{vocazione::eremita}, {Arrampicarsi, LavorazioneDelLegno, Nascondersi, Pesca}},
    {{vocazione::fabbro}, {RimuovereTrappole}},
    {{vocazione::guaritore}, {Chirurgia, UsoDelPugnale}},
    {{vocazione::guerriero}, {Arrampicarsi, Equitazione, Lanciare, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vocazione::guardia}, {Arrampicarsi, Lanciare, Parata, UsoDelPugnale, Schivare}},
    {{vocazione::giardiniere}, {GuidareCarri, LavorazioneDelLegno, Nascondersi, Pesca, Vaselleria}},
    {{vocazione::commerciante}, {GuidareCarri, UsoDelPugnale}},
    {{vocazione::marinaio}, {Acrobazia, Arrampicarsi, Lanciare, LavorazioneDelLegno, Pesca, UsoDelPugnale, Schivare}},
    {{vocazione::menestrello}, {Acrobazia, Danza, UsoDelPugnale, Schivare}},
    {{vocazione::nomade}, {Equitazione, GuidareCarri, Lanciare, Nascondersi, Parata, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vocazione::orafo}, {UsoDelPugnale, RimuovereTrappole, Scassinare}},
    {{vocazione::esploratore}, {Acrobazia, Lanciare, LavorazioneDelLegno, Nascondersi, Pesca, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vocazione::ramingo}, {Arrampicarsi, Equitazione, Lanciare, Nascondersi, Parata, Pesca, UsoDelPugnale, Schivare, TiroConLArco}},
    {{vocazione::guardacontea}, {Lanciare, Nascondersi, UsoDelPugnale, Schivare, TiroConLArco}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniGrazia{perRazza, perVita, perInfanzia, perVocazione};

// The hard childhood of the Edain did not teach the bow. A half-elf of their lineage still reads "Mezzelfo" here.
void oscurazione(FinestraCompetenze& finestra) {
    // This has to run after the table has been applied, since it can only close: there is no
    // branch that opens the bow again when the childhood or the race changes. Both conditions must
    // hold. The race is read from the profile's origin, not from the raw choices, so a half-elf
    // does not match the Edain and keeps the bow. Only the childhood's boxes are closed: with
    // duraUomo and vocazione::arciere, an Edain loses the childhood pair of TiroConLArco but keeps
    // the vocation pair. The other eleven rows of duraUomo stay open.
    const Contesto& contesto = finestra.contesto();
    if (contesto.scelte.SceltaInfanzia == infanzia::duraUomo &&
        profile::contiene(razza::edain, contesto.profilo.origine().razza))
        finestra.riga(TiroConLArco).chiudi(PercorsoEducativo::Infanzia);
}

} // namespace

// Unlike Form8, this window passes a function as oscurazione; the name after the equals sign is
// the one in the unnamed namespace above, which keeps it from clashing with a function of the same
// name in another source. AvvisoDavanti stays empty. The two columns move together: sinistraValori
// less sinistraCaselle is 3840 - 1560 = 2280, as in Form8 with 4080 - 1800, and the third number
// of posto is smaller by the same 240 as both columns. Widening the names means moving all three.
// Rows with longer names, such as LavorazioneDelCuoio at 1575 against the usual 1335, set their
// own larghezzaNome.
const DefinizioneFinestra Form6{
    .id = "Form6",
    .titolo = "GRAZIA",
    .posto = {3645, 915, 4350, 8730},
    .sinistraCaselle = 1560,
    .sinistraValori = 3840,
    .righe = righe,
    .abilitazioni = AbilitazioniGrazia,
    .oscurazione = oscurazione,
};

} // namespace skills
