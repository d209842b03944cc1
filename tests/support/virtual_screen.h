// An X server of its own with a window manager, which becomes the display of this process and its children, and a
// look at what is on it from outside.
#pragma once

#include "support/child_process.h"
#include "support/scratch_folder.h"

#include <QMargins>
#include <QRect>
#include <QSize>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace support {

/// Returns once the condition holds. Throws if it never comes to, saying what was awaited and, where given, what was
/// seen instead.
void await(const std::string& what, const std::function<bool()>& condition,
           const std::function<std::string()>& seen = {});

/// Those of the common desktops. Openbox, IceWM and Fluxbox leave a window where the program puts it; the others keep
/// it wholly on the screen. IceWM and Fluxbox have a panel at the bottom.
enum class WindowManager { Openbox, Xfwm4, Mutter, KWin, IceWM, Fluxbox };

std::string nameOf(WindowManager manager);

/// Where the window manager has put a window: its inner area on the screen, and the frame around it.
struct Placement {
    QRect inner;
    QMargins frame;

    QRect outer() const { return inner.marginsAdded(frame); }
};

/// The sizes that a window's program hints to the window manager, where it hints them, in the screen's pixels.
struct SizeHints {
    std::optional<QSize> least;
    std::optional<QSize> greatest;
    std::optional<QSize> base;
};

class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& size = "1280x1024", WindowManager manager = WindowManager::Openbox);
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// The windows on the screen, by their role: the window's id, or nothing for a message box.
    std::map<std::string, xcb_window_t> windows() const;
    /// Each window on the screen with its role, title and class, for a failure to explain itself.
    std::string described() const;
    bool active(xcb_window_t window) const;
    Placement placement(xcb_window_t window) const;
    SizeHints sizeHints(xcb_window_t window) const;
    /// The windows that the window manager handles, from the bottom to the top.
    std::vector<xcb_window_t> stacking() const;
    QSize size() const;
    /// The screen less the panels.
    QRect workArea() const;
    /// Whether the window's program has drawn anything in its top rows.
    bool painted(xcb_window_t window) const;

    /// Asks the window manager to close the window, as its close box does.
    void close(xcb_window_t window) const;
    /// Asks the window manager to maximise the window or to restore it, as its title bar's button does.
    void maximise(xcb_window_t window, bool maximised) const;
    /// Returns once the server and the window manager, which sees every click first, have handled all sent before,
    /// and the window manager rests.
    void pingWindowManager() const;

private:
    /// The windows that the window manager handles and that are on the screen.
    std::vector<xcb_window_t> shown() const;
    std::string text(xcb_window_t window, std::string_view name) const;
    /// Returns once the window manager has handled every event that the server gave it before now, and the server
    /// every request that the window manager made in turn.
    void passThroughWindowManager() const;
    xcb_atom_t atom(std::string_view name) const;
    template <typename Value>
    std::vector<Value> property(xcb_window_t window, std::string_view name) const;
    void askWindowManager(xcb_window_t window, std::string_view request, std::array<std::uint32_t, 5> data = {}) const;

    ScratchFolder home_; ///< The window manager's, so that no setting of the machine's own reaches it.
    std::optional<ChildProcess> server_;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_{nullptr, xcb_disconnect};
    xcb_window_t root_ = 0;
    std::optional<ChildProcess> windowManager_;
    /// A window that is never shown, whose moves go through the window manager.
    xcb_window_t probe_ = 0;
    mutable std::int16_t probeLeft_ = 0;
};

} // namespace support
