// The wishes that the layer tells the window manager directly, where Qt has no way, or none that serves, and what the
// window manager has really done, all in the X server's device pixels; and the mending of a size that Qt itself hints
// to the window manager.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace ui::qt {

/// Where the window manager has really put a window. Qt does not always hear of it: some window managers move a frame
/// without telling the window. The frame is empty until the window manager has told it.
struct RealPlace {
    QRect inner;
    std::optional<QMargins> frame;
    bool maximised = false; ///< Or filling the screen, which Qt may not have heard of yet either.
};

enum class Change { Frame, Geometry, State };

/// Where the windows are not those of X11, it knows nothing and asks nothing.
class WindowManager {
public:
    /// While it lives, it reports each window of this program whose frame the window manager sets or changes, each
    /// that it moves or resizes, and each that it maximises or restores. Qt tells only of the changes that it had not
    /// asked for itself. And no window that Qt creates meanwhile, the program's or Qt's own, hints a negative size.
    explicit WindowManager(std::function<void(WId, Change)> changed);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager();

    /// Call before each showing: a window manager forgets the wish when the window is hidden.
    void keepOutOfTaskBar(QWidget& window) const;
    std::optional<RealPlace> realPlace(const QWidget& window) const;
    /// Asks the window manager to put the inner area there, whatever Qt believes to be there.
    void requestPlace(const QWidget& window, const QRect& inner) const;
    /// The screens less their panels.
    std::optional<QRect> workArea() const;

private:
    struct Link;
    std::unique_ptr<Link> link_;
};

} // namespace ui::qt
