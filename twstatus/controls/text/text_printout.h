#pragma once

#include "twstatus/controls/text/print_job.h"
#include "twstatus/controls/text/text_file.h"

#include <vector>

namespace twstatus {

/// What there is to print.
struct PrintedText {
    std::shared_ptr<TextFile> file;
    QString title;
    QFont font;
    KeyRange selection;
};

/// A long path as "C:\...END\OF\PATH.TXT" in 30 characters; any other title as it stands.
QString ShortenTitle(const QString& title);

/// Lays a text out on the pages of one job. Pages are never counted beforehand: each shows where the next begins.
class TextPrintout {
public:
    /// Both must outlive the printout.
    TextPrintout(const PrintedText& text, PrintJob& job);

    /// Prints the chosen pages in all their copies. `onPage` is told each page's number before it is printed, and
    /// `mayGoOn` is asked after every sheet. False when that refuses or the sink fails.
    bool PrintPages(const std::function<void(int)>& onPage, const std::function<bool()>& mayGoOn);

private:
    /// The rows of the page that are still free.
    struct Band {
        int top;
        int bottom;
    };

    /// Finds where the pages up to this one begin; false when the text ends before it.
    bool PaginateTo(int page);
    /// Without `draw` it only finds the page's end.
    void OnPrint(int page, bool draw);
    void PrintHeader(Band& band, bool draw);
    /// Answers the position that it reached.
    std::int64_t PrintLines(Band band, std::int64_t start, bool draw);
    void PrintFooter(Band band, int page);
    int KnownPages() const { return static_cast<int>(pageStarts_.size()); }

    const PrintedText& text_;
    const PrintOptions& options_;
    PageSink& sink_;
    LineMetrics metrics_;
    /// No line that begins here or later is printed.
    std::int64_t limit_;
    std::vector<std::int64_t> pageStarts_;
};

} // namespace twstatus
