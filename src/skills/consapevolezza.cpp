// The skills of Consapevolezza, and the backgrounds that open them.
#include "skills/skill_window.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {DotiNaturali, "Doti Naturali", "ChkMagiaNaturale", 17, DoteInnata, {.ClasseCosto = 500, .cancellabile = false},
     "Il punteggio di questa competenza corrisponde al numero di \"doti naturali\" che il  personaggio possiede."},
    {PuntiComunione, "Punti Comunione", "chkPuntiComunione", 1, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .ClasseCosto = 300, .punteggio = Derivato::PuntiComunione},
     "Questa competenza permette d' aumentare i punti spendibili nelle doti naturali.Necessari per poter "
     "utilizzare tali doni."},
    {Caccia, "Caccia", "ChkCaccia", 2, CompetenzaNormale, {},
     "Questa competenza permette di cacciare ed usare cani da caccia."},
    {EmpatiaAnimale, "Empatia animale", "ChkEmpatiaAnimale", 3, CompetenzaVincolata, {},
     "Questa competenza permette di capire il comportamento degli animali e di recuperare punti comunione."},
    {EmpatiaAgricola, "Empatia agricola", "ChkEmpatiaAgricola", 4, CompetenzaVincolata, {},
     "Questa competenza permette di capire lo stato del terreno agricolo e di recuperare punti comunione."},
    {EmpatiaConLaRoccia, "Empatia con la roccia", "ChkEmpatiaConLaRoccia", 5, CompetenzaVincolata, {.larghezzaNome = 1575},
     "Questa competenza permette di capire le insidie di un terreno roccioso e di recuperare punti comunione."},
    {EmpatiaMarina, "Empatia marina", "ChkEmpatiaMarina", 6, CompetenzaVincolata, {},
     "Questa competenza permette di capire il comportamento del mare e di recuperare punti comunione."},
    {EmpatiaSilvestre, "Empatia silvestre", "ChkEmpatiaSilvestre", 7, CompetenzaVincolata, {},
     "Questa competenza permette di capire il comportamento della foresta e di recuperare punti comunione."},
    {Estimazione, "Estimazione", "ChkEstimazione", 8, CompetenzaNormale, {},
     "Questa competenza permette di fare valutazioni sulla qualità  ed il valore commerciale di un oggetto o un "
     "prodotto."},
    {IndividuareTrappole, "Individuare trappole", "ChkIndividuareTrappole", 9, CompetenzaNormale, {.larghezzaNome = 1455},
     "Sesto senso nel fiutare trappole."},
    {Memoria, "Memoria", "ChkMemoria", 10, AbilitaInnata, {},
     "Questa competenza permette di aumentare le capacità di memoria del personaggio."},
    {Navigazione, "Navigazione", "ChkNavigazione", 11, CompetenzaNormale, {},
     "Questa competenza permette di manovrare imbarcazioni di dimensioni modeste o partecipare attivamente alle "
     "manovre delle barche a vela."},
    {Orientamento, "Orientamento", "ChkOrientamento", 12, AbilitaInnata, {},
     "Questa competenza permette di individuare a colpo d'occhio i punti cardinali, valutare le distanze ecc..."},
    {Percezione, "Percezione", "ChkPercezione", 13, AbilitaInnata, {},
     "Questa competenza permette di avere \"occhio\" e \"orecchio\" e \"fiuto\" per non farsi anche prendere alla "
     "sprovvista."},
    {Perspicacia, "Perspicacia", "ChkPerspicacia", 14, CompetenzaNormale, {},
     "Questa competenza permette di intuire gli stati d'animo degli interlocutori e di scoprire le illusioni "
     "magiche di alta magia o di stregoneria."},
    {Sciamanesimo, "Sciamanesimo", "ChkSciamanesimo", 15, CompetenzaVincolata, {},
     "Capacità del personaggio d' utilizzare le doti naturali."},
    {SeguirePiste, "Seguire piste", "ChkSeguirePiste", 16, CompetenzaNormale, {},
     "Capacità di individuare una pista, di interpretare e seguire tracce lasciate al suolo o nella vegetazione."},
};

