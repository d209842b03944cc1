// The program's own light look, whatever the desktop's theme: palette, fonts and pictures.
#pragma once

#include "ui/design.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

#include <string>

namespace ui::qt {

namespace tone {
constexpr QColor ink{59, 42, 26};
constexpr QColor border{122, 96, 60};
constexpr QColor faded{178, 160, 122};
constexpr QColor disabledText{112, 96, 70};
constexpr QColor disabledPaper{233, 223, 196};
constexpr QColor paper{255, 253, 244};
constexpr QColor buttonTop{252, 243, 217};
constexpr QColor buttonBottom{226, 202, 148};
constexpr QColor accent{138, 51, 36};
constexpr QColor focus{26, 96, 176};
constexpr QColor fault{255, 190, 178};
} // namespace tone

QColor toQt(Color color);
QRect toPixels(Rect twips);
Qt::Alignment toQt(Align align);

/// Sets the application's style, palette, font, icon and language.
void applyLook();

/// The font in its typeface or, where that is not installed, in its stand-in.
QFont toQt(const Font& font);

/// A built-in picture, at its own size and sharp on a screen of this pixel ratio.
QPixmap picture(const std::string& name, qreal pixelRatio);

} // namespace ui::qt
