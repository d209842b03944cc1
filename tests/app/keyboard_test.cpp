// Every window of the program, in real widgets, can be used without a mouse and without sight.
#include "support/characters.h"
#include "support/widget_player.h"
#include "support/widgets.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

// Controls that only display something, and menus, are exempt from the Tab check, and so is an
// input control that is not usable at that moment.
bool takesInput(const ui::Control& control) {
    return control.usable() && !dynamic_cast<const ui::Label*>(&control) && !dynamic_cast<const ui::Menu*>(&control) &&
           !dynamic_cast<const ui::Image*>(&control) && !dynamic_cast<const ui::Line*>(&control);
}

std::set<std::string> reachedByTab(QWidget& window, std::size_t presses) {
    window.activateWindow();
    settle();
    std::set<std::string> reached;
    // The name is recorded before Tab moves on, so the widget that has the focus at the start
    // counts too. Repeats vanish in the set, and a window where nothing has the focus ends the
    // walk early.
    for (std::size_t count = 0; count < presses && window.focusWidget(); ++count) {
        reached.insert(window.focusWidget()->objectName().toStdString());
        press(*window.focusWidget(), Qt::Key_Tab);
    }
    return reached;
}

TEST(Keyboard, TabReachesEveryOpenControlAndEveryControlHasASpokenName) {
    useOffscreenWindows();
    ui::qt::QtPlatform platform;
    WidgetPlayer player(platform);
    openProfile(player);
    firstAgeCharacter.play(player);

    for (ui::Window* window : player.desktop().windows()) {
        window->show();
        settle();
        QWidget& view = *shownWidget(window->id());
        EXPECT_FALSE(view.accessibleName().trimmed().isEmpty()) << window->id();
        // The number of controls, labels included, bounds the presses. With one round for each,
        // the walk can go right round the window wherever the focus starts.
        const std::set<std::string> reached = reachedByTab(view, window->controls().size());
        for (const ui::Control* control : window->controls()) {
            SCOPED_TRACE(pathOf(*control));
            EXPECT_TRUE(!takesInput(*control) || reached.contains(control->name()));
            if (!dynamic_cast<const ui::Menu*>(control)) {
                EXPECT_FALSE(widget(window->id(), control->name()).accessibleName().trimmed().isEmpty());
            }
        }
        window->hide();
    }
}

} // namespace
