// The skills of Erudizione, and the backgrounds that open them.
#include "skills/definition.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {MagiaRunica, "Magia Runica", "ChkMagiaRunica", 17, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .cancellabile = false},
     "E' la conoscenza del personaggio a proposito di rune magiche."},
    {AltaMagia, "Alta Magia", "ChkAltaMagia", 18, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .cancellabile = false},
     "E' la conoscenza di sortilegi di alta magia del personaggio."},
    {Stregoneria, "Stregoneria", "ChkStregoneria", 19, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .cancellabile = false},
     "E' la conoscenza dei corrotti sortilegi di stregoneria del personaggio."},
    {PuntiSaggezza, "Punti Saggezza", "ChkPuntiSaggezza", 1, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .ClasseCosto = 300, .punteggio = Derivato::PuntiSaggezza},
     "Sono il numero di punti potere, necessari per poter utilizzare la magia runica, l'alta magia e la "
     "stregoneria."},
    {LinguaNatale, "Lingua natale", "ChkLinguaNatale", 2, CompetenzaNormale, {.ValoreMassimo = senzaMassimo, .punteggio = Derivato::LinguaNatale},
     "Conoscenza delle varianti dialettali della propria lingua."},
    {Ovestron, "Ovestron", "ChkOvestron", 3, CompetenzaNormale, {.ValoreMassimo = senzaMassimo, .punteggio = Derivato::Ovestron},
     "Conoscenza delle varianti dialettali del linguaggio comune."},
    {Architettura, "Architettura", "ChkArchitettura", 4, CompetenzaVincolata, {},
     "Questa competenza permette di progettare piante di edifici, ponti, palazzi ecc... "},
    {Geografia, "Geografia", "ChkGeografia", 5, CompetenzaVincolata, {},
     "Questa competenza permette di conoscere la geografia e le genti di altri paesi."},
    {GeologiaIdrologia, "Geologia/Idrologia", "ChkGeologiaIdrologia", 6, CompetenzaVincolata, {},
     "Questa competenza permette di riconoscere rocce e di orientarsi in ambiente sotteraneo."},
    {GiardinaggioErboristeria, "Giardinaggio/Erboristeria", "ChkGiardinaggioErboristeria", 7, CompetenzaVincolata, {.larghezzaNome = 1815},
     "Questa competenza permette di coltivare frutta e verdura e per l'erboristeria di preparare decotti e "
     "medicinali."},
    {Leggende, "Leggende", "ChkLeggende", 8, CompetenzaVincolata, {},
     "Conoscenze storiche del personaggio. Utili in ambiente diplomatico."},
    {LeggereScrivere, "Leggere/Scrivere", "ChkLeggereScrivere", 9, CompetenzaVincolata, {},
     "Capacità di leggere e scrivere."},
    {LetturaDelleRune, "Lettura delle rune", "ChkLetturaDelleRune", 10, CompetenzaVincolata, {},
     "Permette di leggere le rune magiche e di identificarle. Per poter apprendere questa competenza è necessario "
     "che il personaggio sappia leggere e scrivere."},
    {Lingue, "Lingue", "ChkLingue", 11, CompetenzaVincolata, {},
     "Conoscenza delle lingue straniere."},
    {ProntoSoccorso, "Pronto soccorso", "ChkProntoSoccorso", 12, CompetenzaVincolata, {},
     "Questa competenza permette di trasformare una ferita leggera in un punto fatica."},
    {Sortilegio, "Sortilegio", "ChkSortilegio", 13, CompetenzaVincolata, {},
     "Questa competenza permette al personaggio di lanciare incantesimi di magia runica, di alta magia o di "
     "stregoneria."},
    {Strategia, "Strategia", "ChkStrategia", 14, CompetenzaNormale, {},
     "Capacità di anticipare i movimenti delle truppe nemiche, o di organizzare al meglio le strategie militari o "
     "diplomatiche."},
    {StudiEsoterici, "Studi esoterici", "ChkStudiEsoterici", 15, CompetenzaVincolata, {},
     "Metodologia delle scienze magiche.Permette di recuperare punti saggezza."},
    {Tattica, "Tattica", "ChkTattica", 16, CompetenzaNormale, {},
     "In situazione di conflitto permette di utilizzare al meglio il terreno e la situazione."},
};

