/*
 * Replaces the print dialog with one that answers from options and returns a sink that records
 * instead of printing. Each call of the dialog clears the last job's record; the sink then gathers
 * a page at a time and adds it to pages in EndPage, while job follows the document's state. The
 * sink refers back to the printer, which must therefore outlive the job.
 */
#include "testing/printer/recording_printer.h"

#include "platform/base/faults.h"
#include "testing/operator/operator.h"
#include "twstatus/controls/text/printing_dialog.h"

namespace twtest {
namespace {

constexpr int kLineHeight = 20;
constexpr int kPaperWidth = 1000;
// Three and a half lines, 70 units; with 60 lines to a page the paper is 70 + 1200 = 1270 high.
constexpr int kHeaderAndFooter = kLineHeight * 7 / 2;

class RecordingSink final : public twstatus::PageSink {
public:
    explicit RecordingSink(RecordingPrinter& printer) : printer_(printer) {}

    QSize PageSize() const override { return {kPaperWidth, kHeaderAndFooter + printer_.linesPerPage * kLineHeight}; }
    twstatus::LineMetrics SelectFont(const QFont&) override { return {.height = kLineHeight}; }

    bool StartDoc(const QString& name) override
    {
        printer_.documentName = name;
        return Become(RecordingPrinter::Job::Started, "StartDoc");
    }

    bool StartPage() override
    {
        page_ = {};
        return !base::InjectedFault("StartPage");
    }

    void DrawLine(int, const QString& text) override { page_.lines << text; }
    // Text centred within the first line's height is the title; any lower, it is the footer.
    void DrawCentred(int y, const QString& text) override { (y < kLineHeight ? page_.title : page_.footer) = text; }
    void DrawRule(int) override {}

    bool EndPage() override
    {
        // The page is recorded and afterPage has run before an injected fault can make the call
        // fail.
        printer_.pages.push_back(page_);
        if (printer_.afterPage)
            printer_.afterPage();
        return !base::InjectedFault("EndPage");
    }

    bool EndDoc() override { return Become(RecordingPrinter::Job::Ended, "EndDoc"); }
    void AbortDoc() override { printer_.job = RecordingPrinter::Job::Aborted; }

private:
    bool Become(RecordingPrinter::Job state, std::string_view call)
    {
        // A failed call leaves job as it was, so after a failed EndDoc it still reads Started.
        if (base::InjectedFault(call))
            return false;
        printer_.job = state;
        return true;
    }

    RecordingPrinter& printer_;
    PrintedPage page_;
};

} // namespace

RecordingPrinter::RecordingPrinter()
{
    // Needs a living Operator, since Current throws without one.
    Operator::Current().Ignore(twstatus::CTextPrintingDlg::kTemplate);
    twstatus::SetPrintDialog([this](QWidget*, bool offerSelection) -> std::optional<twstatus::PrintJob> {
        selectionOffered = offerSelection;
        documentName.clear();
        pages.clear();
        job = Job::None;
        // Cancel comes after the clearing, so it leaves no pages and the state None.
        if (!options)
            return std::nullopt;
        return twstatus::PrintJob{*options, std::make_unique<RecordingSink>(*this)};
    });
}

RecordingPrinter::~RecordingPrinter()
{
    twstatus::SetPrintDialog({});
}

QStringList RecordingPrinter::Lines() const
{
    QStringList lines;
    for (const PrintedPage& page : pages)
        lines << page.lines;
    return lines;
}

} // namespace twtest
