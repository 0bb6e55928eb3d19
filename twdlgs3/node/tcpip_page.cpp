#include "twdlgs3/node/tcpip_page.h"

#include "twdlgs3/node/node_addresses.h"

namespace twdlgs3 {

CNodeTcpIpPage::CNodeTcpIpPage(Mode mode, records::NodeRecord& node) : NodePage(585, mode, node)
{
    using namespace ui;
    // clang-format off
    SetLayout(this, Column{
        Group{"Node", Form{
            "&IP Address:",  address_,
            "&Node Name:",   Bind(125, 145, node.secondName, kNodeNameLength),
            "&Login Name:",  loginName_,
            "&Modified On:", modified_,
        }},
        Group{"Operating System", Form{"Type:", system_, "&Description:", description_}},
    });
    // clang-format on
    system_->setEnabled(false);
    Watch({address_});
}

void CNodeTcpIpPage::OnInitDialog()
{
    NodePage::OnInitDialog();
    system_->setText(SystemName(records::NodeSystem::Unix));
    address_->SetEditable(IsNew());
    address_->View()->SetBytes(node_.address);
}

bool CNodeTcpIpPage::SaveTcpIpNode()
{
    std::string address = address_->Bytes();
    if (!IsValidIpAddress(address))
        return Refuse(Text::InvalidIpAddress, address_->Edit());
    if (IsNew() && NodeExists(address))
        return Refuse(Text::TcpIpNodeExists, address_->Edit());

    Store(records::AddressKind::TcpIp, address);
    node_.system = records::NodeSystem::Unix;
    return true;
}

} // namespace twdlgs3
