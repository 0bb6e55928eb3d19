// The directories and files of a workstation that runs the product's agent.

#include "platform/base/format.h"
#include "standins/twdb/listings.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;

TreeLoader::Outcome TreeLoader::LoadUnderAgent()
{
    int directories = 0;
    int files = 0;
    if (Has(kOptionAgentLists)) {
        directories = ListAgentDirectories();
        files = Has(kOptionFiles) ? ListAgentFiles() : 0;
    }
    if (Has(kOptionNoSessions))
        return directories;

    if (AgentRequestBlock* block = AgentBlockOf(*parent_)) {
        if (!twcomm::UAISIPRUNNING())
            return directories + files;
        TreeNodeRecord* record = RecordOf(*parent_);
        block->credentials = {.user = record->third, .password = record->fourth};
        if (!UAISAGENTDETECTED(*block) && !UACONNECTAGENT(*block)) {
            twres3::_TARNWELLMSGBOX3(&tree_, twres3::Text::TreeAgentUnreachable, ui::Box::Ok);
            return directories + files;
        }
        if (!UAISAGENTREADY(*block) && !AskForLogin())
            return std::nullopt;
        // The owner may have given the item another record meanwhile.
        record = RecordOf(*parent_);
        record->third = block->credentials.user;
        record->fourth = block->credentials.password;
        if (!TellLoggedIn())
            return std::nullopt;
    }
    return ListAgentDirectories() + files;
}

twnet::StringList TreeLoader::ReadAgentList(twcomm::ListKind kind)
{
    AgentRequestBlock& block = *AgentBlockOf(*at_.contextItem);
    if (!UAOPENLIST(block, KindOf(*parent_) == AgentWorkstation ? "/" : at_.currentPath, kind))
        return {};
    twnet::StringList names;
    while (auto name = UANEXTLISTENTRY(block)) {
        for (const char separator : {'\\', '/'}) {
            if (name->starts_with(separator))
                name->erase(0, 1);
        }
        twnet::EXPANDSTRINGLIST(names, *name);
    }
    UACLOSELIST(block);
    return names;
}

int TreeLoader::ListAgentDirectories()
{
    if (tree_.listing_)
        return 0;
    const bool atRoot = KindOf(*parent_) == AgentWorkstation;
    bool metDrive = false;
    int count = 1;
    {
        const QScopedValueRollback listing(tree_.listing_, true);
        const std::string key =
            atRoot ? base::Format("%s//", at_.text) : base::Format("%s/%s", at_.text, at_.currentPath);
        count += AddAll(Directory, TreePicture::TreeDirectory, twdb::TWDBGETLIST(twdb::ListKind::Directories, key));
        for (const std::string& name : ReadAgentList(twcomm::ListKind::Directories)) {
            metDrive = metDrive || (atRoot && name.size() > 1 && name[1] == ':');
            if (metDrive)
                Add(Drive, TreePicture::TreeDrive, name);
            else
                Add(Directory, TreePicture::TreeDirectory, name);
            ++count;
        }
    }
    return count + (!metDrive && Has(kOptionFiles) ? ListAgentFiles() : 0);
}

int TreeLoader::ListAgentFiles()
{
    if (tree_.listing_)
        return 0;
    const QScopedValueRollback listing(tree_.listing_, true);
    const int remembered = AddListedFiles(twdb::TWDBGETLIST(twdb::ListKind::Files, at_.text));
    return remembered + AddAll(File, TreePicture::TreeProgram, ReadAgentList(twcomm::ListKind::Files));
}

} // namespace twstatus
