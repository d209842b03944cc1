/*
 * Lets a new character get its seven levels. Picking a profile type refills the level lists with
 * what the race allows; each pick is shown with its word, die and derived values and adds its code
 * to a tally. When the tally equals the profile's total, the lists lock and the raise opens;
 * choosing the raise enables "Continua>>", which stores the shown adjectives and shows the later
 * windows. Each row keeps its pick in scelto while the raise changes only what the controls show,
 * so "<<Indietro" can restore the picks.
 */
#include "characteristics/characteristics_window.h"

#include "characteristics/race_limits.h"
#include "characteristics/vocation_raise.h"

namespace characteristics {

/// Where a derived value stands: its caption, and to the right of that the value itself.
struct PostoDerivato {
    const char* titolo;
    // Goes into the control's name, so it must be unique among the window's labels: the rows have
    // 1 to 7, and Label12 is the caption of the raise.
    int numeroTitolo;
    int sinistra;
    int alto;
    int larghezza;
    int numeroValore;
    int sinistraValore;
};

namespace {

struct TipoProfilo {
    std::string_view nome;
    int TotaleProfilo; ///< The sum of the level codes of its mix.
    std::string_view descrizione;
};

// Combo1 lists these in this order and its shown index picks the entry. A total must agree with
// its description and the codes in TabellaGradi: one BUONA, five ACCETTABILE and one MEDIOCRE make
// 1000 + 5 * 80 + 10 = 1410.
constexpr TipoProfilo tipiProfilo[] = {
    {"Profilo Equilibrato", 1410,
     "UNA CARATTERISTICA BUONA, 5 CARATTERISTICHE ACCETTABILI, UNA CARATTERISTICA MEDIOCRE"},
    {"Profilo Caratterizzato", 2260,
     "  2 CARATTERISTICHE BUONE, 3 CARATTERISTICHE ACCETTABILI, 2 CARATTERISTICHE MEDIOCRI"},
    {"Profilo Specializzato", 11251,
     "UNA CARATTERISTICA ECCELLENTE, UNA CARATTERISTICA BUONA, 3 CARATTERISTICHE ACCETTABILI, UNA CARATTERISTICA "
     "MEDIOCRE,UNA CARATTERISTICA SCARSA"},
};

struct Titolo {
    int larghezza;
    double punti;
    const char* spiegazione;
};

// In the order of Caratteristica, whose value is the index; the caption's text comes from nome().
constexpr PerCaratteristica<Titolo> titoli{{
    {2295, 24,
     "Comprende la potenza muscolare e la costituzione di un personaggio.Una solida possanza implica la capacità di "
     "assorbire meglio le ferite e di infliggere danni maggiori.Permette di usare bene le armi da mischia."},
    {1455, 21.75,
     "Include i riflessi, la coordinazione e l'agilità del personaggio.Pemette di tirare colpi precisi o di "
     "schivare quelli ricevuti.Consente inoltre di eseguire lavori di precisione,di equilibrio e velocità."},
    {2655, 21.75,
     "Include l'intuito,la prontezza di spirito e la capacità d'adattamento e la percezione.E' importante per "
     "l'utilizzo della Magia Naturale."},
    {2295, 24,
     "Questa caratteristica racchiude le conoscenze e la metodologia del personaggio. Indispensabile per la Magia "
     "Runica, l'Alta Magia e la  Stregoneria."},
    {2295, 24,
     "E' la sensibilità, la creatività, l'apertura verso il sogno e la spiritualità del personaggio. "
     "E'indispensabile per la Magia Elfica e la Magia di Aman."},
    {2295, 24,
     "Comprende la moralità, il senso del dovere, la fermezza di cuore, la resistenza alle tenebre e alla "
     "stregoneria del personaggio.Indispensabile per la Taumaturgia Reale."},
    {2295, 24, "Racchiude il carisma, la socievolezza e l'aspetto del personaggio."},
}};

// clang-format off
constexpr std::array<PostoDerivato, numeroDerivati> postiDerivati{{
    {"Punti Ferite",       8, 10560, 1800, 1095,  9, 11760},
    {"Bonus Danno",       11, 12840, 1800, 1215, 10, 14040},
    {"Azioni per turno",  14, 10440, 2640, 1455, 16, 11880},
    {"Iniziativa",        13, 12840, 2640,  855, 17, 13800},
    {"Corsa",             15, 10440, 3000,  855, 18, 11040},
    {"Punti Comunione",   19, 10440, 3840, 1455, 20, 11880},
    {"Punti Saggezza",    21, 10440, 4800, 1455, 22, 11880},
    {"Lingua natale",     23, 12600, 4800, 1455, 24, 14040},
    {"Ovestron",          25, 10440, 5160,  855, 26, 11400},
    {"Punti Sogno",       27, 10440, 6000, 1095, 28, 11520},
    {"Punti Maestà",      29, 10440, 7080, 1455, 30, 11640},
    {"Carisma",           31, 10440, 8160,  855, 32, 11400},
}};
// clang-format on

/// The seven skill windows and, last and so in front, the bar.
constexpr ui::WindowId finestreSuccessive[] = {"Form5", "Form6",  "Form7",  "Form8",
                                               "Form9", "Form10", "Form11", "Form12"};

constexpr const char* invitoAumento = "        Scegli---->";

constexpr ui::Style casella(double punti, ui::Weight peso = ui::bold) {
    return {.font = ui::blueprint(punti, peso), .paper = ui::color::paleYellow};
}

// Rows stand 1080 apart, so Possanza is at 1560 and Presenza, the seventh, at 1560 + 6 * 1080 =
// 8040.
ui::Rect inRiga(Caratteristica caratteristica, int sinistra, int larghezza) {
    return {sinistra, 1560 + 1080 * static_cast<int>(caratteristica), larghezza, 735};
}

std::vector<std::string> nomiProfili() {
    std::vector<std::string> nomi;
    for (const TipoProfilo& tipo : tipiProfilo)
        nomi.emplace_back(tipo.nome);
    return nomi;
}

} // namespace

// The first numbers keep the families apart: the level lists start at Combo2 because Combo1 is the
// profile type, and the dice start at Text9 because the words take Text2 to Text8. The list stays
// disabled until a profile type is picked.
Form4::Riga::Riga(ui::Window* finestra, Caratteristica quale)
    : caratteristica(quale),
      titolo(finestra, nomeControllo("Label", 1, quale), inRiga(quale, 240, titoli[indice(quale)].larghezza),
             {ui::blueprint(titoli[indice(quale)].punti, ui::bold)},
             {.text = std::string(nome(quale)), .toolTip = titoli[indice(quale)].spiegazione}),
      livello(finestra, nomeControllo("Combo", 2, quale), inRiga(quale, 2880, 3375), casella(24),
              {.text = "     Scegli---->", .description = std::string(nome(quale)), .enabled = false}),
      parola(finestra, nomeControllo("Text", 2, quale), inRiga(quale, 6360, 2895), casella(24),
             {.description = std::string(nome(quale)) + ", livello"}),
      dado(finestra, nomeControllo("Text", 9, quale), inRiga(quale, 9360, 975), casella(21.75),
           {.description = std::string(nome(quale)) + ", dado"}) {}

Form4::ValoreDerivato::ValoreDerivato(ui::Window* finestra, Derivato quale, const PostoDerivato& posto)
    : derivato(quale),
      titolo(finestra, ui::numbered("Label", posto.numeroTitolo), {posto.sinistra, posto.alto, posto.larghezza, 375},
             {ui::blueprint(12)}, {std::string(posto.titolo) + ':'}),
      valore(finestra, ui::numbered("Label", posto.numeroValore), {posto.sinistraValore, posto.alto, 615, 495},
             {ui::blueprint(14.25, ui::bold)}, {.description = posto.titolo}) {}

Form4::Form4(ui::Desktop& desktop, const profile::Scelte& scelte, const profile::Form3& profilo, Livelli& livelli)
    : Window(desktop, "Form4",
             {.caption = "Nuovo profilo del Personaggio - Assegnazione delle caratteristiche principali",
              .place = {60, 345, 15240, 11115},
              .picture = "characteristics.jpg"}),
      scelte_(scelte), profilo_(profilo), livelli_(livelli),
      Combo1(this, "Combo1", {240, 480, 4215, 735}, casella(24, ui::Weight::Regular),
             {.text = "             Scegli---->", .description = "Tipo di profilo"}, {.items = nomiProfili()}),
      Text1(this, "Text1", {4560, 480, 10575, 855}, casella(14.25, ui::Weight::Regular),
            {.description = "Descrizione del profilo"}, {.lines = ui::Lines::Multiple}),
      righe_(creaRighe<Riga>(this)), Label12(this, "Label12", {120, 9960, 6255, 735}, {ui::blueprint(17.25, ui::bold)},
                                             {"Caratteristica da aumentare per la vocazione"}),
      Combo9(this, "Combo9", {6480, 9840, 3855, 735}, casella(24),
             {.text = invitoAumento, .description = "Caratteristica da aumentare", .enabled = false}),
      Command2(this, "Command2", {9360, 9000, 975, 615}, {ui::blueprint(11.25)},
               {.text = "<<Indietro", .enabled = false}),
      Command3(this, "Command3", {13440, 9000, 1335, 615}, {ui::blueprint(12)},
               {.text = "Continua>>", .enabled = false}) {
    // The size before each insertion becomes the Derivato, 0 for the first, so postiDerivati must
    // keep the order of that enum; a swapped entry would show one value under another's caption.
    for (const PostoDerivato& posto : postiDerivati)
        derivati_.emplace_back(this, static_cast<Derivato>(derivati_.size()), posto);

    // The vocation is read when the window loads, not when it is built, so the list follows the
    // choice that scelte_ holds by then.
    onLoad([this] {
        for (const Caratteristica caratteristica : aumentabili(scelte_.SceltaVocazione))
            Combo9.addItem(nome(caratteristica));
    });
    Combo1.onClick([this] { sceltaProfilo(); });
    for (Riga& riga : righe_) {
        riga.livello.onDropDown([this] { Combo9.setText(""); });
        // The handler keeps a reference to its row. That holds because righe_ is a deque that
        // gains and loses no rows after construction.
        riga.livello.onClick([this, &riga] { sceltaLivello(riga); });
    }
    Combo9.onClick([this] { sceltaAumento(); });
    Command2.onClick([this] { indietro(); });
    Command3.onClick([this] { continua(); });
}

const std::string& Form4::aggettivoMostrato(Caratteristica caratteristica) const {
    return righe_[indice(caratteristica)].livello.text();
}

const std::string& Form4::dadoMostrato(Caratteristica caratteristica) const {
    return righe_[indice(caratteristica)].dado.text();
}

const std::string& Form4::testoDerivato(Derivato derivato) const {
    return derivati_[indice(derivato)].valore.text();
}

// std::stoi accepts the sign that mostra may write, so "+1" comes back as 1 and "-4" as -4.
std::optional<int> Form4::valoreDerivato(Derivato derivato) const {
    const std::string& testo = testoDerivato(derivato);
    return testo.empty() ? std::nullopt : std::optional(std::stoi(testo));
}

// Starts the mix afresh: with every scelto reset, the tally is 0 again and no pick made under
// another profile type can count towards this one. A race without limits leaves the lists empty.
void Form4::sceltaProfilo() {
    const auto limiti = limitiRazza(scelte_.SceltaRazza);
    for (Riga& riga : righe_) {
        riga.scelto.reset();
        riga.livello.clear();
        riga.livello.setEnabled(true);
        riga.parola.setText("");
        if (!limiti)
            continue;
        // Both ends belong to the list: {1, 3} in Grazia offers GOFFO, LENTO and AGILE.
        const auto [minimo, massimo] = (*limiti)[indice(riga.caratteristica)];
        for (LivelloCaratteristica livello = minimo; livello <= massimo; ++livello)
            riga.livello.addItem(aggettivo(riga.caratteristica, livello));
    }
    Text1.setText(tipiProfilo[Combo1.shownIndex()].descrizione);
}

void Form4::sceltaLivello(Riga& riga) {
    // The lists hold only adjectives of levels 1 to 5, which livelloDi finds by default, so
    // value() has a level to return; any other text would make it throw. The tally comes last
    // because it counts scelto.
    riga.scelto = livelloDi(riga.caratteristica, riga.livello.text());
    mostra(riga, riga.scelto.value());
    VerificaTotale();
}

// Changes the controls and never scelto. That lets the pick, the raise and the way back share it
// without the raise entering the tally.
void Form4::mostra(Riga& riga, LivelloCaratteristica livello) {
    riga.livello.setText(aggettivo(riga.caratteristica, livello));
    riga.parola.setText(grado(livello).parola);
    riga.dado.setText(grado(livello).dado);
    for (ValoreDerivato& derivato : derivati_) {
        if (caratteristicaDi(derivato.derivato) != riga.caratteristica)
            continue;
        const int numero = valore(derivato.derivato, livello);
        // Only a positive Bonus Danno gets a plus: VIGOROSO, level 4, shows "+1", while ROBUSTO
        // shows "0". Negative values bring their own minus from std::to_string.
        const bool conSegno = derivato.derivato == Derivato::BonusDanno && numero > 0;
        derivato.valore.setText(std::string(conSegno ? "+" : "").append(std::to_string(numero)));
    }
}

// Rows without a pick add nothing. Since a sum of codes identifies its mix, and each profile's mix
// has seven levels, a tally that matches a total also proves that every row has a pick.
int Form4::A() const {
    int totale = 0;
    for (const Riga& riga : righe_)
        if (riga.scelto)
            totale += grado(*riga.scelto).CodiceLivello;
    return totale;
}

void Form4::VerificaTotale() {
    const int tipo = Combo1.shownIndex();
    // The index is tested first, because a negative one must not reach the array.
    if (tipo >= 0 && A() == tipiProfilo[tipo].TotaleProfilo)
        BloccoTasti(true);
}

// Switches between two states: picking levels, with the profile and level lists open, and choosing
// the raise, with only Combo9 and the way back open. It leaves Command3 alone, so the callers see
// to that button.
void Form4::BloccoTasti(bool bloccati) {
    Combo1.setEnabled(!bloccati);
    for (Riga& riga : righe_)
        riga.livello.setEnabled(!bloccati);
    Combo9.setEnabled(bloccati);
    Combo9.setText(bloccati ? invitoAumento : "");
    Command2.setEnabled(bloccati);
}

void Form4::sceltaAumento() {
    Command3.setEnabled(true);
    // One raise only: sposta starts from the shown level, so a second choice would add to the
    // first.
    Combo9.setEnabled(false);
    for (const Caratteristica caratteristica : caratteristiche)
        if (nome(caratteristica) == Combo9.text())
            sposta(caratteristica, +1);
    // This vocation also pays for its raise with a level of Nobiltà. The two cannot cancel out,
    // since it may raise only Grazia or Consapevolezza.
    if (profilo_.vocazione() == profile::vocazione::scassinatore)
        sposta(Caratteristica::Nobiltà, -1);
}

// Steps from the shown level and stays within 1 to 5: LEGGIADRO, level 5, plus one is held at 5,
// and DELINQUENTE, level 1, minus one at 1. A shown text that is no adjective of those levels is
// left as it is.
void Form4::sposta(Caratteristica caratteristica, int passo) {
    if (const auto livello = livelloDi(caratteristica, aggettivoMostrato(caratteristica)))
        mostra(righe_[indice(caratteristica)], std::clamp(*livello + passo, livelloMinimo, livelloMassimoIniziale));
}

// The picked levels are shown again rather than stepped back, since a raise at the end of the scale changes nothing.
void Form4::indietro() {
    // Every row has a pick here, because Command2 is enabled only after the tally has matched;
    // otherwise value() would throw.
    for (Riga& riga : righe_)
        mostra(riga, riga.scelto.value());
    BloccoTasti(false);
    // Without this the player could continue with the raise taken back and no new one chosen.
    Command3.setEnabled(false);
}

// Stores the shown texts, raise included, rather than the picks, and does so before the first
// skill window is shown, so the new levels are already in livelli_ by then.
void Form4::continua() {
    for (const Riga& riga : righe_)
        livelli_[indice(riga.caratteristica)] = riga.livello.text();

    // From here on the character lives in these windows, so closing one must not throw its part away.
    desktop().window(profilo_.id()).keepWhenClosed();
    keepWhenClosed();
    for (const ui::WindowId id : finestreSuccessive) {
        desktop().window(id).keepWhenClosed();
        desktop().window(id).show();
    }
}

} // namespace characteristics
