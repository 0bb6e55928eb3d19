/*
 * Turns a nested description of widgets, texts and layouts into Qt box and form layouts. Each
 * container type builds its layout in its constructor and hands the pointer to its LayoutItem
 * base, so inner braces are finished before the outer ones take them in. Labels with a mnemonic
 * are linked to their controls while a list is being built. SetLayout puts the result into a
 * window and then renews the default button, which needs its window for that.
 */
#include "platform/ui/layout.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"

#include <QFormLayout>

namespace ui {
namespace {

constexpr int kNoteWidth = 340;
constexpr int kGapAboveButtons = 6;

// Searches depth first for the first widget that takes the focus itself or through a proxy. A
// widget that does not is searched through its own layout, so for a panel holding a label and an
// edit field the edit field is found. An item with neither widget nor layout, such as a stretch,
// gives null.
QWidget* FirstControl(QWidget* widget, const QLayout* layout)
{
    if (widget && (widget->focusPolicy() != Qt::NoFocus || widget->focusProxy()))
        return widget;
    if (widget)
        layout = widget->layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget* control = FirstControl(layout->itemAt(i)->widget(), layout->itemAt(i)->layout()))
            return control;
    }
    return nullptr;
}

void LinkMnemonics(LayoutItems items)
{
    QLabel* label = nullptr;
    for (const LayoutItem& item : items) {
        // Here `label` is still the item just before this one, and null if that was no label. A
        // buddy that the caller has set is kept.
        if (label && label->text().contains(u'&') && !label->buddy()) {
            // Without a buddy the label would show its ampersand.
            QWidget* control = FirstControl(item.Widget(), item.Layout());
            // A widget in which nothing takes the focus becomes the buddy itself.
            label->setBuddy(control ? control : item.Widget());
        }
        label = qobject_cast<QLabel*>(item.Widget());
    }
}

QBoxLayout* MakeBox(QBoxLayout::Direction direction, LayoutItems items)
{
    auto* box = new QBoxLayout(direction);
    LinkMnemonics(items);
    for (const LayoutItem& item : items)
        item.AddTo(*box);
    return box;
}

QLayout* MakeForm(LayoutItems items)
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    LinkMnemonics(items);
    // Stops when fewer than two items are left, so `label[1]` stays within the list.
    for (auto label = items.begin(); items.end() - label >= 2; label += 2) {
        if (const LayoutItem& field = label[1]; field.Widget())
            form->addRow(label->Widget(), field.Widget());
        else
            form->addRow(label->Widget(), field.Layout());
    }
    return form;
}

QLayout* MakeButtonRow(LayoutItems buttons)
{
    QBoxLayout* row = MakeBox(QBoxLayout::LeftToRight, buttons);
    // The stretch at the front takes the spare room and pushes the buttons to the right.
    row->insertStretch(0);
    row->setContentsMargins(0, kGapAboveButtons, 0, 0);
    return row;
}

QPushButton* DialogButton(Outcome id, const QString& text, void (QDialog::*step)())
{
    auto* button = Control<QPushButton>(id, text);
    // The dialog is looked up at the click, because the button is made before it is put into any
    // window.
    OnClick(button, [=] {
        if (auto* dialog = qobject_cast<QDialog*>(button->window()))
            (dialog->*step)();
    });
    return button;
}

/// QPushButton::setDefault registers with the dialog only once the button is inside it.
void RenewDefaultButton(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            // Setting true on a button that is already default does nothing in Qt, so it has to be
            // switched off first.
            button->setDefault(false);
            button->setDefault(true);
        }
    }
}

} // namespace

QWidget* LayoutItem::Widget() const
{
    return std::holds_alternative<QWidget*>(content_) ? std::get<QWidget*>(content_) : nullptr;
}

QLayout* LayoutItem::Layout() const
{
    return std::holds_alternative<QLayout*>(content_) ? std::get<QLayout*>(content_) : nullptr;
}

void LayoutItem::AddTo(QBoxLayout& box) const
{
    if (Widget())
        box.addWidget(Widget(), stretch_);
    else if (Layout())
        box.addLayout(Layout(), stretch_);
    else
        box.addStretch(1);
}

Column::Column(LayoutItems items) : LayoutItem(MakeBox(QBoxLayout::TopToBottom, items)) {}

Row::Row(LayoutItems items) : LayoutItem(MakeBox(QBoxLayout::LeftToRight, items)) {}

Form::Form(LayoutItems labelsAndControls) : LayoutItem(MakeForm(labelsAndControls)) {}

Group::Group(const QString& title, const LayoutItem& content) : Group(new QGroupBox(title), content) {}

Group::Group(QGroupBox* box, const LayoutItem& content) : LayoutItem(box)
{
    SetLayout(box, content);
}

Note::Note(const QString& text) : Note(new QLabel(text)) {}

Note::Note(QLabel* label) : LayoutItem(label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(kNoteWidth);
}

// Shares the item's widget or layout and changes only the stretch. That is kept in the base class,
// so it survives when a LayoutItems list copies just the LayoutItem part.
Grow::Grow(const LayoutItem& item, int share) : LayoutItem(item)
{
    stretch_ = share;
}

Buttons::Buttons() : Buttons{OkButton(), CancelButton()} {}

Buttons::Buttons(LayoutItems buttons) : LayoutItem(MakeButtonRow(buttons)) {}

QPushButton* OkButton(const QString& text)
{
    QPushButton* button = DialogButton(Outcome::Ok, text, &QDialog::accept);
    button->setDefault(true);
    return button;
}

QPushButton* CancelButton(const QString& text)
{
    return DialogButton(Outcome::Cancel, text, &QDialog::reject);
}

QPushButton* HelpButton(Id id, const QString& text)
{
    auto* button = Control<QPushButton>(id, text);
    OnClick(button, [button] { Send(button->window(), WM_COMMANDHELP{}); });
    return button;
}

void SetLayout(QWidget* window, const LayoutItem& content)
{
    // A window needs a layout, so a lone widget or a stretch is first wrapped in a column. Only
    // after this call do the buttons belong to the window, which is why the default button is
    // renewed last.
    window->setLayout(content.Layout() ? content.Layout() : Column{content}.Layout());
    RenewDefaultButton(window);
}

QWidget* Panel(const LayoutItem& content)
{
    auto* panel = new QWidget;
    SetLayout(panel, content);
    panel->layout()->setContentsMargins({});
    return panel;
}

} // namespace ui
