/*
 * Shows one tape record and gathers the operator's edits to it. Two records feed the page:
 * identity_ fills the fixed upper half, tape_ the management fields below. The mode decides
 * whether those fields become plain texts or lists of choices, with pools and off-site locations
 * read from their database files. CollectTapeInfo puts the choices into the caller's copy, so
 * tape_ still holds the values from before the edit for comparison.
 */
#include "twdlgs3/tape/tape_info_page.h"

#include "common/records/location_record.h"
#include "common/records/pool_record.h"
#include "platform/base/format.h"
#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/sheet/choices.h"

namespace twdlgs3 {
namespace {

using records::LocationRecord;
using records::PoolRecord;
using records::TapeLocation;
using records::TapeSet;
using records::TapeStatus;

constexpr int kSerialColumns = 32;
constexpr int kNameColumns = 22;
/// The id of no pool, and of no off-site location.
constexpr std::uint32_t kNone = 0;

// Protocol 1 has no text of its own and reads as unknown, like any other number not listed.
Text ProtocolText(int protocol)
{
    switch (protocol) {
    case 0: return Text::TapeProtocol0;
    case 2: return Text::TapeProtocol2;
    case 3: return Text::TapeProtocol3;
    default: return Text::ResultUnknown;
    }
}

QString StatusName(TapeStatus status)
{
    return CodeName(Text::TapeStatusNormal, status);
}

QString SetName(TapeSet set)
{
    return CodeName(Text::ScratchSet, Text::SaveSet, set);
}

QString LocationName(TapeLocation location)
{
    return CodeName(Text::TapeLocationFixed, Text::TapeLocationOffSite, location);
}

// An id of 0 reads as none chosen, but the id of a pool that cannot be found gives an empty text.
// OffSiteName makes no such difference.
QString PoolName(std::uint32_t id)
{
    if (id == kNone)
        return TWGETSTRING(Text::NoneChosen);
    const auto pool = DbFile<PoolRecord>().FindById(id);
    return pool ? base::ToQString(pool->name) : QString();
}

QString OffSiteName(std::uint32_t id)
{
    const auto location = id == kNone ? std::nullopt : DbFile<LocationRecord>().FindById(id);
    return location ? base::ToQString(location->locationName) : TWGETSTRING(Text::NoneChosen);
}

} // namespace

// Both records are kept by reference, so they must outlive the page.
CTapeInfoPage::CTapeInfoPage(Mode mode, const records::TapeRecord& tape, const records::TapeRecord& identity)
    : CRecordPage(574, "Information"), mode_(mode), tape_(tape), identity_(identity)
{
    using namespace ui;
    serialNumber_->SetColumns(kSerialColumns);
    for (ValueField* field : {type_, pool_->View(), offSite_->View()})
        field->SetColumns(kNameColumns);
    // clang-format off
    SetLayout(this, Column{
        Row{
            Group{Control<QGroupBox>(431, "Media"), Form{
                Label(401, "Name:"),       name_,
                Label(403, "ID:"),         mediaId_,
                Label(402, "Sequence #:"), sequence_,
                Label(434, "Serial #:"),   serialNumber_,
            }},
            Group{Control<QGroupBox>(432, "Type"), Form{
                Label(406, "Type:"),        type_,
                Label(405, "Format Code:"), format_,
                Label(440, "Protocol:"),    protocol_,
                Label(412, "Expires:"),     expires_,
            }},
        },
        Group{Control<QGroupBox>(551, "Management"), Row{
            Form{
                Label(438, "Media &Pool:"),     pool_,
                Label(439, "Media Pool S&et:"), set_,
                Label(437, "&Status:"),         status_,
            },
            Form{
                Label(422, "&Location:"),         location_,
                Label(404, "&Offsite Location:"), offSite_,
                Label(435, "Send &Date:"),        sent_,
            },
        }},
        Stretch{},
    });
    // clang-format on
    Watch({pool_, set_, status_, location_, offSite_, sent_});
    OnChoice(pool_->Edit(), [this] { OnPoolChange(); });
}

void CTapeInfoPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    ShowIdentity();
    // For a new tape only the identity is shown; the management fields are neither filled nor
    // switched to editing.
    if (mode_ == Mode::New)
        return;
    for (ComboPair* pair : {pool_, set_, status_, location_, offSite_})
        pair->SetEditable(mode_ == Mode::Edit);
    sent_->Show(tape_.sent, mode_ == Mode::Edit);
    mode_ == Mode::Edit ? InitEditMode() : InitViewMode();
}

void CTapeInfoPage::ShowIdentity()
{
    name_->SetBytes(identity_.name);
    // In hexadecimal: an id of 255 shows as FF.
    mediaId_->setText(base::FormatText("%lX", identity_.mediaId));
    sequence_->setText(QString::number(identity_.sequence));
    serialNumber_->SetBytes(identity_.serialNumber);
    type_->setText(TWLOADSTRING(DBMTYPEINFO(DBM_MEDIA_TYPES, identity_.mediaType)));
    format_->setText(CodeName(Text::TapeFormat0, Text::TapeFormat3, identity_.formatCode));
    protocol_->setText(TWGETSTRING(ProtocolText(identity_.Protocol())));
    expires_->setText(FormatRecordDate(identity_.expires));
}

