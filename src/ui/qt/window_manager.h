// The wishes that the layer tells the window manager directly, where Qt has no way, or none that serves.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace ui::qt {

/// Call before each showing: a window manager forgets the wish when the window is hidden.
void keepOutOfTaskBar(QWidget& window);

/// Where the window manager has really put a window. Qt does not always hear of it: some window managers move a frame
/// without telling the window. The frame is empty until the window manager has told it.
struct RealPlace {
    QRect inner;
    std::optional<QMargins> frame;
    bool maximised = false; ///< Or filling the screen, which Qt may not have heard of yet either.
};

/// Nothing where the windows are not those of X11.
std::optional<RealPlace> realPlace(const QWidget& window);
/// Asks the window manager to put the inner area there, whatever Qt believes to be there.
void requestPlace(const QWidget& window, const QRect& inner);

enum class Change { Frame, Geometry, State };

/// While it lives, reports each window of this program whose frame the window manager sets or changes, each that it
/// moves or resizes, and each that it maximises or restores. Qt tells only of the changes that it had not asked for
/// itself.
class FrameWatch {
public:
    explicit FrameWatch(std::function<void(WId, Change)> changed);
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;
    ~FrameWatch();

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace ui::qt
