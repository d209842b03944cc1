// The skills of Nobiltà, and the backgrounds that open them.
#include "skills/skill_window.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {DotiTaumaturgiche, "Doti Taumaturgiche", "ChkDoniTaumaturgici", 1, DoteInnata, {.ValoreMassimo = 4, .ClasseCosto = 500, .larghezzaNome = 2055},
     "Corrisponde al numero di \"doni taumaturgici\" posseduti dal personaggio."},
    {Tenebre, "Tenebre", "ChkTenebre", 2, DoteInnata, {.ValoreMassimo = 6, .ClasseCosto = 500},
     "Corrisponde al numero di \"poteri delle tenebre\" posseduti dal personaggio."},
    {PuntiMaestà, "Punti Maestà", "ChkPuntiMaestà", 3, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .ClasseCosto = 300, .punteggio = Derivato::PuntiMaestà},
     "(punti Malizia per le Tenebre) E' il numero di punti potere per utilizzare i poteri taumaturgici o delle "
     "tenebre."},
    {IspirareConfidenza, "Ispirare Confidenza", "ChkIspirareConfidenza", 4, CompetenzaNormale, {.larghezzaNome = 1455},
     "Questa competenza permette di diminuire l'ostilità o la diffidenza degli interlocutori."},
    {PercepireIlMale, "Percepire il Male", "ChkPercepireIlMale", 5, CompetenzaNormale, {},
     "Sesto senso che permette di intuire la presenza del male."},
    {ResistenzaAllaStregoneria, "Resistenza alla stregoneria", "ChkResistenzaAllaStregoneria", 6, AbilitaInnata, {.larghezzaNome = 2415},
     "Questa competenza permette di annulare un incantesimo di stregoneria."},
    {ResistenzaAlleTenebre, "Resistenza alle tenebre", "ChkResistenzaAlleTenebre", 7, AbilitaInnata, {.larghezzaNome = 2175},
     "Questa competenza permette di annullare un incantesimo di tenebre."},
    {SensoDellOnore, "Senso dell'onore", "ChkSensoDellOnore", 8, CompetenzaNormale, {},
     "Questa competenza permette di scegliere la soluzione più onorevole e di recuperare punti maestà/malizia."},
    {TaumaturgiaReale, "Taumaturgia Reale", "ChkTaumaturgiaReale", 9, CompetenzaVincolata, {.larghezzaNome = 1455},
     "Capacità del personaggio di utilizzare i doni taumaturgici."},
};

