#pragma once

#include "platform/ui/application.h"
#include "platform/ui/mdi.h"
#include "unitdesk/devices/tests/model_test.h"
#include "unitdesk/shell/views/browser.h"
#include "unitdesk/shell/views/device_list.h"

namespace unitdesk {

/// The rows of a list, each indented by its level.
inline std::vector<std::string> Rows(const CDeviceList& list)
{
    std::vector<std::string> rows;
    for (int row = 0; const COutlineItem* item = list.GetItemAtRow(row); ++row)
        rows.push_back(std::string(item->m_nLevel, '.') + item->ShownText().simplified().toStdString());
    return rows;
}

/// A point in the text of the first row that holds `part`.
inline QPoint PointOn(const CDeviceList& list, const QString& part)
{
    for (int row = 0; const COutlineItem* item = list.GetItemAtRow(row); ++row) {
        if (item->ShownText().contains(part))
            return {110, list.RowRect(row).center().y()};
    }
    throw twtest::CannotDo("no row reads " + part);
}

/// A document that can be fed a small server.
class ViewsTest : public ModelTest {
protected:
    static tape::TapeDeviceRecord Named(tape::TapeDeviceRecord device, std::string product, std::string group = {})
    {
        device.product = std::move(product);
        device.group = std::move(group);
        return device;
    }

    static tape::TapeDeviceRecord Library(std::string group = "MAIN") { return Named(Changer(), "Library", group); }

    static tape::TapeDeviceRecord LibraryDrive(std::uint8_t number)
    {
        auto drive = Named(Drive(number, tape::device_flag::kNoMedium), "Bay " + std::to_string(number), "MAIN");
        drive.changerMember = 1;
        return drive;
    }

    /// Adapter 0 with the library, whose drive 2 holds WEEK2; adapter 1 with the loaded drive 4.
    void ReportServer()
    {
        doc.ApplyAdapter({.number = 1, .hostScsiId = 15, .board = "WIDE"});
        doc.ApplyAdapter({.number = 0, .hostScsiId = 7, .board = "NARROW"});
        Report(Library());
        Report(LibraryDrive(3));
        Report(LibraryDrive(2));
        auto solo = Named(Drive(4), "Solo");
        solo.adapter = 1;
        Report(solo);
        ReportSlot({.slot = 9, .name = "MONTH", .serial = "1010", .kind = tape::MediaKind::Hsm});
        ReportSlot({.slot = 0, .name = "WEEK1", .serial = "1001"});
        ReportSlot({.slot = 1, .name = "WEEK2", .drive = 2, .serial = "1002"});
    }

    void Toggle(CDeviceList& list, const QString& part)
    {
        user.Do([&] { twtest::DoubleClickAt(list.viewport(), PointOn(list, part)); });
    }
};

} // namespace unitdesk
