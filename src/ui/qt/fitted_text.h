// A text laid out in a room, in the largest size up to its font's own at which all of it fits.
#pragma once

#include "ui/design.h"

#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace ui::qt {

class FittedText {
public:
    FittedText(const QString& text, const Font& font, QRect room);

    const QFont& font() const { return font_; }

    /// From the top of the room downwards or, with Qt::AlignVCenter, in its middle.
    void paint(QPainter& painter, Qt::Alignment alignment) const;

private:
    bool layOut(const QString& text);
    qreal lineHeight() const;

    QFont font_;
    qreal leading_;
    int designedPixels_;
    QRect room_;
    QStringList lines_;
};

/// The font, shrunk until the text fits on one line. A text too long to stay readable is left to scroll instead.
QFont fittedToLine(const QString& text, const Font& font, QSize room);

} // namespace ui::qt
