/*
 * Builds the main window: a picture of the map, covered with labels that carry the notes on its
 * regions, and a menu that opens other windows. The notes are constants, and a table places them
 * on the map, so that one note can serve several rectangles. The constructor turns each row of the
 * table into a label, then ties the menu entries to windows by their ids. After that the window
 * needs no code of its own, as the tool tips and the openers do the work.
 */
#include "app/main_window.h"

namespace app {

namespace {

// Holds only pointers to literals, so copying a region into several rows of the table copies no
// text.
struct Regione {
    const char* nome;
    const char* nota;
};

// Used by two rows: Label1, just above Numenor's rectangle, and Label5 in the top-left corner of
// the map. A change to this note shows in both places.
constexpr Regione isola{
    "L'isola donata agli uomini",
    "I Valar crearono questa terra alla fine della prima Era per gli uomini che avevano aiutato gli elfi "
    "nell'ultima guerra contro Morgoth. Vicina alle terre degli immortali, l'isola è posta sotto la protezione dei "
    "Valar stessi."};
constexpr Regione numenor{
    "Numenor",
    "Numenor fu distrutta e sprofondata negli abissi da Iluvatar quando, alla fine della seconda Era, i "
    "Numenoreani corrotti da Sauron salparono per sbarcare in Aman e impadronirsi di Valimar e di tutte le terre "
    "degli immortali."};
constexpr Regione mordor{
    "Mordor",
    "Mordor è la terra di Sauron fin dagli inizi della seconda Era. Qui, nell'anno 1000, cominciò a sorgere la torre "
    "di Barad-dur, che fu abbattuta dall'ultima alleanza alla fine di quell'Era ed è stata ricostruita in quella "
    "attuale."};
constexpr Regione angband{
    "Angband",
    "Per tutta la prima Era Angband fu la dimora delle forze del male, agli ordini di Morgoth e del suo "
    "luogotenente Sauron, finché Morgoth non fu sconfitto dai Valar, dagli elfi di Aman e del Beleriand e dagli "
    "uomini rimasti fedeli."};
constexpr Regione beleriand{
    "Beleriand e Doriath",
    "Nel Beleriand e nel Doriath furono fondati i più importanti regni elfici della prima e della seconda Era. In "
    "queste contrade i Noldor, che avevano abbandonato Aman, incontrarono i Sindar, discendenti di Elwe."};
constexpr Regione gondor{
    "Gondor",
    "Gondor fu fondato alla fine della seconda Era dagli amici degli elfi, che non vollero unirsi alla guerra dei "
    "Numenoreani contro i Valar e, prima della catastrofe, fuggirono da Numenor verso la Terra di Mezzo."};
constexpr Regione boscoAtro{
    "Bosco Atro",
    "Il Bosco Atro è un'immensa foresta, abitata a nord-est dagli Elfi Silvani. Nel folto delle sue propaggini di "
    "sud-ovest, agli inizi dell'Era attuale, Sauron dimorò in forma d'ombra."};
constexpr Regione montiAzzurri{
    "Monti Azzurri",
    "Fra i monti Azzurri la civiltà dei nani toccò il culmine del suo splendore durante la prima Era, quando nel "
    "cuore della roccia furono scavate le grandi città di Nagrond e di Belegost."};
constexpr Regione cuivienen{"Cuiviénen", "Qui a Cuiviénen Iluvatar agli inizi dei tempi, creò il popolo degli Elfi."};
// Covers the west of the map through four rows, since one rectangle cannot follow a slanting
// coast. From Label11 to Label14 the strips go from left to right and get shorter, with heights of
// 7695, 6015, 4335 and 2535.
constexpr Regione aman{
    "Aman",
    "Questa è la terra di Aman, dove i Valar vivono con gli elfi che vi giunsero agli inizi dei tempi e non "
    "seguirono Feanor nella sua rivolta. Le sue rive sono precluse a tutti, fuorché agli elfi che desiderano farvi "
    "ritorno."};
constexpr Regione contea{
    "La Contea",
    "La Contea fu fondata nell'Era attuale, quando vi si stabilirono i tre popoli degli hobbit. Fin quasi al "
    "termine dell'Era essi vissero qui in pace, ignari dei grandi eventi che decidevano le sorti del mondo."};

/// An invisible label over a region of the map, with the region's note as its tool tip.
struct Zona {
    // The control's name within the window, so no two rows may share one.
    const char* name;
    // Left, top, width and height, in the units of the window's own place. Label1 starts at 5760
    // and is 1035 high, so it ends at 6795, short of Label2 at 6840. The rectangles are fitted to
    // map.jpg and have to be moved if the picture changes.
    ui::Rect posto;
    Regione regione;
};

// clang-format off
constexpr Zona zone[] = {
    {"Label1", {6240, 5760, 1605, 1035}, isola},
    {"Label2", {6240, 6840, 1575, 735}, numenor},
    {"Label3", {11760, 5880, 1575, 855}, mordor},
    {"Label4", {9240, 600, 2055, 1095}, angband},
    {"Label5", {0, 0, 1575, 855}, isola},
    {"Label6", {8280, 2520, 2055, 1695}, beleriand},
    {"Label7", {9960, 6240, 1575, 615}, gondor},
    {"Label8", {11040, 4440, 735, 1095}, boscoAtro},
    {"Label9", {10320, 2640, 735, 495}, montiAzzurri},
    {"Label10", {14160, 3240, 855, 855}, cuivienen},
    {"Label11", {0, 1680, 3255, 7695}, aman},
    {"Label12", {3480, 1680, 975, 6015}, aman},
    {"Label13", {4560, 1560, 1215, 4335}, aman},
    {"Label14", {5880, 1440, 975, 2535}, aman},
    {"Label15", {9120, 4680, 1095, 855}, contea},
};
// clang-format on

} // namespace

// The desktop passed in is also what the menu's openers work on, so it has to outlive the window.
Form1::Form1(ui::Desktop& desktop)
    : Window(desktop, "Form1",
             {.caption = "Orvanta Espansione 2.1",
              .place = {60, 600, 15240, 10830},
              .picture = "map.jpg",
              .buttons = ui::TitleButtons::All}) {
    // The region's name becomes the description and its note the tool tip; the label gets no text,
    // so nothing is drawn over the map. The labels are built in place in a deque, which never
    // moves them as it grows.
    for (const Zona& zona : zone)
        regioni_.emplace_back(this, zona.name, zona.posto, ui::Style{},
                              ui::ControlDesign{.description = zona.regione.nome, .toolTip = zona.regione.nota});

    // Windows are given by id because Application builds this one before the windows that the menu
    // opens. An id here must match the one its window is built with: "Form2", "Form22" and
    // "Form29" come from the notices. CreazionePersonaggi gets no action, as it is only the parent
    // of this entry.
    NuovoPersonaggio.onClick(desktop.opener("Form3"));
    Riconoscimenti.onClick(desktop.opener("Form2"));
    Storia.onClick(desktop.opener("Form22"));
    Ilgrandeuomo.onClick(desktop.opener("Form29"));
}

} // namespace app
