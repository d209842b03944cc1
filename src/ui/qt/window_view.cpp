/*
 * Turns a window's design into a top-level widget with a menu bar, control views and a background
 * picture, and hands the user's input back to the window and its menus. The constructor builds the
 * menus before the controls, whose positions depend on the menu bar. Showing takes two steps:
 * present() shows the widget, and its first paint queues arrived(), which marks it as placed and
 * calls the function given at construction. Until then placed_ is false and present() does not ask
 * for the focus.
 */
#include "ui/qt/window_view.h"

#include "ui/qt/window_manager.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace ui::qt {

namespace {

constexpr int menuBarHeight = 20;

Qt::WindowFlags flagsOf(const WindowDesign& design) {
    // Only a dialog can be kept in front of another window, and it must be one before it is first shown.
    const Qt::WindowType kind = design.inFrontOf.empty() ? Qt::Window : Qt::Dialog;
    if (design.border == Border::None)
        return kind | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off Qt's default title bar, so only the parts named here appear.
    // The comparisons rely on the order of TitleButtons: CloseMinimise gives the close and
    // minimise buttons but not the maximise button.
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, design.border != Border::FixedDialog);
    flags.setFlag(Qt::WindowCloseButtonHint, design.buttons >= TitleButtons::Close);
    flags.setFlag(Qt::WindowMinimizeButtonHint, design.buttons >= TitleButtons::CloseMinimise);
    flags.setFlag(Qt::WindowMaximizeButtonHint, design.buttons == TitleButtons::All);
    return flags;
}

} // namespace

WindowView::WindowView(Window& window, const WindowManager& manager, std::function<void(WindowView&)> arrived)
    : QWidget(nullptr, flagsOf(window.design())), window_(window), manager_(manager),
      arrivedReport_(std::move(arrived)) {
    const WindowDesign& design = window.design();
    setObjectName(QString::fromUtf8(window.id().data(), std::ssize(window.id())));
    setWindowRole(objectName()); // Several windows share a title, or have none.
    // Qt would put the program's name in place of an empty title.
    setWindowTitle(design.caption.empty() ? " " : QString::fromStdString(design.caption));
    setAccessibleName(QString::fromStdString(design.caption.empty() ? design.description : design.caption));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Menus come first: menuHeight() is 0 until the bar exists, and the second loop knows a menu
    // by its entry in actions_.
    for (Control* control : window.controls())
        if (auto* menu = dynamic_cast<Menu*>(control))
            addMenu(*menu);
    for (Control* control : window.controls())
        if (!actions_.contains(control))
            addControl(*control, menuHeight());
}

int WindowView::menuHeight() const {
    return menuBar_ ? menuBarHeight : 0;
}

void WindowView::place(const QRect& area) {
    if (geometry() == area)
        return;
    // A fixed size would refuse any other.
    if (window_.design().border != Border::Sizable)
        setFixedSize(area.size());
    setGeometry(area);
}

void WindowView::addMenu(Menu& menu) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // A native bar could leave the window for the desktop's own, while menuHeight() would
        // still count its 20 pixels.
        menuBar_->setNativeMenuBar(false);
        menuBar_->setAccessibleName("Menu");
        menuBar_->setFont(toQt(sans(9)));
    }
    auto* action = new QAction(QString::fromStdString(menu.text()), this);
    action->setObjectName(QString::fromStdString(menu.name()));
    connect(action, &QAction::triggered, this, [&menu] { menu.click(); });
    actions_[&menu] = action;
    if (!menu.parent()) {
        menuBar_->addAction(action);
        return;
    }
    // A parent must come before its children in the window's controls, or at() throws. It gets its
    // drop-down menu only when its first child arrives.
    QAction* title = actions_.at(menu.parent());
    if (!title->menu())
        title->setMenu(new QMenu(title->text(), this));
    title->menu()->addAction(action);
}

void WindowView::addControl(Control& control, int menuHeight) {
    ControlView& view = createView(control, *this);
    view.widget().setGeometry(toPixels(control.place()).translated(0, menuHeight));
    // Where a label overlaps another control, the click belongs to the other.
    if (dynamic_cast<Label*>(&control))
        view.widget().lower();
    view.refresh();
    views_[&control] = &view;
}

// Window managers keep a dialog in front of the window that it is transient for, which Qt tells them at its showing.
void WindowView::setInFrontOf(const WindowView& other) {
    // winId() makes Qt create the native window; before that windowHandle() is null.
    winId();
    windowHandle()->setTransientParent(other.windowHandle());
}

bool WindowView::inFrontOf(const WindowView& other) const {
    return windowHandle() && windowHandle()->transientParent() == other.windowHandle();
}

void WindowView::present() {
    if (!isVisible()) {
        if (!window_.design().inTaskBar)
            manager_.keepOutOfTaskBar(*this);
        // Set before show(), so that the first paint finds them. Each new showing has to arrive
        // again, even for a view that was placed before.
        arriving_ = true;
        placed_ = false;
        show();
        return;
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // While the window is still arriving, arrived() decides whether it gets the focus.
    if (!arriving_)
        activateWindow();
}

void WindowView::refresh(const Control& control) {
    if (const auto view = views_.find(&control); view != views_.end())
        view->second->refresh();
}

void WindowView::select(const TextBox& box) {
    QWidget& widget = views_.at(&box)->widget();
    widget.setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        line->selectAll();
}

void WindowView::arrived() {
    // The call was queued, so the window may have been hidden since; the next present() starts
    // over.
    if (!isVisible())
        return;
    // Must precede the report, because settling passes over a view that is not yet placed.
    placed_ = true;
    arrivedReport_(*this);
    // Not every window manager gives a new window the focus. Asking for it raises the window, so only the last of
    // several that arrive together may ask.
    if (window_.desktop().shownWindows().back() == &window_ && !QApplication::activeModalWidget())
        activateWindow();
}

bool WindowView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        // Ignoring the event keeps Qt from hiding the widget itself; the window's close() decides
        // what happens.
        event->ignore();
        window_.close();
        return true;
    case QEvent::MouseButtonPress:
        pressed_ = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (std::exchange(pressed_, false) && endsClick(*event, *this))
            window_.click();
        return true;
    // Qt sends the second press of a double click as this event, which leaves pressed_ false. The
    // release after it therefore makes no second click: press, release, double click, release give
    // one click() and one doubleClick().
    case QEvent::MouseButtonDblClick:
        window_.doubleClick();
        return true;
    case QEvent::Resize:
        if (menuBar_)
            menuBar_->setGeometry(0, 0, width(), menuBarHeight);
        break;
    default:
        if (isClickKey(*event) && window_.onClick.handled()) {
            window_.click();
            return true;
        }
    }
    return QWidget::event(event);
}

void WindowView::paintEvent(QPaintEvent* event) {
    // The first paint after a showing, and only that one, announces the arrival. It is queued so
    // that moving and activating the window wait until painting is over.
    if (std::exchange(arriving_, false))
        QMetaObject::invokeMethod(this, &WindowView::arrived, Qt::QueuedConnection);
    // The picture is kept between paints and made again when the pixel ratio changes, as when the
    // window moves from a screen at 100 % to one at 200 %.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF())
        picture_ = picture(window_.design().picture, devicePixelRatioF());
    QPainter painter(this);
    painter.fillRect(event->rect(), toQt(window_.design().paper));
    painter.drawPixmap(0, menuBar_ ? menuBarHeight : 0, picture_);
}

} // namespace ui::qt
