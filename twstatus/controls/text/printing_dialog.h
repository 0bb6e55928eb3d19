#pragma once

#include "platform/ui/dialog.h"
#include "twstatus/controls/text/text_printout.h"

namespace twstatus {

/// Says what is being printed and where, and blocks every other window meanwhile. Closing it cancels the job.
class CTextPrintingDlg : public ui::Dialog {
public:
    static constexpr int kTemplate = 30722;
    enum Item { DocumentItem = 201, DeviceItem = 202, PortItem = 203, PageItem = 204 };

    CTextPrintingDlg(QWidget* owner, const QString& document, const PrintOptions& options);

    void ShowPage(int page);

private:
    QLabel* page_ = ui::Control<QLabel>(PageItem);
};

/// The whole of printing: the print dialog, the status dialog and the job. It survives the loss of its owner.
void PrintText(QWidget* owner, const PrintedText& text);

} // namespace twstatus
