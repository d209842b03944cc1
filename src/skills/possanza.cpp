// The skills of Possanza, and the backgrounds that open them.
#include "skills/definition.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {ArmiADueMani, "Armi a due mani", "chkArmaADueMani", 1, CompetenzaNormale, {},
     "Permette di attaccare e di parare con lo spadone, la spada bastarda (se viene usata con due mani), l'ascia "
     "da battaglia o la mazza. Questo tipo di armi non può essere utilizzato con lo scudo."},
    {ArteVetraria, "Arte Vetraria", "chkArteVetraria", 2, CompetenzaVincolata, {},
     "Questa competenza serve a soffiare il vetro, a tagliare e a comporre vetrate. Può anche servire a fabbricare "
     "oggetti di vetro o gioielli."},
    {UsoDellAscia, "Uso dell'ascia", "chkUsoDellAscia", 3, CompetenzaNormale, {},
     "Questa competenza permette di attaccare e di parare con tutti i tipi di ascia utilizzata ad una mano, e di "
     "lanciare le asce da tiro."},
    {Forgiare, "Forgiare", "chkForgiare", 4, CompetenzaVincolata, {},
     "Questa competenza serve a fabbricare utensili, armi e armature in metallo, oltre che a ripararli. Deve "
     "essere impiegata per incidere rune su un arma o un oggetto metallico."},
    {Forzare, "Forzare", "chkForzare", 5, AbilitaInnata, {.altezzaValore = 405},
     "Questa competenza serve a piegare sbarre,aprire porte chiuse a chiave, spezzare serrature ecc.."},
    {UsoDellaLancia, "Uso della Lancia", "chkUsoDellaLancia", 6, CompetenzaNormale, {},
     "Questa competenza permette di attaccare e di parare con tutti i tipi di lancia da mischia o da distanza."},
    {Lotta, "Lotta", "chkLotta", 7, AbilitaInnata, {},
     "Questa competenza permette di tentare di avere la meglio a mani nude su di un avversario. Permette anche di "
     "afferrare a mani nude l'arma dell'avversario (non le frecce) per bloccare il suo colpo."},
    {UsoDellaMazza, "Uso della Mazza", "chkUsoDellaMazza", 8, CompetenzaNormale, {},
     "Questa competenza permette di attaccare e di parare con tutti i tipi di arma da botta manovrate ad una mano."},
    {Nuoto, "Nuoto", "chkNuoto", 9, CompetenzaVincolata, {},
     "Questa competenza permette di evitare i fastidi dell'annegamento..."},
    {Resistenza, "Resistenza", "chkResistenza", 10, AbilitaInnata, {.ClasseCosto = 1000},
     "Questa competenza permette di misurare la resistenza del personaggio alla sofferenza, alla malattia e alla "
     "fatica.E' una competenza molto importante."},
    {Rissa, "Rissa", "chkRissa", 11, AbilitaInnata, {},
     "Questa competenza permette di battersi a mani nude."},
    {Saltare, "Saltare", "chkSaltare", 12, AbilitaInnata, {.altezzaValore = 405},
     "Questa competenza serve a fare dei grandi balzi o a riprendersi dopo la caduta da un punto elevato."},
    {UsoDellaSpada, "Uso della Spada", "chkUsoDellaSpada", 13, CompetenzaNormale, {.altezzaValore = 405},
     "Questa competenza permette di combattere con tutti i tipi di spada manovrata ad una mano, compresa la spada "
     "bastarda se utilizzata ad una mano."},
    {TaglioDellaPietra, "Taglio della Pietra", "chkTaglioDellaPietra", 14, CompetenzaNormale, {},
     "Questa competenza serve a tagliare la pietra, a  costruire e consolidare un edificio di pietra, o ancora a "
     "scolpire la pietra."},
};

