// The main window: the map of the world, with a note on each region, and the menu.
#pragma once

#include "ui/simple_controls.h"
#include "ui/window.h"

#include <deque>

namespace app {

class Form1 : public ui::Window {
public:
    explicit Form1(ui::Desktop& desktop);

private:
    // The blanks space the entries out.
    ui::Menu CreazionePersonaggi{this, "CreazionePersonaggi", "Creazione Personaggi   "};
    ui::Menu NuovoPersonaggio{this, "NuovoPersonaggio", "Creare un Nuovo Personaggio", &CreazionePersonaggi};
    ui::Menu Riconoscimenti{this, "Riconoscimenti", "  Riconoscimenti     "};
    ui::Menu Storia{this, "Storia", "   Storia     "};
    ui::Menu Ilgrandeuomo{this, "Ilgrandeuomo", "   Il grande uomo  "};
    std::deque<ui::Label> regioni_;
};

} // namespace app
