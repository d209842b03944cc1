#include "ui/qt/qt_platform.h"

#include "ui/qt/files.h"
#include "ui/qt/window_view.h"
#include "ui/text.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <array>
#include <unordered_map>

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

    /// What the window manager has put around the windows so far.
    QMargins frame() {
        for (const auto& [window, view] : views)
            if (view->isVisible() && !view->isMaximized() && view->windowHandle()->frameMargins().top() > 0)
                lastFrame = view->windowHandle()->frameMargins();
        return lastFrame;
    }

    // The program has no command line, and Qt is not to find one of its own there.
    std::string programName = "orvanta";
    std::array<char*, 2> arguments{programName.data(), nullptr};
    int argumentCount = 1;
    QApplication application{argumentCount, arguments.data()};

    std::unordered_map<const Window*, std::unique_ptr<WindowView>> views;
    std::unordered_map<const Timer*, QTimer> timers;
    QMargins lastFrame;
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
    if (!state_->view(window)) {
        auto view = std::make_unique<WindowView>(window, state_->frame());
        state_->views[&window] = std::move(view);
    }
    WindowView& view = *state_->view(window);
    if (const WindowId behind = window.design().inFrontOf; !behind.empty())
        view.setInFrontOf(state_->view(window.desktop().window(behind)));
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
