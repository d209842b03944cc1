/*
 * Sets up the window of gifts and lower levels and passes control to and from the high-level
 * window. Loading applies the skills to the columns; apri() does so again, after enabling every
 * box, when the calculator's selection calls for it. The limits of the gifts are written to the
 * shared contesto().stato.
 */
#include "magic/base_window.h"

namespace magic {

Form18::Form18(ui::Desktop& desktop, const Contesto& contesto, Form24& livelliAlti)
    : FinestraMagia(desktop, finestraMagia,
                    {.caption = "La Magia", .place = {0, 0, 15360, 11520}, .picture = "magic.jpg"}, Livelli::Base,
                    contesto) {
    onLoad([this] {
        applicaCompetenze();
        assegnaPunti(Residuo::Escluso);
    });
    Command1.onClick([this] { memorizza(); });
    Command2.onClick([this, &livelliAlti] {
        // Locked before the other window opens and unlocked by its onRitorno, so the buttons here
        // cannot store or clear in between.
        abilitaPulsanti(false);
        livelliAlti.apri();
    });
    Command3.onClick([this] { cancellaTutto(); });
    livelliAlti.onRitorno([this] { abilitaPulsanti(true); });
}

void Form18::apri() {
    // Old costs are dropped before FRM18SHOW() assigns points anew.
    for (const ScuolaMagica scuola : scuoleRituali)
        if (AcquistoPx(scuola))
            contesto().stato.registro[scuola].Costo = {};
    // For the runes it is enough that their skill is selected; the spells also need experience points.
    if (nelCalcolatore(ScuolaMagica::MagiaRunica) || AcquistoPx(ScuolaMagica::AltaMagia))
        FRM18SHOW();
    show();
}

void Form18::FRM18SHOW() {
    for (ColonnaMagica& colonna : colonne())
        colonna.caselle.setEnabled(true);
    assegnaPunti(Residuo::Compreso);
    applicaCompetenze();
}

void Form18::applicaCompetenze() {
    if (contesto().profilo.espansione()) {
        Command2.setVisible(true);
        for (ColonnaMagica& colonna : colonne())
            colonna.mostraEspansione();
    }
    for (ColonnaMagica& colonna : colonne()) {
        const ScuolaMagica scuola = colonna.definizione.scuola;
        // Without its skill a school loses its ticks. A limit is recorded for gifts alone, and
        // only when the skill gives a value.
        if (senzaCompetenza(scuola))
            colonna.caselle.untickAll();
        else if (const auto limite = valoreCompetenza(scuola, colonna.caselle.size());
                 limite && colonna.definizione.dote())
            contesto().stato.limitiDoti[scuola] = *limite;
    }
    BloccoLivelli();
}

void Form18::abilitaPulsanti(bool abilitati) {
    for (ui::Button* pulsante : {&Command1, &Command3, &Command2})
        pulsante->setEnabled(abilitati);
}

// The title of the whole band stands between the second school and the third.
std::vector<ui::Label::Column> Form18::titoliDoti() const {
    using enum ScuolaMagica;
    // The order follows the five headings in Label20's text; a swap here would put a heading over
    // the wrong school.
    return {titoli(DotiDAman).front(),
            titoli(DotiElfiche).front(),
            {6840, 2400},
            titoli(DotiNaturali).front(),
            titoli(Taumaturgia).front()};
}

} // namespace magic
