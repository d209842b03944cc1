// The widget that shows one window with its menu and controls, from its first showing until it is unloaded.
#pragma once

#include "ui/qt/control_view.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <unordered_map>

class QAction;
class QMenuBar;

namespace ui {
class Menu;
}

namespace ui::qt {

class WindowManager;

class WindowView : public QWidget {
public:
    /// Not yet placed. At each showing, the window reports when it is first painted on the screen, where the window
    /// manager has put it.
    WindowView(Window& window, const WindowManager& manager, std::function<void(WindowView&)> arrived);

    Window& window() const { return window_; }
    int menuHeight() const;
    /// Whether the window is on the screen, so that the window manager's frame and place for it are known.
    bool placed() const { return isVisible() && placed_; }
    /// Moves the inner area with the menu there, unless it is there already.
    void place(const QRect& area);

    /// Asks the window manager to keep this window in front of the other, from the next showing on.
    void setInFrontOf(const WindowView& other);
    bool inFrontOf(const WindowView& other) const;
    /// Shows the window, or brings it back and to the front.
    void present();
    void refresh(const Control& control);
    void select(const TextBox& box);

private:
    void addMenu(Menu& menu);
    void addControl(Control& control, int menuHeight);
    void arrived();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Window& window_;
    const WindowManager& manager_;
    std::function<void(WindowView&)> arrivedReport_;
    QPixmap picture_;
    QMenuBar* menuBar_ = nullptr;
    std::unordered_map<const Control*, QAction*> actions_;
    std::unordered_map<const Control*, ControlView*> views_;
    bool pressed_ = false;
    bool arriving_ = false; ///< Shown, but not yet painted on the screen.
    bool placed_ = false;
};

} // namespace ui::qt
