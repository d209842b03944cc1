// Where a window goes on the screen: at its designed place, moved only as far as this desktop makes necessary.
#pragma once

#include "ui/window.h"

#include <QMargins>
#include <QRect>

namespace ui::qt {

/// The inner area with the menu above it, such that no panel hides the title bar and the title bar does not cover the
/// window that this one stands below. The work area is the screen less its panels.
QRect placeOnScreen(const WindowDesign& design, int menuHeight, QMargins frame, QRect workArea);

} // namespace ui::qt