// Each row gives one or more race keys and the skills they open; keys in the same row share a
// list, as rohan, haleth, beor and hador do, so an edit there reaches all four. No key occurs in
// two rows. Skills are written in the order of the righe table, which makes a gap easy to spot.
// EmpatiaAgricola occurs only for sturoi, paloide and pelopiede, and EmpatiaConLaRoccia and
// IndividuareTrappole only for nano. PuntiComunione may stand without DotiNaturali, as for
// noldorLorien, but it is then subject to oscurazionePuntiComunione, which closes it while the
// gifts are closed.
constexpr Ramo perRazza[] = {
    {{razza::dunadan}, {Caccia, EmpatiaMarina, Memoria, Navigazione, Orientamento, Percezione, SeguirePiste}},
    {{razza::numenoreano}, {EmpatiaMarina, Estimazione, Memoria, Navigazione, Orientamento, Percezione}},
    {{razza::avariBoscoAtro, razza::avari}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaSilvestre, Percezione, Sciamanesimo, SeguirePiste}},
    {{razza::sindarGranburrone, razza::sindar}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaMarina, Estimazione, Memoria, Navigazione, Percezione, Sciamanesimo}},
    {{razza::sindarRifugi, razza::nandor}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaMarina, Estimazione, Memoria, Navigazione, Percezione, Sciamanesimo}},
    {{razza::vanyar}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaMarina, EmpatiaSilvestre, Memoria, Navigazione, Orientamento, Percezione, Perspicacia, Sciamanesimo, SeguirePiste}},
    {{razza::noldorLorien, razza::noldorProfondi}, {PuntiComunione, EmpatiaMarina, EmpatiaSilvestre, Memoria, Navigazione, Percezione}},
    {{razza::sturoi}, {PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Estimazione, Percezione}},
    {{razza::paloide}, {PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Estimazione, Percezione}},
    {{razza::pelopiede}, {PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Estimazione, Percezione}},
    {{razza::uomoComune}, {Caccia, Memoria, Percezione, Perspicacia, SeguirePiste}},
    {{razza::rohan, razza::haleth, razza::beor, razza::hador}, {Caccia, EmpatiaAnimale, Orientamento, Percezione, SeguirePiste}},
    {{razza::nano}, {PuntiComunione, EmpatiaConLaRoccia, Estimazione, IndividuareTrappole, Memoria, Orientamento, Percezione}},
};

// Here DotiNaturali and Sciamanesimo always come together, while PuntiComunione also appears
// alone, as for contea, rurale or montiAzzurri. Those rows count on another background to bring
// the gifts: nano with montiAzzurri lists PuntiComunione twice and DotiNaturali not once, so the
// points depend on childhood or vocation. Gondor is the one row without Percezione, which every
// row of perRazza has. The lists for montiAzzurri and itinerante are equal but separate, so a
// change meant for both must be made twice, whereas costeMarine and numenor share one row and
// change together.
constexpr Ramo perVita[] = {
    {{vita::cardolan}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaConLaRoccia, EmpatiaSilvestre, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{vita::arthedain}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaSilvestre, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{vita::gondor}, {EmpatiaAgricola, EmpatiaMarina, Memoria, Navigazione, Perspicacia}},
    {{vita::vagabondaggio}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaSilvestre, Percezione, Sciamanesimo, SeguirePiste}},
    {{vita::costeMarine, vita::numenor}, {DotiNaturali, PuntiComunione, EmpatiaConLaRoccia, EmpatiaMarina, Estimazione, Navigazione, Percezione, Perspicacia, Sciamanesimo}},
    {{vita::aristocratico}, {DotiNaturali, PuntiComunione, EmpatiaAgricola, EmpatiaMarina, EmpatiaSilvestre, Memoria, Navigazione, Percezione, Perspicacia, Sciamanesimo}},
    {{vita::contea, vita::anduin}, {PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Percezione}},
    {{vita::buckburgo, vita::boscoAtro}, {PuntiComunione, EmpatiaAnimale, EmpatiaSilvestre, Navigazione, Percezione, Perspicacia}},
    {{vita::brea, vita::hithlum, vita::pianureOrientali}, {EmpatiaAnimale, EmpatiaAgricola, Estimazione, Navigazione, Percezione, Perspicacia}},
    {{vita::rurale, vita::beleriand, vita::brethil}, {PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaAgricola, Orientamento, Percezione, SeguirePiste}},
    {{vita::artigianato}, {Estimazione, IndividuareTrappole, Memoria, Percezione, Perspicacia}},
    {{vita::commercio}, {Estimazione, Memoria, Orientamento, Percezione, Perspicacia}},
    {{vita::edoras}, {Caccia, Percezione, Perspicacia, SeguirePiste}},
    {{vita::riddermark}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, Percezione, Sciamanesimo, SeguirePiste}},
    {{vita::anorien}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaConLaRoccia, Percezione, Sciamanesimo, SeguirePiste}},
    {{vita::montiAzzurri}, {PuntiComunione, EmpatiaConLaRoccia, Estimazione, IndividuareTrappole, Memoria, Orientamento, Percezione, Perspicacia}},
    {{vita::montagneNebbiose}, {EmpatiaConLaRoccia, Estimazione, IndividuareTrappole, Memoria, Percezione}},
    {{vita::itinerante}, {PuntiComunione, EmpatiaConLaRoccia, Estimazione, IndividuareTrappole, Memoria, Orientamento, Percezione, Perspicacia}},
};

