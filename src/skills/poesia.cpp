// The skills of Poesia, and the backgrounds that open them.
#include "skills/skill_window.h"

namespace skills {

namespace {

using enum ClasseLegenda;
using enum Competenza;

// clang-format off
constexpr DefinizioneRiga righe[] = {
    {DotiElfiche, "Doti Elfiche", "ChkMagiaElfica", 14, DoteInnata, {.ClasseCosto = 500, .cancellabile = false},
     "Corrisponde al numero di \"doti dell'elfo\" del personaggio.Solo gli elfi, i mezzelfi e, raramente, gli amici "
     "degli elfi hanno queste doti innate."},
    {DotiDAman, "Doti d'Aman", "ChkMagiaDAman", 15, DoteInnata, {.ClasseCosto = 500, .cancellabile = false},
     "Corrisponde al numero di \"sacramenti\" del personaggio.Solo gli elfi Vanyar e Noldor possiedono tale magia."},
    {PuntiSogno, "Punti Sogno", "ChkPuntiSogno", 1, CompetenzaVincolata, {.ValoreMassimo = senzaMassimo, .ClasseCosto = 300, .punteggio = Derivato::PuntiSogno},
     "Numero di punti potere, necessari per poter utilizzare le doti elfiche e la magia d' Aman."},
    {Calligrafia, "Calligrafia", "ChkCalligrafia", 2, CompetenzaNormale, {},
     "Questa competenza permette di scrivere o dipingere testi artistici.Per poter apprendere questa competenza è "
     "necessario che il personaggio sappia leggere e scrivere."},
    {Canto, "Canto", "ChkCanto", 3, AbilitaInnata, {},
     "Capacità di cantare in modo melodico ed intonato."},
    {Cucina, "Cucina", "ChkCucina", 4, CompetenzaNormale, {},
     "Capacità di saper preprare piatti succulenti anche con pietanze  raccolte nei boschi. Indispensabile per "
     "ogni Hobbit che si rispetti!"},
    {Incantamento, "Incantamento", "ChkIncantamento", 5, CompetenzaVincolata, {},
     "Capacità di utilizzare le doti e i sacramenti dell'elfo."},
    {Liutaio, "Liutaio", "ChkLiutaio", 6, CompetenzaVincolata, {},
     "Fabbricazione, manutenzione e riparazione di strumenti musicali."},
    {Oreficeria, "Oreficeria", "ChkOreficeria", 7, CompetenzaVincolata, {},
     "Fabbricazione di gioielli."},
    {PitturaEMiniatura, "Pittura e miniatura", "ChkPitturaEMiniatura", 8, CompetenzaNormale, {},
     "Creazione di affreschi, di fregi, d' icone e di caratteri decorativi."},
    {Recitare, "Recitare", "ChkRecitare", 9, AbilitaInnata, {},
     "Capacità di mascherarsi e recitare."},
    {Sogno, "Sogno", "ChkSogno", 10, AbilitaInnata, {},
     "Questa competenza permette di recuperare punti sogno e di avere delle visioni durante il sonno."},
    {StrumentoMusicale, "Strumento musicale", "ChkStrumentoMusicale", 11, CompetenzaVincolata, {.larghezzaNome = 1455},
     "Questa competenza permette di suonare uno strumento musicale."},
    {TalentoMusicale, "Talento musicale", "ChkTalentoMusicale", 12, CompetenzaNormale, {},
     "Creare arie e melodie."},
    {TalentoPoetico, "Talento poetico", "ChkTalentoPoetico", 13, CompetenzaNormale, {},
     "Creare poesie e testi di canzoni."},
};

// Races that share a row get the same skills, so editing one means splitting the row first. A
// listing here isn't final: numenoreano has PuntiSogno and Incantamento in its row, yet
// oscurazione closes the first for races outside razza::elfi other than mezzelfo, and the second
// when DotiElfiche is closed.
constexpr Ramo perRazza[] = {
    {{razza::dunadan, razza::numenoreano}, {PuntiSogno, Calligrafia, Canto, Incantamento, Oreficeria, PitturaEMiniatura, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{razza::avariBoscoAtro, razza::avari}, {DotiElfiche, PuntiSogno, Canto, Cucina, Incantamento, Sogno, StrumentoMusicale, TalentoMusicale}},
    {{razza::sindarGranburrone, razza::sindar}, {DotiElfiche, PuntiSogno, Calligrafia, Canto, Incantamento, Oreficeria, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{razza::sindarRifugi, razza::nandor}, {DotiElfiche, PuntiSogno, Calligrafia, Canto, Incantamento, Oreficeria, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{razza::vanyar}, {DotiElfiche, DotiDAman, PuntiSogno, Calligrafia, Canto, Incantamento, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{razza::noldorLorien, razza::noldorProfondi}, {DotiElfiche, DotiDAman, PuntiSogno, Calligrafia, Canto, Incantamento, Oreficeria, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{razza::sturoi}, {Canto, Cucina}},
    {{razza::paloide}, {Canto, Cucina}},
    {{razza::pelopiede}, {Canto, Cucina}},
    {{razza::uomoComune, razza::haleth, razza::beor, razza::hador}, {Canto, Cucina, StrumentoMusicale}},
    {{razza::rohan}, {Canto}},
    {{razza::nano}, {Calligrafia, Oreficeria}},
};

// DotiElfiche and DotiDAman open together here, whatever the race; sorting out who may hold them
// is left to oscurazione. The row of costeMarine and numenor is also the one that
// limitaDotiDiNumenor takes DotiElfiche back from.
constexpr Ramo perVita[] = {
    {{vita::cardolan}, {Canto}},
    {{vita::arthedain, vita::hithlum}, {Canto, Sogno, StrumentoMusicale}},
    {{vita::gondor}, {Calligrafia, Canto, Incantamento, Liutaio, Oreficeria, PitturaEMiniatura, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{vita::vagabondaggio}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Cucina, Incantamento, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{vita::costeMarine, vita::numenor}, {DotiElfiche, DotiDAman, PuntiSogno, Calligrafia, Canto, Incantamento, Oreficeria, PitturaEMiniatura, Recitare, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{vita::aristocratico}, {DotiElfiche, DotiDAman, PuntiSogno, Calligrafia, Canto, Incantamento, Oreficeria, PitturaEMiniatura, Recitare, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{vita::contea, vita::anduin}, {Calligrafia, Canto, Cucina}},
    {{vita::buckburgo, vita::boscoAtro}, {PuntiSogno, Canto, Cucina, Sogno}},
    {{vita::brea, vita::pianureOrientali}, {Canto, Cucina}},
    {{vita::rurale}, {Cucina}},
    {{vita::artigianato, vita::beleriand, vita::brethil}, {Calligrafia, Cucina, Liutaio, Oreficeria, PitturaEMiniatura, StrumentoMusicale}},
    {{vita::commercio}, {Calligrafia, Canto, Cucina, Recitare, StrumentoMusicale}},
    {{vita::edoras}, {Canto, Cucina, Oreficeria}},
    {{vita::riddermark}, {Canto, Sogno}},
    {{vita::anorien}, {Canto, Sogno}},
    {{vita::montiAzzurri}, {Calligrafia, Canto, Liutaio, Oreficeria, StrumentoMusicale}},
    {{vita::montagneNebbiose}, {Oreficeria}},
    {{vita::itinerante}, {Canto, Oreficeria}},
};

// Here the two gifts can part: signorileNumenor lists DotiElfiche without DotiDAman, and without
// PuntiSogno or Incantamento. The opposite happens too, as tutelaElfica opens PuntiSogno with no
// gift, so one skill can't be inferred from another.
constexpr Ramo perInfanzia[] = {
    {{infanzia::travagliata}, {Canto, Cucina}},
    {{infanzia::tutelaElfica}, {PuntiSogno, Calligrafia, Canto, Recitare, TalentoMusicale, TalentoPoetico}},
    {{infanzia::signorileDunadan}, {Calligrafia, Canto, Oreficeria, PitturaEMiniatura, Recitare, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{infanzia::signorileNumenor}, {DotiElfiche, Calligrafia, Canto, Oreficeria, PitturaEMiniatura, Recitare, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{infanzia::onirica}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Incantamento, Sogno, TalentoMusicale, TalentoPoetico}},
    {{infanzia::scherzosa}, {Recitare}},
    {{infanzia::studiosa}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Incantamento, Liutaio, Oreficeria, PitturaEMiniatura, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{infanzia::duraHobbit}, {Canto, Cucina}},
    {{infanzia::spensierataHobbit, infanzia::spensierataNumenor}, {PuntiSogno, Canto, Recitare, Sogno}},
    {{infanzia::coccolataHobbit}, {PuntiSogno, Calligrafia, Canto, Sogno}},
    {{infanzia::duraUomo}, {Canto, Cucina, Liutaio, StrumentoMusicale}},
    {{infanzia::sfaccendata}, {PuntiSogno, Canto, Recitare, Sogno}},
    {{infanzia::coccolataUomo}, {PuntiSogno, Calligrafia, Canto, PitturaEMiniatura, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{infanzia::palafreniere}, {Canto, Cucina, Liutaio, StrumentoMusicale}},
    {{infanzia::scudieroRohan}, {Canto}},
    {{infanzia::apprendistaRohan, infanzia::apprendistaNumenor}, {Calligrafia, Canto, Cucina, Oreficeria, PitturaEMiniatura}},
    {{infanzia::apprendistaNano}, {Calligrafia, Canto, Liutaio, Oreficeria, PitturaEMiniatura, StrumentoMusicale}},
    {{infanzia::topoDiGalleria}, {Recitare}},
    {{infanzia::scudieroNano}, {Canto}},
};

// Eleven vocations list both gifts along with PuntiSogno and Incantamento, and count on
// oscurazione to narrow them by race. For marinaio the table opens six skills; a race outside
// razza::elfi that no exception names keeps just Canto and Sogno.
constexpr Ramo perVocazione[] = {
    {{vocazione::arciere}, {DotiElfiche, DotiDAman, PuntiSogno, Incantamento, Sogno, StrumentoMusicale}},
    {{vocazione::esoterico}, {DotiElfiche, DotiDAman, PuntiSogno, Incantamento, Oreficeria, Sogno, StrumentoMusicale}},
    {{vocazione::sacerdote}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Incantamento, Recitare, StrumentoMusicale, TalentoMusicale}},
    {{vocazione::contadino}, {Cucina, Sogno}},
    {{vocazione::silvicoltore}, {Canto, Cucina, Sogno}},
    {{vocazione::scassinatore}, {Recitare}},
    {{vocazione::cacciatore}, {}},
    {{vocazione::cavaliere}, {Sogno}},
    {{vocazione::storiografo}, {DotiElfiche, DotiDAman, PuntiSogno, Calligrafia, Incantamento, PitturaEMiniatura, Sogno, TalentoPoetico}},
    {{vocazione::cuoco}, {PuntiSogno, Cucina, Sogno}},
    {{vocazione::eremita}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Incantamento, Sogno}},
    {{vocazione::fabbro}, {DotiElfiche, DotiDAman, PuntiSogno, Calligrafia, Incantamento, Oreficeria, PitturaEMiniatura, Sogno}},
    {{vocazione::guaritore}, {DotiElfiche, DotiDAman, PuntiSogno, Cucina, Incantamento, Sogno}},
    {{vocazione::guerriero}, {}},
    {{vocazione::guardia}, {}},
    {{vocazione::giardiniere}, {DotiElfiche, DotiDAman, PuntiSogno, Cucina, Incantamento, Sogno}},
    {{vocazione::commerciante}, {Recitare}},
    {{vocazione::marinaio}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Incantamento, Sogno}},
    {{vocazione::menestrello}, {DotiElfiche, DotiDAman, PuntiSogno, Canto, Incantamento, Liutaio, Recitare, Sogno, StrumentoMusicale, TalentoMusicale, TalentoPoetico}},
    {{vocazione::nomade}, {Sogno}},
    {{vocazione::orafo}, {DotiElfiche, DotiDAman, PuntiSogno, Incantamento, Oreficeria, Sogno}},
    {{vocazione::esploratore}, {}},
    {{vocazione::ramingo}, {Sogno}},
    {{vocazione::guardacontea}, {}},
};
// clang-format on

constexpr TabellaAbilitazione AbilitazioniPoesia{perRazza, perVita, perInfanzia, perVocazione};

// The elven blood of Numenor has run thin: of the elves' gifts it keeps one box, for a noble upbringing.
void limitaDotiDiNumenor(RigaCompetenza& dotiElfiche, const profile::Scelte& scelte, const profile::Origine& origine) {
    // Tests the race alone, since the vocation rule below must not reach a half-elf who merely has
    // the Numenorean culture.
    const bool numenoreano = origine.razza == razza::numenoreano;
    // The culture counts as well as the race: a mezzelfo of culture numenoreana who lived in
    // costeMarine loses DotiElfiche at LuogoDOrigine too, though perVita lists it.
    if ((numenoreano || origine.cultura == profile::cultura::numenoreana) &&
        profile::contiene({vita::costeMarine, vita::numenor}, scelte.SceltaVitaTrascorsa))
        dotiElfiche.chiudi(PercorsoEducativo::LuogoDOrigine);
    // Disables just the first of the childhood boxes and leaves the rest as they were. The test
    // looks at the childhood and not the race. Calling front() requires that caselleDi returns at
    // least one box.
    if (scelte.SceltaInfanzia == infanzia::signorileNumenor)
        dotiElfiche.caselle[pools::caselleDi(PercorsoEducativo::Infanzia).front()].setEnabled(false);
    // A numenoreano with numenor, duraUomo and marinaio ends with DotiElfiche closed: race and
    // childhood don't list it, and the other two are shut here and above. Incantamento then closes
    // as well, in oscurazioneNumenoreana.
    if (numenoreano)
        dotiElfiche.chiudi(PercorsoEducativo::Vocazione);
}

/// A row that is closed to all but these races.
struct Oscurazione {
    Competenza riga;
    // Matched against the race of the profile, before any half-elf conversion, which is why
    // mezzelfo can be named here.
    profile::Chiavi razze;
    // When true, every race in razza::elfi passes in addition to razze; when false, razze is the
    // whole list.
    bool tuttiGliElfi;
};

// clang-format off
constexpr Oscurazione oscurazioneMagiaElfica {DotiElfiche,  {razza::mezzelfo, razza::numenoreano}, true};
// An elf is not enough here: sindar isn't named, so its DotiDAman closes even if a vocation such
// as marinaio opened it.
constexpr Oscurazione oscurazioneMagiaAman   {DotiDAman,    {razza::vanyar, razza::noldorLorien, razza::noldorProfondi}, false};
// Unlike the rules for DotiElfiche and Incantamento, this one doesn't name numenoreano.
constexpr Oscurazione oscurazionepuntiSogno  {PuntiSogno,   {razza::mezzelfo}, true};
// Passing here is only half the test for numenoreano, who must also have DotiElfiche open.
constexpr Oscurazione oscurazioneIncantamento{Incantamento, {razza::mezzelfo, razza::numenoreano}, true};
// clang-format on

// A Numenorean weaves enchantments only through an elven gift.
void oscurazioneNumenoreana(FinestraCompetenze& finestra) {
    // Depends on limitaDotiDiNumenor having run, because a box it has yet to close would make the
    // gift look open.
    if (finestra.riga(DotiElfiche).chiusa())
        finestra.riga(Incantamento).caselle.setEnabled(false);
}

// This goes by the race shown in the profile, so a half-elf counts as one whatever its culture.
void oscurazione(FinestraCompetenze& finestra) {
    const profile::Origine origine = finestra.contesto().profilo.origine();
    // Both sources are needed: scelte holds the picked life and childhood, origine the race and
    // culture as the profile shows them.
    limitaDotiDiNumenor(finestra.riga(DotiElfiche), finestra.contesto().scelte, origine);

    const bool elfo = profile::contiene(razza::elfi, origine.razza);
    // A row closes only if neither way in applies: being an elf where elves are admitted, or being
    // named. For mezzelfo three rules pass by name and DotiDAman closes; for haleth, if outside
    // razza::elfi, all four close. A race that passes gains nothing, since boxes are only ever
    // disabled.
    for (const auto& [riga, razze, tuttiGliElfi] :
         {oscurazioneMagiaElfica, oscurazioneMagiaAman, oscurazionepuntiSogno, oscurazioneIncantamento})
        if (!(elfo && tuttiGliElfi) && !profile::contiene(razze, origine.razza))
            finestra.riga(riga).caselle.setEnabled(false);
    // Comes last so that it sees the final state of DotiElfiche.
    if (origine.razza == razza::numenoreano)
        oscurazioneNumenoreana(finestra);
}

} // namespace

// The list in righe starts with DotiElfiche and DotiDAman, whose number is 14 and 15, so a row's
// number must not be used as its index. Code that needs a row asks for it by Competenza, as
// oscurazione does.
const DefinizioneFinestra Form9{
    .id = "Form9",
    .titolo = "POESIA",
    .posto = {30, 5640, 4230, 8715},
    .sinistraCaselle = 1440,
    .sinistraValori = 3720,
    .righe = righe,
    .abilitazioni = AbilitazioniPoesia,
    .oscurazione = oscurazione,
};

} // namespace skills
