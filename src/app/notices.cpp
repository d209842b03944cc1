/*
 * Describes each notice as plain data and builds all of them with one window class. A function per
 * notice returns an Avviso with the window's design, its texts and what a click on each part does.
 * The constructor of FinestraAvviso turns that into labels and connects an unload wherever the
 * data says Chiude. creaAvvisi gathers the descriptions and returns the finished windows, which
 * are then reached by id alone. To add a notice, write its function and put it in the list in
 * creaAvvisi.
 */
#include "app/notices.h"

#include "app/history.h"
#include "magic/magic_window.h"
#include "pools/bar.h"

namespace app {

namespace {

using enum Clic;

// Sets the ink only; font and alignment stay at the defaults of ui::Style.
constexpr ui::Style bianco{.ink = ui::color::white};
// The same colour as the paper of the farewell in exit.cpp, though nothing ties the two together.
constexpr ui::Color notte{22, 17, 12};

// clang-format off
Avviso riconoscimenti() {
    // Label4 ignores clicks, so the contact line does not close the window, while the other texts
    // and the surface do. In Label3 the version and the date are one text held apart by 36 blanks,
    // so a change of font or wording shifts the date.
    return {"Form2",
            {.caption = "Riconoscimenti", .place = {4980, 1275, 6240, 9000}, .picture = "credits.jpg",
             .border = ui::Border::None, .inTaskBar = false},
            {{"Label1", {840, 7680, 4695, 495}, {{ui::Face::CourierNew, 21.75}, ui::color::white}, Chiude,
              "OrvantaEspansione"},
             {"Label2", {2520, 8160, 1335, 255}, bianco, Chiude, ""},
             {"Label4", {2280, 8400, 1695, 255}, bianco, Ignorato, "Contatti: README"},
             {"Label3", {1560, 8640, 3255, 255}, bianco, Chiude, "Relise 2.1" + std::string(36, ' ') + "15/03/2004"}}};
}

Avviso percorsoEsaurito() {
    // The text ignores clicks, but the surface keeps its default of Chiude, so a click beside the
    // text closes the notice.
    return {"Form13",
            {.description = "Punti esauriti", .place = {60, 345, 15240, 11115}, .picture = "pool-notice.jpg",
             .paper = notte, .below = pools::barra},
            {{"Label1", {1200, 1080, 12615, 495}, {ui::sans(18), ui::color::paleYellow}, Ignorato,
              " Attenzione! Non potete distribuire più di 15 punti  per ogni percorso educativo."}}};
}

Avviso legenda() {
    // Shared by the two headings that stand for competences in bold. Each heading is a label of
    // its own, next to its explanation, because a label has a single style.
    constexpr ui::Font grassetto = ui::sans(8.25, ui::bold);
    // Headings ignore clicks and explanations close the window. Positions are fixed, so a longer
    // explanation needs a taller rectangle and the rows below it moved down.
    return {"Form14",
            {.caption = "Legenda", .place = {9840, 930, 5460, 6195}, .picture = "legend.jpg",
             .border = ui::Border::FixedSingle, .below = pools::barra},
            {{"Label1", {0, 960, 2055, 255}, bianco, Ignorato, "Le competenze riportate in:"},
             {"Label2", {0, 1320, 1695, 255}, {grassetto, ui::color::brown}, Ignorato, "Grassetto Marrone:"},
             {"Label3", {1680, 1320, 3735, 1695}, bianco, Chiude,
              "Sono doti innate; se non sono disponibili per la scelta, il personaggio in futuro non potrà "
              "apprenderle in alcun modo. A queste fanno eccezione le doti degli Elfi; esse sono peculiarità di "
              "elfi e  mezzelfi. Tuttavia, se un personaggio, vivendo con gli elfi per molto tempo, diviene loro "
              "amico, acquisisce un' aura vagamente elfica e, tramite un gioiello elfico, può utilizzare una loro "
              "dote."},
             {"Label6", {0, 3000, 1455, 255}, {grassetto, ui::color::white}, Ignorato, "Grassetto Nero:"},
             {"Label7", {1680, 3000, 3855, 1095}, bianco, Chiude,
              "Sono abilità innate e come tali il valore iniziale è di 1; possono comunque essere utilizzate anche "
              "se non sono disponibili per la scelta; il personaggio in futuro potrà  perfezionarle utilizzando "
              "punti esperienza."},
             {"Label4", {0, 4080, 855, 255}, {.ink = ui::color::brown}, Ignorato, " Marrone:"},
             {"Label5", {840, 4080, 4815, 855}, bianco, Chiude,
              "Se non hanno valore almeno di 1, il personaggio non può utilizzarle.Se non sono disponibili per la "
              "scelta, il personaggio in futuro potrà apprenderle o perfezionarle utilizzando i punti esperienza."},
             {"Label8", {0, 5040, 495, 255}, bianco, Ignorato, "Nero:"},
             {"Label9", {840, 5040, 4575, 855}, bianco, Chiude,
              "Sono normali competenze; il valore iniziale è di 0; possono comunque essere utilizzate anche se non "
              "sono disponibili per la scelta; il personaggio in futuro potrà  perfezionarle utilizzando punti "
              "esperienza."}}};
}

// Makes both magic notices, which differ in id, in what they count and in where the texts stand.
// The word in cosa is put after "di" in the description and in the sentence, so it has to be a
// plural that reads well there: "doti" gives "Limite di doti" and "il massimo numero di doti che
// puoi apprendere". Only the left edge of the title varies, to centre it by hand.
Avviso limiteDellaMagia(ui::WindowId id, int sinistraTitolo, ui::Rect postoTesto, const std::string& cosa) {
    return {id,
            {.description = "Limite di " + cosa,
             .place = {3405, 3945, 8310, 3195},
             .picture = "magic-notice.jpg",
             .inFrontOf = {magic::finestraMagia, magic::finestraLivelliAlti}},
            {{"Label1", {sinistraTitolo, 600, 4695, 855}, {ui::blueprint(21.75, ui::bold)}, Chiude,
              "Non puoi sceglierne ancora!"},
             {"Label2", postoTesto, {ui::blueprint(18)}, Chiude,
              "In base ai punti esperienza che hai speso, questo è il massimo numero di " + cosa +
                  " che puoi apprendere."}}};
}

Avviso storia() {
    // The label covers nearly the whole window, 10215 by 8775 in 10305 by 8910, so a click on the
    // text closes it. The last value makes the surface ignore clicks, which leaves only the narrow
    // margin without effect.
    return {"Form22",
            {.caption = "La storia di Arda", .place = {2655, 1575, 10305, 8910}, .picture = "history.jpg",
             .buttons = ui::TitleButtons::CloseMinimise},
            {{"Label1", {120, 120, 10215, 8775}, {ui::sans(9.75)}, Chiude, storiaDiArda}},
            Ignorato};
}

Avviso espansione() {
    // Both texts and the surface close the window; the surface does so by the default in Avviso.
    return {"Form25",
            {.description = "Avviso sull'espansione", .place = {4800, 3960, 5895, 3195}, .paper = {255, 0, 0}},
            {{"Label1", {1560, 0, 2895, 615}, {ui::sans(24, ui::bold)}, Chiude, "Attenzione!!!"},
             {"Label2", {240, 720, 5775, 2415}, {ui::sans(13.5, ui::bold)}, Chiude,
              "Questa espansione permette di creare personaggi , razze ed incantesimi non presenti nel manuale "
              "ufficiale di Orvanta, ed è stata pensata per permettere l'ambientazione d'avventure nella  Prima e "
              "Seconda Era."}}};
}

Avviso omaggio() {
    // The id is the shared constant because "Delete" and the exit both use it to spare this
    // window. It is the only notice that sets the double click to Chiude as well; the name itself
    // ignores clicks.
    return {finestraOmaggio,
            {.caption = "The big man", .place = {5595, 2835, 4500, 6075}, .picture = "tribute.jpg",
             .border = ui::Border::FixedSingle},
            {{"Label1", {120, 5400, 4335, 615}, {.font = ui::blueprint(21.75, ui::bold), .align = ui::Align::Centre},
              Ignorato, "John Ronald Reuel Tolkien"}},
            Chiude, Chiude};
}
// clang-format on

} // namespace

// The handlers capture the window and not the Avviso, which is gone once creaAvvisi has returned.
// As they hold this, the window must stay at its address.
FinestraAvviso::FinestraAvviso(ui::Desktop& desktop, const Avviso& avviso) : Window(desktop, avviso.id, avviso.design) {
    // Connects nothing for Ignorato, so the event simply has no handler from here.
    const auto collega = [this](ui::Event<>& evento, Clic clic) {
        if (clic == Chiude)
            evento([this] { unload(); });
    };
    collega(onClick, avviso.superficie);
    collega(onDblClick, avviso.doppio);
    for (const Scritta& scritta : avviso.scritte) {
        // A label without text would have nothing to be known by, so it is described by what a
        // click on it is meant for.
        const ui::ControlDesign design{.text = scritta.testo, .description = scritta.testo.empty() ? "Chiudi" : ""};
        // emplace_back returns the new label, so its click can be connected at once.
        collega(scritte_.emplace_back(this, scritta.name, scritta.posto, scritta.stile, design).onClick, scritta.clic);
    }
}

std::deque<FinestraAvviso> creaAvvisi(ui::Desktop& desktop) {
    // A deque builds each window in place and leaves it there as more are added; a vector would
    // have to move them when it grows.
    std::deque<FinestraAvviso> finestre;
    for (const Avviso& avviso : {riconoscimenti(), percorsoEsaurito(), legenda(),
                                 limiteDellaMagia("Form19", 1680, {840, 1440, 6495, 1215}, "doti"),
                                 limiteDellaMagia("Form20", 1920, {840, 1680, 6975, 1215}, "Magie Rituali"), storia(),
                                 espansione(), omaggio()})
        finestre.emplace_back(desktop, avviso);
    // Returning hands over the deque as a whole, and the windows keep their addresses.
    return finestre;
}

} // namespace app
