#pragma once

// All that passes between a CTextListWnd and its owner. A line is addressed by its key in key mode, and by its number
// in counted mode.

#include "platform/ui/messages.h"
#include "twstatus/controls/text/line_key.h"

#include <QPainter>

#include <optional>
#include <vector>

namespace twstatus::text_list {

enum Style : std::uint32_t {
    LBS_NOTIFY = 0x0001,
    LBS_OWNERDRAWFIXED = 0x0010,
    LBS_HASSTRINGS = 0x0040,
    LBS_NOINTEGRALHEIGHT = 0x0100,
    LBS_WANTKEYBOARDINPUT = 0x0400,
    LBS_EXTENDEDSEL = 0x0800,
    LBS_DISABLENOSCROLL = 0x1000,
    TLS_OPAQUEKEYS = 0x8000, ///< key mode even when the owner gives a count
    WS_HSCROLL = 0x00100000,
    WS_BORDER = 0x00800000,
};

enum Result { kDone = 0, kFailed = -1 };

/// A question about one line, which the owner overwrites with the answer.
struct TextListRequest {
    int id = 0;
    Result status = kFailed;
    LineKey key = 0;
    /// The line's number; -1 when a neighbour is asked for in key mode.
    std::int64_t line = 0;
    QString text;
    /// What the find queries search for.
    QString extra;
};

template <int Number>
struct Query : ui::Message<Number, int> {
    TextListRequest& request;
};

// What the list asks its owner.
using TLQ_FIND = Query<0x658>;
using TLQ_MATCH = Query<0x659>;
using TLQ_GETKEY = Query<0x65B>;
using TLQ_GETTEXT = Query<0x65C>;
/// The length is the message's result.
using TLQ_GETTEXTLEN = Query<0x65D>;
using TLQ_FIRST = Query<0x65E>;
using TLQ_PREV = Query<0x65F>;
using TLQ_NEXT = Query<0x660>;
using TLQ_LAST = Query<0x661>;
using TLQ_LOCATE = Query<0x662>;
/// `line` takes the count or, with a failed status, the largest key.
using TLQ_COUNT = Query<0x663>;
using TLQ_PERCENT = Query<0x664>;

// What the list tells its owner, besides WM_LISTCOMMAND.
struct TLN_LINEDROPPED : ui::Message<0x6BC> {
    int id;
    LineKey line;
};
struct TLN_PAGECLEARED : ui::Message<0x6BD> {
    int id;
};
/// True when the owner has dealt with the key.
struct WM_VKEYTOITEM : ui::Message<0x2E, bool> {
    int key;
    int caretIndex;
};
/// May answer the place in the page of the line to select.
struct WM_CHARTOITEM : ui::Message<0x2F, std::optional<int>> {
    QChar character;
    int caretIndex;
};
struct WM_RBUTTONDOWN : ui::Message<0x204> {
    QPoint point;
};

// For an owner that draws the lines.
/// Answers the height of a line, or 0 for that of the font.
struct WM_MEASUREITEM : ui::Message<0x2C, int> {
    int id;
};
struct WM_DRAWITEM : ui::Message<0x2B> {
    int id;
    QPainter& painter;
    QRect rect;
    LineKey key;
    bool selected;
};
struct WM_DELETEITEM : ui::Message<0x2D> {
    int id;
    LineKey key;
};

// What the list can be told. A negative answer says that the line cannot be had.

/// Starts again after the owner's data has been replaced.
struct TLM_RESET : ui::Message<0x5F4> {};
/// Moves the caret. `kNoKey` clears it and the selection.
struct TLM_GOTO : ui::Message<0x5F5, Result> {
    /// The number of TLQ_FIRST, TLQ_PREV, TLQ_NEXT, TLQ_LAST or TLQ_LOCATE.
    int code;
    LineKey line = 0;
};
struct TLM_GETCARETKEY : ui::Message<0x5F6, LineKey> {};

template <int Number>
struct BlockMessage : ui::Message<Number, std::int64_t> {
    TextListRequest& block;
};
/// Of the block's `line`; the text goes into the block, and the answer is its length.
using TLM_GETTEXT = BlockMessage<0x5F7>;
using TLM_GETTEXTLEN = BlockMessage<0x5F8>;
/// As TLM_MATCH, and selects the line.
using TLM_FINDSELECT = BlockMessage<0x5FA>;
using TLM_FIND = BlockMessage<0x5FB>;
using TLM_GETKEY = BlockMessage<0x5FD>;
/// Gives a line of the page a new key. In key mode `key` names the line and `line` is the new key; in counted mode it
/// is the other way round.
using TLM_SETKEY = BlockMessage<0x5FE>;
using TLM_MATCH = BlockMessage<0x601>;

/// -1 when the owner gives none.
struct TLM_GETCOUNT : ui::Message<0x5F9, std::int64_t> {};
struct TLM_SETITEMHEIGHT : ui::Message<0x5FF, Result> {
    int height;
};
struct TLM_GETITEMHEIGHT : ui::Message<0x600, int> {};
/// Settles the mode and loads the first page.
struct TLM_INIT : ui::Message<0x602> {};
/// In quarters of a character's width. A single stop is the distance between all.
struct TLM_SETTABSTOPS : ui::Message<0x603> {
    std::vector<int> stops;
};
struct TLM_GETTOPKEY : ui::Message<0x604, LineKey> {};
struct TLM_SETTOPKEY : ui::Message<0x605, Result> {
    LineKey line;
};
struct TLM_GETHEXTENT : ui::Message<0x606, int> {};
struct TLM_SETHEXTENT : ui::Message<0x607> {
    int width;
};
/// Reads the page again in place after the owner's data has changed.
struct TLM_REFRESH : ui::Message<0x608, Result> {};
struct TLM_GETPAGELINES : ui::Message<0x609, int> {};
/// These two scroll by a page and `extra` lines, which may be negative.
struct TLM_SCROLLDOWN : ui::Message<0x60A> {
    int extra = 0;
};
struct TLM_SCROLLUP : ui::Message<0x60B> {
    int extra = 0;
};

} // namespace twstatus::text_list
