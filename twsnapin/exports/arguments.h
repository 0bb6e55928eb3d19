#pragma once

// How the exports pass between a C caller's pointers and the sized forms inside. Not for callers.

#include "platform/base/text.h"
#include "twsnapin/exports/common.h"
#include "twsnapin/util/string_list.h"

#include <array>
#include <optional>

namespace twnet::exports {

/// For an argument where null means the same as empty.
inline std::string_view Text(const char* text)
{
    return text ? text : "";
}

inline std::optional<std::string_view> OptionalText(const char* text)
{
    return text ? std::optional<std::string_view>(text) : std::nullopt;
}

/// Copies what fits a buffer of that size, unless `out` is null. Returns `out`.
inline char* Put(char* out, std::size_t size, std::string_view text)
{
    if (out)
        base::CopyText({out, size}, text);
    return out;
}

/// Copies the text if there is one, and says whether there was.
inline bool PutIfAny(char* out, std::size_t size, const std::optional<std::string>& text)
{
    if (text)
        Put(out, size, *text);
    return text.has_value();
}

/// Stores a number unless `out` is null.
template <class Out, class Value>
void PutValue(Out* out, Value value)
{
    if (out)
        *out = static_cast<Out>(value);
}

/// The static buffer behind a returned text: `static ResultBuffer<TW_PATH_SIZE> result; return result.Hold(text);`
template <std::size_t Size>
class ResultBuffer {
public:
    char* Hold(std::string_view text) { return Put(bytes_.data(), Size, text); }

private:
    std::array<char, Size> bytes_{};
};

/// The constant empty text with which a copy answers a null source.
inline char* NoText()
{
    return const_cast<char*>("");
}

/// Lends a caller's text to a function that changes a std::string without making it longer: `Trim(*InPlace(text))`.
/// Nothing is written unless the text changed, so it may be null or a literal that needs no change.
class InPlace {
public:
    explicit InPlace(char* text) : text_(text), copy_(Text(text)) {}
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;
    ~InPlace();

    std::string& operator*() { return copy_; }

private:
    char* text_;
    std::string copy_;
};

/// Appends the entries to a caller's allocated list, which may move, or to a new one for null. When memory runs out
/// the result is null, and the caller's list is as it was.
char* AppendToFarList(char* list, const StringList& entries);

} // namespace twnet::exports
