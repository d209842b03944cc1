#include "ui/qt/placement.h"

#include "ui/qt/look.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

int Scale::reaching(int device, int axisOrigin) const {
    const auto onDevice = [&](int coordinate) { return axisOrigin + toDevice(coordinate - axisOrigin); };
    auto coordinate = axisOrigin + static_cast<int>(std::floor((device - axisOrigin) / factor));
    while (onDevice(coordinate) < device)
        ++coordinate;
    while (onDevice(coordinate - 1) >= device)
        --coordinate;
    return coordinate;
}

int Scale::within(int device) const {
    auto length = static_cast<int>(std::ceil(device / factor));
    while (length > 0 && toDevice(length) > device)
        --length;
    return length;
}

QRect placeOnScreen(const WindowDesign& design, int menuHeight, QMargins frame, const Screen& screen,
                    std::optional<QRect> above, const Scale& scale) {
    if (design.border == Border::None)
        frame = {};
    QRect place = toPixels(design.place).adjusted(0, -menuHeight, 0, 0);
    if (design.centred) {
        place.moveCenter(scale.fromDevice(screen.whole).center());
        return place;
    }

    int highestTop = screen.workArea.top() + frame.top();
    if (above)
        highestTop = std::max(highestTop, above->bottom() + 1 + frame.top());
    place.moveTop(std::max(place.top(), scale.reaching(highestTop, scale.origin.y())));
    // A panel at the left, or a main screen that is not the leftmost, moves all the windows together.
    place.translate(scale.reaching(screen.workArea.left(), scale.origin.x()), 0);
    // Most window managers would move a window that runs past the bottom up until it ends there, over the windows
    // above it. Made shorter instead, it keeps its place and every row that the screen can show. The windows without
    // a border are the ones that fill the screen, and stay whole.
    const QRect onDevice = scale.toDevice(place);
    if (const int lowest = screen.workArea.bottom() - frame.bottom();
        design.border != Border::None && lowest > onDevice.top() && onDevice.bottom() > lowest)
        place.setHeight(scale.within(lowest - onDevice.top() + 1));
    return place;
}

} // namespace ui::qt
