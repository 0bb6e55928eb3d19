/*
 * Runs the desktop's print dialog and pairs the choices made there with a sink that writes to the
 * chosen printer. The sink stores texts and rules page by page, with positions in printer dots,
 * and paints them in EndDoc; AbortDoc drops them before anything is painted. SelectFont has to
 * come before EndDoc, which paints with the font chosen there. A function given to SetPrintDialog
 * takes the place of both dialog and printer.
 */
#include "twstatus/controls/text/print_job.h"

#include "platform/ui/application.h"

#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace twstatus {
namespace {

// Rules are 1/144 inch thick: 4 dots at 600 dots per inch, and never less than one dot.
constexpr int kRulesPerInch = 144;

PrintDialog replacement;

/// Qt cannot take back a job that it has begun to paint. So the pages wait here, and reach the printer only when the
/// job ends well.
class PrinterSink final : public PageSink {
public:
    explicit PrinterSink(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

    QSize PageSize() const override { return {printer_->width(), printer_->height()}; }

    LineMetrics SelectFont(const QFont& screenFont) override
    {
        // Keeps the printed size equal to the screen size: at 600 dots per inch on paper and 96 on
        // screen the scale is 6.25, so a 16 pixel font is set to 100 dots.
        const qreal scale = printer_->logicalDpiY() / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        font_ = screenFont;
        font_.setPixelSize(qRound(QFontInfo(screenFont).pixelSize() * scale));
        const QFontMetrics metrics(font_, printer_.get());
        return {metrics.height(), std::max(metrics.leading(), 0)};
    }

    bool StartDoc(const QString& name) override
    {
        printer_->setDocName(name);
        return printer_->isValid();
    }

    bool StartPage() override
    {
        pages_.emplace_back();
        return true;
    }

    void DrawLine(int y, const QString& text) override { pages_.back().texts.push_back({y, Qt::AlignLeft, text}); }
    void DrawCentred(int y, const QString& text) override
    {
        pages_.back().texts.push_back({y, Qt::AlignHCenter, text});
    }
    void DrawRule(int y) override { pages_.back().rules.push_back(y); }
    bool EndPage() override { return true; }

    bool EndDoc() override
    {
        // Returns before the painter begins, so a job without pages sends nothing to the printer
        // and still counts as a success.
        if (pages_.empty())
            return true;
        const ui::WaitCursor wait;
        QPainter painter;
        if (!painter.begin(printer_.get()))
            return false;
        painter.setFont(font_);
        for (const Page& page : pages_) {
            // Beginning to paint opens the first page, so a new one is asked for only from the
            // second on.
            if (&page != &pages_.front() && !printer_->newPage())
                return false;
            Paint(painter, page);
        }
        return painter.end() && printer_->printerState() != QPrinter::Error;
    }

    void AbortDoc() override { pages_.clear(); }

private:
    struct Text {
        int y;
        Qt::AlignmentFlag alignment;
        QString text;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<int> rules;
    };

    void Paint(QPainter& painter, const Page& page) const
    {
        const QSize size = PageSize();
        for (const auto& [y, alignment, text] : page.texts)
            painter.drawText(QRect(QPoint(0, y), size), int{alignment} | Qt::TextExpandTabs | Qt::TextDontClip, text);
        for (const int y : page.rules)
            painter.fillRect(0, y, size.width(), std::max(printer_->logicalDpiY() / kRulesPerInch, 1), Qt::black);
    }

    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    std::vector<Page> pages_;
};

PrintOptions OptionsOf(const QPrinter& printer)
{
    const bool toFile = !printer.outputFileName().isEmpty();
    PrintOptions options{.selectionOnly = printer.printRange() == QPrinter::Selection,
                         .copies = printer.copyCount(),
                         .collate = printer.collateCopies(),
                         .device = toFile ? "PDF file" : printer.printerName(),
                         .port = toFile ? printer.outputFileName() : "the print queue"};
    if (printer.printRange() == QPrinter::PageRange) {
        options.fromPage = printer.fromPage();
        options.toPage = printer.toPage();
    }
    // Descending order is told by swapping the ends: pages 2 to 9 become 9 to 2, and an open range
    // runs from 65535 to 1.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::swap(options.fromPage, options.toPage);
    return options;
}

} // namespace

std::optional<PrintJob> RunPrintDialog(QWidget* owner, bool offerSelection)
{
    if (replacement)
        return replacement(owner, offerSelection);

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog dies with its owner, which may happen while it runs; the pointer is then null and
    // deleting it does nothing.
    const QPointer dialog = new QPrintDialog(printer.get(), owner);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, offerSelection);
    dialog->setMinMax(PrintOptions::kFirstPage, PrintOptions::kLastPage);
    const ui::NormalCursor cursor;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (!accepted)
        return std::nullopt;

    // Read before the copy count is set to 1, or a request for 3 copies would be lost.
    const PrintOptions options = OptionsOf(*printer);
    // The sink is given every copy, page by page.
    printer->setCopyCount(1);
    return PrintJob{options, std::make_unique<PrinterSink>(std::move(printer))};
}

void SetPrintDialog(PrintDialog dialog)
{
    replacement = std::move(dialog);
}

} // namespace twstatus
