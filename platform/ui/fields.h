#pragma once

// Input fields. They restrain typing only: whatever the program puts in stays whole, and a value that is
// out of range or incomplete is for the dialog to refuse.

#include <QDate>
#include <QLineEdit>

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

/// One line of text. While it is read-only it has the dialog's face colour.
class TextField : public QLineEdit {
public:
    /// `limit` is the most characters that can be typed, where one that takes two bytes counts twice; 0 is any number.
    explicit TextField(int limit = 0);

    void SetLimit(int limit) { limit_ = limit; }
    int Limit() const { return limit_; }
    /// Turns typed letters into capitals.
    void SetUpperCase(bool on) { upperCase_ = on; }
    /// Makes the field wide enough for that many characters.
    void SetColumns(int columns);

    std::string Bytes() const;
    /// Shows the text from its beginning.
    void SetBytes(std::string_view bytes);

protected:
    /// The only characters that can be typed; empty allows all.
    void SetAlphabet(const QString& alphabet) { alphabet_ = alphabet; }
    /// A pasted text that is longer than the limit is kept whole instead of cut.
    void KeepPastedText() { keepsPastedText_ = true; }
    void changeEvent(QEvent* event) override;

private:
    class Filter;

    int limit_;
    bool upperCase_ = false;
    /// A pasted text that is longer than the limit stays whole.
    bool keepsPastedText_ = false;
    QString alphabet_;
    qsizetype sizeBeforeEdit_ = 0;
};

/// A path. One that is pasted past the limit stays whole, for the dialog to refuse (see `FindOverlongPath`): cut
/// short, it could name another directory.
class PathField : public TextField {
public:
    explicit PathField(int limit);
};

/// Shows a value that cannot be edited; the Tab key passes it by.
class ValueField : public TextField {
public:
    ValueField();
};

class PasswordField : public TextField {
public:
    explicit PasswordField(int limit = 0);
};

/// Takes only the characters of its alphabet, in either case.
class MaskedField : public TextField {
public:
    MaskedField(const QString& alphabet, int limit);
};

class IntegerField : public MaskedField {
public:
    IntegerField();
    IntegerField(std::int64_t minimum, std::int64_t maximum);

    void SetRange(std::int64_t minimum, std::int64_t maximum);
    /// 0 while the field holds no number.
    std::int64_t Value() const;
    void SetValue(std::int64_t value);

    /// False while the field is empty, or holds no more than a sign.
    bool HasValue() const;
    bool InRange() const { return HasValue() && Value() >= minimum_ && Value() <= maximum_; }
    /// When the field holds no number, or one out of range, says which range is wanted (naming an empty field by its
    /// label), takes the focus and answers false.
    bool Validate();

private:
    std::int64_t minimum_ = 0;
    std::int64_t maximum_ = 0;
};

/// A date as year-month-day, or no date.
class DateField : public MaskedField {
public:
    DateField();

    static QString Format(QDate date);

    /// Empty when the field is empty or holds no real date.
    std::optional<QDate> Date() const;
    void SetDate(std::optional<QDate> date);
    /// When the field is neither empty nor a date, says so, takes the focus and answers false.
    bool Validate();
};

/// A time of day on the 24-hour clock, or no time. The seconds may be left out.
class TimeField : public MaskedField {
public:
    TimeField();

    static QString Format(QTime time);

    std::optional<QTime> Time() const;
    void SetTime(std::optional<QTime> time);
    /// When the field is neither empty nor a time, says so, takes the focus and answers false. A field that must hold
    /// a time is refused empty too, naming it by its label.
    bool Validate(bool required = false);
};

/// How a sentence names the control: by the label that leads to it, such as "“Count”", and when another label in the
/// window reads the same, also by its group, such as "“Older Than” in “Auto Prune Jobs”". Empty when no label leads
/// to it.
QString NameOfField(const QWidget* control);

/// How a sentence names a character that cannot be stored: "a tab", "a line break", "the control character 0x01",
/// "the character “*”", or beyond ASCII with its number, such as "the character “€” (U+20AC)".
QString NameOfCharacter(char32_t character);

/// A character that the operator has typed or pasted into a field, and that bytes cannot hold as the field shows it.
struct UnstorableText {
    QWidget* field;
    /// As a sentence names it; in a field that hides its text, without giving it away.
    QString character;
};

/// A path that the operator has pasted into a field and that is longer than the field's limit.
struct OverlongPath {
    PathField* field;
    /// In bytes, which is what the limit counts.
    int size;
    int limit;
};

/// The first such path in the path fields inside the window, among what the operator has typed or pasted.
std::optional<OverlongPath> FindOverlongPath(const QWidget* window);

/// The first number field inside the window that the operator could fill in and that holds no number: it may not
/// count as 0. A field on a page of a sheet counts once the page has been shown.
IntegerField* FindEmptyNumber(const QWidget* window);

/// The first in the editable one-line and multi-line fields inside the window, in their order. Only what the operator
/// has edited counts, so that what the program put in is stored as it came. A multi-line field may hold line breaks.
std::optional<UnstorableText> FindUnstorableText(const QWidget* window);

} // namespace ui
