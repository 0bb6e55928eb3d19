// How the text list answers the TLM_ messages.

#include "twstatus/controls/text/text_list_window.h"

#include <QScopeGuard>

namespace twstatus {

using namespace text_list;

namespace {

constexpr int kTallestLine = 255;

Result ResultOf(bool done)
{
    return done ? kDone : kFailed;
}

} // namespace

// Registers a handler that shows the page again after the change. The guard runs once the answer
// has been worked out, so the window shows the new state whether `change` returns a result or
// nothing, and also when it fails. `change` is captured by value because the handler outlives this
// call.
template <class Message, class Change>
void CTextListWnd::HandleChange(Change change)
{
    ui::Handle<Message>(this, [this, change](const Message& message) {
        const auto show = qScopeGuard([this] { ShowPage(); });
        return change(message);
    });
}

template <class Question>
LineKey CTextListWnd::Search(const TextListRequest& block)
{
    // The block's `extra` carries the text to search for, and its key and line say where. The
    // answer is turned into an address, so callers need not know the mode.
    const auto found = Page().Ask<Question>(block.key, block.line, block.extra);
    return found ? Page().AddressOf(*found) : kNoKey;
}

void CTextListWnd::Initialise()
{
    // Old addresses go first: the mode may be settled anew, and a key means nothing as a line
    // number.
    box_.Select(kNoKey);
    Page().Initialise();
}

void CTextListWnd::HandleMoves()
{
    HandleChange<TLM_INIT>([this](auto) { Initialise(); });
    HandleChange<TLM_RESET>([this](auto) {
        Page().Clear();
        Initialise();
    });
    HandleChange<TLM_REFRESH>([this](auto) {
        const bool done = Page().Refresh();
        // An owner without a count gives -1, so the caret is dropped just for data known to be
        // empty.
        if (Page().Count() == 0)
            box_.Select(kNoKey);
        return ResultOf(done);
    });
    HandleChange<TLM_GOTO>([this](auto message) { return ResultOf(box_.GoTo(message.code, message.line)); });
    HandleChange<TLM_SETTOPKEY>([this](auto message) { return ResultOf(box_.SetTop(message.line)); });
    // With a capacity of 20, an `extra` of -1 scrolls 19 lines. One of -30 scrolls none, as the
    // limit of 0 keeps the direction from turning round.
    HandleChange<TLM_SCROLLDOWN>(
        [this](auto message) { Page().Scroll(std::max(Page().Capacity() + message.extra, 0)); });
    HandleChange<TLM_SCROLLUP>(
        [this](auto message) { Page().Scroll(-std::max(Page().Capacity() + message.extra, 0)); });
    HandleChange<TLM_FINDSELECT>([this](auto message) {
        const LineKey found = Search<TLQ_MATCH>(message.block);
        // A match that cannot be brought into the page counts as not found.
        return found != kNoKey && box_.GoTo(TLQ_LOCATE::kNumber, found) ? found : kNoKey;
    });
    HandleChange<TLM_SETKEY>([this](auto message) {
        const TextListRequest& block = message.block;
        const auto index = Page().IndexOf(Page().AddressOf(block));
        // Goes through the box and not straight to the page, so that a caret or selection on this
        // line follows its new key. A line outside the page is refused.
        if (index)
            box_.SetKey(*index, Page().IsKeyMode() ? block.line : block.key);
        return ResultOf(index.has_value());
    });
}

// These answers leave the page as it is, so they are registered without the repaint of
// HandleChange.
void CTextListWnd::HandleLineQuestions()
{
    ui::Handle<TLM_GETCARETKEY>(this, [this](auto) { return box_.Caret(); });
    ui::Handle<TLM_GETTOPKEY>(this, [this](auto) { return Page().AddressAt(0); });
    ui::Handle<TLM_GETCOUNT>(this, [this](auto) { return Page().Count(); });
    ui::Handle<TLM_FIND>(this, [this](auto message) { return Search<TLQ_FIND>(message.block); });
    ui::Handle<TLM_MATCH>(this, [this](auto message) { return Search<TLQ_MATCH>(message.block); });
    ui::Handle<TLM_GETTEXT>(this, [this](const TLM_GETTEXT& message) -> std::int64_t {
        TextListRequest& block = message.block;
        if (const auto index = Page().IndexOf(block.line))
            block.text = Page().At(*index).text;
        else if (const auto answer = Page().Ask<TLQ_GETTEXT>(block.line, block.line))
            block.text = answer->text;
        else
            return kFailed;
        return block.text.size();
    });
    ui::Handle<TLM_GETTEXTLEN>(this, [this](const TLM_GETTEXTLEN& message) -> std::int64_t {
        if (const auto index = Page().IndexOf(message.block.line))
            return Page().At(*index).text.size();
        TextListRequest request{.key = message.block.line, .line = message.block.line};
        // The length comes back as the message's result and not in the request, hence Send in
        // place of Ask.
        return Page().Send<TLQ_GETTEXTLEN>(request);
    });
    ui::Handle<TLM_GETKEY>(this, [this](const TLM_GETKEY& message) {
        if (const auto index = Page().IndexOf(message.block.line))
            return Page().At(*index).key;
        const auto answer = Page().Ask<TLQ_GETKEY>(message.block.line, message.block.line);
        return answer ? answer->key : kNoKey;
    });
}

void CTextListWnd::HandleLooks()
{
    ui::Handle<TLM_GETPAGELINES>(this, [this](auto) { return Page().Capacity(); });
    // Gives the height in use, which is the font's while `itemHeight_` is 0.
    ui::Handle<TLM_GETITEMHEIGHT>(this, [this](auto) { return lineHeight_; });
    ui::Handle<TLM_SETITEMHEIGHT>(this, [this](auto message) {
        if (message.height < 1 || message.height > kTallestLine)
            return kFailed;
        itemHeight_ = message.height;
        // Another line height changes how many lines fit, so the page is measured again, which
        // also shows it.
        MeasurePage();
        return kDone;
    });
    ui::Handle<TLM_GETHEXTENT>(this, [this](auto) { return extent_; });
    ui::Handle<TLM_SETHEXTENT>(this, [this](auto message) {
        extent_ = message.width;
        MeasurePage();
    });
    // Tab stops matter to painting alone, so a repaint is enough.
    HandleChange<TLM_SETTABSTOPS>([this](const auto& message) { tabStops_ = message.stops; });
}

} // namespace twstatus
