// The skills of Presenza, and the backgrounds that open them.
#include "skills/definition.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {Carisma, "Carisma", "ChkDoniCarisma", 1, CompetenzaNormale, {.ValoreMassimo = senzaMassimo, .punteggio = Derivato::Carisma},
     "Capacità di suscitare simpatia e seduzione negli interlocutori."},
    {Addestrare, "Addestrare", "ChkAddestrare", 2, CompetenzaNormale, {},
     "Permette di addomesticare e di insegnare un certo numero d'azioni ad un animale."},
    {Contrattare, "Contrattare", "ChkContrattare", 3, AbilitaInnata, {},
     "Capacità di ottenere il miglior prezzo durante una trattazione."},
    {DotiDiComando, "Doti di comando", "ChkDotiDiComando", 4, CompetenzaNormale, {},
     "Capacità di impartire ordini ai personaggi non giocanti."},
    {Eloquenza, "Eloquenza", "ChkEloquenza", 5, AbilitaInnata, {},
     "Capacità di convincere e di commuovere con le parole."},
    {Insegnare, "Insegnare", "ChkInsegnare", 6, AbilitaInnata, {},
     "Capacità di trasmettere ad altri le proprie competenze."},
    {Intimidire, "Intimidire", "ChkIntimidire", 7, CompetenzaNormale, {},
     "Capacità di impressionare gli avversari in un combattimento."},
    {Mendicare, "Mendicare", "ChkMendicare", 8, CompetenzaNormale, {},
     "L'arte di chiedere denaro, un favore o un servizio."},
    {Raggirare, "Raggirare", "ChkRaggirare", 9, AbilitaInnata, {},
     "Capacità di ingannare una persona attraverso le parole."},
    {Strillare, "Strillare", "ChkStrillare", 10, CompetenzaNormale, {},
     "Capacità di attirare l'attenzione della folla urlando."},
};

// Each race has a branch of its own here, even where lists are equal: the four from
// sindarGranburrone to nandor all open Carisma, Eloquenza and Insegnare, and rohan, haleth, beor
// and hador have another list in common. A change meant for such a group must be repeated in each
// of its branches. Carisma does not start from 0 like the other CompetenzaNormale rows but from
// its score in stato.punteggi, and ticks add to that: a score of 12 with two ticks gives 14.
constexpr Ramo perRazza[] = {
    {{razza::dunadan}, {DotiDiComando, Eloquenza, Insegnare, Intimidire}},
    {{razza::numenoreano}, {DotiDiComando, Eloquenza, Insegnare, Intimidire}},
    {{razza::avariBoscoAtro}, {Carisma, Addestrare, Raggirare}},
    {{razza::avari}, {Carisma, Addestrare, Raggirare}},
    {{razza::sindarGranburrone}, {Carisma, Eloquenza, Insegnare}},
    {{razza::sindar}, {Carisma, Eloquenza, Insegnare}},
    {{razza::sindarRifugi}, {Carisma, Eloquenza, Insegnare}},
    {{razza::nandor}, {Carisma, Eloquenza, Insegnare}},
    {{razza::vanyar}, {Carisma, DotiDiComando, Eloquenza, Intimidire}},
    {{razza::noldorLorien}, {Carisma, DotiDiComando, Eloquenza, Intimidire}},
    {{razza::noldorProfondi}, {Carisma, DotiDiComando, Eloquenza, Intimidire}},
    {{razza::sturoi}, {Contrattare, Raggirare}},
    {{razza::paloide}, {Contrattare, Raggirare}},
    {{razza::pelopiede}, {Contrattare, Raggirare}},
    {{razza::uomoComune}, {Contrattare, Mendicare, Raggirare, Strillare}},
    {{razza::rohan}, {Addestrare, Contrattare, DotiDiComando, Intimidire}},
    {{razza::haleth}, {Addestrare, Contrattare, DotiDiComando, Intimidire}},
    {{razza::beor}, {Addestrare, Contrattare, DotiDiComando, Intimidire}},
    {{razza::hador}, {Addestrare, Contrattare, DotiDiComando, Intimidire}},
    {{razza::nano}, {Contrattare, Intimidire, Mendicare, Strillare}},
};

