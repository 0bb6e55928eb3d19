/*
 * Provides the fixture on which the document tests build: a document, a log of the hints it sends,
 * and ready-made reports of tape devices. Drive() and Changer() only make records, which a test
 * can alter before Report() or ReportSlot() applies them to the document and answers the resulting
 * node.
 */
#pragma once

#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/records/names.h"

namespace unitdesk {

/// Notes the numbers of the hints that a document sends.
class HintLog : public DocumentView {
public:
    explicit HintLog(CTSDoc& document) : DocumentView(document) {}

    // Leaves the log empty, so each call answers only the hints that came since the one before.
    std::vector<int> Take() { return std::exchange(hints_, {}); }

private:
    void OnUpdate(const DocumentUpdate& update) override { hints_.push_back(static_cast<int>(update.hint)); }

    std::vector<int> hints_;
};

/// A document, and the reports of changer 1 with its drives 2 and 3.
class ModelTest : public twtest::OperatorTest {
protected:
    static tape::TapeDeviceRecord Drive(std::uint8_t number, std::uint32_t deviceFlags = 0)
    {
        return {.number = number,
                .scsiId = number,
                .technology = tape::Technology::FourMillimetre,
                .recordFlags = tape::record_flag::kValid,
                .deviceFlags = deviceFlags,
                .vendor = "NORVIK",
                .product = "HS-4000",
                .revision = "2.10",
                .mediumName = "LOOSE"};
    }

    static tape::TapeDeviceRecord Changer()
    {
        // Starts from a drive's record, so the changer shares its vendor, product, revision and
        // medium name, and has SCSI id 1.
        tape::TapeDeviceRecord changer = Drive(1);
        changer.recordFlags |= tape::record_flag::kChanger;
        changer.slotCount = 20;
        changer.driveCount = 2;
        changer.drives = {{{5, 2, 0}, {6, 3, 1}}};
        return changer;
    }

    CDeviceNode* Report(const tape::TapeDeviceRecord& device) { return doc.ApplyDevice({device}, ReportedBy::Event); }

    /// Answers the medium that is then known under the entry's place.
    CDeviceNode* ReportSlot(const tape::TapeSlotEntry& entry)
    {
        doc.ApplySlots({1, entry.slot, entry.slot, {entry}});
        // An entry that names a drive is looked up under the drive, not under its slot: slot 0
        // with drive 2 is found by the name for drive 2.
        return doc.FindMediaByName(entry.drive == kNoDevice ? FormatSlotMediaName(1, entry.slot)
                                                            : FormatDriveMediaName(entry.drive));
    }

private:
    // Declared before the document, so the resources are loaded before it is built and freed only
    // after it is gone.
    struct Resources {
        Resources() { EXPECT_TRUE(LoadResLibrary()); }
        ~Resources() { FreeResLibrary(); }
    } resources_;

protected:
    CTSDoc doc;
    // Must follow the document it refers to, so that it is built after it and destroyed before it.
    HintLog hints{doc};
};

} // namespace unitdesk
