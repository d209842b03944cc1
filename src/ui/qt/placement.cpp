#include "ui/qt/placement.h"

#include "ui/qt/look.h"

#include <algorithm>

namespace ui::qt {

QRect placeOnScreen(const WindowDesign& design, int menuHeight, QMargins frame, const Screen& screen,
                    std::optional<QRect> above) {
    if (design.border == Border::None)
        frame = {};
    QRect place = toPixels(design.place).adjusted(0, -menuHeight, 0, 0);
    if (design.centred) {
        place.moveCenter(screen.whole.center());
        return place;
    }

    int highestTop = screen.workArea.top() + frame.top();
    if (above)
        highestTop = std::max(highestTop, above->bottom() + 1 + frame.top());
    place.moveTop(std::max(place.top(), highestTop));
    // A panel at the left, or a main screen that is not the leftmost, moves all the windows together.
    place.translate(screen.workArea.left(), 0);
    // Most window managers would move a window that runs past the bottom up until it ends there, over the windows
    // above it. Made shorter instead, it keeps its place and every row that the screen can show. The windows without
    // a border are the ones that fill the screen, and stay whole.
    if (const int lowest = screen.workArea.bottom() - frame.bottom();
        design.border != Border::None && lowest > place.top())
        place.setBottom(std::min(place.bottom(), lowest));
    return place;
}

} // namespace ui::qt
