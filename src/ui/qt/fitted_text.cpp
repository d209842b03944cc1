/*
 * Finds by trial, one pixel at a time, the largest font size at which a text fits its room. The
 * constructor of FittedText lays the text out anew at each size and keeps the lines of the last
 * try, so paint only has to place them. The free function does the same for a single line and
 * returns just the font.
 */
#include "ui/qt/fitted_text.h"

#include "ui/qt/look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace ui::qt {

namespace {

constexpr int smallestCaptionPixels = 6;
constexpr int smallestBoxPixels = 10;

} // namespace

FittedText::FittedText(const QString& text, const Font& font, QRect room)
    : font_(toQt(font)), leading_(font.face == Face::CityBlueprint ? 1.3 : 1.18), designedPixels_(font_.pixelSize()),
      room_(room) {
    // The layout runs before the size is checked, so the lines match the final font even when the
    // text still overflows at the smallest size.
    while (!layOut(text) && font_.pixelSize() > smallestCaptionPixels)
        font_.setPixelSize(font_.pixelSize() - 1);
}

bool FittedText::layOut(const QString& text) {
    if (QFontMetricsF(font_).horizontalAdvance(text) <= room_.width()) {
        lines_ = {text};
        // A single line needs room only for the font's size, without leading: 13 pixels fit a room
        // 14 high, although 13 * 1.18 is 15.34.
        return font_.pixelSize() <= room_.height();
    }
    lines_.clear();
    bool everyWordFits = true;
    QTextLayout layout(text, font_);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room_.width());
        // A word wider than the room is not broken but overflows its line, which must count as not
        // fitting.
        everyWordFits = everyWordFits && line.naturalTextWidth() <= room_.width();
        lines_ << text.mid(line.textStart(), line.textLength());
        // Trailing spaces would be measured in paint and shift centred or right-aligned lines to
        // the left.
        while (lines_.back().endsWith(' '))
            lines_.back().chop(1);
    }
    layout.endLayout();
    return everyWordFits && static_cast<qreal>(lines_.size()) * lineHeight() <= room_.height();
}

// Lines are spaced by the font's size and centred on its capitals. Typefaces differ too much in their own ascent and
// descent for a fixed layout to hold with any stand-in otherwise. A single line keeps its height when it shrinks, so
// that it stays level with its neighbours.
qreal FittedText::lineHeight() const {
    // A line designed at 16 pixels and shrunk to 10 still takes 16 * 1.18 = 18.88, unless the room
    // is lower.
    return std::min<qreal>((lines_.size() == 1 ? designedPixels_ : font_.pixelSize()) * leading_, room_.height());
}

void FittedText::paint(QPainter& painter, Qt::Alignment alignment) const {
    const QFontMetricsF metrics(font_);
    qreal top = room_.top();
    if (alignment.testFlag(Qt::AlignVCenter))
        top += (room_.height() - static_cast<qreal>(lines_.size()) * lineHeight()) / 2;
    // The second bound leaves a fifth of the font's size for descenders. With size 10, capitals 7
    // high and a line height of 10, centring gives 8.5, so 8 is used.
    const qreal baseline = std::min((lineHeight() + metrics.capHeight()) / 2, lineHeight() - font_.pixelSize() * 0.2);

    painter.setFont(font_);
    for (const QString& line : lines_) {
        qreal left = room_.left();
        if (alignment.testAnyFlags(Qt::AlignHCenter | Qt::AlignRight))
            left += (room_.width() - metrics.horizontalAdvance(line)) / (alignment.testFlag(Qt::AlignRight) ? 1 : 2);
        // Only the drawn position is rounded; the running top keeps its fraction, so errors do not
        // add up over the lines.
        painter.drawText(qRound(left), qRound(top + baseline), line);
        top += lineHeight();
    }
}

QFont fittedToLine(const QString& text, const Font& font, QSize room) {
    QFont fitted = toQt(font);
    const auto fits = [&] {
        const QFontMetrics metrics(fitted);
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    };
    // A font designed at this minimum or below is returned unshrunk.
    while (fitted.pixelSize() > smallestBoxPixels && !fits())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

} // namespace ui::qt
