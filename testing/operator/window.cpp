/*
 * Reads a window's controls and sends them the input of a user. The public templates of Window
 * wrap each input in Act, which passes it to the current Operator, so the windows it brings up are
 * answered and events settle under the operator's rules. Reading goes straight to the widgets and
 * pumps no events. Whatever cannot be done throws CannotDo, which ends the test's step or, inside
 * a responder, is caught by Operator::Respond.
 */
#include "testing/operator/window.h"

#include "testing/operator/operator.h"

#include <QTest>
#include <QtWidgets>

namespace twtest {
namespace {

// Drops an ampersand and keeps the character after it, so "&Open" gives "Open" and "A && B" gives
// "A & B".
QString WithoutMnemonic(QString text)
{
    static const QRegularExpression mnemonic("&(.)");
    return text.replace(mnemonic, "\\1");
}

QString TextOf(const QWidget* widget)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    // QLabel treats an ampersand as a mnemonic only when it has a buddy; otherwise the ampersand
    // is part of the text.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->buddy() ? WithoutMnemonic(label->text()) : label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return WithoutMnemonic(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return WithoutMnemonic(group->title());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* list = qobject_cast<const QAbstractItemView*>(widget))
        return list->currentIndex().data().toString();
    // Multi-line text widgets have this property. Others yield an empty string, which Texts leaves
    // out.
    return widget->property("plainText").toString();
}

/// A control may also be a widget of our own around a list.
QAbstractItemView* ListIn(QWidget* control)
{
    auto* list = qobject_cast<QAbstractItemView*>(control);
    if (!list && !(list = control->findChild<QAbstractItemView*>()))
        throw CannotDo(QString("control %1 has no entries").arg(ui::ControlId(control)));
    return list;
}

QStringList TabsOf(const QTabBar* tabs)
{
    QStringList texts;
    for (int tab = 0; tab < tabs->count(); ++tab)
        texts << WithoutMnemonic(tabs->tabText(tab));
    return texts;
}

// An exact match wins over an earlier partial one: among "Week 10" and "Week 1", "Week 1" gives 1,
// while "10" gives 0.
int IndexOf(const QStringList& entries, const QString& wanted)
{
    qsizetype index = entries.indexOf(wanted);
    // If no entry contains the text, value() falls back on the text itself, which is not found
    // either, and the index stays -1.
    if (index < 0)
        index = entries.indexOf(entries.filter(wanted).value(0, wanted));
    if (index < 0)
        throw CannotDo(QString("no \"%1\" among: %2").arg(wanted, entries.join(" | ")));
    return static_cast<int>(index);
}

Responder ExpectBox(const QString& expected, bool whole, ui::Answer answer)
{
    // Captures by value, because the responder runs long after the arguments of this call are
    // gone.
    return [=](Window& window) {
        const auto* box = qobject_cast<QMessageBox*>(window.Widget());
        if (!box)
            throw CannotDo(QString("expected the box \"%1\", but \"%2\" opened").arg(expected, window.Title()));
        // An empty expectation is refused outright, since every text contains the empty string and
        // BoxWith would accept any box.
        if (expected.isEmpty() || (whole ? box->text() != expected : !box->text().contains(expected)))
            throw CannotDo(QString("expected the box \"%1\", but it says \"%2\"").arg(expected, box->text()));
        window.Click(answer);
    };
}

} // namespace

Responder Box(const QString& text, ui::Answer answer)
{
    return ExpectBox(text, true, answer);
}

Responder BoxWith(const QString& part, ui::Answer answer)
{
    return ExpectBox(part, false, answer);
}

void ClickAt(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(widget, Qt::LeftButton, modifiers, point);
}

void DoubleClickAt(QWidget* widget, QPoint point)
{
    // Either click may close and delete the widget, so it is checked before each further event.
    const QPointer alive = widget;
    ClickAt(widget, point);
    if (alive)
        QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
    if (alive)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}

QWidget* Window::Widget() const
{
    if (!widget_)
        throw CannotDo("the window is gone");
    return widget_;
}

QString Window::Text(ui::Id control) const
{
    return TextOf(Get(control));
}

