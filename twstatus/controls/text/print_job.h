#pragma once

// What the print dialog gives: the operator's choices, and somewhere to put pages.

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace twstatus {

struct LineMetrics {
    int height = 0;
    /// The room between two lines.
    int leading = 0;
};

/// Takes the pages of one print job. Lengths are in its own dots, and `y` counts from the top of the printable area.
class PageSink {
public:
    virtual ~PageSink() = default;

    virtual QSize PageSize() const = 0;
    /// All text is drawn in this font, as large on paper as it is on the screen.
    virtual LineMetrics SelectFont(const QFont& screenFont) = 0;

    virtual bool StartDoc(const QString& name) = 0;
    virtual bool StartPage() = 0;
    /// A line of text at the left edge.
    virtual void DrawLine(int y, const QString& text) = 0;
    virtual void DrawCentred(int y, const QString& text) = 0;
    virtual void DrawRule(int y) = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void AbortDoc() = 0;
};

struct PrintOptions {
    static constexpr int kFirstPage = 1;
    /// As the end of a range: until the text runs out.
    static constexpr int kLastPage = 65535;

    bool selectionOnly = false;
    /// Pages come in descending order when the first is the larger.
    int fromPage = kFirstPage;
    int toPage = kLastPage;
    int copies = 1;
    bool collate = false;
    QString device;
    QString port;
};

struct PrintJob {
    PrintOptions options;
    std::unique_ptr<PageSink> sink;
};

/// Asks the operator where and what to print; nothing when they cancel.
std::optional<PrintJob> RunPrintDialog(QWidget* owner, bool offerSelection);

/// Puts something else in the place of the desktop's print dialog and printers; an empty function brings them back.
using PrintDialog = std::function<std::optional<PrintJob>(QWidget* owner, bool offerSelection)>;
void SetPrintDialog(PrintDialog dialog);

} // namespace twstatus