// The row for sfaccendata is the special one: it lists both PuntiComunione and Sciamanesimo but
// not DotiNaturali, so both can be closed again unless race, life or vocation opens the gifts.
// Elsewhere in this table Sciamanesimo comes with DotiNaturali. Onirica is the only row without
// Percezione; it holds the gifts, their points, the five kinds of empathy and Sciamanesimo. The
// lists for coccolataHobbit and coccolataUomo are the same but kept in two rows, so they can
// differ later and must be edited one by one. Paired keys, such as signorileDunadan and
// signorileNumenor, cannot differ without splitting their row.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaSilvestre, IndividuareTrappole, Percezione, Sciamanesimo, SeguirePiste}},
    {{infanzia::tutelaElfica}, {DotiNaturali, PuntiComunione, EmpatiaAgricola, EmpatiaMarina, EmpatiaSilvestre, Memoria, Navigazione, Percezione, Perspicacia, Sciamanesimo}},
    {{infanzia::signorileDunadan, infanzia::signorileNumenor}, {Caccia, EmpatiaAnimale, Memoria, Navigazione, Percezione, Perspicacia, SeguirePiste}},
    {{infanzia::onirica}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, EmpatiaConLaRoccia, EmpatiaMarina, EmpatiaSilvestre, Sciamanesimo}},
    {{infanzia::scherzosa}, {Percezione, Perspicacia, SeguirePiste}},
    {{infanzia::studiosa}, {EmpatiaAnimale, Memoria, Percezione, Perspicacia}},
    {{infanzia::duraHobbit}, {EmpatiaAnimale, EmpatiaAgricola, Memoria, Orientamento, Percezione, Perspicacia}},
    {{infanzia::spensierataHobbit, infanzia::spensierataNumenor}, {EmpatiaAnimale, EmpatiaSilvestre, IndividuareTrappole, Percezione, SeguirePiste}},
    {{infanzia::coccolataHobbit}, {PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Memoria, Percezione, Perspicacia}},
    {{infanzia::duraUomo}, {Caccia, EmpatiaAnimale, EmpatiaAgricola, Memoria, Navigazione, Orientamento, Percezione, Perspicacia, SeguirePiste}},
    {{infanzia::sfaccendata}, {PuntiComunione, EmpatiaAnimale, EmpatiaSilvestre, IndividuareTrappole, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{infanzia::coccolataUomo}, {PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Memoria, Percezione, Perspicacia}},
    {{infanzia::palafreniere}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{infanzia::scudieroRohan}, {EmpatiaAnimale, Orientamento, Percezione, SeguirePiste}},
    {{infanzia::apprendistaRohan, infanzia::apprendistaNumenor}, {Estimazione, IndividuareTrappole, Percezione, Perspicacia}},
    {{infanzia::apprendistaNano}, {PuntiComunione, EmpatiaConLaRoccia, Estimazione, IndividuareTrappole, Memoria, Percezione, Perspicacia}},
    {{infanzia::topoDiGalleria}, {EmpatiaConLaRoccia, IndividuareTrappole, Orientamento, Percezione, SeguirePiste}},
    {{infanzia::scudieroNano}, {EmpatiaConLaRoccia, Percezione, SeguirePiste}},
};

