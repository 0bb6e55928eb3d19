/*
 * Gives each page a constructor that takes the record it is about, so that a sheet can create the
 * page in AddPages and hand it straight to AddPage, with no later call to supply the data.
 */
#pragma once

// The pages of the information sheets.

#include "common/records/tape_record.h"
#include "unitdesk/devices/dialogs/info_page.h"
#include "unitdesk/devices/records/records.h"

namespace unitdesk {

struct CAdapterInfoPage : CInfoPage {
    explicit CAdapterInfoPage(const CAdapterRecord& adapter);
};

struct CAdapterFlagsPage : CInfoPage {
    explicit CAdapterFlagsPage(const CAdapterRecord& adapter);
};

struct CChangerInfoPage : CInfoPage {
    explicit CChangerInfoPage(const CChangerRecord& changer);
};

struct CChangerSlotsPage : CInfoPage {
    explicit CChangerSlotsPage(const CChangerRecord& changer);
};

struct CDeviceInfoPage : CInfoPage {
    explicit CDeviceInfoPage(const CDriveRecord& drive);
};

struct CDeviceDataPage : CInfoPage {
    explicit CDeviceDataPage(const CDriveRecord& drive);
};

struct CMediaInfoPage : CInfoPage {
    // `tape` may be an empty record: the sheet passes `{}` for a medium that it does not look up.
    CMediaInfoPage(const CMediaRecord& medium, const records::TapeRecord& tape);
};

struct CMediaDatesPage : CInfoPage {
    explicit CMediaDatesPage(const records::TapeRecord& tape);
};

struct CMediaCountsPage : CInfoPage {
    explicit CMediaCountsPage(const records::TapeRecord& tape);
};

} // namespace unitdesk
