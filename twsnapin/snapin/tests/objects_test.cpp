#include "standins/programs/nwadmin/browsers.h"
#include "standins/programs/nwadmin/object_dialogs.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/directory/search.h"
#include "twsnapin/setup/password.h"
#include "twsnapin/setup/queue_links.h"
#include "twsnapin/snapin/control_ids.h"
#include "twsnapin/snapin/tests/snap_in_test.h"

namespace twsnapin {
namespace {

using nwadmin::BrowserControl;
using testing::IsEmpty;
using twtest::Responder;
using ui::Answer;

constexpr const char* kQueue = "WQ6_SRV.Demo";
constexpr const char* kQueueServer = "TW_BACKUP_SERVER.Demo";

void Accept(Dialog& dialog)
{
    dialog.Ok();
}

void Cancel(Dialog& dialog)
{
    dialog.Cancel();
}

void ClickCreate(Dialog& dialog)
{
    dialog.Click(kCreate);
}

void QueueServerClass(Dialog& dialog)
{
    dialog.Choose(nwadmin::DialogControl::Classes, "Tarnwell Queue Server");
    dialog.Ok();
}

/// The first in the list.
constexpr auto QueueClass = Accept;

Responder ServicedBy(const QString& queueServer)
{
    return [=](Dialog& page) {
        EXPECT_EQ(page.Text(kServicedBy), queueServer);
        page.Ok();
    };
}

void CreateWithNewHome(Dialog& dialog)
{
    EXPECT_EQ(dialog.Text(kName), "TW_BACKUP_SERVER");
    dialog.Click(kBrowse, Cancel);
    EXPECT_FALSE(dialog.IsEnabled(kCreate));
    dialog.Click(kBrowse, [](Dialog& browser) {
        browser.Type(BrowserControl::Path, "C:\\HOME");
        browser.Ok(twtest::BoxWith("SERVER/VOLUME:DIRECTORY"));
        browser.Type(BrowserControl::Path, "srv/sys:home");
        browser.Ok();
    });
    EXPECT_EQ(dialog.Text(kVolume) + '|' + dialog.Text(kPath), "SRV/SYS:|HOME");
    dialog.Click(kCreate);
}

void DeleteTheQueue(Dialog& page)
{
    page.Choose(kQueues, kQueue);
    page.Click(kDeleteQueue, twtest::BoxWith("service to WQ6_SRV.Demo by TW_BACKUP_SERVER.Demo ?", Answer::Yes));
}

class Objects : public SnapInTest {
protected:
    Objects() { site::AddLocalFile(twnet::kPasswordFile, "[TARNWELL]\r\nQueueServerPassword=ABCDEFGHIJ\r\n"); }

    void StartInstalled()
    {
        srv.InstallProduct().InstallQueue();
        Start();
    }

    std::vector<std::string> Trustees() const
    {
        std::vector<std::string> found;
        const nw::ObjectId id = *twnet::TWGetDSObjectID("SRV", kQueueServer);
        for (const nw::Trustee& trustee : *nw::ScanObjectTrusteePaths(srv.Connection(), id, "SYS"))
            found.push_back(base::Format("%s %d", trustee.path, trustee.rights));
        return found;
    }

    static std::int32_t Send(const char* procedure, const char* name, nwa::ObjectMessage message)
    {
        return base::Library::Load("TWSNAPIN")->Resolve<nwa::ObjectProc>(procedure)(name, message, nullptr, nullptr);
    }

    static std::int32_t SendToQueueServer(const char* name, nwa::ObjectMessage message)
    {
        return Send("TWQUEUESERVEROBJECTPROC", name, message);
    }

