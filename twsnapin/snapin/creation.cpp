#include "twsnapin/snapin/creation.h"

#include "platform/netware/volumes.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/setup/installation.h"
#include "twsnapin/setup/password.h"
#include "twsnapin/setup/queue_links.h"
#include "twsnapin/setup/visit.h"
#include "twsnapin/snapin/container.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/form.h"
#include "twsnapin/snapin/links.h"
#include "twsnapin/snapin/messages.h"
#include "twsnapin/snapin/schema_commands.h"

namespace twsnapin {
namespace {

using twnet::Failed;
using twnet::TracePrintf;

constexpr std::string_view kPasswordMissing =
    "The queue server cannot be created without its password.\nSet %s in the section [%s] of %s, and let nobody else "
    "read that file.";

/// How the creation of the two classes differs until the dialog has ended.
struct Questions {
    Text className;
    nw::Code (*isClassDefined)();
    const char* caption;
    nwa::DialogProc* procedure;
    std::string_view noDialog;
};

void ShowObjectCreationError(nw::Code code, std::string_view host)
{
    if (code == nw::kConnectionTableFull)
        ShowSnapinError(Text::TooManyConnections, host);
    else if (code == nw::kNoSuchObject)
        ShowSnapinError(Text::UnknownServer, host);
    else
        ShowSnapinError(Text::CreationError, code.Bits());
}

/// The first of the servers that can be attached decides.
bool CheckCreateRights(const twnet::StringList& servers)
{
    nw::Code failure;
    for (const std::string& server : servers) {
        const twnet::Visit visit(server);
        failure = visit.Error();
        if (failure.Ok()) {
            const bool allowed = twnet::TWSetupIsSuperUser(server);
            if (!allowed)
                ShowSnapinError(Text::NoRightToCreate);
            return allowed;
        }
        TracePrintf("enum Vol : NWAttachToFileServer failed %s,%x\n", server, failure.Bits());
    }
    ShowObjectCreationError(failure, servers.back());
    return false;
}

/// The operator's answers, if the object may be created and does not exist yet.
std::optional<SnapinState> Ask(std::string_view container, const Questions& questions)
{
    const twnet::StringList servers = ObjectsIn(container, kFileServerClass);
    if (servers.empty()) {
        ShowSnapinError(Text::NoServerInContext, LoadSnapinText(questions.className));
        return std::nullopt;
    }
    if (!CheckCreateRights(servers) || (questions.isClassDefined().Failed() && !CheckSchemaModificationRights()))
        return std::nullopt;

    State().context = (container.starts_with('.') ? "" : ".") + std::string(container);
    const int result = DialogBox(questions.caption, questions.procedure);
    if (result < 0)
        TracePrintf(questions.noDialog, result);
    if (ui::Outcome{result} != ui::Outcome::Ok)
        return std::nullopt;

    SnapinState answers = State();
    if (const auto context = twnet::TWDoesDSObjectExistInServerContext(answers.hostServer, answers.objectName)) {
        ShowSnapinError(Text::ObjectExists, *context);
        return std::nullopt;
    }
    return answers;
}

nw::Code CreateHomeDir(const ServerPath& home)
{
    const twnet::Visit visit(home.server);
    if (Failed(visit.Error(), "CreateHomeDir :NWAttachToFileServer failed %x \n"))
        return visit.Error();
    const nw::Code code =
        twnet::Forgiving(nw::kServerFailure, twnet::Traced(nw::CreateDirectory(visit.Connection(), home.path),
                                                           "NWCreateDirectory failed err=%x\n"));
    if (code.Failed())
        ShowSnapinError(Text::HomeNotCreated, home.path);
    return code;
}

} // namespace

Creation CreateQueueObject(std::string_view container)
{
    const auto answers = Ask(container, {Text::QueueTitle, twnet::IsQueueClassDefined, "Create Tarnwell Queue",
                                         CREATEQUEUEOBJECTDLGPROC, "TWQueueObjectProc  :DialogBox call failed %d\n"});
    if (!answers)
        return {};
    const nw::Code code = twnet::TWSetupQueue(answers->hostServer, answers->objectName, "");
    if (Failed(code, "TWSetupQueue :Failed to create queue error %x\n")) {
        ShowObjectCreationError(code, answers->hostServer);
        return {};
    }
    if (twnet::TWGetQServerName(answers->objectName).ValueOr("").empty())
        ShowSnapinError(Text::QueueServerMissing);
    if (answers->createAnother)
        return {nwa::kCreateAnother, answers->objectName};
    return {answers->showDetails ? nwa::kShowDetails : nwa::kCreated, answers->objectName};
}

Creation CreateQueueServerObject(std::string_view container)
{
    const auto answers =
        Ask(container, {Text::QueueServerTitle, twnet::IsServerClassDefined, "Create Tarnwell Queue Server",
                        CREATEQUEUESERVEROBJECTDLGPROC, "TWQueueServerObjectProc  :DialogBox call failed %d\n"});
    if (!answers)
        return {};
    if (!twnet::QueueServerPassword()) {
        ShowSnapinError(
            base::Format(kPasswordMissing, twnet::kPasswordKey, twnet::kPasswordSection, twnet::kPasswordFile));
        return {};
    }
    const std::string browsed = answers->browsedVolume + answers->browsedPath;
    const ServerPath home = SplitServerPath(browsed).value_or(ServerPath{answers->hostServer, browsed});
    // The set-up is tried even without the directory, and says for itself what it lacks.
    CreateHomeDir(home);
    const nw::Code code = twnet::TWSetupQueueServer(answers->hostServer, answers->objectName, home.path);
    if (Failed(code, "TWSetupQueueServer :Failed to create queue server error %x\n")) {
        ShowObjectCreationError(code, answers->hostServer);
        return {};
    }
    return {nwa::kCreated, answers->objectName};
}

} // namespace twsnapin