void CTapeInfoPage::InitViewMode()
{
    const QString erased = TWGETSTRING(Text::TapeErased);
    pool_->View()->setText(PoolName(tape_.poolId));
    set_->View()->setText(SetName(tape_.set));
    // An erased tape shows that word in place of both its status and its location.
    status_->View()->setText(tape_.IsErased() ? erased : StatusName(tape_.status));
    location_->View()->setText(tape_.IsErased() ? erased : LocationName(tape_.location));
    offSite_->View()->setText(OffSiteName(tape_.offSiteLocationId));
}

void CTapeInfoPage::InitEditMode()
{
    for (const TapeStatus status : {TapeStatus::Normal, TapeStatus::Permanent, TapeStatus::Retired})
        AddChoice(status_, StatusName(status), status);
    // A status above Retired has no entry, so Retired is selected for it. For an erased tape
    // CollectTapeInfo leaves the stored status alone, whatever the list shows.
    SelectChoice(status_, std::min(tape_.status, TapeStatus::Retired));

    // Comes before the set list is filled: OnPoolChange does nothing to an empty set list, so
    // choosing a pool here cannot disturb it.
    FillPools();
    // Save has to be entry 0 and Scratch entry 1, since OnPoolChange finds the scratch set by its
    // position.
    AddChoice(set_, SetName(TapeSet::Save), TapeSet::Save);
    if (tape_.poolId != PoolRecord::kSystemPoolId) {
        AddChoice(set_, SetName(TapeSet::Scratch), TapeSet::Scratch);
        SelectChoice(set_, tape_.set);
    }

    // Fixed is not among the choices, so this pair goes back to its read-only view even in edit
    // mode.
    if (tape_.location == TapeLocation::Fixed) {
        location_->SetEditable(false);
        location_->View()->setText(LocationName(TapeLocation::Fixed));
    } else {
        for (const TapeLocation location : {TapeLocation::OnSite, TapeLocation::OffSite})
            AddChoice(location_, LocationName(location), location);
        SelectChoice(location_, tape_.location);
    }
    FillOffSiteLocations();
}

void CTapeInfoPage::FillPools()
{
    const auto pools = DbFile<PoolRecord>().All(PoolRecord::ByName);
    if (!pools)
        return;
    if (pools->empty())
        AddChoice(pool_, TWGETSTRING(Text::NoneChosen), kNone);
    for (const PoolRecord& pool : *pools)
        AddChoice(pool_, base::ToQString(pool.name), pool.id);
    SelectChoice(pool_, tape_.poolId, 0);
}

void CTapeInfoPage::FillOffSiteLocations()
{
    AddChoice(offSite_, TWGETSTRING(Text::NoneChosen), kNone);
    const auto locations = DbFile<LocationRecord>().All(LocationRecord::ByLocationName);
    // Only a file that was read can show that the tape's location is gone.
    if (!locations)
        return SelectChoice(offSite_, tape_.offSiteLocationId);
    for (const LocationRecord& location : *locations)
        AddChoice(offSite_, base::ToQString(location.locationName), location.id);
    SelectChoice(offSite_, tape_.offSiteLocationId, 0);
}

/// The system pool has no scratch set.
void CTapeInfoPage::OnPoolChange()
{
    // Also the number of entries when Scratch is missing. From Save and Scratch, the system pool
    // leaves one entry; the next ordinary pool finds a count of 1 and adds Scratch again. Going
    // between two ordinary pools finds 2 and adds no duplicate.
    constexpr int kScratchEntry = 1;
    QComboBox* sets = set_->Edit();
    if (pool_->Edit()->currentData().toUInt() == PoolRecord::kSystemPoolId)
        sets->removeItem(kScratchEntry);
    else if (sets->count() == kScratchEntry)
        AddChoice(set_, SetName(TapeSet::Scratch), TapeSet::Scratch);
}

bool CTapeInfoPage::CollectTapeInfo(records::TapeRecord& out)
{
    // A page that was never initialised has no choices to collect, so the record passes unchanged.
    if (!IsInitialised())
        return true;
    if (!out.IsErased()) {
        CollectChoice(status_, out.status);
        CollectChoice(location_, out.location);
    }
    CollectChoice(pool_, out.poolId);
    CollectChoice(set_, out.set);
    // By now some choices are already in `out`, so after a refusal the caller has to drop that
    // copy.
    if (out.status != TapeStatus::Normal && out.set != TapeSet::Save)
        return Refuse(base::FormatText(TWGETSTRING(Text::StatusNeedsSaveSet), out.name), set_->Edit());
    // Only a move into the save set is stamped: Scratch to Save gets the present time, Save to
    // Save keeps its stamp. The comparison needs tape_, because out.set already holds the new
    // choice.
    if (out.set == TapeSet::Save && tape_.set != TapeSet::Save)
        out.lastWritten = GetNowStamp();
    // Holds the record to the rule that OnPoolChange applies to the list.
    if (out.poolId == PoolRecord::kSystemPoolId)
        out.set = TapeSet::Save;
    CollectChoice(offSite_, out.offSiteLocationId);
    // The stored date comes back unchanged unless its text was edited.
    out.sent = sent_->Value();
    return true;
}

} // namespace twdlgs3
