#include "twdlgs3/node/node_page.h"

#include "twdlgs3/database/dates.h"

namespace twdlgs3 {
namespace {

constexpr int kDescriptionLength = 15;
constexpr int kLoginNameLength = 65;

} // namespace

NodePage::NodePage(ui::Id templateId, Mode mode, records::NodeRecord& node)
    : TextFieldsPage(templateId, "Information", mode),
      node_(node),
      description_(Bind(127, 147, node.systemDescription, kDescriptionLength)),
      loginName_(Bind(126, 146, node.loginName, kLoginNameLength))
{
    Watch({modified_});
}

QString NodePage::SystemName(records::NodeSystem system)
{
    // Other texts follow those of the systems.
    if (system > records::NodeSystem::WindowsNt)
        return {};
    return TWGETSTRING(static_cast<int>(Text::NodeSystemUnknown) + static_cast<int>(system));
}

void NodePage::OnInitDialog()
{
    TextFieldsPage::OnInitDialog();
    ShowTexts();
    modified_->SetEditable(CanEdit());
    if (CanEdit())
        modified_->Edit()->SetDate(node_.modified.ToQDate());
    else
        modified_->View()->setText(FormatRecordDate(node_.modified));
}

void NodePage::Store(records::AddressKind kind, std::string address)
{
    StoreTexts();
    node_.trackerState = 0;
    node_.addressKind = kind;
    node_.address = std::move(address);
    node_.modified = TodayAsRecordDate();
}

} // namespace twdlgs3
