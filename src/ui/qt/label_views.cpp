// The widgets of the controls that only show something: labels, images and lines.
#include "ui/qt/control_view.h"
#include "ui/qt/fitted_text.h"
#include "ui/simple_controls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <vector>

namespace ui::qt {

namespace {

constexpr int windowMargin = 3;

/// Where a label's text may stand: clear of the window's sides and of any control that reaches in from the right or
/// lies across its foot.
QRect roomForText(const Label& label) {
    const QRect place = toPixels(label.place());
    const int windowWidth = toPixels(label.window().design().place).width();
    // The other controls' places are in window coordinates, so the room is worked out there and
    // moved back to the label's own at the end.
    QRect room = visiblePart(label).translated(place.topLeft());
    room.setLeft(std::max(room.left(), windowMargin));
    // The right edge of a QRect is its last pixel: in a window 300 wide that is 299, and the text
    // may reach 296.
    room.setRight(std::min(room.right(), windowWidth - 1 - windowMargin));
    for (const Control* other : label.window().controls()) {
        const QRect overlap = toPixels(other->place()).intersected(place);
        // A control that starts right of the label's left edge cuts the room only if it covers
        // more than a third of the height. For a label 30 high, an overlap of 12 counts and one of
        // 10 does not. The label itself passes neither test, as its overlap starts at its own
        // corner, and a control that does not touch it gives an empty overlap.
        if (overlap.left() > place.left() && overlap.height() * 3 > place.height())
            room.setRight(std::min(room.right(), overlap.left() - 2));
        else if (overlap.top() > place.center().y() && overlap.width() == place.width())
            room.setBottom(std::min(room.bottom(), overlap.top() - 1));
    }
    return room.translated(-place.topLeft());
}

// QLabel only stores the text here; paintEvent replaces its drawing with fitted pieces. A refresh
// drops the pieces and the next paint lays them out again, so several refreshes between two paints
// cost one layout.
class LabelView : public View<QLabel, Label> {
public:
    LabelView(Label& label, QWidget& parent) : View(label, parent) {
        setTextFormat(Qt::PlainText);
        setText(modelText()); // Once it can take the focus, a label builds a whole text document for its text.
        if (label.onClick.handled()) {
            // The Tab key reaches the label, but a mouse click does not take the focus from
            // another control.
            setFocusPolicy(Qt::TabFocus);
            setCursor(Qt::PointingHandCursor);
        }
    }

private:
    void showState() override {
        setText(modelText());
        const QString description = QString::fromStdString(model().design().description);
        const bool both = !description.isEmpty() && !text().isEmpty();
        // A description "Gold" and a text "1   200" give "Gold: 1 200"; if either is empty, the
        // colon is left out.
        setAccessibleName(description + (both ? ": " : "") + text().simplified());
        pieces_.clear();
    }

    bool event(QEvent* event) override {
        // Clicks are taken before the base class sees them; the rest must go on to it, since it
        // handles the tool tip and the focus.
        if (!endsClick(*event, *this) && !isClickKey(*event))
            return View::event(event);
        report([this] { model().click(); });
        return true;
    }

    // Accepting the buttons keeps them from the window, whose own Click sees only its free surface.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // Reached by releases that are not clicks: those of another button, or of the left one outside
    // the label.
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

    void paintEvent(QPaintEvent*) override {
        if (pieces_.empty())
            layOut();
        QPainter painter(this);
        painter.setPen(toQt(model().style().ink));
        for (const FittedText& piece : pieces_)
            piece.paint(painter, toQt(model().style().align));
        // Qt sets this attribute once the focus has been moved by keyboard, so the outline stays
        // hidden from users of the mouse.
        if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
            paintBoxBorder(painter, visiblePart(model()), *this);
    }

    void layOut() {
        const Font& font = model().style().font;
        if (model().columns().empty()) {
            pieces_.emplace_back(text(), font, roomForText(model()));
            return;
        }
        // One space belongs to a heading and two or more separate headings: "Home town  Gold"
        // gives "Home town" and "Gold".
        const QStringList headings = text().split(QRegularExpression(" {2,}"));
        for (const Label::Column& column : model().columns()) {
            const Rect room{column.left - model().place().left, 0, column.width, model().place().height};
            // The number of pieces so far is the index of the current column, so the list must
            // start empty. A column without a heading gets an empty text, and surplus headings are
            // not shown.
            pieces_.emplace_back(headings.value(std::ssize(pieces_)), font, toPixels(room).intersected(rect()));
        }
    }

    std::vector<FittedText> pieces_;
};

class ImageView : public View<QLabel, Image> {
public:
    using View::View;

private:
    void paintEvent(QPaintEvent*) override {
        // Loaded at the first paint, and again when the widget comes to a screen with another
        // pixel ratio.
        if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatioF())
            image_ = qt::picture(model().picture(), devicePixelRatioF());
        const QSize own = image_.deviceIndependentSize().toSize();
        // Shrinks a picture that is too large but never enlarges one: 200 by 100 in a widget of
        // 100 by 80 is bounded to 100 by 80, then drawn at 100 by 50.
        QRect target({0, 0}, own.scaled(own.boundedTo(size()), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, image_);
    }

    QPixmap image_;
};

class LineView : public View<QFrame, Line> {
public:
    using View::View;

private:
    // The whole widget is filled, so the control's place alone decides the line's length,
    // thickness and direction.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), toQt(model().style().ink)); }
};

} // namespace

ControlView& createLabelView(Label& label, QWidget& parent) {
    // The parent widget owns the view and deletes it; callers must not delete it through the
    // reference while the parent still uses it.
    return *new LabelView(label, parent);
}

ControlView& createImageView(Image& image, QWidget& parent) {
    return *new ImageView(image, parent);
}

ControlView& createLineView(Line& line, QWidget& parent) {
    return *new LineView(line, parent);
}

} // namespace ui::qt
