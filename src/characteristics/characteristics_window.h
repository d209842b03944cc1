// The second step of a new character: a profile type, seven levels that form its mix, and the vocation's raise.
#pragma once

#include "characteristics/levels.h"
#include "characteristics/rows.h"
#include "profile/profile_window.h"

#include <deque>

namespace characteristics {

struct PostoDerivato;

class Form4 : public ui::Window {
public:
    Form4(ui::Desktop& desktop, const profile::Scelte& scelte, const profile::Form3& profilo, Livelli& livelli);

    // What the window shows, the raise and anything typed included.
    const std::string& aggettivoMostrato(Caratteristica caratteristica) const;
    const std::string& dadoMostrato(Caratteristica caratteristica) const;
    const std::string& testoDerivato(Derivato derivato) const;
    /// Nothing until a level of the characteristic has been picked.
    std::optional<int> valoreDerivato(Derivato derivato) const;

private:
    struct Riga {
        Riga(ui::Window* finestra, Caratteristica quale);

        Caratteristica caratteristica;
        ui::Label titolo;
        ui::ComboBox livello;
        ui::TextBox parola;
        ui::TextBox dado;
        /// The level picked from the list, which the raise leaves alone.
        std::optional<LivelloCaratteristica> scelto;
    };

    struct ValoreDerivato {
        ValoreDerivato(ui::Window* finestra, Derivato quale, const PostoDerivato& posto);

        Derivato derivato;
        ui::Label titolo;
        ui::Label valore;
    };

    void sceltaProfilo();
    void sceltaLivello(Riga& riga);
    void mostra(Riga& riga, LivelloCaratteristica livello);
    /// The tally: the sum of the codes of the picked levels.
    int A() const;
    void VerificaTotale();
    void BloccoTasti(bool bloccati);
    void sceltaAumento();
    void sposta(Caratteristica caratteristica, int passo);
    void indietro();
    void continua();

    const profile::Scelte& scelte_;
    const profile::Form3& profilo_;
    Livelli& livelli_;

    ui::ComboBox Combo1; // profile type
    ui::TextBox Text1;   // its mix of levels
    std::deque<Riga> righe_;
    std::deque<ValoreDerivato> derivati_;
    ui::Label Label12;
    ui::ComboBox Combo9; // the vocation's raise
    ui::Button Command2; // "<<Indietro"
    ui::Button Command3; // "Continua>>"
};

} // namespace characteristics
