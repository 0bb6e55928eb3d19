#include "twdlgs3/node/ipx_page.h"

#include "twdlgs3/node/node_addresses.h"

namespace twdlgs3 {
namespace {

using records::NodeSystem;

constexpr NodeSystem kSystems[] = {NodeSystem::Dos, NodeSystem::Windows, NodeSystem::Os2, NodeSystem::WindowsNt};
constexpr int kSystemVersionLength = 11;
constexpr int kCardLength = 79;

} // namespace

CNodeIpxPage::CNodeIpxPage(Mode mode, records::NodeRecord& node) : NodePage(583, mode, node)
{
    using namespace ui;
    // clang-format off
    SetLayout(this, Column{
        Row{
            Group{"Node", Form{
                "&Address:",     address_,
                "&Node Name:",   Bind(125, 145, node.secondName, kNodeNameLength),
                "&Login Name:",  loginName_,
                "&Modified On:", modified_,
            }},
            Group{"Operating System", Form{
                "&Type:",          system_,
                "&Description:",   description_,
                "&Version:",       Bind(128, 148, node.systemVersion, kSystemVersionLength),
                "Sh&ell Version:", shellVersion_,
            }},
        },
        Group{"Protocols", Row{
            Form{"IP&X Version:", ipxVersion_, "S&PX Version:", spxVersion_, "&IP Address:", ipAddress_},
            Form{"Max Data Si&ze(Bytes):", maxDataSize_, "Diagnostic S&ocket:", socket_},
        }},
        Group{"Hardware", Form{
            "T&ype:",     Bind(135, 155, node.hardwareType, kHardwareLength),
            "Lan &Card:", Bind(129, 149, node.lanCard, kCardLength),
            "&Settings:", Bind(130, 150, node.settings, kCardLength),
        }},
    });
    // clang-format on
    Watch({system_, address_, ipAddress_, shellVersion_, ipxVersion_, spxVersion_, maxDataSize_, socket_});
}

auto CNodeIpxPage::Versions() const -> std::array<std::pair<VersionPair*, records::Version*>, 3>
{
    return {{{shellVersion_, &node_.shellVersion}, {ipxVersion_, &node_.ipxVersion}, {spxVersion_, &node_.spxVersion}}};
}

void CNodeIpxPage::OnInitDialog()
{
    NodePage::OnInitDialog();
    address_->SetEditable(IsNew());
    address_->View()->SetBytes(node_.address);
    ShowSystem();
    ipAddress_->SetEditable(CanEdit());
    ipAddress_->SetBytes(node_.ipAddress);
    for (const auto& [pair, version] : Versions()) {
        pair->SetEditable(CanEdit());
        pair->SetBytes(FormatVersion(*version));
    }
    maxDataSize_->Show(node_.maxDataSize, CanEdit());
    socket_->Show(node_.diagnosticSocket, CanEdit());
}

void CNodeIpxPage::ShowSystem()
{
    system_->SetEditable(CanEdit());
    if (!CanEdit())
        return system_->View()->setText(SystemName(node_.system));
    QComboBox* combo = system_->Edit();
    for (const NodeSystem system : kSystems)
        combo->addItem(SystemName(system), static_cast<int>(system));
    combo->setCurrentIndex(IsNew() ? 0 : combo->findData(static_cast<int>(node_.system)));
}

bool CNodeIpxPage::SaveIpxNode()
{
    const auto address = NormalizeIpxAddress(IsNew() ? address_->Edit()->Address() : node_.address);
    if (!address)
        return Refuse(Text::InvalidIpxAddress, address_->Edit());
    if (IsNew() && NodeExists(*address))
        return Refuse(Text::IpxNodeExists, address_->Edit());
    std::string ipAddress = ipAddress_->Bytes();
    if (!ipAddress.empty() && !IsValidIpAddress(ipAddress))
        return Refuse(Text::InvalidIpAddress, ipAddress_->Edit());
    if (!maxDataSize_->Edit()->Validate() || !socket_->Edit()->Validate())
        return false;

    Store(records::AddressKind::Ipx, *address);
    if (const int chosen = system_->Edit()->currentIndex(); chosen >= 0)
        node_.system = kSystems[chosen];
    node_.ipAddress = ipAddress;
    for (const auto& [pair, version] : Versions())
        *version = ParseVersion(pair->Bytes());
    node_.maxDataSize = maxDataSize_->Value();
    node_.diagnosticSocket = socket_->Value();
    return true;
}

} // namespace twdlgs3
