/*
 * Restrains what is typed into input fields, converts their text to values and finds what a dialog
 * must refuse. `TextField` hands each edit to its `Filter`, which relies on the size and content
 * recorded at the last text change. The derived fields set an alphabet and a limit, and parse the
 * text anew at each request. The search functions at the end walk a window's children, and two of
 * them look only at text that Qt marks as modified, so the flag must survive the filter's own
 * changes.
 */
#include "platform/ui/fields.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QValidator>

#include <limits>

namespace ui {
namespace {

constexpr int kFrameAndMargins = 14;
// Room for a sign and ten digits, such as -2147483648.
constexpr int kLongestNumber = 11;
const QString kDigits = "0123456789";

// Hands the condition back, so that a validator can return the call itself. The focus is set after
// the message, which leaves the faulty text selected for retyping.
bool Require(bool condition, QWidget* field, const QString& complaint)
{
    if (!condition) {
        MessageBox(field, complaint, Box::Exclamation);
        Focus(field);
    }
    return condition;
}

/// What the operator has typed or pasted into a field that can be edited now; empty for any other control.
QString EditedText(const QWidget* control)
{
    if (!control->isEnabled())
        return {};
    // `setText` clears the modified flag, so a text that the program put in comes back as empty
    // here.
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->isModified() && !line->isReadOnly() ? line->text() : QString();
    // Line breaks are legitimate in a multi-line field and are dropped, or the search for
    // unstorable characters would meet them.
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
        return lines->document()->isModified() && !lines->isReadOnly() ? lines->toPlainText().remove(u'\n') : QString();
    return {};
}

/// In bytes, which is what a limit counts.
qsizetype Size(QStringView text)
{
    return static_cast<qsizetype>(base::ToBytes(text).size());
}

/// Without its mnemonic and colon.
QString PlainLabel(QString text)
{
    // A doubled ampersand is parked as \x01 while the single ones go: "Save && &Close:" ends as
    // "Save & Close".
    text.replace("&&", "\x01").remove(u'&').replace(u'\x01', u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

/// The label that leads to the control; null when none does.
const QLabel* LabelOf(const QWidget* control)
{
    for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        // The buddy may be a compound widget that passes its focus on to the control.
        if (buddy && (buddy == control || buddy->focusProxy() == control))
            return label;
    }
    return nullptr;
}

/// "“Count” is empty.", or without a label that names the field "This field is empty.".
QString EmptyField(const QWidget* field)
{
    const QString name = NameOfField(field);
    return name.isEmpty() ? QString("This field is empty.") : name + " is empty.";
}

/// Whether the operator could fill it in now, or on the page of a sheet that holds it, which may be behind another.
bool IsOpenToInput(const QLineEdit* field)
{
    const QWidget* within = field->window();
    // A page behind another is invisible to the sheet's window, so visibility is measured against
    // the page instead. A page not yet initialised rules its fields out.
    for (const QWidget* parent = field->parentWidget(); parent && parent != within; parent = parent->parentWidget()) {
        if (const auto* page = dynamic_cast<const PropertyPage*>(parent)) {
            if (!page->IsInitialised())
                return false;
            within = page;
            break;
        }
    }
    return field->isEnabled() && !field->isReadOnly() && field->isVisibleTo(within);
}

bool HidesText(const QWidget* control)
{
    const auto* line = qobject_cast<const QLineEdit*>(control);
    return line && line->echoMode() != QLineEdit::Normal;
}

} // namespace

// Judges every edit before the line edit accepts it. `validate` may alter the text and the cursor
// through its references, which is how a paste is cut and letters are raised; on Invalid the line
// edit goes back to its former text.
class TextField::Filter final : public QValidator {
public:
    explicit Filter(TextField* field) : QValidator(field), field_(*field) {}

    State validate(QString& text, int& cursor) const override
    {
        // setText clears the modified flag before it validates; typing and pasting set it.
        if (!field_.isModified())
            return Acceptable;
        if (HasForeignCharacter(text) && !IsDeletion(text))
            return Invalid;
        if (field_.limit_ > 0) {
            // A text that the program made longer than the limit may keep its size but not grow.
            // With limit 5 and 8 bytes present, room is 8: a ninth byte is refused, and after one
            // deletion room is 7.
            const qsizetype room = std::max<qsizetype>(field_.limit_, field_.sizeBeforeEdit_);
            qsizetype excess = Size(text) - room;
            // A key too many is refused; a pasted text is cut, unless the field keeps it whole.
            if (excess == 1 && field_.sizeBeforeEdit_ == room)
                return Invalid;
            // A paste ends at the cursor, so cutting backwards from there trims its tail and
            // spares what follows. With limit 5, pasting "1234" after the b of "abe" gives
            // "ab1234e", an excess of 2; "4" and "3" go, which leaves "ab12e".
            while (!field_.keepsPastedText_ && excess > 0 && cursor > 0) {
                // Both halves of a surrogate pair go together, since one alone is no character.
                const int width = cursor > 1 && text[cursor - 1].isLowSurrogate() ? 2 : 1;
                cursor -= width;
                excess -= Size(QStringView(text).sliced(cursor, width));
                text.remove(cursor, width);
            }
        }
        // Each QChar maps to one QChar, so the cursor position stays valid.
        if (field_.upperCase_)
            std::ranges::transform(text, text.begin(), [](QChar character) { return character.toUpper(); });
        return Acceptable;
    }

private:
    // With digits only and "12x" put in by the program, deleting the 2 leaves "1x", which is
    // shorter and passes; typing 3 makes "12x3", which is refused.
    bool IsDeletion(const QString& text) const { return Size(text) < field_.sizeBeforeEdit_ && hadForeign_; }

