/*
 * Chooses the widget class for a control from its run-time type and supplies what the widgets
 * share: clipped geometry, the box outline, box colours, tool tips and the tests for a click. The
 * helpers keep no state; they work on the widget, painter or event passed in. Both click tests
 * check the event's type first, because the cast that follows is valid only for that type.
 */
#include "ui/qt/control_view.h"

#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace ui::qt {

ControlView& createView(Control& control, QWidget& parent) {
    if (auto* box = dynamic_cast<CheckBox*>(&control))
        return createCheckBoxView(*box, parent);
    if (auto* label = dynamic_cast<Label*>(&control))
        return createLabelView(*label, parent);
    if (auto* box = dynamic_cast<TextBox*>(&control))
        return createTextBoxView(*box, parent);
    if (auto* combo = dynamic_cast<ComboBox*>(&control))
        return createComboBoxView(*combo, parent);
    if (auto* button = dynamic_cast<Button*>(&control))
        return createButtonView(*button, parent);
    if (auto* image = dynamic_cast<Image*>(&control))
        return createImageView(*image, parent);
    // Casting to a reference throws std::bad_cast for a kind that no test above has caught, so a
    // new kind needs its own test before this line.
    return createLineView(dynamic_cast<Line&>(control), parent);
}

QRect visiblePart(const Control& control) {
    const QRect place = toPixels(control.place());
    const QRect innerArea({0, 0}, toPixels(control.window().design().place).size());
    // A control 100 pixels wide at x = 250 in a window 300 wide keeps 250 to 299, which becomes 0
    // to 49 here.
    return place.intersected(innerArea).translated(-place.topLeft());
}

void paintBoxBorder(QPainter& painter, QRect box, const QWidget& widget) {
    const QColor resting = widget.isEnabled() ? tone::border : tone::faded;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(widget.hasFocus() ? tone::focus : resting, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the half-pixel inset makes the line cover exactly the
    // outermost pixels instead of blurring over two.
    painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
}

void setBoxColors(QWidget& widget, const Style& style, QColor paper) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::Text, toQt(style.ink));
    // Setting a role without a group sets it for every group, so the disabled colours must come
    // last.
    palette.setColor(QPalette::Disabled, QPalette::Base, tone::disabledPaper);
    palette.setColor(QPalette::Disabled, QPalette::Text, tone::disabledText);
    widget.setPalette(palette);
}

void showToolTip(QWidget& widget, const QEvent& request) {
    // Qt wraps a tool tip only if it is markup, so the plain text is escaped into a paragraph.
    QToolTip::showText(static_cast<const QHelpEvent&>(request).globalPos(),
                       "<p style='white-space: pre-wrap'>" + widget.toolTip().toHtmlEscaped() + "</p>", &widget,
                       widget.rect());
}

bool isClickKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& press = static_cast<const QKeyEvent&>(event);
    // Holding the key down counts as one click.
    return !press.isAutoRepeat() &&
           (press.key() == Qt::Key_Space || press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter);
}

bool endsClick(const QEvent& event, const QWidget& widget) {
    if (event.type() != QEvent::MouseButtonRelease)
        return false;
    const auto& release = static_cast<const QMouseEvent&>(event);
    return release.button() == Qt::LeftButton && widget.rect().contains(release.position().toPoint());
}

} // namespace ui::qt
