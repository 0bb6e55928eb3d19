#pragma once

#include "twstatus/controls/text/text_list_messages.h"

#include <QPointer>

#include <deque>

namespace twstatus::text_list {

/// The lines that a text list shows, and no others: every move fetches what it needs from the owner. A move whose
/// first line cannot be had answers false and changes nothing.
class TextPage {
public:
    /// The thumb's position at the end of the data.
    static constexpr int kThumbAtEnd = 100;

    struct Line {
        LineKey key;
        QString text;
    };

    TextPage(QObject* owner, int id, std::uint32_t style) : owner_(owner), id_(id), style_(style) {}

    QObject* Owner() const { return owner_; }
    int Id() const { return id_; }
    bool Has(Style style) const { return (style_ & style) != 0; }

    /// Puts the request to the owner, who overwrites it; the answer is the message's result.
    template <class Question>
    int Send(TextListRequest& request) const
    {
        request.id = id_;
        request.status = kFailed;
        request.text.clear();
        return ui::Send(owner_, Question{.request = request});
    }

    template <class Question>
    std::optional<TextListRequest> Ask(LineKey key = 0, std::int64_t line = 0, const QString& extra = {}) const
    {
        TextListRequest request{.key = key, .line = line, .extra = extra};
        Send<Question>(request);
        return request.status == kDone ? std::optional(std::move(request)) : std::nullopt;
    }

    bool IsKeyMode() const { return Has(TLS_OPAQUEKEYS) || count_ < 0; }
    std::int64_t Count() const { return count_; }
    /// How many lines fit.
    int Capacity() const { return capacity_; }
    int Size() const { return static_cast<int>(lines_.size()); }
    bool IsFull() const { return Size() >= capacity_; }
    const Line& At(int index) const { return lines_[index]; }
    void SetKey(int index, LineKey key) { lines_[index].key = key; }

    /// A line's address is its key in key mode, and else its number. `kNoKey` for a place that holds no line.
    LineKey AddressAt(int index) const;
    LineKey AddressOf(const TextListRequest& answer) const { return IsKeyMode() ? answer.key : answer.line; }
    std::optional<int> IndexOf(LineKey address) const;

    /// Asks for the count and loads the first page.
    void Initialise();
    bool Refresh();
    /// Keeps the top line; a page that has none starts at `fallback`.
    void SetCapacity(int capacity, LineKey fallback);
    void Clear();

    bool LoadFirst();
    bool LoadLast();
    /// Starts the page at the line, or earlier when too few follow it.
    bool JumpTo(LineKey address);
    bool JumpToPercent(int percent);
    /// Down, or up when negative. Answers how far it got, with the same sign.
    int Scroll(int lines);
    /// Has the thumb estimated as if this line had come in last.
    void NoteCaret(int index) { recentKey_ = At(index).key; }

    /// From 0 to `kThumbAtEnd`; nothing when all lines are known to fit.
    std::optional<int> Thumb() const;

private:
    enum { kNoCount = -1, kNotInitialised = -2 };

    void AskCount();
    bool Rebuild(LineKey address, std::optional<std::int64_t> top);
    /// The top line number is `topInKeyMode` where a count is known but lines have no numbers.
    std::int64_t TopFor(const TextListRequest& line, std::int64_t topInKeyMode) const;
    void StartAt(const TextListRequest& line, std::int64_t top);
    void FillAround();
    Line Admit(const TextListRequest& answer);
    bool Append();
    bool Prepend();
    void DropFirst();
    void DropLast();
    void AnnounceDrop(int index) const;
    void AnnounceDeletion(const Line& line) const;

    QPointer<QObject> owner_;
    int id_;
    std::uint32_t style_;
    std::deque<Line> lines_;
    int capacity_ = 0;
    std::int64_t count_ = kNotInitialised;
    std::int64_t top_ = 0;
    LineKey largestKey_ = 0;
    /// The key that came in last; 0 once the start of the data was met.
    LineKey recentKey_ = 0;
};

} // namespace twstatus::text_list
