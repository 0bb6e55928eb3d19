#pragma once

#include "twstatus/controls/text/print_job.h"

#include <QStringList>

#include <vector>

namespace twtest {

struct PrintedPage {
    QString title;
    QStringList lines;
    QString footer;
};

/// Takes the place of the print dialog and the printer for as long as it lives, and has the operator leave the
/// printing-status dialog alone. Make it a member of an `OperatorTest`:
///
///     sheet.Click("Print");
///     EXPECT_THAT(printer.Lines(), ElementsAre("Job started", "Job ended"));
///
/// base::FailNext can make "StartDoc", "StartPage", "EndPage" and "EndDoc" fail.
class RecordingPrinter {
public:
    enum class Job { None, Started, Ended, Aborted };

    RecordingPrinter();
    ~RecordingPrinter();
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    /// The lines of all pages, without titles and footers.
    QStringList Lines() const;

    /// What the operator chooses in the print dialog; nothing is Cancel.
    std::optional<twstatus::PrintOptions> options = twstatus::PrintOptions{.device = "Office Laser", .port = "LPT1:"};
    /// The paper has room for so many lines between its header and its footer.
    int linesPerPage = 60;
    /// Runs at the end of every page.
    std::function<void()> afterPage;

    // Of the last job.
    bool selectionOffered = false;
    QString documentName;
    std::vector<PrintedPage> pages;
    Job job = Job::None;
};

} // namespace twtest
