/*
 * Runs the directory calls against a small site that is built for each test: a tree with one
 * container, a user, a server and a connection to it. The tests act as Admin until they log in as
 * somebody else or log out. Many steps rest on what earlier ones in the same test left behind, so
 * their order matters.
 */
#include "platform/netware/directory_session.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"

namespace nw::ds {
namespace {

using namespace testing;

// The members are initialised in the order they are declared: the tree must stand before a server
// can join it.
class Directory : public twtest::SiteTest {
protected:
    const site::Tree tree = site::AddTree("DEMO").AddContainer("OU=Sales.O=Demo").AddUser("Pat.Sales.Demo", "secret");
    const Connection connection = tree.AddServer("FS1", "OU=Sales.O=Demo").LogIn().Connection();
    Context context = *Context::Create();
};

TEST_F(Directory, NamesAreReadAndGivenOutRelativeToTheContext)
{
    context.SetNameContext("Sales.Demo");
    // Names without a leading dot are completed from the context, and a trailing dot first takes
    // one level off it: "Pat.Sales." drops Sales and keeps Demo. The answer has the stored
    // spelling, not that of the caller.
    for (const char* name : {"pat", "CN=Pat", ".Pat.Sales.Demo", "Pat.Sales.", "CN=Pat.Sales.O=Demo"})
        EXPECT_EQ(context.CanonicalizeName(name).ValueOr(""), "CN=Pat.OU=Sales.O=Demo") << name;
    // The first is looked for directly below the root, the second has the wrong type, and the
    // third becomes Admin.Sales.Demo, while Admin lies in Demo.
    for (const char* name : {".Pat", "OU=Pat", "Admin"})
        EXPECT_EQ(context.MapNameToID(connection, name).Error(), -601) << name;
    // An empty level within a name is malformed, which is told apart from a name that is not
    // found.
    EXPECT_EQ(context.MapNameToID(connection, "Pat..Demo").Error(), kIllegalEntryName);

    // The trailing dot takes Sales off the context, so this stands for CN=Admin.O=Demo.
    EXPECT_EQ(*context.WhoAmI(), "CN=Admin.");
    EXPECT_EQ(*context.GetServerDN(connection), "CN=FS1");
    context.SetFlags(kCanonicalNames | kTypelessNames);
    EXPECT_EQ(*context.GetServerDN(connection), "FS1.Sales.Demo");
    // The escaped dot is part of the first name and does not divide it.
    EXPECT_EQ(*RemoveAllTypes(".CN=A\\.B.O=C"), ".A\\.B.C");
    // The name is padded to 32 characters: 4 of its own and 28 underscores.
    EXPECT_EQ(*GetTreeName(connection), "DEMO" + std::string(28, '_'));
    EXPECT_EQ(*GetBinderyContext(connection), "OU=Sales.O=Demo");
}

TEST_F(Directory, ObjectsKeepToTheSchemaTheyInherit)
{
    // It has no lists of its own, so the mandatory attributes and the containment tested below are
    // inherited.
    const ClassDefinition special{.name = "Our:Queue", .superClasses = {"Queue"}};
    EXPECT_EQ(ReadClassDef("Our:Queue").Error(), -604);
    EXPECT_EQ(DefineClass(special), kOk);
    EXPECT_EQ(DefineClass(special), -645);

    const std::vector<AttributeValue> values = {
        {"Object Class", "our:queue"}, {"Queue Directory", "SYS:SYSTEM"}, {"Host Server", "FS1.Sales"}};
    EXPECT_EQ(context.AddObject("Q.Sales", {values[0]}), kMissingMandatory);
    EXPECT_EQ(context.AddObject(".Q", values), kIllegalContainment);
    EXPECT_EQ(context.AddObject("Q.Sales", values), kOk);
    EXPECT_EQ(context.AddObject("CN=Q.OU=Sales.O=Demo", values), -606);
    EXPECT_THAT(*context.ReadTexts("Q.Sales", "Object Class"), ElementsAre("Our:Queue", "Queue", "Resource", "Top"));
    // The new object counts as a Queue only through its super class, so AnyClass finds it and
    // BaseClass does not.
    EXPECT_THAT(*context.Search(kRoot, Scope::Subtree, "Queue", ClassMatch::AnyClass),
                ElementsAre(Field(&Entry::name, "CN=Q.OU=Sales")));
    EXPECT_THAT(*context.Search(kRoot, Scope::Subtree, "Queue", ClassMatch::BaseClass), IsEmpty());
    // A directory queue takes jobs by its entry's id, with no bindery object made for it.
    EXPECT_TRUE(SubmitQueueJob(connection, *context.MapNameToID(connection, "Q.Sales"), {}));

    const Change add{ChangeKind::AddValue, "Network Address Restriction", GetConnectionStatus(connection)->address};
    const Change remove{ChangeKind::RemoveValue, add.attribute, add.value};
    EXPECT_EQ(context.ModifyObject("Q.Sales", {add}), kIllegalAttribute);
    EXPECT_EQ(ModifyClassDef("Our:Queue", add.attribute), kOk);
    EXPECT_EQ(ModifyClassDef("Our:Queue", add.attribute), -653);
    EXPECT_EQ(context.ModifyObject("Q.Sales", {add}), kOk);
    EXPECT_EQ(context.ModifyObject("Q.Sales", {add}), -614);
    // The second removal finds no value left and fails, which also undoes the first: the next line
    // still reads the value.
    EXPECT_EQ(context.ModifyObject("Q.Sales", {remove, remove}), -602);
    EXPECT_THAT(*context.Read("Q.Sales", add.attribute), ElementsAre(add.value));

    // A class cannot go while an object of it exists; it can once Q.Sales is removed.
    EXPECT_EQ(RemoveClassDef("Our:Queue"), -644);
    EXPECT_EQ(context.RemoveObject("Sales"), kEntryIsNotLeaf);
    EXPECT_EQ(context.RemoveObject("Q.Sales"), kOk);
    EXPECT_EQ(RemoveClassDef("Our:Queue"), kOk);
}

TEST_F(Directory, RightsFlowDownTheTree)
{
    EXPECT_EQ(context.Login("Pat.Sales", "wrong"), -669);
    EXPECT_EQ(context.Login("Pat.Sales", "secret"), kOk);
    EXPECT_EQ(*context.GetEffectiveRights("Pat.Sales", "FS1.Sales", kEntryRights), kEntryBrowse);
    EXPECT_EQ(*GetBinderyAccessLevel(connection), kUserLevel);
    EXPECT_EQ(context.AddObject("G.Sales", {{"Object Class", "Group"}}), -672);
    // Pat may not gain the rights of Admin by making himself equivalent.
    EXPECT_EQ(context.ModifyObject("Pat.Sales", {{ChangeKind::AddValue, "Security Equals", "Admin"}}), -672);

    // The grant on Sales reaches FS1 and new objects below it, but not Admin, which lies a level
    // higher in Demo, nor the schema, which needs rights at the root.
    tree.Grant("Pat.Sales.Demo", "Sales.Demo", kEntrySupervisor);
    EXPECT_EQ(*GetBinderyAccessLevel(connection), kSupervisorLevel);
    EXPECT_EQ(context.AddObject("G.Sales", {{"Object Class", "Group"}}), kOk);
    EXPECT_EQ(context.RemoveObject("Admin"), -672);
    EXPECT_EQ(DefineClass({.name = "X"}), -672);
}

TEST_F(Directory, TheLoginExtendsToTheServersOfItsTreeOnly)
{
    const Connection same = tree.AddServer("FS2").Connection();
    const Connection other = site::AddTree("OTHER", "O=Other").AddServer("FS3").Connection();
    EXPECT_EQ(*GetConnectionInfo(same), kInfoDirectory);
    EXPECT_EQ(Authenticate(same), kOk);
    EXPECT_EQ(GetConnectionStatus(same)->flags, kLoggedIn | kDirectoryConnection | kAuthenticated);
    EXPECT_EQ(Authenticate(other), kDifferentTree);
    // A bindery login is open to a server of another tree, where the directory login does not
    // reach.
    EXPECT_EQ(LoginToFileServer(other, "ADMIN", ""), kOk);

    // Ends the directory login alone: FS3 stays authenticated through its bindery login, and the
    // tree can still be listed.
    EXPECT_EQ(Logout(), kOk);
    EXPECT_FALSE(IsAuthenticated());
    EXPECT_EQ(*GetConnectionInfo(same), kInfoDirectory);
    EXPECT_EQ(*GetConnectionInfo(other), kInfoAuthenticated);
    EXPECT_THAT(*context.List(kRoot), ElementsAre(Field(&Entry::isContainer, true)));

    // Comes last, because no context can be created without the directory client.
    console::SetDirectoryClient(false);
    EXPECT_EQ(GetNumConnections().Error(), 0x88FF);
    EXPECT_EQ(Context::Create().Error(), -328);
}

} // namespace
} // namespace nw::ds
