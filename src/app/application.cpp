#include "app/application.h"

namespace app {

Application::Application(ui::Platform& platform) : desktop_(platform, "Creazione Personaggi") {
    barra_.onSuperato([this](pools::PercorsoEducativo percorso) { competenze_.CancellazioneCheckColumn(percorso); });
    barra_.onMagia([this] { magia_.apri(); });
    barra_.onDelete([this] { nuovoPersonaggio(); });
    competenze_.onSelezione([this] {
        if (stato_.esperienza.conto.PxMemorizzati())
            calcolatore_.show();
    });
}

// The name stays: it belongs to the last sheet written, and the farewell is to that character.
void Application::nuovoPersonaggio() {
    desktop_.unloadAllBut({principale_.id(), addio_.id(), finestraOmaggio});
    stato_ = {};
    profilo_.show();
}

} // namespace app
