/*
 * Plays the opening sequence and then starts the program proper. A timer drives it: each tick
 * raises one counter, and the visibility of every text and emblem is worked out anew from that
 * number, so no step depends on what the last one left. The emblems come in one per tick, in the
 * order of the table, and leave together. At the last tick the main window opens and the splash
 * unloads itself.
 */
#include "app/splash.h"

namespace app {

namespace {

struct Emblema {
    const char* name;
    ui::Rect posto;
    const char* immagine;
    const char* descrizione;
};

// In the order in which they appear: clockwise from the top-left corner.
constexpr Emblema emblemi[] = {
    {"Image1", {120, 480, 2865, 2820}, "emblem-01.png", "I due alberi"},
    {"Image5", {3120, 480, 2820, 2790}, "emblem-02.png", "L'arco"},
    {"Image3", {6240, 480, 2775, 2790}, "emblem-03.png", "La nave"},
    {"Image4", {9240, 480, 2880, 2895}, "emblem-04.png", "Il cavallo"},
    {"Image2", {12240, 480, 2910, 2940}, "emblem-05.png", "La porta nella collina"},
    {"Image6", {12360, 4200, 2835, 2835}, "emblem-06.png", "L'incudine"},
    {"Image7", {12360, 7800, 2835, 2805}, "emblem-07.png", "Lo scudo"},
    {"Image8", {9360, 7800, 2835, 2880}, "emblem-08.png", "La pietra runica"},
    {"Image9", {6360, 7800, 2865, 2850}, "emblem-09.png", "Il libro e la fiamma"},
    {"Image10", {3360, 7920, 2850, 2805}, "emblem-10.png", "L'arpa"},
    {"Image12", {120, 7680, 3015, 2970}, "emblem-11.png", "Il calice"},
    {"Image11", {240, 4080, 2970, 2850}, "emblem-12.png", "La corona"},
};

// The ticks at which things happen.
constexpr int entranoLeScritte = 2;
// The twelve emblems follow at one per tick, so they enter at ticks 3 to 14. A further emblem
// would enter at 15 and push the last entry closer to esconoGliEmblemi.
constexpr int entraIlPrimoEmblema = 3;
// The texts show from tick 2 to 13 and go at the very tick that brings the twelfth emblem.
constexpr int esconoLeScritte = 14;
// Has to come after the last entry. The full ring is seen at ticks 14 to 17, and at 18 and 19 only
// the background is left.
constexpr int esconoGliEmblemi = 18;
constexpr int fine = 20;

} // namespace

Form21::Form21(ui::Desktop& desktop, ui::Window& principale)
    : Window(desktop, "Form21",
             {.description = "Orvanta Espansione",
              .place = {0, 0, 15405, 11520},
              .picture = "splash.jpg",
              .border = ui::Border::None,
              .inTaskBar = false,
              .centred = true}),
      principale_(principale) {
    // Built hidden, as the first tick comes only after the window has appeared. Their order in
    // emblemi_ is the order of entry that passo relies on.
    for (const Emblema& emblema : emblemi)
        emblemi_.emplace_back(this, emblema.name, emblema.posto, emblema.immagine,
                              ui::ControlDesign{.description = emblema.descrizione, .visible = false});
    Timer1.onTimer([this] { passo(); });
}

void Form21::passo() {
    ++ContatoreSplash;
    for (ui::Label* scritta : {&Label2, &Label1})
        scritta->setVisible(ContatoreSplash >= entranoLeScritte && ContatoreSplash < esconoLeScritte);
    int entrata = entraIlPrimoEmblema;
    // The increment has to stay left of the &&, where it runs for every emblem; on the right it
    // would be skipped whenever the left side is false. At tick 5 the thresholds 3, 4 and 5 are
    // reached, so three emblems show.
    for (ui::Image& emblema : emblemi_)
        emblema.setVisible(ContatoreSplash >= entrata++ && ContatoreSplash < esconoGliEmblemi);
    // Equality, not "at least", so that the program is started once even if another tick should
    // come.
    if (ContatoreSplash == fine)
        inizioprogramma();
}

void Form21::inizioprogramma() {
    // The main window is shown before the splash goes, so that there is a window open throughout.
    principale_.show();
    unload();
}

} // namespace app
