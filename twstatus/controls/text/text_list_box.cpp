/*
 * Turns goto requests, scroll codes, keys and mouse places into movements of the page, and then
 * into a new caret and selection. A wanted line is first brought into the page, because lines are
 * picked by their index there. MakeCurrent then decides whether the selection grows from the
 * anchor or starts afresh, depending on the style, Shift and a running drag. Scrolling by lines or
 * pages leaves the caret alone.
 */
#include "twstatus/controls/text/text_list_box.h"

namespace twstatus {

using namespace text_list;

void CTextListBox::Select(LineKey address)
{
    caret_ = anchor_ = address;
    selection_ = {address, address};
}

void CTextListBox::SetKey(int index, LineKey key)
{
    // Taken before the page changes, as the old address is what the four fields are compared with.
    // The new one is asked of the page, since in counted mode an address is not the key.
    const LineKey before = page_.AddressAt(index);
    page_.SetKey(index, key);
    for (LineKey* address : {&caret_, &anchor_, &selection_.low, &selection_.high}) {
        if (*address == before)
            *address = page_.AddressAt(index);
    }
}

bool CTextListBox::GoTo(int code, LineKey address)
{
    if (address == kNoKey) {
        Select(kNoKey);
        return false;
    }
    switch (code) {
    case TLQ_FIRST::kNumber:
    case TLQ_LAST::kNumber: {
        const bool last = code == TLQ_LAST::kNumber;
        if (!LoadEnd(last))
            return false;
        // With extended selection the request moves the page, and the caret follows just in the
        // cases that LoadEnd picks.
        if (!page_.Has(LBS_EXTENDEDSEL))
            MakeCurrent(last ? page_.Size() - 1 : 0);
        return true;
    }
    case TLQ_PREV::kNumber: return GoToNeighbour(address, -1);
    case TLQ_NEXT::kNumber: return GoToNeighbour(address, 1);
    case TLQ_LOCATE::kNumber:
        if (!Reach(address))
            return false;
        Select(address);
        return true;
    default: return false;
    }
}

bool CTextListBox::GoToNeighbour(LineKey address, int direction)
{
    const auto index = Reach(address);
    if (!index)
        return false;
    int neighbour = *index + direction;
    if (page_.AddressAt(neighbour) == kNoKey) {
        if (page_.Scroll(direction) == 0)
            return false;
        // After scrolling by one, the neighbour stands where the line itself stood: from index 9
        // of a ten-line page, the next line comes in at 9 again.
        neighbour = *index;
    }
    if (!page_.Has(LBS_EXTENDEDSEL))
        MakeCurrent(neighbour);
    return true;
}

std::optional<int> CTextListBox::Reach(LineKey address)
{
    if (!page_.IndexOf(address) && page_.JumpTo(address)) {
        // A jump close to the end of the text can leave the page short; loading the last page
        // fills it. The index is therefore looked up again afterwards.
        if (!page_.IsFull())
            page_.LoadLast();
        else if (const auto caret = CaretIndex())
            page_.NoteCaret(*caret);
    }
    return page_.IndexOf(address);
}

bool CTextListBox::LoadEnd(bool last)
{
    if (!(last ? page_.LoadLast() : page_.LoadFirst()))
        return false;
    if (IsExtending() || (last && caret_ == kNoKey && page_.Has(LBS_EXTENDEDSEL)))
        MakeCurrent(last ? page_.Size() - 1 : 0);
    return true;
}

bool CTextListBox::SetTop(LineKey address)
{
    const int index = page_.IndexOf(address).value_or(0);
    // Index 0 stands both for a line outside the page and for one already on top; either way the
    // page is loaded from that line.
    if (index == 0)
        return page_.JumpTo(address);
    page_.Scroll(index);
    return true;
}

void CTextListBox::OnVScroll(ScrollCode code, int position)
{
    switch (code) {
    case SB_LINEUP: page_.Scroll(-1); break;
    case SB_LINEDOWN: page_.Scroll(1); break;
    case SB_PAGEUP: page_.Scroll(-page_.Capacity()); break;
    case SB_PAGEDOWN: page_.Scroll(page_.Capacity()); break;
    case SB_TOP: LoadEnd(false); break;
    case SB_BOTTOM: LoadEnd(true); break;
    case SB_THUMBTRACK: break;
    case SB_THUMBPOSITION:
        if (position <= 0 || position >= TextPage::kThumbAtEnd)
            LoadEnd(position > 0);
        else
            page_.JumpToPercent(position);
        break;
    }
}

bool CTextListBox::OnKey(int key)
{
    // A page step keeps one line of the old page in view, and still moves by one in a page of a
    // single line.
    const int pageStep = std::max(page_.Capacity() - 1, 1);
    switch (key) {
    case Qt::Key_Up: MoveCaret(-1); break;
    // Without a caret, the first press of Down takes the top line instead of skipping it.
    case Qt::Key_Down: MoveCaret(caret_ == kNoKey ? 0 : 1); break;
    case Qt::Key_PageUp: MoveCaret(-pageStep); break;
    case Qt::Key_PageDown: MoveCaret(pageStep); break;
    case Qt::Key_Home:
        if (page_.LoadFirst())
            MakeCurrent(0);
        break;
    case Qt::Key_End:
        if (page_.LoadLast())
            MakeCurrent(page_.Size() - 1);
        break;
    default: return false;
    }
    return true;
}

void CTextListBox::MoveCaret(int lines)
{
    const bool outside = caret_ != kNoKey && !CaretIndex();
    if (outside && !page_.JumpTo(caret_))
        return;
    // Scrolls by the part of the move that leaves the page. With ten lines and the caret at 5, a
    // step of 9 gives target 14 and scrolls 5, so the caret ends at 9. If the text ends after 2,
    // 14 - 2 = 12 is brought back to the last line.
    const int target = CaretIndex().value_or(0) + lines;
    // A caret that comes back from outside the page ends on the top line.
    const int scroll = outside ? lines : target - std::clamp(target, 0, std::max(page_.Capacity() - 1, 0));
    MakeCurrent(target - page_.Scroll(scroll));
}

LineKey CTextListBox::NearestLine(int index) const
{
    // Not std::clamp, whose bounds would be reversed for an empty page; there the index becomes
    // -1.
    return page_.AddressAt(std::min(std::max(index, 0), page_.Size() - 1));
}

void CTextListBox::MakeCurrent(int index)
{
    const LineKey line = NearestLine(index);
    if (line == kNoKey)
        return;
    if (IsExtending() && anchor_ != kNoKey) {
        caret_ = line;
        selection_ = {std::min(anchor_, line), std::max(anchor_, line)};
    } else {
        Select(line);
    }
}

void CTextListBox::OnButtonDown(int index)
{
    const LineKey line = NearestLine(index);
    const KeyRange before = selection_;
    Select(line);
    if (line == kNoKey)
        return;
    // Joins the clicked line to the old range: 100 to 300 and a click on 500 give 100 to 500.
    // `dragging_` is set after this, because IsExtending would otherwise be true for a click
    // without Shift.
    if (IsExtending() && !before.IsEmpty())
        selection_ = {std::min(before.low, line), std::max(before.high, line)};
    dragging_ = true;
}

void CTextListBox::OnDrag(int index)
{
    // Moves within the caret's line are ignored; they would shrink a range just joined by a Shift
    // click to that one line.
    if (dragging_ && NearestLine(index) != caret_)
        MakeCurrent(index);
}

void CTextListBox::OnAutoScroll()
{
    const auto index = CaretIndex();
    if (!index || (*index != 0 && *index != page_.Size() - 1))
        return;
    // The same index holds the newly scrolled-in line, so the caret stays at the edge and the next
    // call can go on.
    if (page_.Scroll(*index == 0 ? -1 : 1) != 0)
        MakeCurrent(*index);
}

} // namespace twstatus
