/*
 * Keeps the status table in step with the document by turning each hint about an adapter, changer
 * or drive into one call on the table. A change comes as two hints: the first stores the row's
 * item in the record, the second updates the row. Other hints, except for a new server, change
 * nothing.
 */
#include "unitdesk/shell/views/status_view.h"

#include "unitdesk/shell/views/pane.h"
#include "unitdesk/shell/views/status_table.h"

namespace unitdesk {

CTSStatusView::CTSStatusView(CTSDoc& document, QWidget* parent)
    : QWidget(parent), DocumentView(document), table_(new CStatusColumnWnd(*this))
{
    HostControl(*this, *table_);
}

void CTSStatusView::OnUpdate(const DocumentUpdate& update)
{
    using enum ViewHint;
    switch (update.hint) {
    case AdapterAdded:
    case ChangerAdded:
    case DriveAdded: table_->AddStatusRow(*update.node); break;
    case AdapterChanging:
    case ChangerChanging:
    case DriveChanging: table_->SaveStatusItem(*update.node); break;
    case AdapterChanged:
    case ChangerChanged:
    case DriveChanged: table_->UpdateStatusRow(*update.node); break;
    case AdapterRemoved:
    case ChangerRemoved:
    case DriveRemoved: table_->RemoveStatusRow(*update.node); break;
    case ServerChanged: table_->List().DeleteAllItems(); break;
    default: break;
    }
}

} // namespace unitdesk
