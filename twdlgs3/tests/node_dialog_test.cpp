/*
 * Exercises the node sheet of the DBMNODEDLG export and the two address functions behind it. The
 * fixture fills the node file with one address per kind, opens the sheet on `node`, and lets a
 * lambda act as the operator. An OK that is answered by a message leaves the sheet open, so one
 * lambda can walk through the checks in the order in which the sheet makes them. Afterwards the
 * encoded `node` is compared with `expected`, which also covers bytes that no field names.
 */
#include "platform/base/clock.h"
#include "twdlgs3/node/node_addresses.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::AddressKind;
using records::NodeRecord;
using records::NodeSystem;

// Two controls change their role with the node kind. For AppleTalk, kName fills `address` and
// kAddress fills `secondName`; for TCP/IP it is the other way round.
enum { kAddress = 143, kSystem = 144, kName = 145, kShellVersion = 152, kSocket = 156, kIpAddress = 157 };

TEST(NodeAddresses, IpxPartsArePaddedAndMustNotBeZero)
{
    // The network part is padded to 8 digits and the node part to 12. Blanks around a part are
    // dropped, but a blank inside one, as in "1 2-3", makes the address invalid, as do 9 or 13
    // digits.
    EXPECT_EQ(NormalizeIpxAddress("   12-3"), "00000012-000000000003");
    EXPECT_EQ(NormalizeIpxAddress("AB      - 00C0FFEE   "), "000000AB-000000C0FFEE");
    for (const char* wrong : {"", "  ", "12", "12-", "-3", "1 2-3", "1-2 3", "00000000-1", "1-000000000000",
                              "123456789-1", "1-1234567890123"})
        EXPECT_EQ(NormalizeIpxAddress(wrong), std::nullopt) << wrong;
}

TEST(NodeAddresses, IpAddressesAreCheckedForFormOnly)
{
    // Up to three digits per part will do, so 300 passes although it exceeds a byte. Text after a
    // blank is ignored, while a leading blank or a closing dot is refused.
    for (std::string right : {"1.2.3.4", "300.1.1.1", "1.2.3.4 and more"})
        EXPECT_TRUE(IsValidIpAddress(right)) << right;
    for (std::string wrong : {"", "1.2.3", "1..2.3", "1234.1.1.1", "12345", " 1.2.3.4", "1.2.3.4.", "1.2.3.a"})
        EXPECT_FALSE(IsValidIpAddress(wrong)) << wrong;
}

class NodeDialog : public RecordDialogTest {
protected:
    NodeDialog()
    {
        // These are what the duplicate checks run into: "12-3" is typed unpadded below and still
        // matches the first address, so the comparison comes after the padding.
        Store<NodeRecord>({{.address = "00000012-000000000003"}, {.address = "Studio@Design"}, {.address = "1.2.3.4"}});
        expected.modified = records::RecordDate::From(base::Now().date());
    }

    int Open(int mode, int kind, const Responder& operate) { return Call(DBMNODEDLG, mode, kind, node, operate); }

    NodeRecord node = WithUnnamedBytes<NodeRecord>();
    // Copies `node`, so it must stay declared after it. Both then start with the same 0xEE filler,
    // and a sheet that overwrote unnamed bytes would fail the comparison.
    NodeRecord expected = node;
};

TEST_F(NodeDialog, NewIpxNode)
{
    const int result = Open(DBM_NEW, DBM_IPX_NODE, [](Dialog& sheet) {
        sheet.Click(kOk, Box(Text::InvalidIpxAddress));
        sheet.Type(kAddress, "12-3");
        sheet.Click(kOk, Box(Text::IpxNodeExists));
        // The "x" is lost, the letters become capitals and the parts are padded, which gives
        // 0000001B-000000C0FFEE.
        sheet.Type(kAddress, "1xb-c0ffee");
        sheet.Type(kIpAddress, "1.2.3");
        sheet.Click(kOk, Box(Text::InvalidIpAddress));
        sheet.Type(kIpAddress, "10.0.0.7 x");
        sheet.Type(kSocket, "");
        sheet.Click(kOk, twtest::Box("“Diagnostic Socket” is empty. Enter a whole number from 0 to 65535."));
        // One above the largest 16-bit value. The 40000 that follows would turn negative in a
        // signed 16-bit field.
        sheet.Type(kSocket, "65536");
        sheet.Click(kOk, BoxWith("65535"));
        sheet.Type(kSocket, "40000");
        // Two decimals are kept, so 3.265 is stored as {3, 26}.
        sheet.Type(kShellVersion, "3.265");
        sheet.Choose(kSystem, "OS/2");
        sheet.Click(kOk);
    });
    expected.addressKind = AddressKind::Ipx;
    expected.system = NodeSystem::Os2;
    expected.address = "0000001B-000000C0FFEE";
    expected.ipAddress = "10.0.0.7";
    expected.diagnosticSocket = 40000;
    expected.shellVersion = {3, 26};
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(node.Encode(), expected.Encode());
}

