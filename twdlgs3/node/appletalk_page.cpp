#include "twdlgs3/node/appletalk_page.h"

#include "twdlgs3/node/node_addresses.h"

namespace twdlgs3 {

CNodeAppleTalkPage::CNodeAppleTalkPage(Mode mode, records::NodeRecord& node) : NodePage(584, mode, node)
{
    using namespace ui;
    // clang-format off
    SetLayout(this, Column{
        Group{"Node", Form{
            "&Node Name:",         name_,
            "IP&X Address:",       ipxAddress_,
            "&Login Name:",        loginName_,
            "Diagnostic S&ocket:", socket_,
            "&Modified On:",       modified_,
        }},
        Row{
            Group{"Operating System", Form{"Type:", system_, "&Description:", description_}},
            Group{"Hardware", Form{"T&ype:", Bind(135, 155, node.hardwareType, kHardwareLength)}},
        },
    });
    // clang-format on
    system_->setEnabled(false);
    Watch({name_, ipxAddress_, socket_});
}

void CNodeAppleTalkPage::OnInitDialog()
{
    NodePage::OnInitDialog();
    system_->setText(SystemName(records::NodeSystem::Macintosh));
    name_->SetEditable(IsNew());
    name_->View()->SetBytes(node_.address);
    ipxAddress_->SetEditable(CanEdit());
    ipxAddress_->SetBytes(node_.secondName);
    socket_->Show(node_.diagnosticSocket, CanEdit());
}

std::optional<std::string> CNodeAppleTalkPage::IpxAddress() const
{
    // The field's mask drops what does not fit it, so only the record holds a malformed address whole.
    if (!ipxAddress_->Edit()->isModified())
        return node_.secondName;
    const std::string typed = ipxAddress_->Edit()->Address();
    return typed.empty() ? typed : NormalizeIpxAddress(typed);
}

bool CNodeAppleTalkPage::SaveAppleTalkNode()
{
    const std::string name = name_->Bytes();
    if (name.empty())
        return Refuse(Text::AppleTalkNameMissing, name_->Edit());
    if (IsNew() && !IsValidAppleTalkName(name))
        return Refuse(Text::InvalidAppleTalkName, name_->Edit());
    if (IsNew() && NodeExists(name))
        return Refuse(Text::AppleTalkNodeExists, name_->Edit());
    const auto ipxAddress = IpxAddress();
    if (!ipxAddress)
        return Refuse(Text::InvalidIpxAddress, ipxAddress_->Edit());
    if (!socket_->Edit()->Validate())
        return false;

    Store(records::AddressKind::AppleTalk, name);
    node_.system = records::NodeSystem::Macintosh;
    node_.secondName = *ipxAddress;
    node_.diagnosticSocket = socket_->Value();
    return true;
}

} // namespace twdlgs3
