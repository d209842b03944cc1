// Plays the real executable from outside, with the mouse and keyboard of an X server.
//
// Every act is also played on a headless twin, which tells where the controls are and which windows are to be expected
// next. So the questions of Player are answered by the twin; what the executable did shows in its windows and files.
#pragma once

#include "support/headless_player.h"
#include "support/virtual_screen.h"

#include <QPoint>

namespace support {

/// The display scale that the executable is given, as a desktop gives it: for all screens, or for each screen.
struct Scaling {
    double factor = 1;
    bool perScreen = false;
};

class DesktopPlayer : public HeadlessPlayer {
public:
    /// Starts the executable and waits for its splash.
    DesktopPlayer(const VirtualScreen& screen, const std::string& executable, Scaling scaling = {});

    ChildProcess& process() { return process_; }
    void wait(std::chrono::milliseconds time) override;

protected:
    void press(ui::Control& target) override;
    void pressSurface(ui::Window& window) override;
    void pressCloseBox(ui::Window& window) override;
    void openList(ui::ComboBox& combo) override;
    void pickItem(ui::ComboBox& combo, int index) override;
    void escapeList(ui::ComboBox& combo) override;
    void pressDown(ui::ComboBox& combo) override;
    void typeOver(ui::Control& target, std::string_view text) override;

private:
    /// What is on the screen, for a wait in vain to say.
    std::function<std::string()> seen() const;
    xcb_window_t bringForward(std::string_view role) const;
    void clickAt(const ui::Window& window, QPoint point) const;
    void chooseFromMenu(const ui::Menu& entry) const;
    /// Closes the message boxes that the twin has met, and waits until the screen shows the twin's windows.
    void catchUp();
    /// Fails at once where a window hints a negative size, which some window managers read as one of 65534 pixels,
    /// or is larger than the screen and than its own design.
    void checkSizes(const std::string& role, xcb_window_t window);
    void awaitRest() const;

    const VirtualScreen& screen_;
    double scale_;
    ChildProcess process_;
    int unreadMessages_ = 0;
};

} // namespace support
