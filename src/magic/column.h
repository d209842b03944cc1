// The controls of one column of the catalogue: a name and a box for each item. The rules are the window's.
#pragma once

#include "magic/catalogue.h"
#include "ui/check_box.h"
#include "ui/simple_controls.h"

namespace magic {

class ColonnaMagica {
public:
    ColonnaMagica(ui::Window* finestra, const Colonna& colonna);

    const VoceMagica& voce(int indice) const { return definizione.voci[static_cast<std::size_t>(indice)]; }
    void mostraEspansione();
    /// Where the column's heading belongs.
    ui::Label::Column spazioTitolo() const;

    const Colonna& definizione;
    ui::CheckBoxArray caselle;

private:
    std::deque<ui::Label> nomi_;
};

} // namespace magic
