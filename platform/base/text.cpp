/*
 * Converts between byte strings and Qt's UTF-16 text, and compares, trims and changes the case of
 * byte strings. One switch for the whole process, DoubleByte(), chooses between Windows-1252 and
 * Shift-JIS; ToQString, ToBytes and IsLeadByte look at it on each call, so bytes have to be read
 * back under the setting they were written with. The switch is a plain bool without a lock, so it
 * is to be set before other threads use text.
 */
#include "platform/base/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <limits>

namespace base {
namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F. Its five holes map to themselves, so all bytes round-trip.
constexpr unsigned kFirstSpecial = 0x80;
// The place in this string gives the byte: the first character is 0x80 and the last, at 31, is
// 0x9F. Nothing may be added or left out.
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

// The upper half of code page 850.
constexpr std::u16string_view kOemCharacters =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

bool IsSpecial(unsigned code)
{
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

QChar Decode(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return IsSpecial(code) ? QChar(kSpecials[code - kFirstSpecial]) : QChar(char16_t{code});
}

char Encode(QChar character, char otherwise = '?')
{
    const char16_t code = character.unicode();
    // Codes from 0x80 to 0x9F mean other characters in the code page, so they too go through the
    // table. U+0081 is found there and keeps its value, while U+0080 is not and gives `otherwise`.
    if (code <= 0xFF && !IsSpecial(code))
        return static_cast<char>(code);
    const auto special = kSpecials.find(code);
    return special == kSpecials.npos ? otherwise : static_cast<char>(kFirstSpecial + special);
}

// Returns a reference, so that SetDoubleByteSystem can change the value. The environment is read
// only at the first call, and a later change of the variable has no effect.
bool& DoubleByte()
{
    static bool on = qEnvironmentVariableIntValue("TARNWELL_DOUBLE_BYTE") == 1;
    return on;
}

// Shift-JIS as Windows has it, with its additions.
constexpr char kDoubleByteCodePage[] = "windows-31j";
// A byte that is no character of it stands for itself in the private use area, so that all bytes round-trip.
constexpr char16_t kRawBytes = 0xF700;

bool IsRawByte(QChar character)
{
    return character.unicode() >= kRawBytes && character.unicode() <= kRawBytes + 0xFF;
}

/// Nothing unless the code page holds every character. A converter keeps its first error, so each try has its own.
std::optional<std::string> EncodeDoubleBytes(QStringView text)
{
    QStringEncoder encoder(kDoubleByteCodePage, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? std::nullopt : std::optional(bytes.toStdString());
}

/// Also nothing for a character that becomes other bytes again: the code page has a few twice.
std::optional<QString> DecodeDoubleBytes(std::string_view bytes)
{
    // Being stateless, the decoder reports a character cut off at the end as an error, where it
    // would otherwise keep the rest for a next call.
    QStringDecoder decoder(kDoubleByteCodePage, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError() || EncodeDoubleBytes(text) != bytes)
        return std::nullopt;
    return text;
}

/// A character at a time only when the whole fails.
std::string ToDoubleBytes(QStringView text)
{
    if (auto whole = EncodeDoubleBytes(text))
        return std::move(*whole);
    std::string bytes;
    for (qsizetype place = 0; place < text.size();) {
        // A surrogate pair is tried as one character, so that it becomes one question mark and not
        // two.
        const qsizetype length = text[place].isHighSurrogate() && place + 1 < text.size() ? 2 : 1;
        // U+F783 gives the byte 0x83 again, which FromDoubleBytes could not decode.
        if (IsRawByte(text[place]))
            bytes += static_cast<char>(text[place].unicode() - kRawBytes);
        else
            bytes += EncodeDoubleBytes(text.sliced(place, length)).value_or("?");
        place += length;
    }
    return bytes;
}

QString FromDoubleBytes(std::string_view bytes)
{
    if (auto whole = DecodeDoubleBytes(bytes))
        return std::move(*whole);
    QString text;
    for (std::size_t place = 0; place < bytes.size();) {
        // For "\x83 " two bytes are tried and fail. The first becomes U+F783, and only one byte is
        // passed, so the blank is then decoded by itself.
        const std::size_t length = IsLeadByte(bytes[place]) && place + 1 < bytes.size() ? 2 : 1;
        const auto character = DecodeDoubleBytes(bytes.substr(place, length));
        text += character.value_or(QChar(kRawBytes + static_cast<unsigned char>(bytes[place])));
        // A lead byte without its trail stands alone, and the next byte begins a character.
        place += character ? length : 1;
    }
    return text;
}

bool CanStore(char32_t character)
{
    // Control characters are refused although the code pages have bytes for them; this includes
    // tabs and line breaks.
    if (QChar::category(character) == QChar::Other_Control)
        return false;
    if (DoubleByte()) {
        const QString text = QString::fromUcs4(&character, 1);
        const auto bytes = EncodeDoubleBytes(text);
        // It is not enough that there are bytes: they must also give the same character back.
        return bytes && DecodeDoubleBytes(*bytes) == text;
    }
    // Encode answers with a question mark for what it lacks, so a real one is let through before.
    // The range is checked first because the cast would turn U+10041 into a plain A.
    return character <= 0xFFFF && (character == u'?' || Encode(QChar(static_cast<char16_t>(character))) != '?');
}

std::string MapCharacters(std::string_view text, char (*map)(char))
{
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The byte behind a lead byte may have the value of a letter, such as 0x61, and changing
        // it would make another character.
        if (IsLeadByte(result[i]))
            ++i;
        else
            result[i] = map(result[i]);
    }
    return result;
}

/// A character's place in the order, its case aside. An accented letter follows its plain letter.
std::uint64_t ComputeRank(QChar character)
{
    const QChar lower = character.toLower();
    const std::uint64_t group = lower.isLetter() ? 2 : lower.isDigit() ? 1 : 0;
    const QChar plain = lower.decompositionTag() == QChar::Canonical ? lower.decomposition().front() : lower;
    // The group weighs most, then the plain letter, then the letter itself. For U+00E4 these are
    // 2, 0x61 and 0xE4, which puts it behind a with 2, 0x61 and 0x61, and before b, whose plain
    // letter is 0x62.
    return group << 32 | std::uint64_t{plain.unicode()} << 16 | lower.unicode();
}

std::uint64_t Rank(QChar character)
{
    // The ranks of the first 256 characters are worked out once, at the first call; others, such
    // as the euro sign, are computed each time.
    static const auto latin = [] {
        std::array<std::uint64_t, 256> ranks{};
        for (char16_t code = 0; code < ranks.size(); ++code)
            ranks[code] = ComputeRank(QChar(code));
        return ranks;
    }();
    return character.unicode() < latin.size() ? latin[character.unicode()] : ComputeRank(character);
}

// Lets CompareInOrder call Decode on Qt text as well as on bytes, which the other overload reads
// as Windows-1252 under either setting.
QChar Decode(QChar character)
{
    return character;
}

// The first difference in rank decides, then the length, and only then the first difference in
// case. "a" therefore comes before "AB" by its length, and "Week" before "WEEK" by its case; when
// case breaks no ties, the latter two are equal.
template <class Text>
int CompareInOrder(Text a, Text b, bool caseBreaksTies)
{
    int tie = 0;
    const auto common = std::min(a.size(), b.size());
    for (decltype(a.size()) i = 0; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        const QChar left = Decode(a[i]);
        const QChar right = Decode(b[i]);
        if (Rank(left) != Rank(right))
            return Rank(left) < Rank(right) ? -1 : 1;
        if (tie == 0 && caseBreaksTies)
            tie = left.isLower() ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return tie;
}

} // namespace

QString ToQString(std::string_view bytes)
{
    return DoubleByte() ? FromDoubleBytes(bytes) : FromWindows1252(bytes);
}

std::string ToBytes(QStringView text)
{
    return DoubleByte() ? ToDoubleBytes(text) : ToWindows1252(text);
}

QString FromWindows1252(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    std::ranges::transform(bytes, text.data(), [](char byte) { return Decode(byte); });
    return text;
}

std::string ToWindows1252(QStringView text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text) {
        // The high half of a surrogate pair already gives a question mark, so the low half is left
        // out.
        if (!character.isLowSurrogate())
            bytes += Encode(character);
    }
    return bytes;
}

std::optional<char32_t> FindUnstorableCharacter(QStringView text)
{
    // In UCS-4 a surrogate pair is one character, so the caller gets the whole of it.
    for (const char32_t character : text.toUcs4()) {
        if (!CanStore(character))
            return character;
    }
    return std::nullopt;
}

std::string OemToAnsi(std::string_view oem)
{
    if (IsDoubleByteSystem())
        return std::string(oem);
    // The two code pages share the bytes below 0x80. 0x84 is found at place 4 and becomes 0xE4,
    // while a line-drawing character has no counterpart and becomes a question mark.
    return MapCharacters(oem, [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < kFirstSpecial ? byte : Encode(kOemCharacters[code - kFirstSpecial]);
    });
}

bool IsDoubleByteSystem()
{
    return DoubleByte();
}

void SetDoubleByteSystem(bool on)
{
    DoubleByte() = on;
}

bool IsLeadByte(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    // The bytes from 0xA1 to 0xDF, left out between the two ranges, are characters of one byte. On
    // a single-byte system no byte is a lead byte.
    return ((code >= 0x81 && code <= 0x9F) || (code >= 0xE0 && code <= 0xFC)) && DoubleByte();
}

char ToUpper(char byte)
{
    // A capital that the code page lacks leaves the byte as it was. 0xFF becomes 0x9F, since that
    // capital is in the table.
    return Encode(Decode(byte).toUpper(), byte);
}

char ToLower(char byte)
{
    return Encode(Decode(byte).toLower(), byte);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, ToLower);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a short text, which then differs from the prefix in size and so
    // does not match.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

int Compare(std::string_view a, std::string_view b)
{
    return CompareInOrder(a, b, true);
}

int CompareIgnoringCase(std::string_view a, std::string_view b)
{
    return CompareInOrder(a, b, false);
}

int CompareText(QStringView a, QStringView b)
{
    return CompareInOrder(a, b, true);
}

int CompareTextIgnoringCase(QStringView a, QStringView b)
{
    return CompareInOrder(a, b, false);
}

// The result points into `text` and must not outlive its characters. Nothing but blanks gives an
// empty view.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int LeadingNumber(std::string_view text)
{
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t value = 0;
    // The value is capped after each digit, so the next multiplication by ten cannot overflow 64
    // bits. "99999999999" gives 2147483647, "12px" gives 12, and a text without leading digits
    // gives 0.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        value = std::min<std::int64_t>(value * 10 + (digit - '0'), std::numeric_limits<int>::max());
    return static_cast<int>(negative ? -value : value);
}

std::size_t CopyText(std::span<char> buffer, std::string_view text)
{
    if (buffer.empty())
        return 0;
    // One place is kept for the NUL: of "BCDEF" a buffer of 4 takes "BCD", and 3 is returned. move
    // also allows the text to lie in the buffer itself.
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    if (length > 0)
        std::char_traits<char>::move(buffer.data(), text.data(), length);
    buffer[length] = '\0';
    return length;
}

} // namespace base
