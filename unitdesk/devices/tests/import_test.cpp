/*
 * Feeds adapter, device and slot reports to a document and checks which nodes, names and hints
 * result. Hints are compared in order, and a bare hints.Take() discards those of the setup.
 * Comparing node pointers shows that a record kept its node instead of getting a new one, while a
 * NodeHandle turns false once its node is gone. Several tests report the changer first, because
 * slots are checked against it.
 */
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/tests/model_test.h"

using namespace unitdesk;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Import = ModelTest;
using tape::device_flag::kNoMedium;

TEST_F(Import, AnAdapterIsNamedByItsLowByteAndKeepsItsFirstTwoNumbers)
{
    // The low byte of 0x102 is 2, so the next report, with number 2, reaches the same adapter.
    doc.ApplyAdapter({.number = 0x102, .hostScsiId = 7, .board = "OLD"});
    doc.ApplyAdapter({2, 6, 3, tape::Bus::Pci, 5, 6, 7, 8, 9, 10, 11, 12, {13, 14}, "NEW"});
    EXPECT_THAT(hints.Take(), ElementsAre(0, 1, 2));
    const CAdapterRecord& adapter = doc.FindAdapterByName(FormatAdapterName(2))->Adapter();
    // 0x102 and 7 stay from the first report, although the second brought 2 and 6. From the third
    // number on, the second report wins.
    EXPECT_THAT(adapter.Numbers, ElementsAre(0x102, 7, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_EQ(adapter.BoardText, "NEW");
}

TEST_F(Import, EmptyAndInvalidReportsChangeNothing)
{
    EXPECT_FALSE(doc.ApplyDevice({}, ReportedBy::Reply));
    EXPECT_FALSE(Report({.number = 4}));
    // No changer has been reported at this point, and the slot must yield no node.
    EXPECT_FALSE(ReportSlot({.slot = 0}));
    EXPECT_THAT(hints.Take(), IsEmpty());
}

TEST_F(Import, AChangerAndItsDrivesMeetInEitherOrder)
{
    CDeviceNode* early = Report(Drive(3, kNoMedium));
    // The drive's own report does not place it in a changer. The link appears when the changer is
    // reported.
    EXPECT_FALSE(early->Drive().IsInChanger());
    CDeviceNode* changer = Report(Changer());
    EXPECT_THAT(hints.Take(), ElementsAre(8, 8, 9, 10, 4));
    EXPECT_EQ(FindChangerOfDrive(early->Drive()), changer);
    EXPECT_EQ(early->Drive().Lun, 1);
    EXPECT_EQ(changer->Changer().SlotsPerMagazine, 1u);

    CDeviceNode* late = Report(Drive(2, kNoMedium));
    EXPECT_EQ(late->Drive().Vendor, "NORVIK");
    // The order follows the device number, 2 before 3, and not the order of the reports.
    EXPECT_THAT(doc.DrivesOfChanger(1), ElementsAre(late, early));
    Report(Changer());
    // There is no hint 8 here, because drive 2 already had a node from the changer's report before
    // its own report came.
    EXPECT_THAT(hints.Take(), ElementsAre(9, 10, 5, 6));
}

TEST_F(Import, OnlyAnEventTakesADrivesMediumAway)
{
    CDeviceNode* drive = Report(Drive(0));
    const NodeHandle medium = FindMediaOfDrive(drive->Drive());
    // A medium known just from its drive has no slot and no changer, so its holder is the drive.
    EXPECT_EQ(medium->Media().Slot, kNoSlot);
    EXPECT_EQ(FindHolderOfMedia(medium->Media()), drive);
    doc.SetSelection(medium.Get());

    // A reply that shows the drive empty must leave the medium in place. The same state sent
    // through Report below removes it.
    doc.ApplyDevice({Drive(0, kNoMedium)}, ReportedBy::Reply);
    EXPECT_TRUE(medium);
    hints.Take();
    Report(Drive(0, kNoMedium));
    // The drive changes first, then its medium goes with 15, and the lost selection follows with
    // 19.
    EXPECT_THAT(hints.Take(), ElementsAre(9, 10, 15, 19));
    EXPECT_FALSE(medium);
    EXPECT_EQ(doc.Selection(), nullptr);
}

TEST_F(Import, AMediumKeepsItsNodeOnTheWayToADriveAndBack)
{
    Report(Changer());
    CDeviceNode* medium = ReportSlot({.slot = 3, .name = "WEEK1"});
    // Stands for what an operator entered. It must outlast the three reports that follow.
    medium->Media().SetNewMediaName("PENDING");
    hints.Take();

    EXPECT_EQ(ReportSlot({.slot = 3, .name = "WEEK1", .drive = 2}), medium);
    // The node is now stored under the name of the drive's medium, so the slot's name must find
    // nothing.
    EXPECT_FALSE(doc.FindMediaByName(FormatSlotMediaName(1, 3)));
    tape::TapeDeviceRecord loaded = Drive(2);
    // These two fields say that the medium came from slot 3 of changer 1, which ties the drive's
    // report to the node already known.
    loaded.changerMember = 1;
    loaded.mediumSource = 3;
    Report(loaded);
    EXPECT_EQ(medium->Media().MediaName, "WEEK1");

    EXPECT_EQ(ReportSlot({.slot = 3, .name = "WEEK1"}), medium);
    // Three changes and no 15: the medium is moved, not removed and added again.
    EXPECT_THAT(hints.Take(), ElementsAre(13, 14, 9, 10, 13, 14));
    EXPECT_EQ(medium->Media().NewName, "PENDING");
}

TEST_F(Import, AMediumKnownTwiceBecomesOne)
{
    Report(Changer());
    const NodeHandle inSlot = ReportSlot({.slot = 3});
    // This drive report names no source slot, so the document holds two media until the next slot
    // report shows that they are one.
    CDeviceNode* inDrive = FindMediaOfDrive(Report(Drive(2))->Drive());
    hints.Take();
    // The drive's node survives and the slot's node is removed, so a pointer to the latter must
    // not be used afterwards.
    EXPECT_EQ(ReportSlot({.slot = 3, .drive = 2}), inDrive);
    EXPECT_THAT(hints.Take(), ElementsAre(15, 13, 14));
    EXPECT_FALSE(inSlot);
    EXPECT_THAT(doc.MediaOfChanger(1), ElementsAre(inDrive));

    ReportSlot({.slot = 3, .slotFlags = tape::slot_flag::kEmpty});
    // Slot 4 never held a medium, so reporting it empty gives no hint. The single 15 belongs to
    // slot 3.
    ReportSlot({.slot = 4, .slotFlags = tape::slot_flag::kEmpty});
    EXPECT_THAT(hints.Take(), ElementsAre(15));
    EXPECT_THAT(doc.Nodes(kMediaKind), IsEmpty());
}

TEST_F(Import, MediaAreWalkedByHolderAndSlotWithoutTheHiddenOnes)
{
    Report(Changer());
    CDeviceNode* loose = FindMediaOfDrive(Report(Drive(4))->Drive());
    CDeviceNode* tenth = ReportSlot({.slot = 10});
    CDeviceNode* second = ReportSlot({.slot = 2, .drive = 3});
    CDeviceNode* hidden = ReportSlot({.slot = 0});
    hidden->Hide();

    const CKindGroup* group = doc.Group(kMediaKind);
    std::vector<CDeviceNode*> walked;
    NodeWalk walk;
    for (auto step = FirstKindRecord(group, 0, walk); step == KindRecordResult::Done;
         step = NextKindRecord(group, 0, walk))
        walked.push_back(walk.node);
    // Places compare as numbers: changer 1 slot 2, changer 1 slot 10, then drive 4. The medium of
    // slot 2 is in drive 3 too, but its changer decides its place.
    EXPECT_THAT(walked, ElementsAre(second, tenth, loose));
    EXPECT_EQ(doc.Nodes(kMediaKind), walked);
    EXPECT_FALSE(doc.FindMediaByName(hidden->Record().Name));
    // Hidden records are skipped by the walk and by the search for a name, but they still count:
    // three walked and one hidden make 4.
    EXPECT_EQ(CountKindRecords(group, 0), 4u);
    EXPECT_EQ(FirstKindRecord(group, 1, walk), KindRecordResult::NoSuchKind);

    // Moving a record to a name in use must fail and leave it under its old name, as the next
    // check shows.
    EXPECT_EQ(RekeyKindRecord(group, 0, tenth->Record().Name, loose->Record().Name, *tenth),
              KindRecordResult::NameTaken);
    EXPECT_EQ(doc.FindMediaByName(tenth->Record().Name), tenth);
}

TEST_F(Import, SlotsThatTheChangerDoesNotHaveAreDroppedWithATraceLine)
{
    Report(Changer());
    // Static, because a lambda converted to a plain function pointer cannot capture a local
    // variable.
    static std::vector<std::string> traces;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { traces.push_back(line.toStdString()); });
    const auto report = [&](std::uint32_t first, std::uint32_t last, std::uint32_t slotFlags = 0) {
        tape::SlotInventory inventory{1, first, last};
        // Counts offsets and not slot numbers. With a last slot of 0xFFFFFFFF, a loop over the
        // slots themselves would wrap to 0 and never end.
        for (std::uint32_t i = 0; i <= last - first; ++i)
            inventory.entries[i] = {.slot = first + i, .name = "FLOOD", .slotFlags = slotFlags};
        doc.ApplySlots(inventory);
    };
    // The last two slots of the 20 are kept, the six past them are not; nor is a flood of slots far beyond.
    report(18, 25);
    // Starts at 100, 108 and so on up to 492, which makes 50 reports of eight slots.
    for (std::uint32_t first = 100; first < 100 + 8 * 50; first += 8)
        report(first, first + 7);
    report(0xFFFFFFF8, 0xFFFFFFFF, tape::slot_flag::kEmpty);
    qInstallMessageHandler(before);

    std::vector<std::uint32_t> kept;
    for (const CDeviceNode* node : doc.MediaOfChanger(1))
        kept.push_back(node->Media().Slot);
    EXPECT_THAT(kept, ElementsAre(18, 19));
    EXPECT_EQ(doc.Nodes(kMediaKind).size(), 2u);
    EXPECT_THAT(traces, Contains("unitdesk: dropped 6 slot entries of changer 1 at or past its 20 slots"));
    // One line for each report, not for each slot: 1 for slots 18 to 25, 50 for the flood and 1
    // for the highest numbers.
    EXPECT_EQ(std::ranges::count_if(traces, [](const std::string& line) { return line.find("dropped") != line.npos; }),
              52);
}

TEST_F(Import, LookUpsStayInTheRecordsOwnDocument)
{
    CDeviceNode* changer = Report(Changer());
    CTSDoc other;
    other.ApplyAdapter({.board = "ELSEWHERE"});
    // Both documents now hold a changer built from the same report, but the adapter is in the
    // other one alone. A search outside the record's own document would return "ELSEWHERE" for the
    // first changer.
    other.ApplyDevice({Changer()}, ReportedBy::Reply);
    EXPECT_EQ(FindChangerOfMedia(ReportSlot({})->Media()), changer);
    EXPECT_EQ(GetBoardTextOfDevice(changer->Device()), "");
    EXPECT_EQ(GetBoardTextOfDevice(other.Nodes(kChangerKind)[0]->Device()), "ELSEWHERE");
}

} // namespace
