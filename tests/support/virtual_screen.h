// An X server of its own with a window manager, which becomes the display of this process and its children, and a
// look at what is on it from outside.
#pragma once

#include "support/child_process.h"

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace support {

/// Returns once the condition holds. Throws if it never comes to, saying what was awaited.
void await(const std::string& what, const std::function<bool()>& condition);

class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& size = "1280x1024");

    /// The windows on the screen, by their role: the window's id, or nothing for a message box.
    std::map<std::string, xcb_window_t> windows() const;
    bool active(xcb_window_t window) const;
    /// Whether the window's program has drawn anything in its top rows.
    bool painted(xcb_window_t window) const;

    /// Asks the window manager to close the window, as its close box does.
    void close(xcb_window_t window) const;
    /// Returns once the server and the window manager, which sees every click first, have handled all sent before.
    void pingWindowManager() const;

private:
    xcb_atom_t atom(std::string_view name) const;
    template <typename Value>
    std::vector<Value> property(xcb_window_t window, std::string_view name) const;
    void askWindowManager(xcb_window_t window, std::string_view request) const;

    std::optional<ChildProcess> server_;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_{nullptr, xcb_disconnect};
    xcb_window_t root_ = 0;
    std::optional<ChildProcess> windowManager_;
};

} // namespace support