    bool HasForeignCharacter(QStringView text) const
    {
        return !field_.alphabet_.isEmpty() && std::ranges::any_of(text, [this](QChar character) {
            return !field_.alphabet_.contains(character, Qt::CaseInsensitive);
        });
    }

    friend TextField;
    TextField& field_;
    /// The program put in characters that cannot be typed; the operator must be able to delete them.
    bool hadForeign_ = false;
};

TextField::TextField(int limit) : limit_(limit)
{
    auto* filter = new Filter(this);
    setValidator(filter);
    // `textChanged` fires for changes by the program as well as by the operator, so both records
    // always describe the text that the next edit starts from.
    connect(this, &QLineEdit::textChanged, this, [this, filter] {
        sizeBeforeEdit_ = Size(text());
        filter->hadForeign_ = filter->HasForeignCharacter(text());
    });
    // A text that the filter changed is still the operator's, though the line edit forgets that it was edited.
    connect(this, &QLineEdit::textEdited, this, [this] { setModified(true); });
}

void TextField::SetColumns(int columns)
{
    setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * columns + kFrameAndMargins);
}

std::string TextField::Bytes() const
{
    return base::ToBytes(text());
}

void TextField::SetBytes(std::string_view bytes)
{
    // `setText` leaves the cursor at the end, which would scroll a long text to its tail.
    setText(base::ToQString(bytes));
    setCursorPosition(0);
}

void TextField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        // A default palette sets no colours of its own, so assigning it unchanged restores the
        // inherited look once the field is editable again.
        QPalette shaded;
        if (isReadOnly()) {
            shaded.setColor(QPalette::Base, shaded.color(QPalette::Window));
            // Sets the active text colour for every colour group, so that the value is not greyed
            // when the field is disabled.
            shaded.setColor(QPalette::Text, shaded.color(QPalette::Active, QPalette::Text));
        }
        setPalette(shaded);
    }
    QLineEdit::changeEvent(event);
}

PathField::PathField(int limit) : TextField(limit)
{
    KeepPastedText();
}

ValueField::ValueField()
{
    setReadOnly(true);
    // A click can still select the value for copying.
    setFocusPolicy(Qt::ClickFocus);
}

PasswordField::PasswordField(int limit) : TextField(limit)
{
    setEchoMode(Password);
}

MaskedField::MaskedField(const QString& alphabet, int limit) : TextField(limit)
{
    SetAlphabet(alphabet);
}

IntegerField::IntegerField() : IntegerField(0, std::numeric_limits<std::int32_t>::max()) {}

IntegerField::IntegerField(std::int64_t minimum, std::int64_t maximum) : MaskedField(kDigits, kLongestNumber)
{
    SetRange(minimum, maximum);
    SetColumns(kLongestNumber);
    setFixedWidth(minimumWidth());
}

void IntegerField::SetRange(std::int64_t minimum, std::int64_t maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // The alphabet knows no positions: with a negative minimum "1-2" can be typed, but `HasValue`
    // is then false.
    SetAlphabet(minimum < 0 ? kDigits + u'-' : kDigits);
}

std::int64_t IntegerField::Value() const
{
    // `toLongLong` gives 0 on failure, so only `HasValue` tells a typed 0 from no number.
    return text().toLongLong();
}

bool IntegerField::HasValue() const
{
    bool isNumber = false;
    text().toLongLong(&isNumber);
    return isNumber;
}

void IntegerField::SetValue(std::int64_t value)
{
    setText(QString::number(value));
}

bool IntegerField::Validate()
{
    const QString wanted = base::FormatText("Enter a whole number from %d to %d.", minimum_, maximum_);
    if (HasValue())
        return Require(InRange(), this, wanted);
    return Require(false, this, EmptyField(this) + ' ' + wanted);
}

DateField::DateField() : MaskedField(kDigits + u'-', 10)
{
    setPlaceholderText("YYYY-MM-DD");
    SetColumns(13);
    setFixedWidth(minimumWidth());
}

