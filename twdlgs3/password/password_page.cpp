#include "twdlgs3/password/password_page.h"

#include "platform/base/format.h"
#include "standins/scrambling/scrambling.h"
#include "twdlgs3/database/object_names.h"
#include "twsnapin/network/servers/server_scans.h"

namespace twdlgs3 {
namespace {

using records::PasswordRecord;
using scrambling::ScramblePassword;

constexpr std::size_t kLongestOwnerName = 514;
constexpr std::size_t kLongestServerName = 50;

} // namespace

CPasswordPage::CPasswordPage(Mode mode, PasswordRecord& login, records::ObjectId newOwner, std::string host)
    : CRecordPage(594, "Information"),
      mode_(mode),
      login_(login),
      owner_(mode == Mode::New ? newOwner : login.ownerId),
      host_(std::move(host))
{
    using namespace ui;
    title_->setAlignment(Qt::AlignCenter);
    loginName_->Edit()->SetUpperCase(true);
    password_->Edit()->SetUpperCase(true);
    // clang-format off
    SetLayout(this, Column{
        Note{title_},
        Form{
            Label(851, "&Server:"), server_,
            Label(850, "&Login Name:"), loginName_,
            Label(853, "&Password:"), password_,
        },
    });
    // clang-format on
    Watch({server_, loginName_, password_});
}

void CPasswordPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    ObjectNames names;
    title_->setText(base::FormatText(TWGETSTRING(Text::PasswordTitle), names.NameOf(owner_, kLongestOwnerName), host_));
    server_->SetEditable(mode_ == Mode::New);
    loginName_->SetEditable(mode_ != Mode::View);
    password_->SetEditable(mode_ != Mode::View);
    if (mode_ == Mode::New)
        return ListServers();

    server_->View()->SetBytes(names.NameOf(login_.serverId, kLongestServerName));
    storedLoginName_ = names.NameOf(login_.loginNameId);
    loginName_->SetBytes(storedLoginName_);
    password_->SetBytes(ScramblePassword(login_.scrambledPassword).value_or(""));
}

void CPasswordPage::ListServers()
{
    std::vector<std::string> servers;
    for (auto server = twnet::NWFINDFIRSTTWSERVER(host_); server; server = twnet::NWFINDNEXTTWSERVER(host_))
        servers.push_back(*server);
    std::ranges::sort(servers, [](const auto& a, const auto& b) { return base::Compare(a, b) < 0; });
    for (const std::string& server : servers)
        server_->Edit()->addItem(base::ToQString(server));
}

std::optional<PasswordRecord> CPasswordPage::WithEnteredIds() const
{
    PasswordRecord entered = login_;
    entered.ownerId = owner_;
    ObjectNames names(OpenMode::Update);
    // A name that the open file gives no id is one that it could not take, as on a full disk.
    bool unwritten = false;
    const auto idOf = [&](const std::string& name) {
        const records::ObjectId id = names.IdOf(name);
        unwritten = unwritten || (id == 0 && !name.empty() && names.IsOpen());
        return id;
    };
    // Several objects may have one name, so a name that was left alone keeps its id.
    if (const std::string name = loginName_->Bytes(); name.empty() || name != storedLoginName_ || !names.IsOpen())
        entered.loginNameId = idOf(name);
    if (mode_ == Mode::New)
        entered.serverId = idOf(base::ToBytes(server_->Edit()->currentText()));
    if (unwritten)
        return std::nullopt;
    return entered;
}

bool CPasswordPage::SavePassword()
{
    const std::optional<PasswordRecord> ids = WithEnteredIds();
    if (!ids)
        return Refuse(Text::PasswordNotWritten, loginName_->Edit());
    PasswordRecord entered = *ids;
    if (entered.ownerId == 0 || entered.serverId == 0 || entered.loginNameId == 0)
        return Refuse(Text::PasswordIncomplete, loginName_->Edit());
    if (mode_ == Mode::New) {
        DbFile<PasswordRecord> stored;
        if (!stored.IsOpen())
            return false;
        if (stored.Find(PasswordRecord::ByOwnerAndServer, entered))
            return Refuse(Text::PasswordExists, server_->Edit());
    }
    const auto scrambled = ScramblePassword(password_->Bytes());
    if (!scrambled)
        return Refuse(Text::InvalidScrambleTable);
    entered.ReplacePassword(*scrambled);
    login_ = entered;
    return true;
}

} // namespace twdlgs3
