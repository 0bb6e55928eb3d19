#include "twdlgs3/node/appletalk_page.h"
#include "twdlgs3/node/ipx_page.h"
#include "twdlgs3/node/tcpip_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {
namespace {

std::unique_ptr<NodePage> MakePage(Mode mode, Kind kind, records::NodeRecord& node)
{
    switch (kind) {
    case Kind::IpxNode: return std::make_unique<CNodeIpxPage>(mode, node);
    case Kind::AppleTalkNode: return std::make_unique<CNodeAppleTalkPage>(mode, node);
    case Kind::TcpIpNode: return std::make_unique<CNodeTcpIpPage>(mode, node);
    default: return nullptr;
    }
}

Result RunNodeDialog(QWidget* parent, Mode mode, Kind kind, records::NodeRecord& node)
{
    auto made = MakePage(mode, kind, node);
    if (!made)
        return Result::NotSaved;
    CRecordSheet sheet(parent, mode, kind);
    NodePage* page = sheet.AddPage(std::move(made));
    return sheet.Run([page] { return SavedIf(page->Save()); });
}

} // namespace
} // namespace twdlgs3

uint16_t DBMNODEDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* node, uint16_t)
{
    using namespace twdlgs3;
    return RunOnBuffer<records::NodeRecord>(
        node, [&](auto& record) { return RunNodeDialog(parent, ModeOf(mode), static_cast<Kind>(kind), record); });
}