QStringList Window::Texts() const
{
    QStringList texts;
    // Menu items are actions rather than child widgets, so the search of children below would miss
    // them.
    if (const auto* menu = qobject_cast<QMenu*>(Widget())) {
        for (const QAction* item : menu->actions())
            texts << (item->isVisible() ? WithoutMnemonic(item->text()) : QString());
    }
    for (const QWidget* child : Widget()->findChildren<QWidget*>())
        texts << (child->isVisible() ? TextOf(child) : QString());
    texts.removeAll(QString());
    return texts;
}

QStringList Window::Items(ui::Id id) const
{
    QWidget* control = Get(id);
    if (const auto* tabs = qobject_cast<QTabBar*>(control))
        return TabsOf(tabs);
    const auto* combo = qobject_cast<QComboBox*>(control);
    // A combo is read through its own model, without opening its list. Only top-level rows and
    // their first column count.
    const QAbstractItemModel* model = combo ? combo->model() : ListIn(control)->model();
    QStringList entries;
    for (int row = 0; row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

bool Window::HasFocus(ui::Id id) const
{
    // Asks for the window's focus widget, not the application's, so the answer holds even when
    // another window is active. A control made of several widgets has the focus when one inside it
    // does.
    const QWidget* focus = Widget()->window()->focusWidget();
    return focus && (focus == Get(id) || Get(id)->isAncestorOf(focus));
}

void Window::Act(const std::function<void()>& action, Responders responders)
{
    // Must come first: Operator::Act takes a null target to mean an action without a window, and
    // would run it.
    if (!IsOpen())
        throw CannotDo("the window is closed");
    Operator::Current().Act(widget_, action, std::move(responders));
}

// Selects everything, so that the first character replaces the old text; an empty text has no such
// character and needs Delete. The key code comes from the upper-case character, as Qt's letter
// keys do: "a" is sent as Key_A with the text "a".
void Window::TypeInto(QWidget* field, const QString& text)
{
    const auto send = [field](int key, Qt::KeyboardModifiers modifiers, const QString& characters) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, characters);
            QApplication::sendEvent(field, &event);
        }
    };
    field->setFocus();
    send(Qt::Key_A, Qt::ControlModifier, {});
    if (text.isEmpty())
        send(Qt::Key_Delete, {}, {});
    for (const QChar character : text)
        send(character.toUpper().unicode(), {}, character);
}

void Window::PasteInto(QWidget* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Paste})
        QTest::keySequence(field, key);
}

// Tries menu items, then buttons, then tabs, and stops at the first match. A disabled menu item is
// passed over, whereas a visible but disabled button throws from Usable.
void Window::ClickText(const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(Widget())) {
        for (QAction* item : menu->actions()) {
            if (item->isEnabled() && WithoutMnemonic(item->text()) == text) {
                // Return chooses the active item as a user would, which also closes the menu.
                menu->setActiveAction(item);
                return QTest::keyClick(menu, Qt::Key_Return);
            }
        }
    }
    for (QAbstractButton* button : Widget()->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && TextOf(button) == text)
            return Usable(button)->click();
    }
    for (QTabBar* tabs : Widget()->findChildren<QTabBar*>()) {
        if (const auto tab = TabsOf(tabs).indexOf(text); tabs->isVisible() && tab >= 0)
            return ClickAt(tabs, tabs->tabRect(static_cast<int>(tab)).center());
    }
    throw CannotDo(QString("nothing to click reads \"%1\" among: %2").arg(text, Texts().join(" | ")));
}

void Window::Pick(ui::Id id, const QString& entry, bool twice)
{
    QWidget* control = Usable(Get(id));
    const int row = IndexOf(Items(id), entry);
    if (auto* tabs = qobject_cast<QTabBar*>(control))
        return ClickAt(tabs, tabs->tabRect(row).center());
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(row);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // handlers of that signal need it sent by hand.
        emit combo->activated(row);
        return;
    }
    QAbstractItemView* list = ListIn(control);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    // A row can be wider than the viewport: in one 100 pixels wide, the centre of a 300-pixel row
    // lies at 150, out of reach. Cutting the row to the visible part first keeps the click inside.
    const QPoint point = list->visualRect(index).intersected(list->viewport()->rect()).center();
    twice ? DoubleClickAt(list->viewport(), point) : ClickAt(list->viewport(), point);
}

void Window::PressKey(QKeyCombination key)
{
    QWidget* focus = Widget()->window()->focusWidget();
    // Sends no release, as the press may already have closed the window and deleted the widget.
    QTest::keyPress(focus ? focus : Widget(), key.key(), key.keyboardModifiers());
}

} // namespace twtest