// The same SceltaVitaTrascorsa is looked up here and in the Possanza window, each in its own
// table, so a new place needs a branch in both, or it opens nothing in the window left out. contea
// and anduin show how far the two may differ: their list is empty there and has four skills here.
// For montagneNebbiose the LuogoDOrigine pair opens on Contrattare, DotiDiComando and Intimidire;
// Contrattare, as AbilitaInnata, starts from 1 and the other two from 0.
constexpr Ramo perVita[] = {
    {{vita::cardolan}, {DotiDiComando, Intimidire}},
    {{vita::arthedain}, {DotiDiComando, Eloquenza, Intimidire}},
    {{vita::gondor}, {DotiDiComando, Eloquenza, Insegnare, Intimidire}},
    {{vita::vagabondaggio}, {Carisma, Addestrare, Raggirare}},
    {{vita::costeMarine}, {Addestrare, Contrattare, Raggirare}},
    {{vita::numenor}, {Addestrare, Contrattare, Raggirare}},
    {{vita::aristocratico}, {Carisma, DotiDiComando, Eloquenza, Insegnare, Intimidire}},
    {{vita::contea}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::anduin}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::buckburgo}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::boscoAtro}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::brea}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::pianureOrientali}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::rurale}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{vita::artigianato}, {Contrattare, Raggirare, Strillare}},
    {{vita::commercio}, {Contrattare, Eloquenza, Mendicare, Raggirare, Strillare}},
    {{vita::hithlum}, {Contrattare, Eloquenza, Mendicare, Raggirare, Strillare}},
    {{vita::beleriand}, {Contrattare, Eloquenza, Mendicare, Raggirare, Strillare}},
    {{vita::brethil}, {Contrattare, Eloquenza, Mendicare, Raggirare, Strillare}},
    {{vita::edoras}, {Addestrare, Contrattare, DotiDiComando, Intimidire, Raggirare}},
    {{vita::riddermark}, {Addestrare, DotiDiComando, Intimidire}},
    {{vita::anorien}, {Addestrare, DotiDiComando, Intimidire}},
    {{vita::montiAzzurri}, {Contrattare, Intimidire, Mendicare, Strillare}},
    {{vita::montagneNebbiose}, {Contrattare, DotiDiComando, Intimidire}},
    {{vita::itinerante}, {Contrattare, Intimidire, Mendicare, Raggirare, Strillare}},
};

// Looked up with SceltaInfanzia. onirica, which opens nothing in Possanza, opens Carisma and
// Eloquenza here, four boxes in all; Eloquenza starts from 1, so ticking both its Infanzia boxes
// brings it to 3. Mendicare is reached on this path through apprendistaNano alone, so dropping it
// from that list would shut its Infanzia pair for every childhood. The keys must match the stored
// choice as profile::contiene compares them, and a choice that matches none is passed over without
// an error.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {Addestrare, DotiDiComando, Intimidire}},
    {{infanzia::tutelaElfica}, {Carisma, DotiDiComando, Eloquenza, Insegnare, Intimidire}},
    {{infanzia::signorileDunadan}, {Addestrare, DotiDiComando, Eloquenza, Intimidire}},
    {{infanzia::signorileNumenor}, {Addestrare, DotiDiComando, Eloquenza, Intimidire}},
    {{infanzia::onirica}, {Carisma, Eloquenza}},
    {{infanzia::scherzosa}, {Carisma, Intimidire, Raggirare}},
    {{infanzia::studiosa}, {Carisma, Eloquenza, Insegnare}},
    {{infanzia::duraHobbit}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{infanzia::spensierataHobbit}, {Intimidire, Raggirare}},
    {{infanzia::spensierataNumenor}, {Intimidire, Raggirare}},
    {{infanzia::coccolataHobbit}, {Addestrare, Contrattare, Raggirare}},
    {{infanzia::duraUomo}, {Addestrare, Contrattare, Raggirare, Strillare}},
    {{infanzia::sfaccendata}, {Intimidire, Raggirare}},
    {{infanzia::coccolataUomo}, {Addestrare, Contrattare, Raggirare}},
    {{infanzia::palafreniere}, {Addestrare, Contrattare, DotiDiComando, Raggirare}},
    {{infanzia::scudieroRohan}, {DotiDiComando, Intimidire}},
    {{infanzia::apprendistaRohan}, {Addestrare, Contrattare, Insegnare, Raggirare, Strillare}},
    {{infanzia::apprendistaNumenor}, {Addestrare, Contrattare, Insegnare, Raggirare, Strillare}},
    {{infanzia::apprendistaNano}, {Contrattare, Mendicare, Strillare}},
    {{infanzia::topoDiGalleria}, {Intimidire, Raggirare}},
    {{infanzia::scudieroNano}, {DotiDiComando, Intimidire}},
};

