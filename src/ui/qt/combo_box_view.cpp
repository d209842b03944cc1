// The widget of a combo box. A stock combo has a will of its own; here every such habit is either switched off or
// turned into one of the control's acts.
#include "ui/combo_box.h"
#include "ui/qt/control_view.h"
#include "ui/qt/fitted_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <array>

namespace ui::qt {

namespace {

constexpr int arrowWidth = 20;
constexpr int textInset = 4;
constexpr int longestList = 24;

class ComboBoxView : public View<QComboBox, ComboBox> {
public:
    ComboBoxView(ComboBox& combo, QWidget& parent) : View(combo, parent) {
        if (combo.editable())
            allowTyping();
        setFocusPolicy(Qt::StrongFocus);
        setFont(toQt(combo.style().font));
        setMaxVisibleItems(longestList);
        setBoxColors(*this, combo.style(), toQt(combo.style().paper));
        view()->window()->installEventFilter(this);
        connect(this, &QComboBox::activated, this, [this](int index) { report([=, this] { model().pick(index); }); });
    }

    void showPopup() override {
        const QString textBefore = shownText_;
        report([this] { model().openList(); });
        if (!model().listOpen())
            return;
        if (count() == 0) {
            report([this] { model().dismissList(); });
            return;
        }
        selectShownItem();
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * textInset);
        QComboBox::showPopup();
        // A list that was refilled as it opened has blanked the text; the highlight still starts from the last pick.
        if (const int index = findText(textBefore); index >= 0)
            view()->setCurrentIndex(QComboBox::model()->index(index, 0));
    }

private:
    void allowTyping() {
        setEditable(true);
        setCompleter(nullptr);
        // On Enter or on losing the focus, Qt would add the typed text to the list or pick the item that it matches.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        lineEdit()->setAccessibleName(accessibleName());
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            // While the list is open the change is Qt's own, on its way to reporting a pick.
            if (!model().listOpen())
                report([this] { model().type(currentText().toStdString()); });
        });
    }

    void showState() override {
        QStringList items;
        for (const std::string& item : model().items())
            items << QString::fromStdString(item);
        bool sameItems = count() == items.size();
        for (int index = 0; sameItems && index < count(); ++index)
            sameItems = itemText(index) == items[index];
        if (!sameItems) {
            clear();
            addItems(items);
        }
        shownText_ = modelText();
        if (!sameItems || currentText() != shownText_)
            selectShownItem();
        if (isEditable())
            lineEdit()->setFont(fittedToLine(shownText_, model().style().font, textRoom().size() - QSize(4, 0)));
        update();
    }

    void selectShownItem() {
        const QSignalBlocker blocker(lineEdit());
        setCurrentIndex(model().shownIndex());
        if (isEditable()) {
            lineEdit()->setText(shownText_);
            lineEdit()->setCursorPosition(0);
        }
    }

    QRect textRoom() const { return visiblePart(model()).adjusted(textInset, 2, -arrowWidth - 1, -2); }

    // Qt hides the list before it reports a pick, so whether there was one is known only after the current event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, &ComboBoxView::listClosed, Qt::QueuedConnection);
        return QComboBox::eventFilter(watched, event);
    }

    void listClosed() {
        if (!view()->isVisible())
            report([this] { model().dismissList(); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down;
        // Some lists are filled only as they open, so an arrow opens a list that has nothing to step through.
        if (key == Qt::Key_F4 || (key == Qt::Key_Space && !isEditable()) ||
            (arrow && (event->modifiers().testFlag(Qt::AltModifier) || count() == 0)))
            showPopup();
        else if (arrow)
            report([=, this] { model().step(key == Qt::Key_Down ? 1 : -1); });
        else if (isEditable())
            lineEdit()->event(event);
    }

    // A pick can clear every later choice, so a stray turn of the wheel must not make one.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        const QRectF button(width() - arrowWidth, 0, arrowWidth, height());
        if (isEnabled())
            painter.fillRect(button, tone::buttonBottom.lighter(108));
        paintBoxBorder(painter, rect(), *this);

        const QPointF centre = button.center();
        const std::array arrow{centre + QPointF(-5, -2.5), centre + QPointF(4, -2.5), centre + QPointF(-0.5, 3.5)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? tone::ink : tone::faded);
        painter.drawPolygon(arrow.data(), arrow.size());

        if (!isEditable()) {
            painter.setPen(palette().text().color());
            FittedText(shownText_, model().style().font, textRoom()).paint(painter, Qt::AlignVCenter);
        }
    }

    QString shownText_;
};

} // namespace

ControlView& createComboBoxView(ComboBox& combo, QWidget& parent) {
    return *new ComboBoxView(combo, parent);
}

} // namespace ui::qt
