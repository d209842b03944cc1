#include "support/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace support {

void useItalianNumbers() {
    qunsetenv("LC_ALL");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_NUMERIC", "it_IT");
}

void useOffscreenWindows() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useItalianNumbers();
    // The offscreen platform remarks on every request that only a window manager could meet.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
}

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* shownWidget(std::string_view window) {
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->isVisible() && candidate->objectName().toStdString() == window)
            return candidate;
    return nullptr;
}

void click(QWidget& target) {
    QTest::mouseClick(&target, Qt::LeftButton);
    settle();
}

void press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&target, key, modifiers);
    settle();
}

void typeOver(QWidget& target, std::string_view text) {
    target.setFocus();
    settle();
    press(target, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), std::ssize(text)));
    if (text.empty())
        press(target, Qt::Key_Delete);
    else
        press(target, Qt::Key_V, Qt::ControlModifier);
}

void openList(QComboBox& combo) {
    // Only the press: released over the arrow, a real button goes to the list and does nothing there.
    QTest::mousePress(&combo, Qt::LeftButton, {}, {combo.width() - 8, combo.height() / 2});
    settle();
}

void clickItem(QComboBox& combo, int index) {
    QAbstractItemView& list = *combo.view();
    const QModelIndex item = combo.model()->index(index, 0);
    list.scrollTo(item);
    const QPoint point = list.visualRect(item).center();
    // Qt ignores a release in a list that has just opened unless the pointer has travelled there.
    QMouseEvent move(QEvent::MouseMove, point, list.viewport()->mapToGlobal(point), Qt::NoButton, {}, {});
    QApplication::sendEvent(list.viewport(), &move);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    settle();
}

void escapeList(QComboBox& combo) {
    press(*combo.view(), Qt::Key_Escape);
}

} // namespace support
