#include "unitdesk/devices/dialogs/new_media_dialogs.h"

#include "platform/base/clock.h"
#include "platform/base/dos_time.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "unitdesk/devices/dialogs/character_filter.h"
#include "unitdesk/devices/dialogs/labelling.h"
#include "unitdesk/devices/dialogs/media_database.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

constexpr QStringView kNotInNames = u" ,*.:\\`%\"";

} // namespace

using ui::Outcome;

CPoolSerialDlg::CPoolSerialDlg(DialogTemplate dialog, CDeviceNode* node, const MediaBatch* batch)
    : CMediumWriteDlg(dialog, node, batch == nullptr), batch_(batch)
{
    ui::OnChoice(pool_, [this] { OnPoolChanged(); });
    ui::OnEdit(serial_, [this] { serialTyped_ = true; });
    FilterCharacters(serial_, [](QChar character) { return character >= u'0' && character <= u'9'; });
}

std::string CPoolSerialDlg::Pool() const
{
    return base::ToBytes(pool_->currentText());
}

std::optional<std::string> CPoolSerialDlg::TakeSerialOf(const CMediaRecord& medium)
{
    serial_->SetBytes(SerialOfMedium(medium));
    serialFromMedium_ = !serial_->text().isEmpty();
    serial_->setEnabled(!serialFromMedium_);
    return serialFromMedium_ ? std::optional(GetMediaPoolName(medium)) : std::nullopt;
}

void CPoolSerialDlg::ShowPool(const std::string& pool)
{
    pool_->setCurrentIndex(std::max(pool_->findText(base::ToQString(pool), Qt::MatchFixedString), 0));
    OnPoolChanged();
}

void CPoolSerialDlg::OnPoolChanged()
{
    const bool changed = std::exchange(shownPool_, Pool()) != Pool();
    if (serialFromMedium_ || (!changed && !serial_->text().isEmpty()) || !Document())
        return;
    std::string serial = medium_ && medium_->Media().IsInChanger() ? medium_->Media().ThirdText : "";
    serialTyped_ = !serial.empty();
    if (!serialTyped_)
        serial = ProposeMediaSerial(*Document(), Pool());
    // Counting on past the batch's serials passes those in use too.
    if (batch_)
        serial = NextFreeSerial(serial, [this](const std::string& candidate) {
            return batch_->IsSerialFree(candidate) && !IsMediaSerialInUse(*Document(), candidate);
        });
    // Counting on can outgrow the field, and what it cannot show must not be sent.
    if (serial.size() > kLongestTypedSerial) {
        serial.clear();
        Reject(Text::SerialTooLong, serial_, ui::Box::Exclamation);
    }
    serial_->SetBytes(serial);
}

bool CPoolSerialDlg::CheckSerial(Text missing, Text taken, Text takenByAnother)
{
    const std::string serial = serial_->Bytes();
    const auto isFree = [&] {
        return (!Document() || IsMediaSerialFree(*Document(), serial)) && (!batch_ || batch_->IsSerialFree(serial));
    };
    // The medium's own serial cannot be edited here. Where another medium has been given it since, the tape server
    // refuses it, and says so in its reply.
    if (!serial.empty() && (serialFromMedium_ || isFree()))
        return true;
    // Another entry of the batch has no record yet that could name it.
    const auto holder = Document() && !serial.empty() ? FindMediaSerialHolder(*Document(), serial) : std::nullopt;
    if (holder && !holder->name.empty())
        Reject(base::FormatText(LoadResString(taken), holder->name), serial_, ui::Box::Exclamation);
    else
        Reject(serial.empty() ? missing : takenByAnother, serial_, ui::Box::Exclamation);
    return false;
}

