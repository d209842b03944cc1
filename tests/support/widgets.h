// Reaches real widgets by their object names, and acts on them with Qt's own input events.
#pragma once

#include <QComboBox>
#include <QWidget>

#include <stdexcept>
#include <string_view>

namespace support {

/// Call before the platform is created, here or in a child process: it will read numbers as the headless one does.
void useItalianNumbers();
/// Call before the platform is created, to run without a display and with Italian numbers.
void useOffscreenWindows();

/// Handles all pending events, deferred deletions included.
void settle();

/// The visible top-level widget of this name, if there is one.
QWidget* shownWidget(std::string_view window);

template <typename Widget = QWidget>
Widget& widget(std::string_view window, std::string_view name) {
    const QWidget* parent = shownWidget(window);
    auto* child = parent ? parent->findChild<Widget*>(QString::fromUtf8(name.data(), std::ssize(name))) : nullptr;
    if (!child)
        throw std::logic_error(std::string(window) + " shows no " + std::string(name));
    return *child;
}

void click(QWidget& target);
void press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Selects all the text of a box or combo and pastes over it.
void typeOver(QWidget& target, std::string_view text);
void openList(QComboBox& combo);
/// Picks an item of the open list with the mouse.
void clickItem(QComboBox& combo, int index);
void escapeList(QComboBox& combo);

} // namespace support