// Each vocation has a row of its own, with no shared keys, in the same order as the table of
// vocation descriptions. Whenever PuntiComunione is listed here, DotiNaturali is too, so a
// vocation never brings the points without the gifts. Giardiniere opens both but leaves out
// Sciamanesimo, which must then come from another background. Cavaliere is the shortest with
// Caccia among its neighbours' longer lists, and it adds nothing else. The four tables are handed
// to AbilitazioniConsapevolezza by position, so their order there must stay race, life, childhood,
// vocation; all are made of the same row type.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaSilvestre, Memoria, Orientamento, Percezione, Perspicacia, Sciamanesimo}},
    {{vocazione::esoterico}, {Memoria, Percezione, Perspicacia}},
    {{vocazione::sacerdote}, {EmpatiaAnimale, EmpatiaAgricola, EmpatiaSilvestre, Memoria, Percezione, Perspicacia}},
    {{vocazione::contadino}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaAgricola, EmpatiaSilvestre, Sciamanesimo, SeguirePiste}},
    {{vocazione::silvicoltore}, {EmpatiaSilvestre, IndividuareTrappole, Orientamento, Percezione}},
    {{vocazione::scassinatore}, {Estimazione, IndividuareTrappole, Orientamento, Percezione, SeguirePiste}},
    {{vocazione::cacciatore}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, IndividuareTrappole, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{vocazione::cavaliere}, {Caccia}},
    {{vocazione::storiografo}, {Estimazione, Memoria, Percezione, Perspicacia}},
    {{vocazione::cuoco}, {EmpatiaAgricola, Percezione, Perspicacia}},
    {{vocazione::eremita}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaSilvestre, Percezione, Sciamanesimo}},
    {{vocazione::fabbro}, {EmpatiaConLaRoccia, Estimazione, Memoria, Percezione}},
    {{vocazione::guaritore}, {DotiNaturali, PuntiComunione, EmpatiaAnimale, EmpatiaAgricola, Memoria, Percezione, Perspicacia, Sciamanesimo}},
    {{vocazione::guerriero}, {Percezione}},
    {{vocazione::guardia}, {Percezione, Perspicacia}},
    {{vocazione::giardiniere}, {DotiNaturali, PuntiComunione, EmpatiaAgricola, EmpatiaSilvestre, Percezione, Perspicacia}},
    {{vocazione::commerciante}, {Memoria, Navigazione, Percezione, Perspicacia}},
    {{vocazione::marinaio}, {EmpatiaMarina, Navigazione, Orientamento, Percezione}},
    {{vocazione::menestrello}, {Memoria, Orientamento, Percezione, Perspicacia}},
    {{vocazione::nomade}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{vocazione::orafo}, {Estimazione, Percezione}},
    {{vocazione::esploratore}, {DotiNaturali, PuntiComunione, EmpatiaConLaRoccia, Estimazione, Memoria, Percezione, Sciamanesimo}},
    {{vocazione::ramingo}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaSilvestre, IndividuareTrappole, Orientamento, Percezione, Sciamanesimo, SeguirePiste}},
    {{vocazione::guardacontea}, {DotiNaturali, PuntiComunione, Caccia, EmpatiaAnimale, EmpatiaAgricola, Orientamento, Percezione, Perspicacia, Sciamanesimo, SeguirePiste}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniConsapevolezza{perRazza, perVita, perInfanzia, perVocazione};

// Without a natural gift there is nothing to spend these two on.
void oscurazionePuntiComunione(FinestraCompetenze& finestra) {
    // This pass only closes and never opens, so it has to act on rows that the backgrounds have
    // already settled; an opening applied later would undo it. Take nano, montiAzzurri,
    // apprendistaNano and fabbro: the first three list PuntiComunione, none lists DotiNaturali, so
    // with the gifts closed the points are closed as well. With cacciatore instead of fabbro,
    // DotiNaturali and Sciamanesimo are both listed, the condition fails and nothing is touched.
    // The test looks at whether the gifts row is closed, not at how many gifts are chosen, so an
    // open row with none taken leaves both skills available.
    if (finestra.riga(DotiNaturali).chiusa())
        for (const Competenza competenza : {PuntiComunione, Sciamanesimo})
            finestra.riga(competenza).caselle.setEnabled(false);
}

} // namespace

// Ties the pieces of this window together: the rows to draw, the tables that open them and the
// pass that closes two of them again. The last is given as a function and not called here, so its
// timing belongs to whoever uses the definition. Designated initialisers must keep the order in
// which DefinizioneFinestra declares its members, or the code does not compile. A const object at
// namespace scope is private to its source file unless it was first declared extern, so other
// files can reach this one only through such a declaration. The rows and tables are constants with
// static storage and last for the whole run.
const DefinizioneFinestra Form7{
    .id = "Form7",
    .titolo = "CONSAPEVOLEZZA",
    .posto = {7200, 915, 4335, 8715},
    .sinistraCaselle = 1560,
    .sinistraValori = 3840,
    .righe = righe,
    .abilitazioni = AbilitazioniConsapevolezza,
    .oscurazione = oscurazionePuntiComunione,
};

} // namespace skills
