#pragma once

#include "twstatus/controls/text/text_page.h"

namespace twstatus {

enum ScrollCode { SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION, SB_THUMBTRACK, SB_TOP, SB_BOTTOM };

/// What a list box does with its caret and selection, over one page of a long text. Both are held as addresses, so
/// they outlast their lines' stay in the page.
class CTextListBox {
public:
    CTextListBox(QObject* owner, int id, std::uint32_t style) : page_(owner, id, style) {}

    text_list::TextPage& Page() { return page_; }
    const text_list::TextPage& Page() const { return page_; }

    LineKey Caret() const { return caret_; }
    /// Nothing while the caret's line is outside the page.
    std::optional<int> CaretIndex() const { return page_.IndexOf(caret_); }
    /// With single selection, the caret's line.
    KeyRange Selection() const { return selection_; }
    bool IsSelected(int index) const { return selection_.Contains(page_.AddressAt(index)); }
    /// Makes the line the caret's, and the only selected one. `kNoKey` leaves neither.
    void Select(LineKey address);
    /// Keeps the caret and the selection on a line of the page whose key changes.
    void SetKey(int index, LineKey key);

    /// See TLM_GOTO.
    bool GoTo(int code, LineKey address);
    bool SetTop(LineKey address);
    /// `position` is the thumb's, from 0 to 100.
    void OnVScroll(ScrollCode code, int position);

    void SetShift(bool down) { shift_ = down; }
    /// False for a key that does not move the caret.
    bool OnKey(int key);

    // The left button, at a place in the page; a place beyond the lines counts as the nearest.
    void OnButtonDown(int index);
    void OnDrag(int index);
    /// Scrolls on by a line when the drag has reached the top or the bottom.
    void OnAutoScroll();
    void OnButtonUp() { dragging_ = false; }
    bool IsDragging() const { return dragging_; }

private:
    bool IsExtending() const { return page_.Has(text_list::LBS_EXTENDEDSEL) && (shift_ || dragging_); }
    LineKey NearestLine(int index) const;
    void MakeCurrent(int index);
    /// Scrolls no more than it must.
    void MoveCaret(int lines);
    /// Brings the line into the page.
    std::optional<int> Reach(LineKey address);
    bool GoToNeighbour(LineKey address, int direction);
    bool LoadEnd(bool last);

    text_list::TextPage page_;
    LineKey caret_ = kNoKey;
    LineKey anchor_ = kNoKey;
    KeyRange selection_;
    bool shift_ = false;
    bool dragging_ = false;
};

} // namespace twstatus