// Pairs each race key with the skills it opens; AbilitazioniNobiltà joins this table with the
// three below. There is no row for mezzelfo, so ConversioneRazzaMezzelfo has to replace that key
// before a half-elf can match one. A half-elf of culture noldor, for example, becomes noldorLorien
// and gets the row with DotiTaumaturgiche, while noldorProfondi has four skills and no gift. An
// empty list, as for uomoComune, means the race opens nothing in this window. None of the four
// tables names Tenebre, so no background listed here opens it.
constexpr Ramo perRazza[] = {
    {{razza::dunadan}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{razza::avariBoscoAtro}, {PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{razza::avari}, {PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{razza::sindarGranburrone}, {IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{razza::sindar}, {IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{razza::sindarRifugi}, {IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{razza::nandor}, {IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{razza::vanyar}, {DotiTaumaturgiche, PuntiMaestà, IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{razza::noldorLorien}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{razza::noldorProfondi}, {PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore}},
    {{razza::sturoi}, {IspirareConfidenza}},
    {{razza::paloide}, {IspirareConfidenza}},
    {{razza::pelopiede}, {IspirareConfidenza}},
    {{razza::uomoComune}, {}},
    {{razza::haleth}, {}},
    {{razza::beor}, {}},
    {{razza::hador}, {}},
    {{razza::rohan}, {DotiTaumaturgiche, PuntiMaestà, SensoDellOnore, TaumaturgiaReale}},
    {{razza::nano}, {ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
};

// The gift comes as a set: a row with DotiTaumaturgiche also lists PuntiMaestà and
// TaumaturgiaReale, and rows added later should keep the three together. The row for anorien is
// the one place in the four tables where TaumaturgiaReale stands without the gift. It therefore
// counts only if race, childhood or vocation opens DotiTaumaturgiche; otherwise
// oscurazionePuntiMaestà disables it again. In this table ResistenzaAllaStregoneria appears only
// beside the gift, while ResistenzaAlleTenebre also stands in humbler rows such as buckburgo.
constexpr Ramo perVita[] = {
    {{vita::cardolan}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vita::arthedain}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vita::gondor}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vita::vagabondaggio}, {PercepireIlMale, ResistenzaAlleTenebre}},
    {{vita::costeMarine}, {IspirareConfidenza, PercepireIlMale, ResistenzaAlleTenebre}},
    {{vita::numenor}, {IspirareConfidenza, PercepireIlMale, ResistenzaAlleTenebre}},
    {{vita::aristocratico}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vita::contea}, {IspirareConfidenza}},
    {{vita::anduin}, {IspirareConfidenza}},
    {{vita::buckburgo}, {IspirareConfidenza, ResistenzaAlleTenebre}},
    {{vita::boscoAtro}, {IspirareConfidenza, ResistenzaAlleTenebre}},
    {{vita::brea}, {IspirareConfidenza}},
    {{vita::pianureOrientali}, {IspirareConfidenza}},
    {{vita::rurale}, {IspirareConfidenza}},
    {{vita::hithlum}, {IspirareConfidenza}},
    {{vita::beleriand}, {IspirareConfidenza}},
    {{vita::brethil}, {IspirareConfidenza}},
    {{vita::artigianato}, {}},
    {{vita::commercio}, {IspirareConfidenza}},
    {{vita::edoras}, {DotiTaumaturgiche, PuntiMaestà, SensoDellOnore, TaumaturgiaReale}},
    {{vita::riddermark}, {DotiTaumaturgiche, PuntiMaestà, SensoDellOnore, TaumaturgiaReale}},
    {{vita::anorien}, {ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vita::montiAzzurri}, {IspirareConfidenza}},
    {{vita::montagneNebbiose}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vita::itinerante}, {}},
};

// A childhood can open what the race does not. A nano gets just the two resistances from perRazza,
// but with scudieroNano the gift, PuntiMaestà, SensoDellOnore and TaumaturgiaReale open as well,
// and oscurazionePuntiMaestà leaves them alone because DotiTaumaturgiche is then open. The two
// signorile rows are the fullest, with eight of the nine skills of the window. Ten childhoods have
// an empty list; they keep their rows so that the table shows the choice adds nothing to this
// window.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{infanzia::tutelaElfica}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{infanzia::signorileDunadan}, {DotiTaumaturgiche, PuntiMaestà, IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{infanzia::signorileNumenor}, {DotiTaumaturgiche, PuntiMaestà, IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{infanzia::onirica}, {ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{infanzia::scherzosa}, {IspirareConfidenza}},
    {{infanzia::studiosa}, {}},
    {{infanzia::duraHobbit}, {ResistenzaAlleTenebre}},
    {{infanzia::spensierataHobbit}, {}},
    {{infanzia::spensierataNumenor}, {}},
    {{infanzia::coccolataHobbit}, {IspirareConfidenza, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{infanzia::duraUomo}, {}},
    {{infanzia::sfaccendata}, {}},
    {{infanzia::coccolataUomo}, {IspirareConfidenza, ResistenzaAlleTenebre}},
    {{infanzia::palafreniere}, {}},
    {{infanzia::scudieroRohan}, {DotiTaumaturgiche, PuntiMaestà, SensoDellOnore, TaumaturgiaReale}},
    {{infanzia::apprendistaRohan}, {}},
    {{infanzia::apprendistaNumenor}, {}},
    {{infanzia::apprendistaNano}, {}},
    {{infanzia::topoDiGalleria}, {}},
    {{infanzia::scudieroNano}, {DotiTaumaturgiche, PuntiMaestà, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
};

// Five vocations bring the gift with PuntiMaestà and TaumaturgiaReale: sacerdote, cavaliere,
// guaritore, guardia and ramingo. The first and third of them leave out SensoDellOnore, so that
// skill must not be taken as part of the set. Conversely, guerriero and guardacontea open
// SensoDellOnore without the gift, and oscurazionePuntiMaestà doesn't touch it. When a vocation
// gains or loses DotiTaumaturgiche, change the two dependent skills in the same row, or they will
// hang on what the other three tables open.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{vocazione::esoterico}, {PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{vocazione::sacerdote}, {DotiTaumaturgiche, PuntiMaestà, IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, TaumaturgiaReale}},
    {{vocazione::contadino}, {IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{vocazione::silvicoltore}, {ResistenzaAlleTenebre}},
    {{vocazione::scassinatore}, {}},
    {{vocazione::cacciatore}, {}},
    {{vocazione::cavaliere}, {DotiTaumaturgiche, PuntiMaestà, IspirareConfidenza, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vocazione::storiografo}, {}},
    {{vocazione::cuoco}, {IspirareConfidenza, ResistenzaAlleTenebre}},
    {{vocazione::eremita}, {PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre}},
    {{vocazione::fabbro}, {}},
    {{vocazione::guaritore}, {DotiTaumaturgiche, PuntiMaestà, IspirareConfidenza, PercepireIlMale, ResistenzaAllaStregoneria, ResistenzaAlleTenebre, TaumaturgiaReale}},
    {{vocazione::guerriero}, {SensoDellOnore}},
    {{vocazione::guardia}, {DotiTaumaturgiche, PuntiMaestà, SensoDellOnore, TaumaturgiaReale}},
    {{vocazione::giardiniere}, {IspirareConfidenza, PercepireIlMale}},
    {{vocazione::commerciante}, {IspirareConfidenza}},
    {{vocazione::marinaio}, {}},
    {{vocazione::menestrello}, {IspirareConfidenza, ResistenzaAlleTenebre}},
    {{vocazione::nomade}, {}},
    {{vocazione::orafo}, {}},
    {{vocazione::esploratore}, {}},
    {{vocazione::ramingo}, {DotiTaumaturgiche, PuntiMaestà, PercepireIlMale, ResistenzaAlleTenebre, SensoDellOnore, TaumaturgiaReale}},
    {{vocazione::guardacontea}, {ResistenzaAlleTenebre, SensoDellOnore}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniNobiltà{perRazza, perVita, perInfanzia, perVocazione};

// Without a thaumaturgic gift there is nothing to spend these two on.
void oscurazionePuntiMaestà(FinestraCompetenze& finestra) {
    // This reads the state of the gift's row, so the four tables must already have been applied.
    // It only closes boxes and never opens one, and it takes the whole row, whichever background
    // opened it. Take uomoComune, anorien, studiosa and cacciatore: anorien lists
    // TaumaturgiaReale, but none of the four lists DotiTaumaturgiche, so TaumaturgiaReale is
    // disabled. Swap cacciatore for guardia and the gift is open, so both dependent rows keep the
    // boxes the tables gave them.
    if (finestra.riga(DotiTaumaturgiche).chiusa())
        for (const Competenza competenza : {PuntiMaestà, TaumaturgiaReale})
            finestra.riga(competenza).caselle.setEnabled(false);
}

} // namespace

// Ties the rows, the four background tables and the closing rule into one window definition. The
// tables say what may open, and the function in oscurazione then takes away what depends on a
// closed gift, so a new dependency between skills belongs there and not in the tables. Designated
// initializers must follow the order in which the struct declares its members. A const at
// namespace scope has internal linkage unless an extern declaration comes before it, so other
// files can reach Form10 only through such a declaration.
const DefinizioneFinestra Form10{
    .id = "Form10",
    .titolo = "NOBILTA'",
    .posto = {4380, 5640, 5310, 8715},
    .sinistraCaselle = 2400,
    .sinistraValori = 4800,
    .righe = righe,
    .abilitazioni = AbilitazioniNobiltà,
    .oscurazione = oscurazionePuntiMaestà,
};

} // namespace skills
