/*
 * Shows and stores two groups of clean-up settings that differ only in their right, their controls
 * and the part of the record they refer to, so the same functions serve both. A group's right is
 * read when the page opens and again when it is saved. Store relies on OnKillActive having refused
 * any age that is too great.
 */
#include "twdlgs3/config/database_page.h"

#include "platform/base/format.h"

namespace twdlgs3 {
namespace {

constexpr int kLeastAge = 1;
// Fits the 16 bits that Store casts the age to.
constexpr int kGreatestAge = 32767;

} // namespace

CDatabaseCfgPage::CDatabaseCfgPage(records::ConfigRecord& config, std::string server)
    : ConfigPage(592, "Database", config, std::move(server))
{
    using namespace ui;
    SetLayout(this, Column{LayOut(prune_, "Auto Prune Jobs", "&Older Than:"),
                           LayOut(purge_, "Auto Purge Jobs", "Older &Than:"), Stretch{}});
}

ui::LayoutItem CDatabaseCfgPage::LayOut(const CleanUpGroup& group, const QString& title, const QString& ageLabel)
{
    using namespace ui;
    Watch({group.enabled, group.age, group.unit, group.start});
    group.unit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The label has no mnemonic, but a refusal names the field by it.
    auto* startLabel = new QLabel("Start Time:");
    startLabel->setBuddy(group.start);
    return Group{title,
                 Column{group.enabled, Form{ageLabel, Row{group.age, group.unit, Stretch{}}, startLabel, group.start}}};
}

void CDatabaseCfgPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    for (CleanUpGroup* group : {&prune_, &purge_}) {
        // Disabling the box also disables the time field inside it, so the empty field of a group
        // without its right does not hold up ConfigPage::OnKillActive.
        group->granted = HasRight(group->right);
        // The group box.
        group->enabled->parentWidget()->setEnabled(group->granted);
        if (group->granted)
            Show(*group);
    }
}

void CDatabaseCfgPage::Show(const CleanUpGroup& group)
{
    group.enabled->setChecked(group.settings.enabled);
    group.age->SetRange(kLeastAge, kGreatestAge);
    group.age->SetValue(group.settings.age);
    // The order must match the values of records::AgeUnit, because the index is cast from that
    // type here and back to it in Store.
    for (const Text unit : {Text::AgeInDays, Text::AgeInWeeks, Text::AgeInMonths})
        group.unit->addItem(TWGETSTRING(unit));
    group.unit->setCurrentIndex(static_cast<int>(group.settings.unit));
    ShowTime(group.start, group.settings.start);
}

bool CDatabaseCfgPage::OnKillActive()
{
    if (!ConfigPage::OnKillActive())
        return false;
    for (const CleanUpGroup* group : {&prune_, &purge_}) {
        // 40000 is refused here, while 0 passes and is stored as 1.
        if (group->granted && group->age->Value() > kGreatestAge)
            return Refuse(
                base::FormatText(TWGETSTRING(Text::AgeTooGreat), ui::NameOfField(group->age), kLeastAge, kGreatestAge),
                group->age);
    }
    return true;
}

void CDatabaseCfgPage::SaveDatabase()
{
    for (const CleanUpGroup* group : {&prune_, &purge_}) {
        // Both tests matter: a group not granted at opening was never filled, and storing it would
        // overwrite the record with blanks; a right may also have been withdrawn since.
        if (group->granted && HasRight(group->right))
            Store(*group);
    }
}

void CDatabaseCfgPage::Store(const CleanUpGroup& group)
{
    group.settings.enabled = group.enabled->isChecked();
    // Only a 0 can be out of range by now.
    group.settings.age = static_cast<std::uint16_t>(group.age->InRange() ? group.age->Value() : kLeastAge);
    // The index is -1 when nothing is selected, and then the record keeps its unit.
    if (group.unit->currentIndex() >= 0)
        group.settings.unit = static_cast<records::AgeUnit>(group.unit->currentIndex());
    StoreTime(group.start, group.settings.start);
}

} // namespace twdlgs3
