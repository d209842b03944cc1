// The widget that shows one control. It copies the control's state and reports the user's acts; it keeps no state
// that the control does not have, and it may outlive the loaded window for the rest of one event.
#pragma once

#include "ui/control.h"
#include "ui/qt/look.h"
#include "ui/window.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <functional>

class QPainter;

namespace ui {
class Button;
class CheckBox;
class ComboBox;
class Image;
class Label;
class Line;
} // namespace ui

namespace ui::qt {

class ControlView {
public:
    virtual ~ControlView() = default;

    virtual QWidget& widget() = 0;
    virtual void refresh() = 0;
};

/// Creates the widget of any control but a menu, as a child of the window's widget.
ControlView& createView(Control& control, QWidget& parent);

ControlView& createLabelView(Label& label, QWidget& parent);
ControlView& createImageView(Image& image, QWidget& parent);
ControlView& createLineView(Line& line, QWidget& parent);
ControlView& createButtonView(Button& button, QWidget& parent);
ControlView& createCheckBoxView(CheckBox& box, QWidget& parent);
ControlView& createTextBoxView(TextBox& box, QWidget& parent);
ControlView& createComboBoxView(ComboBox& combo, QWidget& parent);

/// The part of the control that its window does not cut off, in the widget's own pixels.
QRect visiblePart(const Control& control);
/// The outline of a box that takes text.
void paintBoxBorder(QPainter& painter, QRect box, const QWidget& widget);
void setBoxColors(QWidget& widget, const Style& style, QColor paper);
/// Shows the widget's tool tip as plain text, wrapped.
void showToolTip(QWidget& widget, const QEvent& request);
/// Whether the event is a press of a key that stands for a click.
bool isClickKey(const QEvent& event);
/// Whether the event is the release that completes a click on the widget.
bool endsClick(const QEvent& event, const QWidget& widget);

template <typename Widget, typename Model>
class View : public Widget, public ControlView {
public:
    View(Model& model, QWidget& parent) : Widget(&parent), model_(model) {
        const ControlDesign& design = model.design();
        this->setObjectName(QString::fromStdString(model.name()));
        this->setAccessibleName(QString::fromStdString(design.description.empty() ? design.text : design.description));
        if (!design.toolTip.empty())
            this->setToolTip(QString::fromStdString(design.toolTip));
    }

    QWidget& widget() final { return *this; }

    void refresh() final {
        if (!model_.window().loaded())
            return;
        const QScopedValueRollback guard(refreshing_, true);
        this->setEnabled(model_.enabled());
        if (this->isHidden() == model_.visible() || !model_.visible())
            this->setVisible(model_.visible());
        showState();
    }

protected:
    Model& model() const { return model_; }
    QString modelText() const { return QString::fromStdString(model_.text()); }

    /// Copies what is particular to this kind of control.
    virtual void showState() {}

    /// Reports an act of the user, then shows the outcome: the program may have refused or undone it.
    void report(const std::function<void()>& act) {
        if (refreshing_)
            return;
        act();
        refresh();
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !this->toolTip().isEmpty()) {
            showToolTip(*this, *event);
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            model_.focus();
        return Widget::event(event);
    }

private:
    Model& model_;
    bool refreshing_ = false;
};

} // namespace ui::qt