// Looked up with SceltaVocazione, and fourth in AbilitazioniPresenza for the same reason as in
// Possanza: the place in that list, not the name of the array, ties it to its path. sacerdote
// opens the most, seven of the ten rows, leaving out Addestrare, DotiDiComando and Mendicare.
// silvicoltore, guardia and ramingo open Intimidire alone, and eremita Insegnare alone, so on
// those vocations this window offers just two Vocazione boxes.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {Carisma, Addestrare, Insegnare, Intimidire}},
    {{vocazione::esoterico}, {Eloquenza, Insegnare, Intimidire}},
    {{vocazione::sacerdote}, {Carisma, Contrattare, Eloquenza, Insegnare, Intimidire, Raggirare, Strillare}},
    {{vocazione::contadino}, {Contrattare, Intimidire, Mendicare, Raggirare, Strillare}},
    {{vocazione::silvicoltore}, {Intimidire}},
    {{vocazione::scassinatore}, {Contrattare, Intimidire, Raggirare}},
    {{vocazione::cacciatore}, {Addestrare, Contrattare, Intimidire}},
    {{vocazione::cavaliere}, {DotiDiComando, Eloquenza, Intimidire}},
    {{vocazione::storiografo}, {Eloquenza, Insegnare, Raggirare}},
    {{vocazione::cuoco}, {Contrattare, Raggirare, Strillare}},
    {{vocazione::eremita}, {Insegnare}},
    {{vocazione::fabbro}, {Contrattare, Insegnare, Intimidire}},
    {{vocazione::guaritore}, {DotiDiComando, Insegnare, Raggirare}},
    {{vocazione::guerriero}, {DotiDiComando, Intimidire}},
    {{vocazione::guardia}, {Intimidire}},
    {{vocazione::giardiniere}, {Contrattare, Insegnare}},
    {{vocazione::commerciante}, {Carisma, Contrattare, Eloquenza, Mendicare, Raggirare, Strillare}},
    {{vocazione::marinaio}, {Contrattare, DotiDiComando}},
    {{vocazione::menestrello}, {Carisma, Eloquenza, Insegnare, Mendicare, Raggirare}},
    {{vocazione::nomade}, {Intimidire, Mendicare}},
    {{vocazione::orafo}, {Contrattare, Raggirare}},
    {{vocazione::esploratore}, {Contrattare, Raggirare}},
    {{vocazione::ramingo}, {Intimidire}},
    {{vocazione::guardacontea}, {Intimidire, Raggirare}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniPresenza{perRazza, perVita, perInfanzia, perVocazione};

} // namespace

// Carisma is the one row here with a punteggio, so on load carica brings that score up to date
// before showing it as the starting value. The tenth and last row stands at 600 + 360 * 9 = 3840,
// and the last box of a row at 2280 + 1800 + 240 = 4320, left of the values at 5040. The names
// righe, perRazza and the rest also exist in possanza.cpp; the unnamed namespace keeps each set
// private to its own source file, so the two do not clash.
const DefinizioneFinestra Form11{
    .id = "Form11",
    .titolo = "PRESENZA",
    .posto = {9810, 5640, 5550, 8730},
    .sinistraCaselle = 2280,
    .sinistraValori = 5040,
    .righe = righe,
    .abilitazioni = AbilitazioniPresenza,
};

} // namespace skills
