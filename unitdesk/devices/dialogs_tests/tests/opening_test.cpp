/*
 * Checks that OpenOperationDialog answers with a message box, and the right reason, when a dialog
 * has no node to work on or one that does not suit it. Each case goes through ExpectRefusal, which
 * expects the box as the only window.
 */
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {
namespace {

using enum DialogTemplate;

// The constructor opens the demo server, so a test can name its nodes at once.
class Opening : public DialogsTest {
protected:
    Opening() { StartOnDemoServer(); }

    void ExpectRefusal(DialogTemplate dialog, CDeviceNode* node, Text reason)
    {
        // The cases run in loops, so the template's number has to tell which one failed.
        SCOPED_TRACE(static_cast<int>(dialog));
        user.Do([&] { OpenOperationDialog(dialog, node); }, Box(reason));
    }
};

TEST_F(Opening, NoDialogOpensWithoutItsDeviceOrMedium)
{
    // Without a node the reason can depend only on the template, whose group decides whether a
    // changer, drive or medium is asked for.
    for (const auto dialog : {ChangerFormat, ChangerErase, ChangerAssign, ChangerImport, ChangerExport, ChangerLoad,
                              ChangerUnload, ChangerClean, ChangerMount, ChangerDismount})
        ExpectRefusal(dialog, nullptr, Text::NoChangerChosen);
    for (const auto dialog : {DriveFormat, DriveErase, DriveRetension, DriveEject, DriveClean, DriveCompression})
        ExpectRefusal(dialog, nullptr, Text::NoDriveChosen);
    for (const auto dialog : {MediaFormat, MediaErase, MediaAssign, MediaRetension, MediaExport, MediaLoad, MediaEject,
                              MediaCopy, MediaCompare})
        ExpectRefusal(dialog, nullptr, Text::NoMediumChosen);
}

TEST_F(Opening, ADialogRefusesWhatItCannotWorkOn)
{
    Meanwhile([&] {
        // Adds a changer with two empty slots and no drive. Having neither a drive nor a cleaning
        // tape, it also shows that cleaning complains of the missing drive first.
        tapeServer.Change("FS1", [](auto& site) { site.AddChanger({.number = 9, .scsiId = 6, .slotCount = 2}); });
    });
    const std::tuple<DialogTemplate, Thing, Text> cases[] = {
        {ChangerImport, Changer(7), Text::NoFreeSlot},
        {ChangerClean, Changer(7), Text::NoCleaningTape},
        {ChangerClean, Changer(9), Text::ChangerHasNoDrive},
        {ChangerExport, Changer(9), Text::ChangerIsEmpty},
        {ChangerErase, Changer(9), Text::ChangerIsEmpty},
        {DriveEject, Drive(6), Text::DriveHasNoMedium},
        {DriveFormat, Drive(6), Text::DriveHasNoMedium},
        {DriveClean, Drive(6), Text::DriveHasNoChanger},
        {MediaExport, MediumInDrive(5), Text::MediumHasNoSlot},
        {MediaLoad, Slot(1), Text::MediumAlreadyLoaded},
        {MediaEject, Slot(2), Text::MediumGone},
        {MediaFormat, Slot(10), Text::FormatDismounted},
        {MediaAssign, Slot(17), Text::AssignCleaning},
    };
    for (const auto& [dialog, thing, reason] : cases)
        ExpectRefusal(dialog, &Node(thing), reason);
}

} // namespace
} // namespace unitdesk
