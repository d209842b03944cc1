#include "ui/qt/qt_platform.h"

#include "ui/qt/files.h"
#include "ui/qt/placement.h"
#include "ui/qt/window_manager.h"
#include "ui/qt/window_view.h"
#include "ui/text.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <array>
#include <unordered_map>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui::qt {

namespace {

void setUnlessSet(const char* variable, const char* value) {
    if (qEnvironmentVariableIsEmpty(variable))
        qputenv(variable, value);
}

void prepareQt() {
#ifdef __GLIBC__
    // Left to itself the allocator raises this limit, and then keeps the pictures of closed windows in its heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
#ifdef ORVANTA_X11
    // The windows have fixed places, which only X11 lets a program choose; under Wayland that means XWayland.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        setUnlessSet("QT_QPA_PLATFORM", "xcb");
#endif
    // Nothing here uses OpenGL, and loading a driver for it costs time and memory.
    setUnlessSet("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setDesktopSettingsAware(false);
}

} // namespace

struct QtPlatform::State {
    WindowView* view(const Window& window) const {
        const auto found = views.find(&window);
        return found == views.end() ? nullptr : found->second.get();
    }

    /// Qt's, for the window.
    static Scale scaleOf(const QWidget& view) {
        return {view.devicePixelRatioF(), view.screen()->geometry().topLeft()};
    }

    /// The window's screen, in device pixels.
    Screen screenOf(const QWidget& view, const Scale& scale) const {
        const QRect whole = scale.toDevice(view.screen()->geometry());
        if (const auto area = manager.workArea())
            return {whole, whole.intersected(*area)};
        return {whole, scale.toDevice(view.screen()->availableGeometry())};
    }

    /// The outer edges of the window that another stands below, in device pixels.
    QRect edgesOf(const Window& window, const std::optional<RealPlace>& real, const Scale& scale,
                  const Screen& screen) const {
        const WindowView* shown = view(window);
        // Maximised, it is not where it belongs; the others go by where it belongs.
        if (shown && shown->placed() && !filling(*shown, real)) {
            if (real && real->frame)
                return real->inner.marginsAdded(*real->frame);
            if (!real)
                return scale.toDevice(shown->frameGeometry());
        }
        // Until it is on the screen, it is where it will be if it gets the same frame.
        return scale.toDevice(placeOnScreen(window.design(), 0, lastFrame, screen, {}, scale)).marginsAdded(lastFrame);
    }

    /// Where the window goes, given its frame, and the edges of the one above where they are known.
    QRect placeFor(const WindowView& view, QMargins frame, std::optional<QRect> above = {}) const {
        const Scale scale = scaleOf(view);
        const Screen screen = screenOf(view, scale);
        if (const WindowId below = view.window().design().below; !below.empty() && !above) {
            const Window& other = view.window().desktop().window(below);
            const WindowView* shown = this->view(other);
            above = edgesOf(other, shown && shown->placed() ? manager.realPlace(*shown) : std::nullopt, scale, screen);
        }
        return placeOnScreen(view.window().design(), view.menuHeight(), frame, screen, above, scale);
    }

    /// Puts a window that is on the screen where it belongs with the frame that the window manager has given it, and
    /// the windows that stand below it after it. Until its frame is known, it is taken to be that of the others.
    /// Some window managers move a window to keep it on the screen, or put it elsewhere than asked; this asks again.
    void settle(WindowView& view, std::optional<QRect> above = {}) {
        if (!view.placed() || view.isMaximized())
            return;
        const auto real = manager.realPlace(view);
        const bool framed = view.window().design().border != Border::None;
        QMargins frame = lastFrame;
        if (real && real->frame && (real->frame->top() > 0 || !framed))
            frame = *real->frame;
        if (framed && frame.top() > 0)
            lastFrame = frame;
        const QRect wanted = placeFor(view, frame, above);
        view.place(wanted);
        // Qt's idea of the place can be one that the window manager reported before an earlier request of ours
        // arrived, so what was last asked is kept here.
        const QRect onDevice = scaleOf(view).toDevice(wanted);
        if (real && (std::exchange(asked[&view.window()], onDevice) != onDevice || real->inner != onDevice))
            manager.requestPlace(view, onDevice);
        placeThoseBelow(view, real);
    }

    /// Maximised or filling the screen. Qt and the X server may each be the first to know, and some window managers
    /// give a window its new size before they say that it is maximised: a frame from the top of the work area to its
    /// bottom is taken to be so already.
    bool filling(const WindowView& view, const std::optional<RealPlace>& real) const {
        if (view.isMaximized() || view.isFullScreen() || (real && real->maximised))
            return true;
        const auto area = manager.workArea();
        if (!real || !real->frame || !area)
            return false;
        const QRect outer = real->inner.marginsAdded(*real->frame);
        return outer.top() <= area->top() && outer.bottom() >= area->bottom();
    }

