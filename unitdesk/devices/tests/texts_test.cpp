/*
 * Checks the texts that the record formatters make from codes, numbers and states. Code tables are
 * compared with the resource texts by number, while the other cases spell out the expected words.
 * Several tests go on changing one record, so each expectation applies to all fields set up to
 * that point.
 */
#include "unitdesk/devices/records/texts.h"
#include "unitdesk/devices/tests/model_test.h"

using namespace unitdesk;

namespace {

using RecordTexts = ModelTest;

// Fails on an empty text, so a missing resource cannot match a formatter that also answers
// nothing.
QString Wording(int id)
{
    const QString text = LoadResString(static_cast<Text>(id));
    EXPECT_FALSE(text.isEmpty()) << id;
    return text;
}

TEST_F(RecordTexts, CodesFindTheirTexts)
{
    using Cases = std::map<std::uint8_t, int>;
    for (const auto& [code, id] : Cases{{0, 40146},
                                        {5, 40149},
                                        {6, 40046},
                                        {18, 40153},
                                        {19, 40147},
                                        {20, 40158},
                                        {21, 40154},
                                        {31, 40156},
                                        {36, 40762},
                                        {144, 40161}})
        EXPECT_EQ(FormatDensityCode(code), Wording(id));
    for (const auto& [code, id] : Cases{{9, 40122}, {10, 40046}, {39, 40129}, {51, 40130}, {133, 40135}, {196, 40139}})
        EXPECT_EQ(FormatMediumType(code), Wording(id));

    CDriveRecord drive;
    // Codes 0 and 8 share one text, while 1, 2 and 7 between them each have their own.
    for (const auto& [code, id] : Cases{{0, 40043}, {1, 40113}, {2, 40140}, {7, 40145}, {8, 40043}}) {
        drive.DeviceState = tape::Technology{code};
        EXPECT_EQ(FormatMediumType(drive), Wording(id));
    }
    // Codes 4, 9 and 17 give 40193 plus the code, as in 40193 + 9 = 40202. Codes 5 and 10 break
    // that run with a text they share, and 1 and 18 at the ends share another.
    for (const auto& [code, id] :
         Cases{{1, 40043}, {4, 40197}, {5, 40042}, {9, 40202}, {10, 40042}, {17, 40210}, {18, 40043}}) {
        drive.OperationCode = tape::Operation{code};
        EXPECT_EQ(FormatDriveOperation(drive), Wording(id));
    }
    CChangerRecord changer;
    // 129 and 137 lie eight apart, and so do their texts; 144 and 160 no longer keep that
    // distance.
    for (const auto& [code, id] : Cases{{64, 40042}, {129, 40083}, {137, 40091}, {144, 40092}, {160, 40093}}) {
        changer.ChangerState = tape::ChangerState{code};
        EXPECT_EQ(FormatChangerOperation(changer), Wording(id));
    }
}

TEST_F(RecordTexts, EachAdapterNumberHasItsOwnWayOfBeingUnset)
{
    using enum AdapterValue;
    // The value for unset depends on the field: 255 means none for an interrupt but is an ordinary
    // bus slot, and an I/O port is unset at 0. Ports are written in hexadecimal without a prefix.
    const std::tuple<AdapterValue, std::uint32_t, QString> cases[] = {
        {Number, kUnset, "None"}, {BusSlot, 255, "255"},       {BusSlot, 65535, "None"}, {Bus, 2, "PCI"},
        {Bus, 3, "Unknown"},      {IoPort, 0x33C, "33C"},      {IoPort, 0, "None"},      {Interrupt, 255, "None"},
        {Interrupt, 256, "256"},  {DmaChannel, 65535, "None"},
    };
    for (const auto& [which, value, text] : cases) {
        CAdapterRecord adapter;
        // The enumeration counts from 1 and the array from 0, so the value with number 1 is kept
        // at index 0.
        adapter.Numbers[static_cast<int>(which) - 1] = value;
        EXPECT_EQ(FormatAdapterNumber(adapter, which), text);
    }
}

TEST_F(RecordTexts, AnIdleDeviceIsNotInUseWhateverItsFlag)
{
    CChangerRecord changer;
    changer.DeviceFlags = tape::device_flag::kInUse;
    EXPECT_EQ(FormatChangerStatus(changer), "In use");
    EXPECT_EQ(FormatChangerOwner(changer), "");
    // The flag stays set; the idle operation alone turns the status to Ready and the owner from
    // empty to None.
    changer.OperationCode = tape::Operation::Idle;
    EXPECT_EQ(FormatChangerStatus(changer), "Ready");
    EXPECT_EQ(FormatChangerOwner(changer), "None");

    CDriveRecord drive;
    drive.OperationCode = tape::Operation::Writing;
    // With both flags set and a write under way, the status names only the offline state.
    drive.BusyFlags = tape::busy_flag::kBusy | tape::busy_flag::kOffline;
    EXPECT_EQ(FormatDriveOwner(drive), "");
    EXPECT_EQ(FormatDriveStatus(drive), "Offline");
}

TEST_F(RecordTexts, AStateStandsInForTheName)
{
    CMediaRecord medium;
    medium.MediaName = "WEEK1";
    medium.AltName = "1007";
    medium.MediaId = 0xAB;
    medium.SlotFlags = tape::slot_flag::kBlank;
    EXPECT_EQ(FormatSlotEntry(medium), "WEEK1") << "slot flags count only in a changer";
    EXPECT_EQ(FormatMediaId(medium), "00AB");

    // Number 0 already counts as a changer, so from here on the slot flags take effect.
    medium.ChangerNumber = 0;
    EXPECT_EQ(FormatSlotEntry(medium), "Slot    1 - <Blank>");
    EXPECT_EQ(FormatSlotEntryAlt(medium), "Slot    1 - 1007");
    EXPECT_EQ(FormatMediaId(medium), "None");
    // The medium is now blank and a cleaning tape: its name still says blank, while its
    // alternative name says cleaning tape.
    medium.SlotFlags |= tape::slot_flag::kCleaningTape;
    EXPECT_EQ(FormatMediaName(medium), "<Blank>");
    EXPECT_EQ(FormatMediaAltName(medium), "<Cleaning tape>");
    // Being dismounted outranks both slot flags, which are still set.
    medium.MediumFlags = tape::medium_flag::kDismounted;
    EXPECT_EQ(FormatMediaAltName(medium), "<Dismounted>");
}

} // namespace