// Each branch pairs race keys with the skills whose EstrazioneCulturale boxes they open;
// FinestraCompetenze::abilita looks SceltaRazza up here, after ConversioneRazzaMezzelfo has run.
// Every skill listed must also have a row in righe above, because riga(competenza) throws
// std::out_of_range for one that has none, and that shows only when such a background is chosen
// and the window loads. The search does not stop at a match, so a key in two branches would open
// both lists. A choice of sturoi opens the pair on Resistenza alone; a race found in no branch
// opens nothing, and the rows still show their starting values.
constexpr Ramo perRazza[] = {
    {{razza::vanyar}, {ArmiADueMani, UsoDellaLancia, Lotta, Nuoto, Resistenza, Saltare, UsoDellaSpada}},
    {{razza::noldorLorien}, {Forgiare, UsoDellaLancia, Resistenza, UsoDellaSpada, TaglioDellaPietra}},
    {{razza::noldorProfondi}, {ArteVetraria, Forgiare, UsoDellaLancia, Resistenza, UsoDellaSpada, TaglioDellaPietra}},
    {{razza::sindarGranburrone, razza::sindar}, {Forgiare, UsoDellaLancia, Nuoto, UsoDellaSpada, TaglioDellaPietra}},
    {{razza::sindarRifugi, razza::nandor}, {Forgiare, UsoDellaLancia, Nuoto, UsoDellaSpada, TaglioDellaPietra}},
    {{razza::avariBoscoAtro, razza::avari}, {UsoDellaLancia, Nuoto, Resistenza, Saltare, UsoDellaSpada}},
    {{razza::dunadan}, {UsoDellaLancia, Nuoto, Resistenza, Saltare, UsoDellaSpada, TaglioDellaPietra}},
    {{razza::numenoreano}, {ArmiADueMani, UsoDellaLancia, Nuoto, Resistenza, Saltare, UsoDellaSpada}},
    {{razza::rohan}, {UsoDellaLancia, Lotta, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{razza::uomoComune}, {UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa}},
    {{razza::haleth, razza::beor, razza::hador}, {ArmiADueMani, UsoDellaLancia, Nuoto, Resistenza, Saltare, UsoDellaSpada}},
    {{razza::sturoi}, {Resistenza}},
    {{razza::paloide}, {Resistenza}},
    {{razza::pelopiede}, {Resistenza}},
    {{razza::nano}, {ArmiADueMani, ArteVetraria, UsoDellAscia, Forgiare, UsoDellaMazza, Resistenza, Rissa, TaglioDellaPietra}},
};

// Looked up with SceltaVitaTrascorsa for the LuogoDOrigine boxes. Keys in one branch share one
// list, so an edit to the hithlum branch also changes beleriand and brethil; a place that is to
// differ needs a branch of its own. The empty list of contea and anduin opens nothing, just as a
// missing key would. For cardolan twelve of the fourteen rows open, leaving out ArteVetraria and
// TaglioDellaPietra. A closed pair does not take away the base: gondor does not open Resistenza on
// this path, yet that row, being AbilitaInnata, still starts from 1.
constexpr Ramo perVita[] = {
    {{vita::numenor}, {ArmiADueMani, ArteVetraria, UsoDellaLancia, Lotta, Nuoto, Resistenza, Saltare, UsoDellaSpada}},
    {{vita::hithlum, vita::beleriand, vita::brethil}, {UsoDellAscia, Forgiare, Forzare, Lotta, UsoDellaMazza, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vita::cardolan}, {ArmiADueMani, UsoDellAscia, Forgiare, Forzare, UsoDellaLancia, Lotta, UsoDellaMazza, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vita::arthedain}, {Forgiare, UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vita::gondor}, {Forgiare, UsoDellaLancia, Lotta, Nuoto, UsoDellaSpada, TaglioDellaPietra}},
    {{vita::vagabondaggio}, {UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vita::costeMarine}, {UsoDellaLancia, Lotta, Nuoto, Rissa, Saltare, UsoDellaSpada}},
    {{vita::aristocratico}, {Forgiare, UsoDellaLancia, UsoDellaSpada}},
    {{vita::contea, vita::anduin}, {}},
    {{vita::buckburgo, vita::boscoAtro}, {UsoDellAscia, Nuoto, Rissa}},
    {{vita::brea, vita::pianureOrientali}, {Resistenza, Rissa}},
    {{vita::rurale}, {UsoDellAscia, Lotta, Nuoto, Resistenza, Rissa, Saltare}},
    {{vita::artigianato}, {ArteVetraria, Forgiare, Forzare, Resistenza, Rissa, TaglioDellaPietra}},
    {{vita::commercio}, {Rissa}},
    {{vita::edoras}, {ArteVetraria, Forgiare, UsoDellaLancia, Lotta, Resistenza, Rissa, UsoDellaSpada}},
    {{vita::riddermark}, {UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, UsoDellaSpada}},
    {{vita::anorien}, {UsoDellAscia, UsoDellaLancia, Lotta, Resistenza, Rissa, Saltare, UsoDellaSpada, TaglioDellaPietra}},
    {{vita::montiAzzurri}, {ArteVetraria, UsoDellAscia, Forgiare, UsoDellaMazza, Resistenza, Rissa, TaglioDellaPietra}},
    {{vita::montagneNebbiose}, {ArmiADueMani, UsoDellAscia, Forgiare, Forzare, UsoDellaLancia, Lotta, UsoDellaMazza, Resistenza, Rissa, UsoDellaSpada, TaglioDellaPietra}},
    {{vita::itinerante}, {ArteVetraria, UsoDellAscia, Forgiare, Forzare, Lotta, UsoDellaMazza, Resistenza, Rissa, TaglioDellaPietra}},
};

// Looked up with SceltaInfanzia. The four paths are independent: apri enables the boxes of the
// path it is given and no others, so a skill missing here can still be open through race, place or
// vocation, and listing it here gives it two more boxes, not a higher start. With studiosa,
// Forgiare opens its Infanzia pair and, as a CompetenzaVincolata, starts from 0, each tick adding
// 1. signorileDunadan and signorileNumenor hold the same five skills in separate branches, so a
// change meant for both must be made twice, whereas apprendistaRohan and apprendistaNumenor share
// one list.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {ArmiADueMani, UsoDellAscia, UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{infanzia::tutelaElfica}, {Forgiare, UsoDellaLancia, Nuoto, UsoDellaSpada}},
    {{infanzia::signorileDunadan}, {Forgiare, UsoDellaLancia, Nuoto, Resistenza, UsoDellaSpada}},
    {{infanzia::signorileNumenor}, {Forgiare, UsoDellaLancia, Nuoto, Resistenza, UsoDellaSpada}},
    {{infanzia::onirica}, {}},
    {{infanzia::scherzosa}, {Forzare, Lotta, Nuoto, Resistenza, Rissa, Saltare}},
    {{infanzia::studiosa}, {ArteVetraria, Forgiare, TaglioDellaPietra}},
    {{infanzia::duraHobbit}, {ArteVetraria, Forgiare, Forzare, Lotta, Resistenza, Rissa, TaglioDellaPietra}},
    {{infanzia::spensierataHobbit, infanzia::spensierataNumenor}, {Forzare, Lotta, Resistenza, Rissa, Saltare}},
    {{infanzia::coccolataHobbit}, {Nuoto, Rissa}},
    {{infanzia::duraUomo}, {ArteVetraria, UsoDellAscia, Forgiare, Forzare, Lotta, Resistenza, Rissa, TaglioDellaPietra}},
    {{infanzia::sfaccendata}, {Forzare, Lotta, Nuoto, Resistenza, Rissa, Saltare}},
    {{infanzia::coccolataUomo}, {Nuoto, Rissa}},
    {{infanzia::palafreniere}, {Forgiare, Lotta, Nuoto, Resistenza, Rissa, Saltare}},
    {{infanzia::scudieroRohan}, {ArmiADueMani, UsoDellaLancia, Lotta, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{infanzia::apprendistaRohan, infanzia::apprendistaNumenor}, {ArteVetraria, UsoDellAscia, Forgiare, Forzare, Lotta, UsoDellaMazza, Rissa, Saltare, TaglioDellaPietra}},
    {{infanzia::apprendistaNano}, {ArteVetraria, Forgiare, Forzare, Resistenza, TaglioDellaPietra}},
    {{infanzia::topoDiGalleria}, {UsoDellAscia, Forzare, Lotta, Resistenza, Rissa, Saltare, TaglioDellaPietra}},
    {{infanzia::scudieroNano}, {ArmiADueMani, UsoDellAscia, Forzare, UsoDellaLancia, Lotta, UsoDellaMazza, Resistenza, Rissa, UsoDellaSpada}},
};

// Looked up with SceltaVocazione. This array must stay fourth in AbilitazioniPossanza: abilita
// picks the table by indice(percorso), and since all four arrays hold Ramo, swapping two of them
// would still compile and then search vocations among the keys of another path. The order of the
// branches, and of the skills in one, has no effect, because all keys are tested and rows are
// found by Competenza. guerriero opens eleven rows, leaving out ArteVetraria, Forgiare and
// TaglioDellaPietra, while storiografo and menestrello open none. An open box is no point gained:
// its tick is taken back when the bar reports the path as spent.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {UsoDellaLancia, Nuoto, Resistenza, Saltare, UsoDellaSpada}},
    {{vocazione::esoterico}, {ArteVetraria, Forgiare, Nuoto, TaglioDellaPietra}},
    {{vocazione::sacerdote}, {Forgiare, Forzare, UsoDellaMazza, Nuoto, Resistenza, UsoDellaSpada}},
    {{vocazione::contadino}, {ArmiADueMani, UsoDellAscia, UsoDellaMazza, Resistenza, Saltare, UsoDellaSpada}},
    {{vocazione::silvicoltore}, {UsoDellAscia, Forzare, Nuoto, Resistenza, Rissa, Saltare}},
    {{vocazione::scassinatore}, {Forzare, Lotta, Nuoto, Rissa, Saltare}},
    {{vocazione::cacciatore}, {UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, Saltare}},
    {{vocazione::cavaliere}, {UsoDellaLancia, Resistenza, Saltare, UsoDellaSpada}},
    {{vocazione::storiografo}, {}},
    {{vocazione::cuoco}, {Resistenza}},
    {{vocazione::eremita}, {Nuoto, Resistenza}},
    {{vocazione::fabbro}, {Forgiare, UsoDellaMazza, Resistenza, UsoDellaSpada}},
    {{vocazione::guaritore}, {Lotta, Resistenza}},
    {{vocazione::guerriero}, {ArmiADueMani, UsoDellAscia, Forzare, UsoDellaLancia, Lotta, UsoDellaMazza, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vocazione::guardia}, {ArmiADueMani, UsoDellAscia, Forzare, Lotta, Resistenza, Rissa, Saltare}},
    {{vocazione::giardiniere}, {Resistenza}},
    {{vocazione::commerciante}, {Rissa}},
    {{vocazione::marinaio}, {Lotta, Nuoto, Resistenza, Rissa, Saltare}},
    {{vocazione::menestrello}, {}},
    {{vocazione::nomade}, {UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vocazione::orafo}, {ArteVetraria, Forgiare, TaglioDellaPietra}},
    {{vocazione::esploratore}, {Forzare, Nuoto, Resistenza, Rissa, Saltare, TaglioDellaPietra}},
    {{vocazione::ramingo}, {UsoDellaLancia, Lotta, Nuoto, Resistenza, Rissa, Saltare, UsoDellaSpada}},
    {{vocazione::guardacontea}, {Lotta, UsoDellaMazza, Resistenza, Rissa}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniPossanza{perRazza, perVita, perInfanzia, perVocazione};

} // namespace

// The position of an entry in righe fixes its row: row n takes element n - 1 and stands at 600 +
// 360 * (n - 1), so Forzare, fifth, is at 2040 and TaglioDellaPietra, fourteenth, at 5280. Moving
// an entry changes its Label number too, while the Text number comes from numeroValore. Boxes
// start at sinistraCaselle, 240 apart in a pair and 600 from path to path, which puts the last at
// 1440 + 1800 + 240 = 3480, short of the values at 3720. avvisoDavanti makes a click on an
// EstrazioneCulturale box pass InPrimoPiano::Avviso to the bar; the other paths pass Domanda.
const DefinizioneFinestra Form5{
    .id = "Form5",
    .titolo = "POSSANZA",
    .posto = {60, 930, 4200, 8715},
    .sinistraCaselle = 1440,
    .sinistraValori = 3720,
    .righe = righe,
    .abilitazioni = AbilitazioniPossanza,
    .avvisoDavanti = PercorsoEducativo::EstrazioneCulturale,
};

} // namespace skills
