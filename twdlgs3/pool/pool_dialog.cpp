#include "twdlgs3/pool/pool_info_page.h"
#include "twdlgs3/pool/pool_media_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {
namespace {

using records::PoolRecord;

Result RunPoolDialog(QWidget* parent, Mode mode, PoolRecord& pool)
{
    CRecordSheet sheet(parent, mode, Kind::TapePool);
    // Only the tapes of the system pool can be changed.
    const bool isSystemPool = mode == Mode::Edit && pool.id == PoolRecord::kSystemPoolId;
    auto* information = sheet.Add<CPoolInfoPage>(isSystemPool ? Mode::View : mode, pool);
    auto* media = mode == Mode::New ? nullptr : sheet.Add<CPoolMediaPage>(mode, pool);

    const Result result = sheet.Run([&] {
        const Result saved = information->Validate(pool);
        if (media && saved != Result::Refused)
            media->SettleMoves(Text::TapePoolCaption);
        return saved;
    });
    // Cancel does not take back the moves that were written when another pool was chosen.
    return media && media->HasWrittenTapes() ? Result::TapesMoved : result;
}

} // namespace
} // namespace twdlgs3

uint16_t DBMTPPOOLDLG(QWidget* parent, uint16_t mode, uint16_t, void* pool, uint16_t)
{
    using namespace twdlgs3;
    return RunOnBuffer<PoolRecord>(pool, [&](auto& record) { return RunPoolDialog(parent, ModeOf(mode), record); });
}
