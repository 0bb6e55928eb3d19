/*
 * Keeps the page of lines that a text list shows, and fetches further lines from the owner with
 * question messages. Every load or jump goes through `StartAt`, which throws the old page away,
 * and then grows the page with `Append` or `Prepend` until it is full; scrolling uses the same
 * two, one line at a time. `recentKey_` and `largestKey_`, noted on the way, are what `Thumb`
 * estimates from when the owner gives no count.
 */
#include "twstatus/controls/text/text_page.h"

namespace twstatus::text_list {

LineKey TextPage::AddressAt(int index) const
{
    if (index < 0 || index >= Size())
        return kNoKey;
    return IsKeyMode() ? At(index).key : top_ + index;
}

std::optional<int> TextPage::IndexOf(LineKey address) const
{
    for (int index = 0; index < Size(); ++index) {
        if (AddressAt(index) == address)
            return index;
    }
    return std::nullopt;
}

void TextPage::AskCount()
{
    TextListRequest request;
    Send<TLQ_COUNT>(request);
    // An owner that leaves the status at failed gives no count; its `line` is then taken as a
    // lower bound for the largest key. CTextView answers so with the file's length.
    count_ = request.status == kDone ? request.line : std::int64_t{kNoCount};
    if (count_ == kNoCount)
        largestKey_ = std::max(largestKey_, request.line);
}

void TextPage::Initialise()
{
    // Zeroed before `AskCount`, which can only raise `largestKey_`; a shorter text would else be
    // measured against the old length.
    top_ = largestKey_ = recentKey_ = 0;
    AskCount();
    if ((count_ == 0 || !LoadFirst()) && !lines_.empty())
        Clear();
}

bool TextPage::Refresh()
{
    AskCount();
    if (count_ == 0) {
        Clear();
        return true;
    }
    if (lines_.empty() || (!IsKeyMode() && count_ <= capacity_))
        return LoadFirst();
    return Rebuild(AddressAt(0), top_);
}

void TextPage::SetCapacity(int capacity, LineKey fallback)
{
    const bool grown = capacity > capacity_;
    capacity_ = capacity;
    while (Size() > capacity_)
        DropLast();
    if (!grown || count_ == kNotInitialised || count_ == 0)
        return;
    if (!IsKeyMode() && capacity_ < count_)
        Rebuild(top_, top_);
    else if (IsKeyMode() && !lines_.empty())
        Rebuild(AddressAt(0), top_);
    else if (fallback == kNoKey || !JumpTo(fallback))
        LoadFirst();
}

void TextPage::Clear()
{
    ui::Send(owner_, TLN_PAGECLEARED{.id = id_});
    for (const Line& line : lines_)
        AnnounceDeletion(line);
    lines_.clear();
}

bool TextPage::LoadFirst()
{
    const auto first = capacity_ > 0 ? Ask<TLQ_FIRST>() : std::nullopt;
    if (!first)
        return false;
    StartAt(*first, TopFor(*first, 0));
    while (!IsFull() && Append()) {
    }
    // A page that the data could not fill counts as being at the start; else the last key appended
    // could equal `largestKey_` and put the thumb at the end.
    if (!IsFull())
        recentKey_ = 0;
    return true;
}

bool TextPage::LoadLast()
{
    const auto last = capacity_ > 0 ? Ask<TLQ_LAST>() : std::nullopt;
    if (!last)
        return false;
    StartAt(*last, TopFor(*last, count_));
    while (!IsFull() && Prepend()) {
    }
    largestKey_ = recentKey_ = last->key;
    return true;
}

bool TextPage::JumpTo(LineKey address)
{
    return Rebuild(address, std::nullopt);
}

// Without a `top`, a counted list whose lines have no numbers assumes the middle, `count_ / 2`.
// The line is asked for before `StartAt`, so a line that is gone leaves the old page standing.
bool TextPage::Rebuild(LineKey address, std::optional<std::int64_t> top)
{
    const auto line = capacity_ > 0 ? Ask<TLQ_LOCATE>(address, address) : std::nullopt;
    if (!line)
        return false;
    StartAt(*line, top.value_or(TopFor(*line, count_ / 2)));
    FillAround();
    return true;
}

bool TextPage::JumpToPercent(int percent)
{
    // With 200 numbered lines and room for 50, 50 percent gives 151 * 50 / 100 = 75. 100 percent
    // gives 151, from where only 49 lines are left, and `FillAround` goes back to 150.
    const std::int64_t top = (count_ - capacity_ + 1) * percent / kThumbAtEnd;
    if (!IsKeyMode())
        return JumpTo(top);
    const auto line = capacity_ > 0 ? Ask<TLQ_PERCENT>(percent, percent) : std::nullopt;
    if (!line)
        return false;
    StartAt(*line, TopFor(*line, top));
    FillAround();
    return true;
}

int TextPage::Scroll(int lines)
{
    if (lines_.empty())
        return 0;
    int moved = 0;
    // Fetching before dropping means that a failed `Append` at the end of the data leaves the
    // page's lines as they were.
    for (; moved < lines; ++moved) {
        if (!Append()) {
            recentKey_ = largestKey_;
            break;
        }
        DropFirst();
    }
    for (; moved > lines && Prepend(); --moved)
        DropLast();
    return moved;
}

std::optional<int> TextPage::Thumb() const
{
    if (count_ != kNoCount) {
        if (capacity_ >= count_)
            return std::nullopt;
        const std::int64_t lastTop = count_ - capacity_;
        return top_ >= lastTop ? kThumbAtEnd : std::max<std::int64_t>(top_, 0) * kThumbAtEnd / (lastTop + 1);
    }
    if (largestKey_ == 0)
        return kThumbAtEnd / 2;
    if (recentKey_ == 0)
        return 0;
    if (recentKey_ == largestKey_)
        return kThumbAtEnd;
    if (lines_.empty() || !IsFull())
        return 0;
    return std::min<std::int64_t>(At(0).key * kThumbAtEnd / largestKey_, kThumbAtEnd);
}

std::int64_t TextPage::TopFor(const TextListRequest& line, std::int64_t topInKeyMode) const
{
    return IsKeyMode() && count_ >= 0 ? topInKeyMode : AddressOf(line);
}

void TextPage::StartAt(const TextListRequest& line, std::int64_t top)
{
    Clear();
    lines_.push_back(Admit(line));
    top_ = top;
}

void TextPage::FillAround()
{
    // Lines below come first, so the starting line stays on top unless the data ends: with room
    // for 10 and 3 lines after it, 6 are put before it.
    while (!IsFull() && Append()) {
    }
    while (!IsFull() && Prepend()) {
    }
}

TextPage::Line TextPage::Admit(const TextListRequest& answer)
{
    recentKey_ = answer.key;
    const bool keepsText = Has(LBS_HASSTRINGS) || !Has(LBS_OWNERDRAWFIXED);
    return {answer.key, keepsText ? answer.text : QString()};
}

bool TextPage::Append()
{
    const auto next = Ask<TLQ_NEXT>(lines_.back().key, IsKeyMode() ? -1 : top_ + Size() - 1);
    if (!next)
        return false;
    lines_.push_back(Admit(*next));
    largestKey_ = std::max(largestKey_, next->key);
    return true;
}

bool TextPage::Prepend()
{
    const auto previous = Ask<TLQ_PREV>(lines_.front().key, IsKeyMode() ? -1 : top_);
    if (!previous) {
        recentKey_ = 0;
        return false;
    }
    lines_.push_front(Admit(*previous));
    --top_;
    return true;
}

void TextPage::DropFirst()
{
    // Announced while `top_` and the deque still agree, since `AddressAt` may work out the line's
    // number from both.
    AnnounceDrop(0);
    lines_.pop_front();
    ++top_;
}

void TextPage::DropLast()
{
    AnnounceDrop(Size() - 1);
    lines_.pop_back();
}

void TextPage::AnnounceDrop(int index) const
{
    ui::Send(owner_, TLN_LINEDROPPED{.id = id_, .line = AddressAt(index)});
    AnnounceDeletion(At(index));
}

void TextPage::AnnounceDeletion(const Line& line) const
{
    if (Has(LBS_OWNERDRAWFIXED))
        ui::Send(owner_, WM_DELETEITEM{.id = id_, .key = line.key});
}

} // namespace twstatus::text_list