    void placeThoseBelow(const WindowView& view, const std::optional<RealPlace>& real) {
        // Maximised, it moves no other window; they follow it again once it is back.
        if (filling(view, real))
            return;
        std::optional<QRect> edges;
        for (const auto& [window, other] : views) {
            if (window->design().below != view.window().id())
                continue;
            // Those below share its screen, and learn its edges once for all.
            if (!edges) {
                const Scale scale = scaleOf(view);
                edges = edgesOf(view.window(), real, scale, screenOf(view, scale));
            }
            settle(*other, edges);
        }
    }

    /// The windows below another follow its height and its return from being maximised, but not where the player
    /// drags it.
    void changed(WId id, Change change) {
        for (const auto& [window, view] : views) {
            if (view->internalWinId() != id)
                continue;
            if (change == Change::Frame) {
                settle(*view);
                continue;
            }
            const auto real = view->placed() ? manager.realPlace(*view) : std::nullopt;
            if (!real)
                continue;
            RealShape& known = shapes[window];
            const bool reshaped = known.height != real->inner.height() || known.maximised != real->maximised;
            known = {real->inner.height(), real->maximised};
            if (reshaped)
                placeThoseBelow(*view, real);
        }
    }

    /// The frontmost of the shown windows that this one is to stay in front of.
    WindowView* keptBehind(const Window& window) const {
        WindowView* found = nullptr;
        for (const WindowId id : window.design().inFrontOf)
            if (WindowView* candidate = view(window.desktop().window(id)); candidate && candidate->isVisible())
                found = candidate;
        return found;
    }

    // The program has no command line, and Qt is not to find one of its own there.
    std::string programName = "orvanta";
    std::array<char*, 2> arguments{programName.data(), nullptr};
    int argumentCount = 1;
    QApplication application{argumentCount, arguments.data()};

    std::unordered_map<const Window*, std::unique_ptr<WindowView>> views;
    std::unordered_map<const Timer*, QTimer> timers;
    /// What the window manager has put around the windows with a border so far, in device pixels.
    QMargins lastFrame;
    struct RealShape {
        int height = 0;
        bool maximised = false;
    };
    std::unordered_map<const Window*, RealShape> shapes; ///< As last told by the window manager.
    std::unordered_map<const Window*, QRect> asked;      ///< The place last asked of it, in device pixels.
    WindowManager manager{[this](WId id, Change change) { changed(id, change); }};
};

QtPlatform::QtPlatform() {
    prepareQt();
    state_ = std::make_unique<State>();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName("orvanta");
    applyLook();
}

QtPlatform::~QtPlatform() = default;

int QtPlatform::run() {
    return QApplication::exec();
}

void QtPlatform::show(Window& window) {
    const WindowView* behind = state_->keptBehind(window);
    // Not every window manager heeds a dialog that changes hands while it is shown, so it gets a new window; the
    // controls keep their state.
    if (WindowView* shown = state_->view(window); shown && behind && shown->isVisible() && !shown->inFrontOf(*behind)) {
        shown->hide();
        discard(window);
    }
    if (!state_->view(window)) {
        auto view = std::make_unique<WindowView>(window, state_->manager,
                                                 [this](WindowView& arrived) { state_->settle(arrived); });
        view->place(state_->placeFor(*view, state_->lastFrame));
        state_->views[&window] = std::move(view);
    }
    WindowView& view = *state_->view(window);
    if (behind)
        view.setInFrontOf(*behind);
    view.present();
}

void QtPlatform::hide(Window& window) {
    state_->view(window)->hide();
}

void QtPlatform::discard(Window& window) {
    // Later, because the event that unloads the window may be running in one of its widgets.
    if (auto entry = state_->views.extract(&window))
        entry.mapped().release()->deleteLater();
}

void QtPlatform::refresh(Control& control) {
    if (WindowView* view = state_->view(control.window()))
        view->refresh(control);
}

void QtPlatform::select(TextBox& box) {
    if (WindowView* view = state_->view(box.window()))
        view->select(box);
}

void QtPlatform::start(Timer& timer) {
    const auto [entry, isNew] = state_->timers.try_emplace(&timer);
    if (isNew)
        entry->second.callOnTimeout([&timer] { timer.tick(); });
    entry->second.start(timer.interval());
}

void QtPlatform::stop(Timer& timer) {
    state_->timers.at(&timer).stop();
}

void QtPlatform::messageBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(withLineBreaks(text)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPlatform::quit() {
    QApplication::exit(0);
}

NumberFormat QtPlatform::numberFormat() const {
    const QLocale region = QLocale::system();
    return {region.decimalPoint().toStdString(), region.groupSeparator().toStdString()};
}

std::string QtPlatform::documentPath(const std::string& fileName) const {
    return qt::documentPath(fileName);
}

std::optional<FileError> QtPlatform::replaceFile(const std::string& path, const std::string& bytes) {
    return qt::replaceFile(path, bytes);
}

} // namespace ui::qt
