// The widget that shows one window with its menu and controls, from its first showing until it is unloaded.
#pragma once

#include "ui/qt/control_view.h"

#include <QPixmap>
#include <QWidget>

#include <unordered_map>

class QAction;
class QMenuBar;

namespace ui {
class Menu;
}

namespace ui::qt {

class WindowView : public QWidget {
public:
    /// The frame is what the window manager is expected to put around the window.
    WindowView(Window& window, QMargins frame);

    /// Asks the window manager to keep this window in front of the other, if there is one.
    void setInFrontOf(const WindowView* other);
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
    QPixmap picture_;
    QMenuBar* menuBar_ = nullptr;
    std::unordered_map<const Control*, QAction*> actions_;
    std::unordered_map<const Control*, ControlView*> views_;
    bool pressed_ = false;
    bool arriving_ = false; ///< Shown, but not yet painted on the screen.
};

} // namespace ui::qt
