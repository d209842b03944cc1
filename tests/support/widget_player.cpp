/*
 * Plays the program through its real widgets. Most acts find the visible Qt widget by its window's
 * id and the control's name, send it an event and drain the queue before returning, so that the
 * next act meets a settled program. An event filter on the whole application notes the text of
 * each message box and has the box accepted.
 */
#include "support/widget_player.h"

#include "support/widgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace support {

namespace {

template <typename Widget = QWidget>
Widget& widgetOf(const ui::Control& control) {
    return widget<Widget>(control.window().id(), control.name());
}

} // namespace

// The filter goes in before the first window is shown, so that a box raised by showing it is
// caught as well.
WidgetPlayer::WidgetPlayer(ui::qt::QtPlatform& platform) : application_(platform) {
    qApp->installEventFilter(this);
    application_.desktop().window("Form1").show();
    settle();
}

WidgetPlayer::~WidgetPlayer() {
    application_.desktop().unloadAllBut({});
    settle();
}

void WidgetPlayer::wait(std::chrono::milliseconds time) {
    QTest::qWait(static_cast<int>(time.count()));
}

void WidgetPlayer::press(ui::Control& target) {
    // A menu is a QAction and no QWidget, so the lookup for a click would throw.
    if (dynamic_cast<ui::Menu*>(&target)) {
        widgetOf<QAction>(target).trigger();
        settle();
    } else {
        support::click(widgetOf(target));
    }
}

void WidgetPlayer::pressSurface(ui::Window& window) {
    support::click(*shownWidget(window.id()));
}

void WidgetPlayer::pressCloseBox(ui::Window& window) {
    shownWidget(window.id())->close();
    settle();
}

void WidgetPlayer::openList(ui::ComboBox& combo) {
    support::openList(widgetOf<QComboBox>(combo));
}

void WidgetPlayer::pickItem(ui::ComboBox& combo, int index) {
    clickItem(widgetOf<QComboBox>(combo), index);
}

void WidgetPlayer::escapeList(ui::ComboBox& combo) {
    if (auto& view = widgetOf<QComboBox>(combo); view.view()->isVisible())
        support::escapeList(view);
}

void WidgetPlayer::pressDown(ui::ComboBox& combo) {
    support::press(widgetOf(combo), Qt::Key_Down);
    if (combo.listOpen())
        escapeList(combo);
}

void WidgetPlayer::typeOver(ui::Control& target, std::string_view text) {
    support::typeOver(widgetOf(target), text);
}

bool WidgetPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr) {
        messages_.push_back(box->text().toStdString());
        // Queued, because the box is still being shown: a direct accept would come before its
        // event loop runs and could not end it.
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
    }
    return false;
}

} // namespace support
