#include "standins/twutil/login_dialog.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/unwritten.h"
#include "platform/desktop/help.h"
#include "platform/ui/layout.h"
#include "standins/resources/twres3/twres3.h"
#include "twsnapin/network/servers/server_lists.h"

namespace twutil {
namespace {

using twres3::Text;

/// The topic on servers and logins.
constexpr std::uint32_t kHelpContext = 430;
constexpr int kFieldColumns = 28;

Text ReasonFor(nw::Code failure)
{
    if (failure == nw::kServerUnreachable || failure == nw::kUnknownServer)
        return Text::LoginUnreachable;
    return failure == nw::kConnectionTableFull ? Text::ConnectionLimit : Text::LoginRefused;
}

} // namespace

LoginDialog::LoginDialog(Target target, twnet::LoginRecord& login, std::string helpFile, QWidget* owner)
    : Dialog(target, target == Target::Tree ? "Log In to Directory Tree" : "Log In to Server", owner),
      target_(target),
      login_(login),
      helpFile_(std::move(helpFile))
{
    using namespace ui;
    QWidget* place = nullptr;
    if (target == Target::ProductServer) {
        place = servers_ = Control<QComboBox>(kPlace);
    } else {
        auto* name = Control<ValueField>(kPlace);
        name->SetBytes(base::Trim(target == Target::Tree ? login.tree : login.server));
        place = name;
    }
    user_->SetColumns(kFieldColumns);
    SetLayout(this, Column{
                        Form{target == Target::Tree ? "&Tree:" : "&Server:", place, "&User name:", user_,
                             "&Password:", password_},
                        Buttons{OkButton(), CancelButton(), HelpButton(kHelp)},
                    });
}

ui::Outcome LoginDialog::OnInitDialog()
{
    if (servers_) {
        for (const std::string& server : twnet::NWEXPANDTWSERVERLIST())
            servers_->addItem(base::ToQString(server));
        if (servers_->count() == 0) {
            twres3::_TARNWELLMSGBOX3(parentWidget(), Text::NoProductServer, ui::Box::Stop);
            return ui::Outcome::Cancel;
        }
    }
    user_->SetBytes(login_.user);
    password_->SetBytes(login_.password);
    ui::Focus(login_.user.empty() ? user_ : password_);
    return ui::Outcome::Stay;
}

void LoginDialog::RefuseCharacter(const ui::UnstorableText& found)
{
    Reject(found, twres3::TWLOADSTRING(Text::CharacterRefused));
}

ui::Outcome LoginDialog::OnOK()
{
    twnet::LoginRecord attempt = login_;
    attempt.user = base::Trim(user_->Bytes());
    attempt.password = password_->Bytes();
    if (servers_)
        attempt.server = base::ToBytes(servers_->currentText());
    if (attempt.user.empty())
        return Reject(twres3::TWLOADSTRING(Text::LoginNameMissing), user_, ui::Box::Exclamation);

    const bool toTree = target_ == Target::Tree;
    if (const nw::Code code = toTree ? twnet::LogInToTree(attempt) : twnet::LogInToServer(attempt); code.Failed()) {
        // Neither the name nor the password was at fault: the login could not be recorded.
        if (code == nw::kInsufficientSpace)
            return Reject(base::UnwrittenFilesText(), nullptr, ui::Box::Exclamation);
        password_->clear();
        const std::string_view place = base::Trim(toTree ? attempt.tree : attempt.server);
        return Reject(base::FormatText(twres3::TWLOADSTRING(ReasonFor(code)), place), password_, ui::Box::Exclamation);
    }
    login_ = attempt;
    login_.password.clear();
    return ui::Outcome::Ok;
}

void LoginDialog::ShowHelp()
{
    desktop::WinHelp({.file = helpFile_, .command = desktop::HelpCommand::Context, .context = kHelpContext});
}

} // namespace twutil