    /// Without the administrator, which would log in to the container's servers first.
    std::int32_t CreateDirectly(const char* container, const Responder& responder)
    {
        std::int32_t result = nwa::kCreated;
        user.Do([&] { result = SendToQueueServer(container, nwa::ObjectMessage::Create); }, responder);
        return result;
    }
};

TEST_F(Objects, FromTheFirstQueueToTheRemovalOfItsClass)
{
    Start();
    const auto create = [](Dialog& dialog) {
        EXPECT_EQ(dialog.Text(kName), "WQ6_SRV");
        EXPECT_TRUE(dialog.IsChecked(kDetails) && !dialog.IsEnabled(kAnother));
        dialog.Click(kCreate);
    };
    Run(Command::Create, "Demo", {QueueClass, create, Told(Text::QueueServerMissing), ServicedBy("")});
    Run(Command::Create, kQueue, {QueueClass, create, Told(Text::ObjectExists, "O=Demo")});
    Run(Command::Create, "Demo", {QueueServerClass, CreateWithNewHome});
    EXPECT_THAT(Trustees(), ElementsAre("SYS:HOME 255"));

    Run(Command::Details, kQueueServer, {[](Dialog& page) {
            EXPECT_THAT(page.Items(kQueues), IsEmpty());
            EXPECT_THAT(page.Items(kDirectories), ElementsAre("SRV/SYS:HOME"));
            EXPECT_FALSE(page.IsEnabled(kDeleteQueue) || page.IsEnabled(kDeleteDirectory));
            page.Click(kAddQueue, Accept);
            page.Click(kAddQueue, Accept);
            EXPECT_THAT(page.Items(kQueues), ElementsAre(kQueue));
            EXPECT_TRUE(page.Widget()->isWindowModified());
            page.Ok();
        }});
    Run(Command::Details, kQueue, {ServicedBy(kQueueServer)});
    Run(Command::Details, kQueueServer, {[](Dialog& page) {
            DeleteTheQueue(page);
            page.Click(kAddQueue, Cancel);
            page.Ok();
        }});
    Run(Command::Details, kQueue, {ServicedBy("")});

    Choose("Tarnwell Queue Class", {Told(Text::ClassInUse)});
    Run(Command::Delete, kQueue, {twtest::BoxWith(kQueue, Answer::Yes)});
    Choose("Tarnwell Queue Class", {Told(Text::ClassRemoved)});
}

TEST_F(Objects, SeveralServersGetTheirQueuesInOneGo)
{
    tree.AddContainer("OU=Plant.O=Demo");
    for (const char* server : {"A", "B", "C"})
        tree.AddServer(server, "OU=Plant.O=Demo");
    Start();
    const auto onB = [](Dialog& dialog) {
        EXPECT_THAT(dialog.Items(kHost), ElementsAre("A", "B", "C"));
        EXPECT_TRUE(dialog.IsChecked(kAnother) && !dialog.IsChecked(kDetails));
        dialog.Choose(kHost, "B");
        EXPECT_EQ(dialog.Text(kName), "WQ6_B");
        dialog.Click(kCreate);
    };
    const Responder told = Told(Text::QueueServerMissing);
    Run(Command::Create, "Plant.Demo", {QueueClass, onB, told, ClickCreate, told, Cancel});
    EXPECT_THAT(twnet::TWENUMDSOBJINCONTEXT("Plant.Demo", nw::ds::Scope::OneLevel, twnet::kQueueClass).names,
                ElementsAre("WQ6_A", "WQ6_B"));
    EXPECT_THAT(*nw::GetConnectionList(), ElementsAre(srv.Connection()));
}

TEST_F(Objects, CreationSaysWhyItCannot)
{
    tree.AddContainer("OU=Sales.O=Demo");
    Start();
    Run(Command::Create, "Sales.Demo", {QueueClass, Told(Text::NoServerInContext, "Tarnwell Queue")});
    Run(Command::Create, "[Root]", {QueueServerClass, Told(Text::NoServerInContext, "Tarnwell Queue Server")});

    const std::pair<int, Responder> failures[] = {{0x883F, Told(Text::TooManyConnections, "SRV")},
                                                  {0x89FC, Told(Text::UnknownServer, "SRV")},
                                                  {-672, twtest::Box("Unknown object creation error fd60")}};
    for (const auto& [code, told] : failures) {
        base::FailNext("DSAddObject", code);
        Run(Command::Create, "Demo", {QueueClass, ClickCreate, told});
    }
    base::FailNext("AttachToFileServer", 0x883F);
    EXPECT_EQ(CreateDirectly("Demo", Told(Text::TooManyConnections, "SRV")), nwa::kNotCreated);
    base::FailNext("DialogBox");
    Run(Command::Create, "Demo", {QueueClass});
    EXPECT_THAT(Trace(), HasSubstr("TWQueueObjectProc  :DialogBox call failed -1"));

    dos::DeleteFile(twnet::kPasswordFile);
    Run(Command::Create, "Demo", {QueueServerClass, CreateWithNewHome, twtest::BoxWith("QueueServerPassword")});
    EXPECT_FALSE(dos::Exists("SRV/SYS:HOME"));

    srv.LogIn("Pat.Demo");
    Run(Command::Create, "Demo", {QueueServerClass, Told(Text::NoRightToCreate)});
    tree.Grant("Pat.Demo", "SRV.Demo", nw::ds::kEntrySupervisor);
    Run(Command::Create, "Demo", {QueueServerClass, Told(Text::NoRightToModifySchema)});
}

TEST_F(Objects, TheBrowserRefusesAPathThatIsTooLongWhetherPastedOrChosen)
{
    // Five levels of 60 letters lie deeper than the longest path.
    std::vector<std::string> levels;
    std::string deep = "SYS:";
    for (const char letter : {'A', 'B', 'C', 'D', 'E'}) {
        levels.emplace_back(60, letter);
        deep += (levels.size() > 1 ? "\\" : "") + levels.back();
    }
    srv.AddDirectory(deep);
    Start();
    const twtest::Responder tooLong = twtest::BoxWith("a path on a volume can have at most 255 characters");
    const auto browse = [&](Dialog& dialog) {
        dialog.Click(kBrowse, [&](Dialog& browser) {
            browser.Paste(BrowserControl::Path, "SRV/SYS:" + QString(600, u'X'));
            browser.Ok(tooLong);
            auto* volumes = browser.Get<QTreeWidget>(BrowserControl::Items);
            QTreeWidgetItem* item = volumes->topLevelItem(0);
            for (const std::string& level : levels) {
                volumes->expandItem(item);
                item = volumes->findItems(QString::fromStdString(level), Qt::MatchRecursive).value(0);
                ASSERT_TRUE(item) << level;
            }
            volumes->setCurrentItem(item);
            browser.Ok(tooLong);
            browser.Cancel();
        });
        EXPECT_FALSE(dialog.IsEnabled(kCreate));
        dialog.Cancel();
    };
    Run(Command::Create, "Demo", {QueueServerClass, browse});
    for (const dos::FileInfo& file : dos::FindFiles("SRV/SYS:*.*", dos::kDirectory).ValueOr({}))
        EXPECT_FALSE(file.name.starts_with("XXX")) << "made " << file.name;
    EXPECT_FALSE(twnet::TWGetDSObjectID("SRV", kQueueServer));
}

TEST_F(Objects, AMessageDuringTheWaitDoesNotDisturbACreation)
{
    Start();
    site::AddLocalFile("C:\\WINDOWS\\TRACE.INI", "[DSSync]\r\nDelay=500\r\n");
    base::Timer meanwhile;
    meanwhile.StartOnce(base::Milliseconds(1), [] { SendToQueueServer("X.Y", nwa::ObjectMessage::OpenDetails); });
    Run(Command::Create, "Demo", {QueueClass, ClickCreate, Told(Text::QueueServerMissing), ServicedBy("")});
    EXPECT_FALSE(meanwhile.IsActive());
    EXPECT_EQ(admin->Tree().Selected().name, kQueue);
}

TEST_F(Objects, ThePagesChangesGoOnAfterOneFails)
{
    srv.AddDirectory("SYS:PLAIN");
    StartInstalled();
    nw::AddTrusteeToDirectory(srv.Connection(), "SYS:PLAIN", *twnet::TWGetDSObjectID("SRV", kQueueServer), 1);
    const auto edit = [](Dialog& page) {
        EXPECT_THAT(page.Items(kDirectories), ElementsAre("SRV/SYS:TARNWELL"));
        DeleteTheQueue(page);
        page.Choose(kDirectories, "SRV/SYS:TARNWELL");
        page.Click(kDeleteDirectory, twtest::BoxWith("on the server SRV", Answer::No));
        page.Click(kDeleteDirectory, twtest::BoxWith("to SRV/SYS:TARNWELL?", Answer::Yes));
        EXPECT_FALSE(page.IsEnabled(kDeleteDirectory));
        page.Click(kAddDirectory, [](Dialog& browser) {
            auto* volumes = browser.Get<QTreeWidget>(BrowserControl::Items);
            volumes->expandItem(volumes->topLevelItem(0));
            volumes->setCurrentItem(volumes->findItems("MAIL", Qt::MatchRecursive).value(0));
            browser.Ok();
        });
        page.Ok();
    };
    base::FailNext("DSModifyObject", -672);
    Run(Command::Details, kQueueServer, {edit, Told(Text::UnlinkFailed, 0xFD60)});
    EXPECT_THAT(Trustees(), ElementsAre("SYS:MAIL 251", "SYS:PLAIN 1"));
}

TEST_F(Objects, AnAbandonedPageChangesNothing)
{
    StartInstalled();
    const auto before = Trustees();
    const auto abandon = [](Dialog& page) {
        DeleteTheQueue(page);
        page.Cancel();
    };
    Run(Command::Details, kQueueServer, {abandon});
    SendToQueueServer(kQueueServer, nwa::ObjectMessage::CloseDetails);
    Run(Command::Details, kQueueServer, {abandon});
    Run(Command::Details, kQueueServer, {Accept});
    EXPECT_EQ(twnet::TWGetQServerName(kQueue).ValueOr(""), kQueueServer);
    EXPECT_EQ(Trustees(), before);
}

TEST_F(Objects, AnswerTheQuestionsThatThisAdministratorNeverAsks)
{
    Start();
    const std::tuple<std::uint16_t, int, int> answers[] = {{261, 1, 0}, {263, 1, 1}, {264, -1, -1}, {999, 0, 0}};
    for (const auto& [message, queue, queueServer] : answers) {
        EXPECT_EQ(Send("TWQUEUEOBJECTPROC", nullptr, nwa::ObjectMessage{message}), queue) << message;
        EXPECT_EQ(SendToQueueServer(nullptr, nwa::ObjectMessage{message}), queueServer) << message;
    }
}

TEST_F(Objects, Help)
{
    StartInstalled();
    Run(Command::Help, kQueue);
    Run(Command::Help, kQueueServer);
    Run(Command::Details, kQueue, {[](Dialog& page) {
            page.Click(nwadmin::DialogControl::Help);
            page.Cancel();
        }});
    using desktop::HelpCommand;
    EXPECT_EQ(helpRequests, (std::vector<desktop::HelpRequest>{{"TWSNAPIN.HLP", HelpCommand::Context, 221},
                                                               {"TWSNAPIN.HLP", HelpCommand::Context, 157},
                                                               {"Twsnapin.hlp", HelpCommand::Index}}));
}

} // namespace
} // namespace twsnapin
