// The strip above the skill windows: the points left in the four pools, and the buttons that lead on from the skills.
//
// The rules read the pools' boxes, not the counts, and the player may type into them: whatever was typed acts until
// the next recount of that pool.
#pragma once

#include "pools/pools.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <deque>

namespace pools {

/// The windows that open while the bar is shown keep their title bars below it, so that it stays in sight.
constexpr ui::WindowId barra = "Form12";

/// Which of the pool notice and the conversion question ends in front when a recount shows both.
enum class InPrimoPiano { Domanda, Avviso };

class Form12 : public ui::Window {
public:
    Form12(ui::Desktop& desktop, TotaleCheckColumn& totali);

    /// Whether the pool refuses a further tick.
    bool esaurito(PercorsoEducativo percorso) const;
    /// Takes one window's fresh count of a pool, shows what is left, and tells the player when that is nothing.
    void registra(std::size_t IndiceFinestra, PercorsoEducativo percorso, int spunte, InPrimoPiano davanti);

    ui::Event<PercorsoEducativo> onSuperato; ///< The pool is overspent, and its column is to be cleared.
    ui::Event<> onMagia;
    ui::Event<> onDelete;

private:
    bool aZero(PercorsoEducativo percorso) const;

    TotaleCheckColumn& totali_;

    std::deque<ui::Label> Label2;
    std::deque<ui::TextBox> punti_;
    std::deque<ui::Button> pulsanti_;
    ui::Timer Timer1{this, std::chrono::milliseconds(100)};
};

} // namespace pools
