#include "ui/qt/placement.h"

#include "ui/qt/look.h"

#include <algorithm>

namespace ui::qt {

QRect placeOnScreen(const WindowDesign& design, int menuHeight, QMargins frame, QRect workArea) {
    if (design.border == Border::None)
        frame = {};
    QRect place = toPixels(design.place).adjusted(0, -menuHeight, 0, 0);
    if (design.centred)
        place.moveCenter(workArea.center());

    int highestTop = workArea.top() + frame.top();
    if (design.below) {
        const QRect above = toPixels(*design.below);
        highestTop = std::max(above.top(), highestTop) + above.height() + frame.bottom() + frame.top();
    }
    place.moveTop(std::max(place.top(), highestTop));
    // A panel at the left, or a main screen that is not the leftmost, moves all the windows together.
    if (!design.centred)
        place.translate(workArea.left(), 0);
    return place;
}

} // namespace ui::qt