Outcome CPoolSerialDlg::Accept(tape::NewMedium medium)
{
    entered_ = std::move(medium);
    entered_.pool = Pool();
    entered_.serial = serial_->Bytes();
    if (!serialFromMedium_)
        entered_.flags |= serialTyped_ ? tape::kNewSerial : tape::kNewSerial | tape::kProposedSerial;

    return Finish([this](const Destination& to) {
        const auto reply = [this](ReplyMessage ofAssigning) {
            return entered_.flags & tape::kAssignMedium ? std::optional(ofAssigning) : std::nullopt;
        };
        if (!to.IsInChanger())
            return Send(TapeRequestCode::Format, tape::NewMediumRequestBlock{to.drive, entered_}.Encode(),
                        reply(ReplyMessage::Assign));
        const tape::SlotListRequestBlock<tape::TapeMediaEntry> block{to.changer, to.drive, {{to.slot, entered_}}};
        return Send(TapeRequestCode::FormatSlots, block.Encode(), reply(ReplyMessage::AssignSlots));
    });
}

CNewMediaDlg::CNewMediaDlg(CDeviceNode* node, DialogTemplate dialog, std::uint32_t defaultExpiry,
                           const MediaBatch* batch)
    : CPoolSerialDlg(dialog, node, batch), defaultExpiry_(defaultExpiry)
{
    using namespace ui;
    SetFields(Column{Form{"&Name:", name_, "&Pool:", pool_, "&Serial number:", serial_, "&Expires:", expiry_},
                     Note{"Formatting destroys all data on the medium."}});
    name_->SetLimit(kLongestMediumName);
    FilterCharacters(name_, [](QChar character) { return !kNotInNames.contains(character); });
}

Outcome CNewMediaDlg::InitFor(const CMediaRecord& medium)
{
    const CTSDoc& document = *medium.Document;
    const std::string pool = TakeSerialOf(medium).value_or(base::ToBytes(FormatNoPool()));
    // Without its own entry, a medium in no pool would be shown in the first.
    if (FillPoolCombo(document, *pool_, true) == 0 || pool_->findText(base::ToQString(pool), Qt::MatchFixedString) < 0)
        pool_->insertItem(0, base::ToQString(pool));
    ShowPool(pool);

    today_ = base::UnpackDosDate(document.GetServerDateTime());
    if (!today_.isValid())
        today_ = base::Now().date();
    const QDate offered = ExpiryDate(medium.Expiry != 0 ? medium.Expiry : defaultExpiry_);
    const bool usable = offered > today_;
    expiry_->SetDate(usable ? offered : today_.addYears(1));
    expiry_->setEnabled(!usable || medium.Expiry == 0);
    return Outcome::Stay;
}

Outcome CNewMediaDlg::OnOK()
{
    if (name_->text().isEmpty())
        return Reject(Text::NameMissing, name_, ui::Box::Exclamation);
    if (!CheckSerial(Text::SerialMissing, Text::SerialTaken, Text::SerialTakenByAnother) || !expiry_->Validate())
        return Outcome::Stay;
    const QDate date = expiry_->Date().value_or(QDate());
    const auto expiry = ExpiryTime(date);
    if (!expiry || date <= today_)
        return Reject(Text::ExpiryNotAhead, expiry_);
    return Accept({.name = name_->Bytes(), .expiry = *expiry, .flags = tape::kFormatMedium});
}

CPoolNamedMediaDlg::CPoolNamedMediaDlg(CDeviceNode* medium, const MediaBatch* batch)
    : CPoolSerialDlg(DialogTemplate::MediaAssign, medium, batch)
{
    using namespace ui;
    SetFields(
        Column{Form{"&Pool:", pool_, "&Serial number:", serial_},
               Note{"A blank medium is named after its pool and serial number. Any other keeps its name and data."}});
}

Outcome CPoolNamedMediaDlg::InitFor(const CMediaRecord& medium)
{
    if (FillPoolCombo(*medium.Document, *pool_, false) == 0)
        return Refuse(Text::NoPools);
    ShowPool(TakeSerialOf(medium).value_or(""));
    return Outcome::Stay;
}

Outcome CPoolNamedMediaDlg::OnOK()
{
    if (!CheckSerial(Text::AssignSerialMissing, Text::AssignSerialTaken, Text::AssignSerialTakenByAnother))
        return Outcome::Stay;
    return Accept({.name = NameFromPool(Pool(), serial_->Bytes()), .flags = tape::kAssignMedium});
}

} // namespace unitdesk
