#include "twdlgs3/pool/pool_info_page.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/pool/pool_rules.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {
namespace {

using records::PoolRecord;

constexpr std::string_view kProposedRange = "0000100000";
constexpr int kSerialColumns = 31;

} // namespace

CPoolInfoPage::CPoolInfoPage(Mode mode, const PoolRecord& pool)
    : CRecordPage(591, "Information"), mode_(mode), pool_(pool)
{
    using namespace ui;
    base_->View()->SetColumns(kSerialColumns);
    // clang-format off
    SetLayout(this, Column{
        Form{Label(722, "&Pool:"), name_, setNameLabel_, setName_},
        Group{Control<QGroupBox>(728, "Retain"), Form{
            Label(724, "&Retention:"),    Row{retention_, Label(729, "Days"), Stretch{}},
            Label(723, "&Minimum Save:"), Row{minimumSave_, Label(730, "Media"), Stretch{}},
        }},
        Group{Control<QGroupBox>(731, "Serial #"), Form{
            Label(732, "&Base:"),           base_,
            Label(733, "Ran&ge:"),          range_,
            Label(734, "Next &Available:"), next_,
        }},
        Stretch{},
    });
    // clang-format on
    Watch({name_, retention_, minimumSave_, base_, range_, next_});
}

void CPoolInfoPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    const bool isNew = mode_ == Mode::New;
    name_->SetEditable(isNew);
    for (IntegerPair* pair : {retention_, minimumSave_})
        pair->SetEditable(isNew || (mode_ == Mode::Edit && pool_.setName.empty()));
    for (TextPair* pair : {base_, range_, next_})
        pair->SetEditable(mode_ != Mode::View);

    if (isNew) {
        setNameLabel_->hide();
        setName_->hide();
        // What a new pool retains until the operator says otherwise, shown so that no empty field counts as it.
        for (IntegerPair* pair : {retention_, minimumSave_})
            pair->Edit()->SetValue(0);
        const auto pools = DbFile<PoolRecord>().All(PoolRecord::ById).value_or(std::vector<PoolRecord>());
        if (const auto base = ProposeSerialBase(pools))
            ShowSerials(*base, kProposedRange, *base);
        return;
    }
    name_->SetBytes(pool_.name);
    setName_->SetBytes(pool_.setName);
    retention_->SetBytes(std::to_string(pool_.retentionDays));
    minimumSave_->SetBytes(std::to_string(pool_.minimumSave));
    ShowSerials(pool_.serialBase, pool_.serialRange, pool_.nextSerial);
}

void CPoolInfoPage::ShowSerials(std::string_view base, std::string_view range, std::string_view next)
{
    base_->SetBytes(base);
    range_->SetBytes(range);
    next_->SetBytes(next);
}

/// A stored number beyond the range may stay.
bool CPoolInfoPage::OnKillActive()
{
    const auto isValid = [](IntegerPair* pair, std::uint16_t stored) {
        return !pair->IsEditable() || (pair->Edit()->HasValue() && pair->Edit()->Value() == stored) ||
               pair->Edit()->Validate();
    };
    return isValid(retention_, pool_.retentionDays) && isValid(minimumSave_, pool_.minimumSave);
}

PoolRecord CPoolInfoPage::Edited() const
{
    PoolRecord pool = pool_;
    if (name_->IsEditable())
        pool.name = name_->Bytes();
    if (retention_->IsEditable()) {
        pool.retentionDays = static_cast<std::uint16_t>(retention_->Edit()->Value());
        pool.minimumSave = static_cast<std::uint16_t>(minimumSave_->Edit()->Value());
    }
    pool.serialBase = base_->Bytes();
    pool.serialRange = range_->Bytes();
    pool.nextSerial = next_->Bytes();
    return pool;
}

Result CPoolInfoPage::Validate(PoolRecord& out)
{
    if (mode_ == Mode::View)
        return Result::NotSaved;
    const PoolRecord edited = Edited();
    if (mode_ == Mode::New && !CheckNewName(edited.name))
        return Result::Refused;
    if (edited.retentionDays == 0 && edited.minimumSave == 0) {
        Refuse(Text::PoolRetainsNothing, retention_->Edit());
        return Result::Refused;
    }
    if (mode_ == Mode::Edit && edited == pool_)
        return Result::NotSaved;
    const Result result = CheckSerials(edited);
    if (result == Result::Saved)
        out = edited;
    return result;
}

bool CPoolInfoPage::CheckNewName(const std::string& name)
{
    if (name.empty())
        return Refuse(Text::PoolNameMissing, name_->Edit());
    if (const auto refused = FindRefusedCharacter(name, base::ToBytes(TWGETSTRING(Text::RefusedNameCharacters))))
        return RefuseName(ui::NameOfCharacter(base::ToQString(std::string(1, *refused)).front().unicode()));
    DbFile<PoolRecord> pools;
    if (pools.Find(PoolRecord::ByName, {.name = name}))
        return Refuse(Text::PoolExists, name_->Edit());
    return pools.IsOpen();
}

void CPoolInfoPage::RefuseCharacter(const ui::UnstorableText& text)
{
    if (text.field == name_->Edit())
        RefuseName(text.character);
    else
        CRecordPage::RefuseCharacter(text);
}

bool CPoolInfoPage::RefuseName(const QString& character)
{
    return Refuse(base::FormatText(TWGETSTRING(Text::InvalidPoolName), character), name_->Edit());
}

Result CPoolInfoPage::CheckSerials(const PoolRecord& pool)
{
    const bool valid = HasValidSerials(pool);
    const auto pools = valid ? DbFile<PoolRecord>().All(PoolRecord::ById) : std::nullopt;
    if (pools && !SerialsOverlap(pool, *pools))
        return Result::Saved;
    QString question = TWGETSTRING(pools ? Text::SerialsOverlap : Text::InvalidSerials);
    if (valid && !pools)
        question = base::FormatText(TWGETSTRING(Text::PoolsNotRead), DbFilePath(PoolRecord::kFileName));
    return RecordSheet().Ask(question) ? Result::NotSaved : Result::Refused;
}

} // namespace twdlgs3