// Keys stand on the left and the rows they open on the right, so races whose rows agree share a
// branch. Dunadan and numenoreano stay apart over a single row: the first opens MagiaRunica, the
// second AltaMagia, and the other twelve rows are the same. Wherever one of the four tables opens
// MagiaRunica, AltaMagia or Stregoneria it opens PuntiSaggezza too, because those points are what
// the three kinds of magic are cast with. Keep that pairing when adding a branch. Stregoneria is
// in no race's list, and GeologiaIdrologia is in the dwarf's alone.
constexpr Ramo perRazza[] = {
    {{razza::dunadan}, {MagiaRunica, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{razza::numenoreano}, {AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{razza::avariBoscoAtro, razza::avari}, {Leggende, LeggereScrivere, LetturaDelleRune}},
    {{razza::sindarGranburrone, razza::sindar}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{razza::sindarRifugi, razza::nandor}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{razza::vanyar}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, GiardinaggioErboristeria, LeggereScrivere, LetturaDelleRune, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{razza::noldorLorien, razza::noldorProfondi}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{razza::sturoi}, {GiardinaggioErboristeria, LeggereScrivere}},
    {{razza::paloide}, {GiardinaggioErboristeria, LeggereScrivere}},
    {{razza::pelopiede}, {GiardinaggioErboristeria, LeggereScrivere}},
    {{razza::uomoComune}, {GiardinaggioErboristeria, Leggende, LeggereScrivere, ProntoSoccorso}},
    {{razza::rohan, razza::haleth, razza::beor, razza::hador}, {Geografia, Leggende, Strategia, Tattica}},
    {{razza::nano}, {MagiaRunica, PuntiSaggezza, Architettura, GeologiaIdrologia, LeggereScrivere, LetturaDelleRune, Sortilegio}},
};

// The past life opens boxes of its own pool, independently of the race, so a row may be listed in
// both tables without one entry replacing the other. With razza::dunadan and vita::rurale,
// Leggende and ProntoSoccorso are opened by both, GiardinaggioErboristeria by the past life alone
// and Tattica by the race alone. Removing a row here therefore leaves the race's boxes as they
// were. The widest branch is aristocratico: it opens 14 of the 19 rows and is the one past life
// that gives AltaMagia. Vita::numenor has the rows of costeMarine without MagiaRunica and
// PuntiSaggezza.
constexpr Ramo perVita[] = {
    {{vita::cardolan}, {Geografia, Leggende, Lingue, ProntoSoccorso, Strategia, Tattica}},
    {{vita::arthedain}, {Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Strategia, Tattica}},
    {{vita::gondor}, {MagiaRunica, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Strategia, StudiEsoterici, Tattica}},
    {{vita::vagabondaggio}, {Geografia, Leggende, Lingue, ProntoSoccorso}},
    {{vita::hithlum}, {Leggende, ProntoSoccorso, Strategia, Tattica}},
    {{vita::costeMarine}, {MagiaRunica, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{vita::numenor}, {Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{vita::aristocratico}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{vita::contea, vita::anduin}, {GiardinaggioErboristeria, LeggereScrivere}},
    {{vita::buckburgo, vita::boscoAtro}, {GiardinaggioErboristeria, Leggende, LeggereScrivere}},
    {{vita::brea, vita::pianureOrientali}, {GiardinaggioErboristeria, Leggende, LeggereScrivere, Lingue}},
    {{vita::rurale}, {GiardinaggioErboristeria, Leggende, ProntoSoccorso}},
    {{vita::artigianato}, {Architettura, LeggereScrivere, LetturaDelleRune, Lingue}},
    {{vita::commercio}, {Geografia, LeggereScrivere, Lingue, Strategia}},
    {{vita::edoras}, {Architettura, Leggende, LetturaDelleRune, Lingue, Strategia}},
    {{vita::riddermark}, {Geografia, Leggende, ProntoSoccorso, Strategia}},
    {{vita::anorien, vita::beleriand, vita::brethil}, {Leggende, Strategia}},
    {{vita::montiAzzurri}, {MagiaRunica, PuntiSaggezza, Architettura, GeologiaIdrologia, LetturaDelleRune, Lingue, StudiEsoterici}},
    {{vita::montagneNebbiose}, {MagiaRunica, PuntiSaggezza, Architettura, GeologiaIdrologia, LeggereScrivere, LetturaDelleRune, ProntoSoccorso, Sortilegio, Strategia, Tattica}},
    {{vita::itinerante}, {MagiaRunica, PuntiSaggezza, Architettura, Geografia, GeologiaIdrologia, LeggereScrivere, LetturaDelleRune, ProntoSoccorso, Sortilegio}},
};

// The suffixes matter, because childhoods with like names can open different rows.
// ApprendistaRohan gives LeggereScrivere, LetturaDelleRune and Lingue; apprendistaNumenor gives
// these three plus AltaMagia and PuntiSaggezza; apprendistaNano has MagiaRunica in place of
// AltaMagia and adds Architettura, GeologiaIdrologia, Sortilegio and StudiEsoterici.
// SignorileDunadan and signorileNumenor differ as their two races do, MagiaRunica against
// AltaMagia, while tutelaElfica opens both. Keys are joined in one branch where their rows agree,
// as with spensierataHobbit and spensierataNumenor, so a change meant for one of them needs the
// branch to be split first.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {Geografia, Leggende, Lingue, ProntoSoccorso, Tattica}},
    {{infanzia::tutelaElfica}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{infanzia::signorileDunadan}, {MagiaRunica, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{infanzia::signorileNumenor}, {AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, Strategia, StudiEsoterici, Tattica}},
    {{infanzia::onirica}, {Leggende}},
    {{infanzia::scherzosa}, {Strategia, Tattica}},
    {{infanzia::studiosa}, {MagiaRunica, AltaMagia, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, ProntoSoccorso, Sortilegio, StudiEsoterici}},
    {{infanzia::duraHobbit}, {GiardinaggioErboristeria, LeggereScrivere}},
    {{infanzia::spensierataHobbit, infanzia::spensierataNumenor}, {Leggende, ProntoSoccorso}},
    {{infanzia::coccolataHobbit}, {GiardinaggioErboristeria, Leggende, LeggereScrivere}},
    {{infanzia::duraUomo}, {Geografia, GiardinaggioErboristeria, LeggereScrivere, Lingue, ProntoSoccorso}},
    {{infanzia::sfaccendata}, {Leggende, ProntoSoccorso}},
    {{infanzia::coccolataUomo}, {GiardinaggioErboristeria, Leggende, LeggereScrivere, Lingue}},
    {{infanzia::palafreniere}, {ProntoSoccorso}},
    {{infanzia::scudieroRohan}, {Geografia, Lingue, ProntoSoccorso, Strategia, Tattica}},
    {{infanzia::apprendistaRohan}, {LeggereScrivere, LetturaDelleRune, Lingue}},
    {{infanzia::apprendistaNumenor}, {AltaMagia, PuntiSaggezza, LeggereScrivere, LetturaDelleRune, Lingue}},
    {{infanzia::apprendistaNano}, {MagiaRunica, PuntiSaggezza, Architettura, GeologiaIdrologia, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{infanzia::topoDiGalleria}, {GeologiaIdrologia, LetturaDelleRune, ProntoSoccorso}},
    {{infanzia::scudieroNano}, {LetturaDelleRune, Lingue, ProntoSoccorso, Strategia, Tattica}},
};

// Here each vocation has a branch to itself. Storiografo and orafo are the only choices in the
// four tables that open Stregoneria, so without them no background gives its boxes. LinguaNatale
// and Ovestron appear in no branch at all, and their rows do not set sempreAperta either: what
// they have of their own is a starting value taken from the characteristic. This array goes last
// in AbilitazioniErudizione because the sections are told apart by position alone. All four arrays
// have the same element type, so two of them swapped would still compile and would open boxes in
// the wrong pool.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {GiardinaggioErboristeria, LeggereScrivere, Sortilegio, Strategia, Tattica}},
    {{vocazione::esoterico}, {AltaMagia, PuntiSaggezza, Geografia, GeologiaIdrologia, GiardinaggioErboristeria, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{vocazione::sacerdote}, {MagiaRunica, PuntiSaggezza, Architettura, Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, Strategia, StudiEsoterici}},
    {{vocazione::contadino}, {Architettura, GeologiaIdrologia, GiardinaggioErboristeria}},
    {{vocazione::silvicoltore}, {Leggende, ProntoSoccorso}},
    {{vocazione::scassinatore}, {GeologiaIdrologia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, StudiEsoterici}},
    {{vocazione::cacciatore}, {Geografia, ProntoSoccorso}},
    {{vocazione::cavaliere}, {Geografia, Leggende, LeggereScrivere, Strategia, Tattica}},
    {{vocazione::storiografo}, {MagiaRunica, AltaMagia, Stregoneria, PuntiSaggezza, Architettura, Geografia, GeologiaIdrologia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{vocazione::cuoco}, {GiardinaggioErboristeria, LeggereScrivere}},
    {{vocazione::eremita}, {AltaMagia, PuntiSaggezza, GiardinaggioErboristeria, LeggereScrivere, LetturaDelleRune, ProntoSoccorso, Sortilegio, StudiEsoterici}},
    {{vocazione::fabbro}, {MagiaRunica, PuntiSaggezza, LeggereScrivere, LetturaDelleRune, Lingue, Sortilegio, StudiEsoterici}},
    {{vocazione::guaritore}, {GiardinaggioErboristeria, LeggereScrivere, Lingue, ProntoSoccorso}},
    {{vocazione::guerriero}, {ProntoSoccorso, Tattica}},
    {{vocazione::guardia}, {LetturaDelleRune, ProntoSoccorso, Tattica}},
    {{vocazione::giardiniere}, {GeologiaIdrologia, GiardinaggioErboristeria, ProntoSoccorso}},
    {{vocazione::commerciante}, {Geografia, LeggereScrivere, LetturaDelleRune, Lingue, Strategia}},
    {{vocazione::marinaio}, {Geografia, Leggende, Lingue}},
    {{vocazione::menestrello}, {Geografia, Leggende, LeggereScrivere, LetturaDelleRune, Lingue}},
    {{vocazione::nomade}, {Geografia, Lingue, ProntoSoccorso}},
    {{vocazione::orafo}, {MagiaRunica, AltaMagia, Stregoneria, PuntiSaggezza, LeggereScrivere, LetturaDelleRune, Sortilegio, StudiEsoterici}},
    {{vocazione::esploratore}, {Geografia, GeologiaIdrologia, LetturaDelleRune}},
    {{vocazione::ramingo}, {Geografia, GeologiaIdrologia, Leggende, Lingue, ProntoSoccorso}},
    {{vocazione::guardacontea}, {LeggereScrivere}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniErudizione{perRazza, perVita, perInfanzia, perVocazione};

} // namespace

// The window keeps views of righe and of the four tables, not copies, so those arrays must stay at
// namespace scope, where they last as long as the program. Oscurazione and avvisoDavanti are left
// at their defaults: nothing the tables open is closed again, and no pool's notice goes in front
// of the conversion question. Among the rows, the three kinds of magic set cancellabile to false
// and so keep their ticks when an overspent pool's column is cleared, while PuntiSaggezza, at cost
// 300 against the base 100, is cleared with it. The designated fields must follow the order of
// their declaration.
const DefinizioneFinestra Form8{
    .id = "Form8",
    .titolo = "ERUDIZIONE",
    .posto = {10755, 915, 4590, 8715},
    .sinistraCaselle = 1800,
    .sinistraValori = 4080,
    .righe = righe,
    .abilitazioni = AbilitazioniErudizione,
};

} // namespace skills
