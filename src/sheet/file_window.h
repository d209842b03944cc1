// Asks for the sheet's path and the character's name, and writes the sheet. Success is silent; a failure is told.
#pragma once

#include "sheet/writer.h"

namespace sheet {

class Form17 : public ui::Window {
public:
    /// The name is stored each time a sheet has been written.
    Form17(ui::Desktop& desktop, const Personaggio& personaggio, std::string& NomePersonaggio);

private:
    /// Returns whether the sheet was written.
    bool Stampa();

    static constexpr ui::Color pesca{255, 224, 192};
    static constexpr ui::Style stileInvito{ui::blueprint(14.25, ui::bold)};
    static constexpr ui::TextBoxOptions limite{.maxLength = 1000};

    Personaggio personaggio_;

    // clang-format off
    ui::Label Label1{this, "Label1", {0, 1080, 7695, 615}, stileInvito,
                     {"Specificare il percorso dove si vuole creare il file del personaggio:"}};
    ui::TextBox Text1{this, "Text1", {0, 1560, 9255, 420}, {.font = ui::sans(12), .paper = pesca},
                      {.description = "Percorso del file"}, limite};
    ui::Label Label2{this, "Label2", {0, 3000, 4215, 375}, stileInvito, {"Specificare il nome del personaggio:"}};
    ui::TextBox Text2{this, "Text2", {0, 3480, 9255, 420}, {.font = stileInvito.font, .paper = pesca},
                      {.description = "Nome del personaggio"}, limite};
    ui::Button Command1{this, "Command1", {7920, 5040, 1215, 615}, {ui::blueprint(14.25)}, {"Crea >>"}};
    // clang-format on
};

} // namespace sheet
