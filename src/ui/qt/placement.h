// Where a window goes on the screen: at its designed place, moved only as far as this desktop makes necessary.
#pragma once

#include "ui/window.h"

#include <QMargins>
#include <QRect>

#include <optional>

namespace ui::qt {

/// Between the device-independent pixels of Qt's geometry and the device pixels of the X server, rounded as Qt rounds:
/// places about the screen's top-left corner, where both kinds agree, and lengths from zero.
struct Scale {
    qreal factor = 1;
    QPoint origin;

    int toDevice(int length) const { return qRound(length * factor); }
    QPoint toDevice(QPoint point) const { return (point - origin) * factor + origin; }
    QRect toDevice(const QRect& rect) const { return {toDevice(rect.topLeft()), rect.size() * factor}; }
    QRect fromDevice(const QRect& rect) const {
        return {(rect.topLeft() - origin) * (1 / factor) + origin, rect.size() * (1 / factor)};
    }
    /// The least coordinate along one axis, whose origin is given, that lies at this device pixel or past it.
    int reaching(int device, int axisOrigin) const;
    /// The greatest length whose device pixels are no more than these.
    int within(int device) const;
};

/// All in device pixels.
struct Screen {
    QRect whole;
    QRect workArea; ///< The screen less its panels.
};

/// The inner area with the menu above it, in device-independent pixels, such that no panel hides the title bar, the
/// title bar does not cover the window that this one stands below, whose outer edges are given, and the window does
/// not run past the bottom of the work area. The frame, the screen and those edges are in device pixels, where each of
/// these rules holds.
QRect placeOnScreen(const WindowDesign& design, int menuHeight, QMargins frame, const Screen& screen,
                    std::optional<QRect> above = {}, const Scale& scale = {});

} // namespace ui::qt
