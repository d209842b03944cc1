// The widgets of buttons and check boxes. Both are drawn here, since the stock ones do not bear such small places.
#include "ui/check_box.h"
#include "ui/qt/control_view.h"
#include "ui/qt/fitted_text.h"
#include "ui/simple_controls.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace ui::qt {

namespace {

// Paints the button entirely by itself and passes a press on to the model's click. The colours
// follow focus, enabling, pressing and hovering, while showState brings in just the text.
class ButtonView : public View<QPushButton, Button> {
public:
    ButtonView(Button& button, QWidget& parent) : View(button, parent) {
        setAutoDefault(true); // Enter presses the button that has the focus.
        // Makes Qt repaint when the mouse enters or leaves, which the hover colours in fill depend
        // on.
        setAttribute(Qt::WA_Hover);
        connect(this, &QPushButton::clicked, this, [this] { report([this] { model().click(); }); });
    }

private:
    void showState() override { setText(modelText()); }

    void paintEvent(QPaintEvent*) override {
        const QRect face = visiblePart(model());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? tone::focus : (isEnabled() ? tone::border : tone::faded));
        painter.setBrush(fill(face));
        // Half a pixel inwards puts the one-pixel line on pixel centres, so antialiasing does not
        // blur the straight edges.
        painter.drawRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setPen(isEnabled() ? toQt(model().style().ink) : tone::disabledText.lighter(125));
        FittedText(text(), model().style().font, face.adjusted(3, 1, -3, -1)).paint(painter, Qt::AlignCenter);
    }

    QBrush fill(QRect face) const {
        if (!isEnabled())
            return tone::disabledPaper;
        if (isDown())
            return tone::buttonBottom;
        // Under the mouse both ends move one tone along, from buttonTop and buttonBottom to paper
        // and buttonTop.
        QLinearGradient gradient(face.topLeft(), face.bottomLeft());
        gradient.setColorAt(0, underMouse() ? tone::paper : tone::buttonTop);
        gradient.setColorAt(1, underMouse() ? tone::buttonTop : tone::buttonBottom);
        return gradient;
    }
};

// Open is a bright square with a dark edge, ticked a solid one, and closed a mere ghost on the parchment.
class CheckBoxView : public View<QCheckBox, CheckBox> {
public:
    CheckBoxView(CheckBox& box, QWidget& parent) : View(box, parent) {
        // Qt emits toggled after setChecked as well as after a user's click, so a tick that
        // showState copies from the model must not come back as a click, which would flip it
        // again.
        connect(this, &QCheckBox::toggled, this, [this] { report([this] { model().click(); }); });
    }

private:
    void showState() override { setChecked(model().ticked()); }

    // The square is drawn over the whole widget, so the whole widget takes the click, not just the
    // area where the style would put its indicator.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (isEnabled())
            paintSquare(painter, hasFocus() ? tone::focus : tone::ink, isChecked() ? tone::accent : tone::paper);
        else if (isChecked())
            paintSquare(painter, tone::faded, tone::faded.darker(125));
        else
            painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(122, 96, 60, 52));
        if (isChecked())
            paintTick(painter);
    }

    // The edge is what the inner fill leaves uncovered: a box of 13 pixels keeps 11 inside, or 9
    // when it has the focus.
    void paintSquare(QPainter& painter, QColor edge, QColor inside) const {
        const int thickness = hasFocus() ? 2 : 1;
        painter.fillRect(rect(), edge);
        painter.fillRect(rect().adjusted(thickness, thickness, -thickness, -thickness), inside);
    }

    static void paintTick(QPainter& painter) {
        // Fixed points for a box of 13 pixels, which is 195 twips at 15 to the pixel. They do not
        // grow with the widget.
        constexpr std::array<QPointF, 3> stroke{{{3.3, 6.8}, {5.6, 9.3}, {9.8, 3.7}}};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(tone::paper, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(stroke.data(), stroke.size());
    }
};

} // namespace

ControlView& createButtonView(Button& button, QWidget& parent) {
    return *new ButtonView(button, parent);
}

ControlView& createCheckBoxView(CheckBox& box, QWidget& parent) {
    return *new CheckBoxView(box, parent);
}

} // namespace ui::qt
