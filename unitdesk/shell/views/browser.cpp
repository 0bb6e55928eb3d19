#include "unitdesk/shell/views/browser.h"

namespace unitdesk {

CTSBrowser::CTSBrowser(CTSDoc& document, QWidget* parent) : QWidget(parent), DocumentView(document), document_(document)
{
    if (recent_.Count() == 0)
        recent_.AddFilter({.name = "Default"});
}
CTSBrowser::~CTSBrowser() = default;
bool CTSBrowser::HasRows() const { return false; }
CDeviceNode* CTSBrowser::GetSelectedNode() const { return nullptr; }
void CTSBrowser::SetAlternativeNames(bool on) { alternativeNames_ = on; }
void CTSBrowser::EditFilter() {}
void CTSBrowser::SelectRecentFilter(int index) { recent_.MoveFilterToFront(index); }
void CTSBrowser::FillTree() {}
void CTSBrowser::OnUpdate(const DocumentUpdate&) {}

} // namespace unitdesk
