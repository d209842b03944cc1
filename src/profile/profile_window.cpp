/*
 * Runs the chain of choices for a new character. Each pick is written to the shared Scelte, clears
 * what depends on it through the Cancellazione methods, and then fills or enables the next combo.
 * Past lives, childhoods and cultures are filled by the pick before them, whereas races and
 * vocations are filled when their list opens, from the expansion boxes as they stand then. A
 * half-elf takes a detour through education and culture before the past life. The button that
 * leads on is enabled only by an accepted vocation.
 */
#include "profile/profile_window.h"

#include "profile/descriptions.h"
#include "profile/vocation_restrictions.h"

namespace profile {

namespace {

constexpr ui::WindowId finestraCaratteristiche = "Form4";
constexpr ui::WindowId avvisoEspansione = "Form25";

// Works in one direction only, so the constructor calls it twice with the boxes swapped. Unticking
// a box leaves the other alone, which allows both to be off. The handler keeps references, so both
// boxes must outlive it.
void escludi(ui::CheckBox& era, ui::CheckBox& altra) {
    era.onClick([&] {
        if (era.ticked())
            altra.setTicked(false);
    });
}

} // namespace

Form3::Form3(ui::Desktop& desktop, Scelte& scelte)
    : Window(desktop, "Form3",
             {.caption = "Nuovo profilo del Personaggio", .place = {30, 345, 15240, 11115}, .picture = "profile.jpg"}),
      scelte_(scelte) {
    ChkEspansione.onClick([this] { cambiaEspansione(); });
    escludi(ChkEspansionePE, ChkEspansioneSE);
    escludi(ChkEspansioneSE, ChkEspansionePE);

    // The races and the vocations follow the setting at the moment when their list opens. The setting is then frozen
    // until an earlier list is opened, so that it stays the one under which the vocation was offered.
    Combo1.onDropDown([this] {
        apriElenco(Combo1, ElencoRazze(epoca()));
        ChkEspansione.setEnabled(true);
    });
    Combo2.onDropDown([this] { ChkEspansione.setEnabled(true); });
    Combo3.onDropDown([this] { ChkEspansione.setEnabled(true); });
    Combo4.onDropDown([this] {
        apriElenco(Combo4, ElencoVocazioni(espansione()));
        ChkEspansione.setEnabled(false);
    });
    // apriElenco has emptied the combo by now, so a list closed without a pick needs its old text
    // put back.
    Combo1.onDismiss([this] { Combo1.setText(testoPrimaDellElenco_); });
    Combo4.onDismiss([this] { Combo4.setText(testoPrimaDellElenco_); });

    Combo1.onClick([this] { sceltaRazza(); });
    Combo2.onClick([this] { sceltaVitaTrascorsa(); });
    Combo3.onClick([this] { sceltaInfanzia(); });
    Combo4.onClick([this] { sceltaVocazione(); });
    Combo5.onClick([this] { sceltaIstruzione(); });
    Combo6.onClick([this] { sceltaCultura(); });
    Command1.onClick(desktop.opener(finestraCaratteristiche));
}

ui::ControlDesign Form3::scelta(std::string description, bool enabled) {
    return {.text = std::string(29, ' ') + "SCEGLI  ----->", .description = std::move(description), .enabled = enabled};
}

EpocaEspansione Form3::epoca() const {
    if (!espansione())
        return EpocaEspansione::Standard;
    // Without an age ticked the result is SenzaEra, for which the race and culture lists are
    // empty.
    if (ChkEspansionePE.ticked())
        return EpocaEspansione::PrimaEra;
    return ChkEspansioneSE.ticked() ? EpocaEspansione::SecondaEra : EpocaEspansione::SenzaEra;
}

void Form3::cambiaEspansione() {
    // The element type is spelled out because check boxes and labels give different pointer types,
    // from which none could be deduced.
    for (ui::Control* era : std::initializer_list<ui::Control*>{&ChkEspansionePE, &ChkEspansioneSE, &Label8, &Label9})
        era->setVisible(espansione());
    if (espansione()) {
        desktop().window(avvisoEspansione).show();
    } else {
        // The ages are reset while hidden, so ticking the expansion again starts from SenzaEra.
        ChkEspansionePE.setTicked(false);
        ChkEspansioneSE.setTicked(false);
    }
}

// Refilling a list blanks its combo, so the text is kept in case the list closes without a pick.
void Form3::apriElenco(ui::ComboBox& combo, Chiavi chiavi) {
    // Must be read before clear(), which blanks the text.
    testoPrimaDellElenco_ = combo.text();
    combo.clear();
    combo.addItems(chiavi);
}

void Form3::sceltaRazza() {
    desktop().window(avvisoEspansione).unload();
    scelte_.SceltaRazza = Combo1.text();
    const bool mezzelfo = Combo1.text() == razza::mezzelfo;
    // A half-elf's past lives depend on the culture, so this combo waits for sceltaCultura.
    Combo2.setEnabled(!mezzelfo);
    Combo3.setEnabled(false);
    Combo4.setEnabled(false);
    Combo6.setEnabled(false);
    // Has to precede the filling of Combo2 and Combo5 below, since it empties both.
    Cancellazione();
    ChkEspansione.setEnabled(true);

    Combo2.addItems(ElencoVitaTrascorsa(Combo1.text(), espansione()));
    Text1.setText(descrizioneRazza(Combo1.text(), espansione()));
    if (mezzelfo)
        Mezzelfo();
}

void Form3::Mezzelfo() {
    Combo5.setEnabled(true);
    Combo5.addItem(istruzione::elfica);
    Combo5.addItem(istruzione::umana);
    desktop().messageBox(std::string(90, ' ') + "ATTENZIONE!" + std::string(92, ' ') +
                         "I mezzelfi sono stati pochi nella Terra di Mezzo; fate dunque attenzione a rendere credibile "
                         "l'esistenza di un tale personaggio.");
}

void Form3::sceltaIstruzione() {
    scelte_.SceltaIstruzione = Combo5.text();
    Combo6.setEnabled(true);
    // Education can be picked again without a new race, so the former cultures are removed first.
    Combo6.clear();
    Combo6.addItems(ElencoCulture(Combo5.text(), epoca()));
}

void Form3::sceltaCultura() {
    scelte_.SceltaCultura = Combo6.text();
    // Starts at the past life: Cancellazione would also blank the culture just picked.
    Cancellazione4();
    Combo2.setEnabled(true);
    Combo2.addItems(ElencoVitaTrascorsa(Combo6.text(), espansione()));
}

void Form3::sceltaVitaTrascorsa() {
    scelte_.SceltaVitaTrascorsa = Combo2.text();
    Combo3.setEnabled(true);
    Combo4.setEnabled(false);
    // Education and culture are locked from here on, but origine() still reads their texts for the
    // childhoods and the description.
    Combo5.setEnabled(false);
    Combo6.setEnabled(false);
    Cancellazione2();
    ChkEspansione.setEnabled(true);

    Combo3.addItems(ElencoInfanzia(origine()));
    Text2.setText(descrizioneVita(Combo2.text(), origine()));
}

void Form3::sceltaInfanzia() {
    scelte_.SceltaInfanzia = Combo3.text();
    Combo4.setEnabled(true);
    // Comes before Text3 is set because it blanks that box too. Combo4 stays empty until its list
    // opens.
    Cancellazione3();
    ChkEspansione.setEnabled(true);

    Text3.setText(descrizioneInfanzia(Combo3.text()));
}

void Form3::sceltaVocazione() {
    scelte_.SceltaVocazione = Combo4.text();
    const Verdetto esito = verdetto(Combo4.text(), Combo1.text(), espansione());
    Command1.setEnabled(esito.rifiuto.empty());
    if (esito.descritta)
        Text4.setText(descrizioneVocazione(Combo4.text()));
    if (!esito.rifiuto.empty()) {
        // A refusal replaces any description written just above. The combo is blanked last, after
        // its text has served for the lookup.
        Text4.setText(esito.rifiuto);
        Combo4.setText("");
    }
}

void Form3::Cancellazione() {
    Text1.setText("");
    Combo5.clear();
    Combo6.clear();
    Cancellazione4();
}

void Form3::Cancellazione2() {
    Text2.setText("");
    Combo3.clear();
    Cancellazione3();
}

void Form3::Cancellazione3() {
    Text3.setText("");
    Text4.setText("");
    Combo4.clear();
    Command1.setEnabled(false);
}

void Form3::Cancellazione4() {
    Combo2.clear();
    Cancellazione2();
}

} // namespace profile
