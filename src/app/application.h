// The whole program: it owns every window and every value that outlives a window, and wires the few actions that
// reach from an earlier folder to a later one.
#pragma once

#include "app/exit.h"
#include "app/main_window.h"
#include "app/notices.h"
#include "app/splash.h"
#include "experience/conversion.h"
#include "sheet/file_window.h"

namespace app {

/// All that there is of a character outside the windows' controls.
struct StatoPersonaggio {
    profile::Scelte scelte;
    characteristics::Livelli livelli;
    pools::TotaleCheckColumn totali{};
    skills::Stato competenze;
    experience::Stato esperienza;
    magic::Stato magia;
};

class Application : ui::Pinned {
public:
    explicit Application(ui::Platform& platform);

    /// Shows the splash window. The platform's events do the rest.
    void start() { splash_.show(); }

    ui::Desktop& desktop() { return desktop_; }

private:
    void nuovoPersonaggio();
    magic::Contesto contestoMagia() { return {profilo_, competenze_, calcolatore_, stato_.magia}; }

    ui::Desktop desktop_;
    StatoPersonaggio stato_;
    std::string NomePersonaggio;

    Form1 principale_{desktop_};
    Form21 splash_{desktop_, principale_};
    std::deque<FinestraAvviso> avvisi_ = creaAvvisi(desktop_);

    profile::Form3 profilo_{desktop_, stato_.scelte};
    characteristics::Form4 caratteristiche_{desktop_, stato_.scelte, profilo_, stato_.livelli};
    pools::Form12 barra_{desktop_, stato_.totali};
    skills::Competenze competenze_{
        desktop_, {stato_.scelte, profilo_, stato_.livelli, caratteristiche_, barra_, stato_.competenze}};

    experience::CompetenzeDerivate derivate_{stato_.esperienza, caratteristiche_, competenze_};
    experience::Form28 calcolatore_{desktop_, stato_.esperienza.conto, derivate_, caratteristiche_,
                                    stato_.competenze.selezione};
    experience::Form26 domanda_{desktop_};
    experience::Form27 conversione_{desktop_, stato_.esperienza.conto, derivate_, calcolatore_};

    magic::Form24 livelliAlti_{desktop_, contestoMagia()};
    magic::Form18 magia_{desktop_, contestoMagia(), livelliAlti_};

    sheet::Form17 scheda_{
        desktop_,
        {profilo_, caratteristiche_, competenze_, stato_.esperienza.conto, calcolatore_, magia_, livelliAlti_},
        NomePersonaggio};

    Form15 addio_{desktop_, NomePersonaggio};
    Form16 uscita_{desktop_, addio_};
};

} // namespace app
