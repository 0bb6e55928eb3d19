/*
 * Copies one medium to another, or compares two, with one dialog for both. InitFor fills the
 * candidates with the media that can be used together with the first, and refuses when there are
 * none. OnOK asks before it overwrites, finds both holders and sends one request that gives each
 * medium by adapter, device and slot. `copies_`, set by the constructor, decides the candidates,
 * the flags and the request code.
 */
#include "unitdesk/devices/dialogs/media_pair_dialog.h"

#include "unitdesk/devices/records/lookups.h"

namespace unitdesk {
namespace {

constexpr std::uint32_t kCopyHelp = 130;
constexpr std::uint32_t kCompareHelp = 370;
constexpr int kVerifyBox = 1098;

bool Copies(DialogTemplate dialog)
{
    return dialog == DialogTemplate::MediaCopy;
}

// Null both for an empty handle and for a medium without a holder, so that OnOK needs only one
// test for either.
const CDeviceNode* HolderOf(const NodeHandle& medium)
{
    return medium ? FindHolderOfMedia(medium->Media()) : nullptr;
}

tape::MediaLocation LocationOf(const CMediaRecord& medium, const CDeviceRecord& holder)
{
    // Outside a changer the slot is kNoSlot, whatever the record's Slot field says.
    return {holder.AdapterNumber, holder.DeviceNumber, medium.IsInChanger() ? medium.Slot : kNoSlot};
}

} // namespace

using ui::Outcome;

CMediaPairDlg::CMediaPairDlg(CDeviceNode* medium, DialogTemplate dialog)
    : CMediaOperationDlg(dialog, Copies(dialog) ? "Copy Medium" : "Compare Media",
                         Copies(dialog) ? kCopyHelp : kCompareHelp, medium, kListHolder | kListSlot),
      copies_(Copies(dialog))
{
    using namespace ui;
    if (copies_) {
        // Made for a copy only, so `verify_` may be used only where `copies_` holds.
        verify_ = Control<QCheckBox>(kVerifyBox, "&Verify the copy afterwards");
        SetContent(Column{"Copy from:", mediumList_, "Copy &to:", Grow{candidates_}, verify_});
    } else {
        SetContent(Column{"Compare:", mediumList_, "&With:", Grow{candidates_}});
    }
}

Outcome CMediaPairDlg::InitFor(const CMediaRecord& medium)
{
    const CDeviceNode* holder = FindHolderOfMedia(medium);
    if (!holder)
        return Refuse(Text::MediumGone);
    const CTSDoc& document = *holder->Document();
    const CDeviceNode* adapter = FindAdapterOfDevice(holder->Device());
    // With kConcurrent set, both media may be on the same adapter. An adapter that is not found
    // counts as lacking the flag.
    const bool anyAdapter =
        adapter && (adapter->Adapter().Value(AdapterValue::Flags) & tape::TapeAdapterRecord::kConcurrent);
    // A single adapter without kConcurrent would leave the loop below with no candidates, so the
    // cause is told here instead of a plain lack of media.
    if (adapter && !anyAdapter && CountKindRecords(document.Group(kAdapterKind), kAdapterKind.index) == 1)
        return Refuse(Text::NeedsSecondAdapter);

    for (const CDeviceNode* other : document.Nodes(kMediaKind)) {
        // Media in the state that ObstacleOf calls kDismounted never qualify. A write-protected
        // one can still be read for a comparison, so it drops out only as the target of a copy.
        if (other == medium_.Get() || IsMediaState40794(other->Media()) ||
            (copies_ && IsMediaState40044(other->Media())))
            continue;
        const CDeviceNode* otherHolder = HolderOf(other);
        // Without kConcurrent, a first medium on adapter 0 can be paired with one on adapter 1,
        // but not with another on adapter 0.
        if (anyAdapter || (otherHolder && otherHolder->Device().AdapterNumber != holder->Device().AdapterNumber))
            candidates_->AddNode(*other);
    }
    if (candidates_->count() == 0)
        return Refuse(copies_ ? Text::NoMediumToCopyTo : Text::NoMediumToCompare);
    candidates_->SelectItem(0);
    return Outcome::Stay;
}

Outcome CMediaPairDlg::OnOK()
{
    if (!candidates_->HasCurrentItem())
        return Reject(Text::NoSecondMediumChosen, candidates_);
    // Held as a handle because the question below takes time, in which either medium can go.
    const NodeHandle second = candidates_->GetCurrentNode();
    if (copies_ && medium_ && second && !IsMediaState40097(second->Media()) &&
        ResMessageBox(Text::ConfirmOverwrite, ui::Box::YesNo | ui::Box::Exclamation) != ui::Answer::Yes)
        return Outcome::Stay;

    // Looked up after the question, so that the request rests on where both media are now; an
    // empty handle ends in the refusal below.
    const CDeviceNode* source = HolderOf(medium_);
    const CDeviceNode* target = HolderOf(second);
    if (!source || !target)
        return Refuse(Text::MediumGone);
    const tape::MediaPairRequestBlock block{LocationOf(medium_->Media(), source->Device()),
                                            LocationOf(second->Media(), target->Device()), Flags()};
    // Both devices take part, so both are handed over for the busy test.
    return SendUnlessBusy({source, target}, copies_ ? TapeRequestCode::Copy : TapeRequestCode::Compare, block.Encode());
}

std::uint16_t CMediaPairDlg::Flags() const
{
    // Must come first: a comparison has no `verify_` box to read.
    if (!copies_)
        return tape::MediaPairRequestBlock::kCompare;
    return verify_->isChecked() ? tape::MediaPairRequestBlock::kVerify : 0;
}

} // namespace unitdesk