QString DateField::Format(QDate date)
{
    return date.toString("yyyy-MM-dd");
}

std::optional<QDate> DateField::Date() const
{
    // The pattern takes one or two digits for month and day, so "2024-3-5" is read. An impossible
    // day such as 2024-02-30 gives an invalid date.
    const QDate date = QDate::fromString(text(), "yyyy-M-d");
    return date.isValid() ? std::optional(date) : std::nullopt;
}

void DateField::SetDate(std::optional<QDate> date)
{
    // An invalid QDate formats as an empty string, so no date clears the field.
    setText(Format(date.value_or(QDate())));
}

bool DateField::Validate()
{
    return Require(text().isEmpty() || Date(), this, "Enter the date as year-month-day, such as 2024-03-15.");
}

TimeField::TimeField() : MaskedField(kDigits + u':', 8)
{
    setPlaceholderText("HH:MM:SS");
    SetColumns(kLongestNumber);
    setFixedWidth(minimumWidth());
}

QString TimeField::Format(QTime time)
{
    return time.toString("HH:mm:ss");
}

std::optional<QTime> TimeField::Time() const
{
    // One colon means hours and minutes, so "21:30" is 21:30:00. Any other count must match all
    // three parts, and "2130" is no time.
    const QTime time = QTime::fromString(text(), text().count(u':') == 1 ? "H:m" : "H:m:s");
    return time.isValid() ? std::optional(time) : std::nullopt;
}

void TimeField::SetTime(std::optional<QTime> time)
{
    // As with dates, an invalid QTime formats as an empty string and clears the field.
    setText(Format(time.value_or(QTime())));
}

bool TimeField::Validate(bool required)
{
    const QString wanted = "Enter the time on the 24-hour clock, such as 21:30:00.";
    if (text().isEmpty())
        return Require(!required, this, EmptyField(this) + ' ' + wanted);
    return Require(Time().has_value(), this, wanted);
}

QString NameOfField(const QWidget* control)
{
    const QLabel* label = LabelOf(control);
    if (!label)
        return {};
    const QString text = PlainLabel(label->text());
    const QString name = QString("“%1”").arg(text);
    const auto labels = control->window()->findChildren<QLabel*>();
    // Labels without a buddy do not count, as they name no control that could be confused with
    // this one.
    if (std::ranges::none_of(labels, [&](const QLabel* other) {
            return other != label && other->buddy() && PlainLabel(other->text()) == text;
        }))
        return name;
    // The nearest group box with a title wins; untitled ones are stepped over.
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(parent); group && !group->title().isEmpty())
            return name + QString(" in “%1”").arg(PlainLabel(group->title()));
    }
    return name;
}

QString NameOfCharacter(char32_t character)
{
    switch (character) {
    case U'\t': return "a tab";
    case U'\n':
    case U'\r': return "a line break";
    default: break;
    }
    // Pads but never cuts: 1 becomes "01" with two digits, while U+1F600 keeps its five where four
    // are asked for.
    const auto number = [character](int digits) {
        return QString::number(character, 16).toUpper().rightJustified(digits, u'0');
    };
    // This category also holds 0x7F to 0x9F, so those are named by number and not printed.
    if (QChar::category(character) == QChar::Other_Control)
        return "the control character 0x" + number(2);
    QString name = QString("the character “%1”").arg(QString::fromUcs4(&character, 1));
    // A font may lack it, or draw it like another.
    if (character > 0x7F)
        name += QString(" (U+%1)").arg(number(4));
    return name;
}

std::optional<OverlongPath> FindOverlongPath(const QWidget* window)
{
    for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        auto* field = dynamic_cast<PathField*>(line);
        if (!field || field->Limit() <= 0)
            continue;
        // An unedited field yields an empty text of size 0, which never exceeds the positive
        // limit. A path of exactly the limit passes.
        if (const qsizetype size = Size(EditedText(field)); size > field->Limit())
            return OverlongPath{field, static_cast<int>(size), field->Limit()};
    }
    return std::nullopt;
}

IntegerField* FindEmptyNumber(const QWidget* window)
{
    // The fields declare no class of their own to Qt's casts.
    for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        auto* field = dynamic_cast<IntegerField*>(line);
        if (field && !field->HasValue() && IsOpenToInput(field))
            return field;
    }
    return nullptr;
}

std::optional<UnstorableText> FindUnstorableText(const QWidget* window)
{
    for (QWidget* field : window->findChildren<QWidget*>()) {
        // Searches all widgets, since `EditedText` answers with an empty string for those that are
        // not editable text fields.
        if (const auto character = base::FindUnstorableCharacter(EditedText(field)))
            return UnstorableText{field,
                                  HidesText(field) ? "one of the characters typed" : NameOfCharacter(*character)};
    }
    return std::nullopt;
}

} // namespace ui
