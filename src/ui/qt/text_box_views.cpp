// The widgets of text boxes, of one line and of several.
#include "ui/qt/control_view.h"
#include "ui/qt/fitted_text.h"
#include "ui/text.h"
#include "ui/text_box.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace ui::qt {

namespace {

// The fault colour takes the place of the box's own paper. Both kinds of view ask in showState, so
// each refresh brings it up to date.
QColor paperOf(const TextBox& box) {
    return box.atFault() ? tone::fault : toQt(box.style().paper);
}

class SingleLineView : public View<QLineEdit, TextBox> {
public:
    SingleLineView(TextBox& box, QWidget& parent) : View(box, parent) {
        setFrame(false);
        setReadOnly(box.options().locked);
        setMaxLength(static_cast<int>(box.options().maxLength));
        setAlignment(toQt(box.style().align) | Qt::AlignVCenter);
        // The bottom margin is the height that visiblePart leaves out, so the text is centred in
        // the visible part: a place 30 high with 24 visible gets a margin of 6.
        setTextMargins(2, 0, 2, toPixels(box.place()).height() - visiblePart(box).height());
        connect(this, &QLineEdit::textChanged, this,
                [this] { report([this] { model().type(text().toStdString()); }); });
    }

private:
    void showState() override {
        // Only a differing text is set, so that a refresh after typing leaves the cursor alone.
        // setText puts it at the end; moved to 0, a long text shows its beginning.
        if (text() != modelText()) {
            setText(modelText());
            setCursorPosition(0);
        }
        setFont(fittedToLine(text(), model().style().font, visiblePart(model()).size() - QSize(9, 2)));
        setBoxColors(*this, model().style(), paperOf(model()));
    }

    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        paintBoxBorder(painter, visiblePart(model()), *this);
    }
};

class MultiLineView : public View<QPlainTextEdit, TextBox> {
public:
    MultiLineView(TextBox& box, QWidget& parent) : View(box, parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setReadOnly(box.options().locked);
        setTabChangesFocus(true);
        document()->setDocumentMargin(0);
        setViewportMargins(4, scrolls() ? 0 : 4, 2, 0);
        setVerticalScrollBarPolicy(scrolls() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setFont(toQt(box.style().font));
        connect(this, &QPlainTextEdit::textChanged, this,
                [this] { report([this] { model().type(toPlainText().toStdString()); }); });
    }

private:
    bool scrolls() const { return model().options().lines == Lines::Scrolling; }

    void showState() override {
        setBoxColors(*this, model().style(), paperOf(model()));
        const QString shown = QString::fromStdString(withLineBreaks(model().text()));
        // What the user has just typed is left as it is, or the cursor would jump.
        if (toPlainText() != shown && toPlainText() != modelText())
            setPlainText(shown);
        // Without a scroll bar the font is chosen to suit the text, so anew at each refresh; a
        // visible part of 100 by 50 leaves 88 by 46 for it.
        if (!scrolls())
            setFont(FittedText(shown, model().style().font, visiblePart(model()).adjusted(6, 2, -6, -2)).font());
    }

    // The viewport gets its paint events separately, so Qt still draws the text. Only the surround
    // is painted here, and View::event is passed over so that Qt does not draw its own frame over
    // the border.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return View::event(event);
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        paintBoxBorder(painter, rect(), *this);
        return true;
    }
};

} // namespace

ControlView& createTextBoxView(TextBox& box, QWidget& parent) {
    if (box.options().lines == Lines::Single)
        return *new SingleLineView(box, parent);
    return *new MultiLineView(box, parent);
}

} // namespace ui::qt
