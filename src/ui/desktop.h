// All the windows of one program, and the one way in for events. It knows no window in particular.
#pragma once

#include "ui/platform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class ComboBox;

/// A window's name, by which it can be shown or unloaded without knowing its class.
using WindowId = std::string_view;

class Desktop : Pinned {
public:
    Desktop(Platform& platform, std::string title);

    Platform& platform() const { return platform_; }

    /// Throws std::out_of_range when no window has this id.
    Window& window(WindowId id) const;
    const std::vector<Window*>& windows() const { return windows_; }
    /// The shown windows in the order in which the program brought them forward: the last is in front.
    const std::vector<Window*>& shownWindows() const { return shown_; }

    /// A handler that shows the window of this id, which need not exist yet.
    std::function<void()> opener(WindowId id) const;
    void unloadAllBut(std::initializer_list<WindowId> spared);

    /// Shows a modal message under the program's title.
    void messageBox(const std::string& text) const;

    /// Runs one event to its end, then quits if no window is shown any more. An event that arrives while another
    /// is running, as it can behind a message box, is dropped.
    void dispatch(const std::function<void()>& event);
    /// As dispatch, for an act of the user. A list that was left open is dismissed first.
    void dispatchInput(const std::function<void()>& event);

private:
    friend class Window;
    friend class ComboBox;

    Platform& platform_;
    std::string title_;
    std::vector<Window*> windows_;
    std::vector<Window*> shown_;
    ComboBox* openList_ = nullptr;
    bool busy_ = false;
};

} // namespace ui
