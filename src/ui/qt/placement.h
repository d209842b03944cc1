// Where a window goes on the screen: at its designed place, moved only as far as this desktop makes necessary.
#pragma once

#include "ui/window.h"

#include <QMargins>
#include <QRect>

#include <optional>

namespace ui::qt {

struct Screen {
    QRect whole;
    QRect workArea; ///< The screen less its panels.
};

/// The inner area with the menu above it, such that no panel hides the title bar, the title bar does not cover the
/// window that this one stands below, whose outer edges are given, and the window does not run past the bottom of the
/// work area.
QRect placeOnScreen(const WindowDesign& design, int menuHeight, QMargins frame, const Screen& screen,
                    std::optional<QRect> above = {});

} // namespace ui::qt
