/*
 * Keeps the running account of the four pools and reacts when one runs out. A count handed to
 * registra goes into totals that belong to the caller, the remainder is worked out over all the
 * windows, and the result is written into the pool's box. From then on that box is the state that
 * the other checks and the timer read. An overspent pool is only announced through an event; the
 * clearing is left to whoever listens.
 */
#include "pools/bar.h"

#include <algorithm>

namespace pools {

namespace {

constexpr ui::WindowId avvisoPercorso = "Form13";
constexpr ui::WindowId legenda = "Form14";
constexpr ui::WindowId confermaUscita = "Form16";
constexpr ui::WindowId finestraScheda = "Form17";
constexpr ui::WindowId domandaConversione = "Form26";

struct PostoPercorso {
    int sinistraTitolo;
    int larghezzaTitolo;
    int sinistraPunti;
};

// Read through indice, so the order is that of percorsi. A pool added there without a place here
// would get zeros and be drawn at the left edge.
constexpr std::array<PostoPercorso, percorsi.size()> posti{
    {{0, 2295, 2280}, {3360, 1815, 5280}, {6840, 1215, 8160}, {9600, 1455, 11160}}};

constexpr ui::Style stile{.font = ui::sans(8.25, ui::bold), .paper = ui::color::paleYellow};

} // namespace

Form12::Form12(ui::Desktop& desktop, TotaleCheckColumn& totali)
    : Window(desktop, barra,
             {.caption = "Competenze Generali",
              .place = {60, 315, 15240, 225},
              .picture = "bar.jpg",
              .buttons = ui::TitleButtons::All}),
      totali_(totali) {
    for (const PercorsoEducativo percorso : percorsi) {
        const int numero = static_cast<int>(percorso);
        const PostoPercorso& posto = posti[indice(percorso)];
        const std::string titolo = "Punti " + std::string(nome(percorso));
        Label2.emplace_back(this, ui::indexed("Label2", numero),
                            ui::Rect{posto.sinistraTitolo, 0, posto.larghezzaTitolo, 255}, stile,
                            ui::ControlDesign{titolo});
        punti_.emplace_back(this, ui::numbered("Text", numero + 1), ui::Rect{posto.sinistraPunti, 0, 975, 285}, stile,
                            ui::ControlDesign{.text = std::to_string(puntiPerPercorso), .description = titolo});
    }

    const auto pulsante = [this](const char* name, const char* testo, const char* spiegazione,
                                 std::function<void()> azione) {
        // The place follows from the buttons already made: the first call lands at 12240, the
        // second at 12840, the fifth at 14640. The order of the calls below is therefore the order
        // on screen.
        const ui::Rect posto{12240 + 600 * static_cast<int>(pulsanti_.size()), 0, 615, 255};
        pulsanti_.emplace_back(this, name, posto, ui::Style{}, ui::ControlDesign{.text = testo, .toolTip = spiegazione})
            .onClick(std::move(azione));
    };
    pulsante("Command4", "Magia", "Pagina di scelta delle Doti Spontanee e della Magia ", [this] { onMagia.raise(); });
    pulsante("Command3", "Print", "Stampa in formato Word la scheda del personaggio", desktop.opener(finestraScheda));
    pulsante("Command1", "Help", "Spiegazione della logica d'utilizzo delle Caratteristiche Secondarie",
             desktop.opener(legenda));
    pulsante("Command5", "Delete", "Cancella tutto e crea un nuovo personaggio", [this] { onDelete.raise(); });
    pulsante("Command2", "EXIT", "Chiudi Orvanta Espansione", desktop.opener(confermaUscita));

    // Matches the text "-1" exactly, whether a recount or the player put it there.
    Timer1.onTimer([this] {
        for (const PercorsoEducativo percorso : percorsi)
            if (punti_[indice(percorso)].text() == "-1")
                onSuperato.raise(percorso);
    });
}

bool Form12::esaurito(PercorsoEducativo percorso) const {
    return punti_[indice(percorso)].text() == "0";
}

// Replaces the window's earlier count rather than adding to it, so a repeated call does no harm.
// An index of 7 or more throws std::out_of_range. With 6 ticks in one window and 9 in another, 15
// - 6 - 9 leaves 0 and the notices follow.
void Form12::registra(std::size_t IndiceFinestra, PercorsoEducativo percorso, int spunte, InPrimoPiano davanti) {
    totali_.at(IndiceFinestra)[indice(percorso)] = spunte;
    int rimasti = puntiPerPercorso;
    for (const auto& finestra : totali_)
        rimasti -= finestra[indice(percorso)];
    // Has to come before the checks below, because aZero reads this box back.
    punti_[indice(percorso)].setText(std::to_string(rimasti));
    if (rimasti != 0)
        return;

    const bool tuttiSpesi = std::ranges::all_of(percorsi, [this](PercorsoEducativo altro) { return aZero(altro); });
    // The window shown last ends in front, so the question goes either before or after the notice.
    if (tuttiSpesi && davanti == InPrimoPiano::Avviso)
        desktop().window(domandaConversione).show();
    desktop().window(avvisoPercorso).show();
    if (tuttiSpesi && davanti == InPrimoPiano::Domanda)
        desktop().window(domandaConversione).show();
}

// Compares the number read in the platform's format, whereas esaurito compares the characters.
bool Form12::aZero(PercorsoEducativo percorso) const {
    return desktop().platform().numberFormat().read(punti_[indice(percorso)].text()) == 0.0;
}

} // namespace pools
