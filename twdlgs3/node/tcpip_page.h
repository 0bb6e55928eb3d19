#pragma once

#include "twdlgs3/node/node_page.h"

namespace twdlgs3 {

/// A node that is known by its IP address.
class CNodeTcpIpPage final : public NodePage {
public:
    CNodeTcpIpPage(Mode mode, records::NodeRecord& node);

    bool Save() override { return SaveTcpIpNode(); }

private:
    void OnInitDialog() override;
    bool SaveTcpIpNode();

    ui::ValueField* system_ = ui::Control<ui::ValueField>(124);
    TextPair* address_ = new TextPair(123, 143, kAddressLength);
};

} // namespace twdlgs3
