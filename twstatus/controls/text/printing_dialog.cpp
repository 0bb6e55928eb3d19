/*
 * Prints a text from start to finish: asks for a printer, shows a status dialog with the page
 * number, and feeds the pages to the job's sink. Events are handled during the job, so the
 * operator can cancel by closing the status dialog. Windows can disappear at such moments, which
 * is why they are held in QPointers.
 */
#include "twstatus/controls/text/printing_dialog.h"

#include "platform/base/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/resources.h"
#include "twres/ids.h"
#include "twstatus/controls/text/main_window_lock.h"

namespace twstatus {
namespace {

constexpr int kLongestJobName = 31;
constexpr int kLeastWidth = 280;

QString Wording(twres::Text text)
{
    return twres::Resources().Text(text);
}

/// False when the printer would not take the job.
bool RunJob(QWidget* owner, const PrintedText& text, PrintJob& job)
{
    const QString document = ShortenTitle(text.title);
    const QPointer status = new CTextPrintingDlg(owner, document, job.options);
    const MainWindowLock lock(status);
    // Locals go in reverse order, so on every return the status dialog is deleted first and the
    // main window is enabled after it.
    const auto closeStatus = qScopeGuard([&] { delete status; });
    status->ShowModeless();

    if (!job.sink->StartDoc(document.left(kLongestJobName)))
        return false;
    // Handles waiting clicks first, then looks whether the dialog is still there and visible;
    // either loss stops the job.
    const auto mayGoOn = [&] {
        QCoreApplication::processEvents();
        return status && status->isVisible();
    };
    if (TextPrintout(text, job).PrintPages([&](int page) { status->ShowPage(page); }, mayGoOn))
        return job.sink->EndDoc();
    // An aborted job still counts as started, so the caller shows no message.
    job.sink->AbortDoc();
    return true;
}

} // namespace

CTextPrintingDlg::CTextPrintingDlg(QWidget* owner, const QString& document, const PrintOptions& options)
    : Dialog(kTemplate, ui::ApplicationTitle(), owner)
{
    using namespace ui;
    const QString port = base::FormatText(Wording(twres::Text::PrintingOnPort), options.port);
    SetLayout(this, Column{
                        Form{"Printing:", Control<QLabel>(DocumentItem, document),
                             "Printer:", Control<QLabel>(DeviceItem, options.device), "",
                             Control<QLabel>(PortItem, port), "Now at:", page_},
                        Buttons{CancelButton()},
                    });
    setMinimumWidth(kLeastWidth);
    setWindowModality(Qt::ApplicationModal);
    // Hiding the dialog makes mayGoOn answer false, so quitting stops a running job.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::hide);
}

void CTextPrintingDlg::ShowPage(int page)
{
    page_->setText(base::FormatText(Wording(twres::Text::PrintPageNumber), page));
}

void PrintText(QWidget* owner, const PrintedText& text)
{
    const QPointer window = owner->window();
    auto job = RunPrintDialog(window, !text.selection.IsEmpty());
    if (job && !RunJob(window, text, *job))
        ui::MessageBox(window, Wording(twres::Text::PrintNotStarted), ui::Box::Exclamation);
}

} // namespace twstatus