TEST_F(NodeDialog, SavingAnUneditedNodeOnlyDatesIt)
{
    // Holds values the sheet cannot show or does not offer, such as system 3 and a second name on
    // an IPX node; they must survive a save. The right side is built before the assignment, so
    // `node.source` still supplies the old filler bytes.
    node = {.id = 7,
            .trackerState = 2,
            .system = NodeSystem(3),
            .addressKind = AddressKind::Ipx,
            .address = "00000012-000000000003",
            .secondName = "RECEPTION",
            .loginName = "Pat",
            .systemDescription = "DOS",
            .systemVersion = "6.22",
            .hardwareType = "PC",
            .shellVersion = {10, 200},
            .ipxVersion = {3, 1},
            .lanCard = "Ethernet",
            .settings = "IRQ 3, port 300",
            .maxDataSize = 1500,
            .modified = {1996, 3, 1},
            .source = node.source};
    Open(DBM_VIEW, DBM_IPX_NODE, [](Dialog& sheet) {
        EXPECT_THAT(sheet.Texts(), testing::IsSupersetOf({"00000012-000000000003", "3.01", "1500", "1996-03-01"}));
        EXPECT_FALSE(sheet.IsVisible(kName) || sheet.IsEnabled(125));
        // A field that cannot be edited takes the background colour of the sheet.
        EXPECT_EQ(sheet.Get(125)->palette().base().color(), sheet.Widget()->palette().window().color());
        sheet.Click(kCancel);
    });

    NodeRecord dated = node;
    // Besides the date, a save also sets this state back from 2 to 0.
    dated.trackerState = 0;
    dated.modified = expected.modified;
    Open(DBM_EDIT, DBM_IPX_NODE, [](Dialog& sheet) {
        // The address of an existing IPX node is not offered for editing, whereas an AppleTalk
        // node's IPX address is.
        EXPECT_FALSE(sheet.IsVisible(kAddress));
        EXPECT_EQ(sheet.Text(kSystem), "");
        sheet.Click(kOk);
    });
    EXPECT_EQ(node.Encode(), dated.Encode());
}

TEST_F(NodeDialog, NewAppleTalkNodeAndThenItsIpxAddress)
{
    Open(DBM_NEW, DBM_APPLETALK_NODE, [](Dialog& sheet) {
        sheet.Click(kOk, Box(Text::AppleTalkNameMissing));
        // Both sides of the "@" must have text.
        for (const char* wrong : {"Studio", "@Design", "Studio@"}) {
            sheet.Type(kName, wrong);
            sheet.Click(kOk, Box(Text::InvalidAppleTalkName));
        }
        sheet.Type(kName, "Studio@Design");
        sheet.Click(kOk, Box(Text::AppleTalkNodeExists));
        // Of the 72 characters 65 remain, so 63 of the "z" reach the record.
        sheet.Type(kName, "A@" + QString(70, 'z'));
        EXPECT_EQ(sheet.Text(kName).size(), 65);
        sheet.Click(kOk);
    });
    expected.addressKind = AddressKind::AppleTalk;
    expected.system = NodeSystem::Macintosh;
    expected.address = "A@" + std::string(63, 'z');
    EXPECT_EQ(node.Encode(), expected.Encode());

    Open(DBM_EDIT, DBM_APPLETALK_NODE, [](Dialog& sheet) {
        // Refused because the network part is zero. In the sheet before, the empty field was
        // accepted: an AppleTalk node need not have an IPX address.
        sheet.Type(kAddress, "0-5");
        sheet.Click(kOk, Box(Text::InvalidIpxAddress));
        sheet.Type(kAddress, "4-5");
        sheet.Click(kOk);
    });
    Open(DBM_EDIT, DBM_APPLETALK_NODE, [](Dialog& sheet) { sheet.Click(kOk); });
    expected.secondName = "00000004-000000000005";
    EXPECT_EQ(node.Encode(), expected.Encode());
}

TEST_F(NodeDialog, AnAppleTalkNodesMalformedIpxAddressStaysUntilItIsEdited)
{
    // The file already holds this address, yet editing raises no duplicate message.
    node.address = expected.address = "Studio@Design";
    expected.addressKind = AddressKind::AppleTalk;
    expected.system = NodeSystem::Macintosh;
    // None of these would pass if typed. The sheet checks the IPX address when it was edited, so
    // older data does not block a save.
    for (const char* malformed : {"???", "0-0", "12:xyz-3"}) {
        node.secondName = expected.secondName = malformed;
        EXPECT_EQ(Open(DBM_EDIT, DBM_APPLETALK_NODE, [](Dialog& sheet) { sheet.Click(kOk); }), DBM_SAVED);
        EXPECT_EQ(node.Encode(), expected.Encode());
    }
    Open(DBM_EDIT, DBM_APPLETALK_NODE, [](Dialog& sheet) {
        sheet.Type(kAddress, "");
        sheet.Click(kOk);
    });
    EXPECT_EQ(node.secondName, "");
}

TEST_F(NodeDialog, NewTcpIpNodePassesTheDuplicateTestWhenTheFileIsGone)
{
    Open(DBM_NEW, DBM_TCPIP_NODE, [&](Dialog& sheet) {
        sheet.Click(kOk, Box(Text::InvalidIpAddress));
        sheet.Type(kAddress, "1.2.3.4");
        sheet.Type(kName, QString(60, 'n'));
        EXPECT_EQ(sheet.Text(kName).size(), 49);
        sheet.Click(kOk, Box(Text::TcpIpNodeExists));
        // With the file gone the same address goes through without a message: a duplicate check
        // that cannot read the file does not stop the save.
        RemoveFile<NodeRecord>();
        sheet.Click(kOk);
    });
    expected.addressKind = AddressKind::TcpIp;
    expected.system = NodeSystem::Unix;
    expected.address = "1.2.3.4";
    expected.secondName = std::string(49, 'n');
    EXPECT_EQ(node.Encode(), expected.Encode());
}

TEST_F(NodeDialog, AnotherKindOpensNoSheet)
{
    // Called directly, not through Open, because no sheet appears for an operator to act in. The
    // temporary buffer lives until the full expression ends, which covers the call.
    EXPECT_EQ(DBMNODEDLG(nullptr, DBM_EDIT, 8, node.Encode().data(), 0), DBM_NOT_SAVED);
}

} // namespace
} // namespace twdlgs3
