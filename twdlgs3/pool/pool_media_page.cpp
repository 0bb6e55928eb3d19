/*
 * Shows the tapes of one pool and lets the operator move tapes into it from a pool chosen in the
 * combo box. A move first changes only the lists: MoveSelectedTapes takes rows out of the left
 * side, and the right side holds them as moved. SettleMoves later asks once for all of them, has
 * the confirmed ones written and takes the rest off the right side again. The lists are made when
 * the page is initialised, and Side::Of dereferences them, so CreateLists has to succeed before
 * anything is filled or moved.
 */
#include "twdlgs3/pool/pool_media_page.h"

#include "platform/base/format.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/database/db_file.h"

#include <ranges>

namespace twdlgs3 {
namespace {

using records::PoolRecord;
using records::TapeRecord;
using records::TapeSet;

// The ids run on from 820 to 823. The page compares lastSelected_ with the two left ones to learn
// where a move starts.
enum ListId { kLeftScratch = 820, kLeftSave, kRightScratch, kRightSave };

// Only the left lists select several rows at once, because tapes are moved out of them and never
// out of the right ones by selection.
constexpr unsigned kLeftStyle = kListStyle | twstatus::CLS_RCLICKNOTIFY | twstatus::CLS_EXTSEL;
/// As wide as the columns that go with the names.
constexpr QSize kListSize(236, 130);
constexpr TapeSet kSets[] = {TapeSet::Scratch, TapeSet::Save};

/// Entering a save set counts as being written.
TapeRecord MovedTo(PoolSet place, TapeRecord tape)
{
    // The pool and the set change with every move, but lastWritten only on entry to the save set;
    // a move to scratch keeps the old stamp.
    tape.poolId = place.poolId;
    tape.set = place.set;
    if (place.set == TapeSet::Save)
        tape.lastWritten = GetNowStamp();
    return tape;
}

/// Where the lists show a tape: one whose set has no name lies among the scratch tapes, and has not been moved there.
PoolSet ListedPlace(const TapeRecord& tape)
{
    return {tape.poolId, tape.set == TapeSet::Save ? TapeSet::Save : TapeSet::Scratch};
}

} // namespace

void CPoolMediaPage::Side::Fill(std::uint32_t poolId) const
{
    // SetPool has to come before the first AddRow, which copies the list's place into the row.
    // With the previous pool's id still set, every new row would count as moved.
    for (const TapeSet set : kSets) {
        Of(set).ClearRows();
        Of(set).SetPool(poolId);
    }
    for (TapeRecord& tape : DbFile<TapeRecord>().AllWith(TapeRecord::ByPool, poolId)) {
        // The set is settled before the row is built, so that the row's stored place equals the
        // place of its list and it starts out as not moved.
        tape.set = ListedPlace(tape).set;
        if (!tape.IsErased())
            Of(tape.set).AddRow(CPoolTapeRow(tape));
    }
}

CPoolMediaPage::CPoolMediaPage(Mode mode, const PoolRecord& pool)
    : CRecordPage(590, "Media"),
      mode_(mode),
      pool_(pool),
      leftScratchPlace_(new ListPlace(809, kListSize)),
      leftSavePlace_(new ListPlace(810, kListSize)),
      rightScratchPlace_(new ListPlace(811, kListSize)),
      rightSavePlace_(new ListPlace(812, kListSize))
{
    using namespace ui;
    for (QPushButton* button : {toScratch_, toSave_}) {
        // The sheet must not change its size when the page is first shown.
        QSizePolicy policy = button->sizePolicy();
        // Without this, hiding the buttons outside Edit mode would give their space to the lists.
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    // clang-format off
    SetLayout(this, Column{
        Grow{Row{
            Grow{Column{
                Row{Label(801, "&From:"), Grow{from_}},
                Label(803, "Scratch:"), leftScratchPlace_,
                Label(804, "Save:"), leftSavePlace_,
            }},
            Column{Stretch{}, toScratch_, Stretch{}, toSave_, Stretch{}},
            Grow{Column{
                Row{Label(802, "To:"), Grow{to_}},
                Label(805, "Scratch:"), rightScratchPlace_,
                Label(806, "Save:"), rightSavePlace_,
            }},
        }},
        Row{names_, serialNumbers_, Stretch{}},
    });
    // clang-format on
    OnChoice(from_, [this] { OnFromPoolChange(); });
    OnClick(toScratch_, [this] { OnScratchMove(); });
    OnClick(toSave_, [this] { OnSaveMove(); });
    OnClick(names_, [this] { OnNames(); });
    OnClick(serialNumbers_, [this] { OnSerialNumbers(); });
    // The move buttons carry no hint of their source, so the list that last reported a selection
    // is remembered here. After a selection on the right, the buttons do nothing.
    Handle<twstatus::WM_LISTCOMMAND>(this, [this](const twstatus::WM_LISTCOMMAND& message) {
        if (message.code == twstatus::LBN_SELCHANGE)
            lastSelected_ = message.control;
    });
}

void CPoolMediaPage::OnInitDialog()
{
    // When a list cannot be made, the page stays empty: filling would reach through the null
    // pointers of left_ and right_.
    CRecordPage::OnInitDialog();
    if (!CreateLists())
        return;
    to_->SetBytes(pool_.name);
    names_->setChecked(true);
    FillThisPool();
    if (mode_ == Mode::Edit) {
        FillPoolCombo();
        FillFromPool();
    }
}

void CPoolMediaPage::UpdateControls()
{
    // left_ gets its lists only in Edit mode, and only when all four could be made, so this one
    // pointer answers for both conditions.
    const bool canMove = left_.save != nullptr;
    from_->setEnabled(canMove);
    toSave_->setEnabled(canMove);
    // The system pool takes tapes into its save set only.
    toScratch_->setEnabled(canMove && pool_.id != PoolRecord::kSystemPoolId);
    toSave_->setVisible(mode_ == Mode::Edit);
    toScratch_->setVisible(mode_ == Mode::Edit);
}

// Builds the lists in local variables and hands them to the members once all exist. A failure on
// the way therefore destroys those already made and leaves both sides null, which UpdateControls
// relies on.
bool CPoolMediaPage::CreateLists()
{
    const auto create = [this](TapeSet set, ListId id, unsigned style, const char* failure) {
        auto list = std::make_unique<CPoolTapeList>(set);
        if (!list->Create(this, id, style)) {
            ui::MessageBox(window(), failure);
            list.reset();
        }
        return list;
    };
    Side left;
    Side right;
    // The && stops at the first list that fails, so the operator sees one message and not one for
    // each list.
    if (mode_ == Mode::Edit &&
        !((left.scratch = create(TapeSet::Scratch, kLeftScratch, kLeftStyle, "Create Left ScratchList Fail.")) &&
          (left.save = create(TapeSet::Save, kLeftSave, kLeftStyle, "Create Left SaveList Fail."))))
        return false;
    if (!((right.scratch = create(TapeSet::Scratch, kRightScratch, kListStyle, "Create Right ScratchList Fail.")) &&
          (right.save = create(TapeSet::Save, kRightSave, kListStyle, "Create Right SaveList Fail."))))
        return false;

    // Puts a side's two lists into their frames and into the tab order behind the given widget,
    // scratch before save.
    const auto place = [](const Side& side, ListPlace* scratch, ListPlace* save, QWidget* tabbedFrom) {
        scratch->Hold(side.scratch.get());
        save->Hold(side.save.get());
        setTabOrder(tabbedFrom, &side.scratch->List());
        setTabOrder(&side.scratch->List(), &side.save->List());
    };
    left_ = std::move(left);
    right_ = std::move(right);
    if (mode_ == Mode::Edit)
        place(left_, leftScratchPlace_, leftSavePlace_, from_);
    place(right_, rightScratchPlace_, rightSavePlace_, toSave_);
    return true;
}

// Outside Edit mode the left side has no lists, so the nulls are dropped and callers can use each
// pointer as it comes.
std::vector<CPoolTapeList*> CPoolMediaPage::Lists() const
{
    std::vector lists = {left_.scratch.get(), left_.save.get(), right_.scratch.get(), right_.save.get()};
    std::erase(lists, nullptr);
    return lists;
}

void CPoolMediaPage::FillPoolCombo()
{
    DbFile<PoolRecord> file;
    // The combo and pools_ grow together, so that an index in one is an index in the other;
    // OnFromPoolChange depends on that.
    for (auto pool = file.First(PoolRecord::ById); pool; pool = file.Next()) {
        from_->addItem(base::ToQString(pool->name));
        pools_.push_back(*pool);
    }
    // The combo makes its first item current by itself, and fromPool_ has to agree with it from
    // the start.
    if (!pools_.empty())
        fromPool_ = pools_.front();
}

void CPoolMediaPage::FillFromPool()
{
    // Id 0 would find the tapes that are in no pool.
    if (fromPool_.id != 0)
        left_.Fill(fromPool_.id);
}

void CPoolMediaPage::OnFromPoolChange()
{
    const PoolRecord& chosen = pools_.at(static_cast<std::size_t>(from_->currentIndex()));
    // Choosing the same pool again neither asks about pending moves nor refills the lists.
    if (chosen.id == fromPool_.id)
        return;
    // This has to run while fromPool_ is still the old pool: the question names it, and UndoMoves
    // compares its id. The refill below would also drop the left rows.
    SettleMoves(Text::MoveTapesCaption);
    fromPool_ = chosen;
    FillFromPool();
}

void CPoolMediaPage::OnNames()
{
    std::ranges::for_each(Lists(), &CPoolTapeList::ShowNames);
}

void CPoolMediaPage::OnSerialNumbers()
{
    std::ranges::for_each(Lists(), &CPoolTapeList::ShowSerialNumbers);
}

// Moves rows between the lists and leaves the database alone. AddRow gives a row the place of its
// new list as current, while stored keeps the old one, and that difference is what WriteTapeMoves
// looks for.
void CPoolMediaPage::MoveSelectedTapes(TapeSet target)
{
    if (lastSelected_ != kLeftScratch && lastSelected_ != kLeftSave)
        return;
    const TapeSet source = lastSelected_ == kLeftSave ? TapeSet::Save : TapeSet::Scratch;
    const bool samePool = fromPool_.id == pool_.id;
    if (samePool && source == target)
        return;

    const std::vector<int> selected = left_.Of(source).GetSelRows();
    // Taken from the last to the first, because removing a row shifts those behind it: with rows 2
    // and 5 selected, removing 2 first would turn 5 into 4.
    for (const int index : selected | std::views::reverse) {
        const CPoolTapeRow row = left_.Of(source).RemoveRow(index);
        right_.Of(target).AddRow(row);
        movesPending_ = true;
        if (!samePool)
            continue;
        // Both sides show the one pool, so the tape's other row changes its set too.
        if (const int twin = right_.Of(source).FindRow(row.text); twin != twstatus::kListError)
            left_.Of(target).AddRow(right_.Of(source).RemoveRow(twin));
    }
}

void CPoolMediaPage::SettleMoves(Text caption)
{
    // The flag is cleared before the question is shown, so the same moves are not asked about
    // twice, whatever the answer.
    if (!std::exchange(movesPending_, false))
        return;
    const QString question = base::FormatText(TWGETSTRING(Text::ConfirmTapeMoves), fromPool_.name, pool_.name);
    if (ui::MessageBox(window(), question, ui::Box::YesNo | ui::Box::Question, TWGETSTRING(caption)) == ui::Answer::Yes)
        WriteTapeMoves();
    // All that was not written goes back, so that the lists show what the database holds.
    UndoMoves();
}

// Writes each moved row of the right lists on its own, so one refusal or failure does not hold up
// the others. Refused tapes are reported one by one, failed writes together at the end.
void CPoolMediaPage::WriteTapeMoves()
{
    DbFile<TapeRecord> tapes(OpenMode::Update);
    int failures = 0;
    bool diskFull = false;
    const auto refuseChanged = [this](const TapeRecord& tape) {
        Reject(base::FormatText(TWGETSTRING(Text::TapeMovedElsewhere), tape.name), nullptr, ui::Box::Exclamation);
    };
    for (const TapeSet set : kSets) {
        for (int index = 0; index < right_.Of(set).RowCount(); ++index) {
            CPoolTapeRow& row = right_.Of(set).RowAt(index);
            if (!row.IsMoved())
                continue;
            // The record is read afresh, both to see whether it still lies where the list found it
            // and to keep its other fields as they are now.
            auto tape = tapes.FindById(row.tapeId);
            // A tape that another program has put elsewhere since the list showed it keeps its new place.
            if (tape && ListedPlace(*tape) != row.stored) {
                refuseChanged(*tape);
                continue;
            }
            // A tape whose status is not Normal may enter the save set, but not the scratch set.
            if (tape && set != TapeSet::Save && tape->status != records::TapeStatus::Normal) {
                Refuse(base::FormatText(TWGETSTRING(Text::StatusNeedsSaveSet), tape->name));
                continue;
            }
            // A tape that is no longer found counts as a failed write.
            const recapi::Status written =
                tape ? tapes.Update(MovedTo(row.current, *tape)) : recapi::Status::KeyNotFound;
            // The file refuses the write when that happens between the read and the write.
            if (written == recapi::Status::Conflict) {
                refuseChanged(*tape);
                continue;
            }
            if (written == recapi::Status::Ok) {
                // The row no longer counts as moved, so UndoMoves leaves it in the list.
                row.stored = row.current;
                tapesWritten_ = true;
            } else {
                ++failures;
                diskFull = diskFull || written == recapi::Status::DiskFull;
            }
        }
    }
    // A single write that met a full disk decides the wording for all failures.
    const Text report = diskFull ? Text::TapeMovesOnFullDisk : Text::TapeMovesNotWritten;
    if (failures > 0)
        Refuse(base::FormatText(TWGETSTRING(report), failures));
}

void CPoolMediaPage::UndoMoves()
{
    // With one pool on both sides, a move has also taken the twin row out of the right lists.
    // Destroying moved rows would not bring it back, so the lists are read again.
    if (fromPool_.id == pool_.id)
        return FillThisPool();
    for (const TapeSet set : kSets) {
        CPoolTapeList& list = right_.Of(set);
        // Runs backwards, since destroying a row moves the following ones up by one.
        for (int index = list.RowCount() - 1; index >= 0; --index) {
            if (list.RowAt(index).IsMoved())
                list.DestroyRow(index);
        }
    }
}

} // namespace twdlgs3
