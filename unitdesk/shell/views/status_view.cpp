#include "unitdesk/shell/views/status_view.h"

namespace unitdesk {

CTSStatusView::CTSStatusView(CTSDoc& document, QWidget* parent) : QWidget(parent), DocumentView(document) {}
void CTSStatusView::OnUpdate(const DocumentUpdate&) {}

} // namespace unitdesk
