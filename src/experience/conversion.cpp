/*
 * Joins a yes/no question to the window that converts points. A yes opens the converter by its id
 * and closes the question; the converter multiplies the points by the coefficient, stores the
 * result in the account and closes. Input that cannot be used leaves it open with the box marked.
 */
#include "experience/conversion.h"

#include <cmath>

namespace experience {

Form26::Form26(ui::Desktop& desktop)
    : Window(desktop, "Form26",
             {.description = "Trasformazione di un personaggio",
              .place = {5460, 4350, 4260, 2205},
              .picture = "question.jpg",
              .paper = {255, 128, 0},
              .border = ui::Border::FixedDialog,
              .inTaskBar = false,
              .below = pools::barra}) {
    Command1.onClick([this, &desktop] {
        desktop.window(finestraConversione).show();
        unload();
    });
    Command2.onClick([this] { unload(); });
}

Form27::Form27(ui::Desktop& desktop, Conto& conto, CompetenzeDerivate& derivate, Form28& calcolatore)
    : Window(desktop, finestraConversione,
             {.caption = "D&D, MERP (o GiRSA)",
              .place = {6135, 4080, 4050, 3105},
              .picture = "conversion.jpg",
              .buttons = ui::TitleButtons::All,
              .below = pools::barra}),
      conto_(conto), calcolatore_(calcolatore) {
    onLoad([&derivate] { derivate.leggiModificatori(); });
    Command1.onClick([this] { memorizza(); });
}

void Form27::memorizza() {
    const ui::NumberFormat formato = desktop().platform().numberFormat();
    const auto punti = formato.read(Text1.text());
    if (!punti) {
        Text1.markAtFault();
        return;
    }
    auto coefficiente = formato.read(Text2.text());
    // A blank or zero coefficient counts as 1, so 1200 points stay 1200; with 1.5 they become
    // 1800.
    if (Text2.text().empty() || coefficiente == 0.0)
        coefficiente = 1;
    // An empty coefficient is ruled out before it is dereferenced. A product too large to be
    // finite is blamed on this box.
    if (!coefficiente || !std::isfinite(ui::asShown(*punti * *coefficiente))) {
        Text2.markAtFault();
        return;
    }
    conto_.memorizza(*punti * *coefficiente);
    // A calculator that is not loaded draws the points when it next loads.
    if (calcolatore_.loaded())
        calcolatore_.mostraPunti();
    unload();
}

} // namespace experience
