/*
 * Leads the user out in two steps: the confirmation either closes itself or opens the farewell and
 * unloads the other windows, and a click on the farewell closes that too.
 */
#include "app/exit.h"

#include "app/notices.h"

namespace app {

Form15::Form15(ui::Desktop& desktop, const std::string& NomePersonaggio)
    : Window(desktop, "Form15",
             {.description = "Addio",
              .place = {3735, 3075, 8235, 5310},
              .picture = "farewell.jpg",
              .paper = {22, 17, 12}}) {
    // The name is read when the window loads, not when it is built, because it is filled in later.
    // The handler keeps the reference, so the string must outlive this window.
    onLoad([this, &NomePersonaggio] { Label2.setText(NomePersonaggio); });
    onClick([this] { unload(); });
}

Form16::Form16(ui::Desktop& desktop, Form15& addio)
    : Window(desktop, "Form16",
             {.description = "Conferma dell'uscita",
              .place = {5115, 4230, 4680, 3195},
              .picture = "exit.jpg",
              .border = ui::Border::FixedDialog,
              .inTaskBar = false}) {
    Command1.onClick([&desktop, &addio] {
        addio.show();
        // The farewell is already showing and has to be spared here. Form16 is not in the list, so
        // the confirmation goes with the rest.
        desktop.unloadAllBut({addio.id(), finestraOmaggio});
    });
    Command2.onClick([this] { unload(); });
}

} // namespace app
