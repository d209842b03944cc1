/*
 * Runs the window that saves the character's sheet. Loading proposes a path, and the button
 * composes the lines, writes them and reports any error in words. The name goes back to the caller
 * only after a successful write.
 */
#include "sheet/file_window.h"

#include "pools/bar.h"

#include "ui/text_file.h"

namespace sheet {

namespace {

// Without a default label a compiler can warn when a new error has no words yet. Other leaves the
// switch and gets the general sentence at the end.
const char* motivo(ui::FileError errore) {
    switch (errore) {
    case ui::FileError::EmptyPath:
        return "non è stato indicato alcun percorso";
    case ui::FileError::InvalidName:
        return "il nome del file non è valido o è troppo lungo";
    case ui::FileError::MissingFolder:
        return "la cartella indicata non esiste";
    case ui::FileError::IsFolder:
        return "il percorso indica una cartella, non un file";
    case ui::FileError::NotAFile:
        return "il percorso non indica un normale file";
    case ui::FileError::NoPermission:
        return "manca il permesso di scrittura";
    case ui::FileError::NoSpace:
        return "non c'è abbastanza spazio sul disco";
    case ui::FileError::Other:
        break;
    }
    return "il sistema ha segnalato un errore di scrittura";
}

} // namespace

// The click handler keeps a reference to NomePersonaggio, and personaggio_ copies a struct made of
// references, so the string and the windows behind it must outlive this one.
Form17::Form17(ui::Desktop& desktop, const Personaggio& personaggio, std::string& NomePersonaggio)
    : Window(desktop, "Form17",
             {.description = "Scheda del personaggio",
              .place = {6015, 945, 9255, 5835},
              .picture = "sheet.jpg",
              .below = pools::barra}),
      personaggio_(personaggio) {
    onLoad([this, &desktop] { Text1.setText(desktop.platform().documentPath("OrvantaEspansione.doc")); });
    Command1.onClick([this, &NomePersonaggio] {
        if (Stampa())
            NomePersonaggio = Text2.text();
    });
}

bool Form17::Stampa() {
    // A result that holds a value is the error; an empty one means success, hence the negation on
    // return.
    const auto errore =
        ui::writeTextFile(desktop().platform(), Text1.text(), SchedaPersonaggio(Text2.text(), personaggio_));
    if (errore)
        desktop().messageBox("ATTENZIONE! Impossibile scrivere la scheda in \"" + Text1.text() +
                             "\": " + motivo(*errore) + ".");
    return !errore;
}

} // namespace sheet
