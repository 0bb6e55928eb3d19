#pragma once

// Layouts that read as the picture they make:
//
//     SetLayout(this, Column{
//         Note{"The medium is erased for good."},
//         Form{"&Pool:", pool_, "&Expires:", Row{expiry_, Stretch{}}},
//         Group{"Mode", Column{quick_, whole_}},
//         Buttons{OkButton(), CancelButton(), HelpButton(1108)},
//     });
//
// Controls come in the tab order as they are written.

#include "platform/ui/id.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <concepts>
#include <variant>

namespace ui {

/// Takes up the room that is left.
struct Stretch {};

/// A widget, a nested layout, a stretch, or a text that becomes a label. A label with a mnemonic leads to the
/// control that follows it.
class LayoutItem {
public:
    LayoutItem(QWidget* widget) : content_(widget) {}
    LayoutItem(QLayout* layout) : content_(layout) {}
    LayoutItem(Stretch stretch) : content_(stretch) {}
    LayoutItem(const QString& text) : content_(new QLabel(text)) {}
    LayoutItem(const char* text) : LayoutItem(QString(text)) {}

    QWidget* Widget() const;
    QLayout* Layout() const;
    void AddTo(QBoxLayout& box) const;

protected:
    int stretch_ = 0;

private:
    std::variant<QWidget*, QLayout*, Stretch> content_;
};

using LayoutItems = std::initializer_list<LayoutItem>;

struct Column : LayoutItem {
    Column(LayoutItems items);
};

struct Row : LayoutItem {
    Row(LayoutItems items);
};

/// Pairs of label and control, the labels aligned.
struct Form : LayoutItem {
    Form(LayoutItems labelsAndControls);
};

/// A titled box around its content.
struct Group : LayoutItem {
    Group(const QString& title, const LayoutItem& content);
    /// With a box that the dialog keeps, to enable or retitle it.
    Group(QGroupBox* box, const LayoutItem& content);
};

/// A sentence or two of explanation, wrapped.
struct Note : LayoutItem {
    explicit Note(const QString& text);
    /// With a label that the dialog keeps, to change its text.
    explicit Note(QLabel* label);
};

/// The item that gets the spare room of its row or column.
struct Grow : LayoutItem {
    explicit Grow(const LayoutItem& item, int share = 1);
};

/// The dialog's bottom row, right-aligned. `Buttons{}` is OK and Cancel.
struct Buttons : LayoutItem {
    Buttons();
    Buttons(LayoutItems buttons);
};

/// Control 1, the default button: runs the `OnOK` of the dialog that it is in.
QPushButton* OkButton(const QString& text = "OK");
/// Control 2: runs the `OnCancel` of the dialog that it is in.
QPushButton* CancelButton(const QString& text = "Cancel");
/// Sends WM_COMMANDHELP to its window, which a dialog answers with `ShowHelp`.
QPushButton* HelpButton(Id id, const QString& text = "&Help");

/// Gives the window, page or group its layout.
void SetLayout(QWidget* window, const LayoutItem& content);

/// A widget without margins around the content, so that it can be shown, hidden or enabled as one.
QWidget* Panel(const LayoutItem& content);

} // namespace ui
