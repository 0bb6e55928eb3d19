/*
 * Turns a text file into printed pages, each with a title above and a page number below. `OnPrint`
 * lays out a page either on the sink or, without drawing, only to learn where the next one starts.
 * `pageStarts_` collects these positions, so a page can be laid out only after those before it.
 * `PrintPages` chooses the order of pages and copies, and `PaginateTo` finds the starts still
 * lacking.
 */
#include "twstatus/controls/text/text_printout.h"

#include "platform/base/format.h"
#include "platform/ui/resources.h"
#include "twres/ids.h"

namespace twstatus {
namespace {

constexpr int kLongestTitle = 30;

} // namespace

QString ShortenTitle(const QString& title)
{
    const QString gap = ":\\...";
    const qsizetype colon = title.indexOf(u':');
    // A colon at index 1 leaves 30 - 1 - 5 = 24 characters for the end of the path, so the result
    // has exactly 30.
    const qsizetype tail = kLongestTitle - colon - gap.size();
    if (title.size() <= kLongestTitle || colon < 0 || tail < 0)
        return title;
    return title.left(colon) + gap + title.right(tail);
}

TextPrintout::TextPrintout(const PrintedText& text, PrintJob& job)
    : text_(text),
      options_(job.options),
      sink_(*job.sink),
      metrics_(sink_.SelectFont(text.font)),
      limit_(std::numeric_limits<std::int64_t>::max()),
      pageStarts_{0}
{
    if (options_.selectionOnly && !text.selection.IsEmpty()) {
        const TextFile::Approach approach = text.file->ReadUpTo(text.selection.low);
        pageStarts_.front() = approach.before ? approach.before->key : approach.start;
        limit_ = text.selection.high;
    }
}

bool TextPrintout::PrintPages(const std::function<void(int)>& onPage, const std::function<bool()>& mayGoOn)
{
    int from = std::clamp(options_.fromPage, PrintOptions::kFirstPage, PrintOptions::kLastPage);
    const int to = std::clamp(options_.toPage, PrintOptions::kFirstPage, PrintOptions::kLastPage);
    const int step = from > to ? -1 : 1;
    // Printing backwards needs the start of the highest page first. Asked for pages 9 to 2 of a
    // text with 5, it begins at 5; for 9 to 7, `PaginateTo` fails in the loop and nothing is
    // printed.
    if (step < 0 && !PaginateTo(from))
        from = std::max(KnownPages(), to);
    // Two copies of pages 1 to 3 come out as 1 2 3 1 2 3 when collated, and else as 1 1 2 2 3 3.
    const int runs = options_.collate ? options_.copies : 1;
    const int sheetsPerPage = options_.collate ? 1 : options_.copies;

    for (int run = 0; run < runs; ++run) {
        for (int page = from; page != to + step && PaginateTo(page); page += step) {
            onPage(page);
            for (int sheet = 0; sheet < sheetsPerPage; ++sheet) {
                if (!sink_.StartPage())
                    return false;
                OnPrint(page, true);
                if (!sink_.EndPage() || !mayGoOn())
                    return false;
            }
        }
    }
    return true;
}

bool TextPrintout::PaginateTo(int page)
{
    for (int known = KnownPages(); known < page; ++known) {
        OnPrint(known, false);
        if (KnownPages() == known)
            return false;
    }
    return true;
}

void TextPrintout::OnPrint(int page, bool draw)
{
    Band band{0, sink_.PageSize().height()};
    PrintHeader(band, draw);
    const std::int64_t reached = PrintLines(band, pageStarts_[page - 1], draw);
    if (draw)
        PrintFooter(band, page);
    // Only the last known page may add a start; a further copy of a page would else add its
    // successor twice.
    if (page == KnownPages() && reached < std::min(limit_, text_.file->Length()))
        pageStarts_.push_back(reached);
}

void TextPrintout::PrintHeader(Band& band, bool draw)
{
    const int height = metrics_.height;
    const int rule = band.top + height * 3 / 2;
    if (draw) {
        sink_.DrawCentred(band.top + height / 4, text_.title);
        sink_.DrawRule(rule);
    }
    // The band shrinks without drawing too, or the page would end elsewhere than when drawn. A
    // height of 16 takes 28 off the top and 28 off the bottom, where the footer goes.
    band.top = rule + height / 4;
    band.bottom -= height + height * 3 / 4;
}

std::int64_t TextPrintout::PrintLines(Band band, std::int64_t start, bool draw)
{
    const int pitch = metrics_.height + metrics_.leading;
    LineReader reader(*text_.file, start);
    int y = band.top;
    // The first line is printed even if it does not fit, or the text would never end.
    do {
        const auto line = reader.ReadLine();
        if (!line)
            return limit_;
        if (draw)
            sink_.DrawLine(y, base::ToQString(line->text));
        y += pitch;
    } while (y + pitch <= band.bottom && reader.Position() < limit_);
    return reader.Position();
}

void TextPrintout::PrintFooter(Band band, int page)
{
    sink_.DrawRule(band.bottom + metrics_.height / 4);
    sink_.DrawCentred(band.bottom + metrics_.height / 2,
                      base::FormatText(twres::Resources().Text(twres::Text::PrintPageNumber), page));
}

} // namespace twstatus
