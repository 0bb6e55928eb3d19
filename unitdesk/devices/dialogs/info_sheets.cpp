/*
 * Builds the tabbed sheets for one device node. A constructor only stores the node and works out
 * the subject; the pages come later, when OnInitDialog calls the derived sheet's AddPages, which
 * creates them through AddPage and answers Stay or refuses. Only after Stay are the collected
 * pages set as tabs, so a refused sheet never gets a half-filled set. RunInfoSheet picks the sheet
 * by the node's kind.
 */
#include "unitdesk/devices/dialogs/info_sheets.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "unitdesk/devices/dialogs/info_pages.h"
#include "unitdesk/devices/dialogs/media_database.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

using records::TapeRecord;

// Runs in the constructors' initialiser lists, before OnInitDialog can refuse a missing node, so
// null must give an empty subject.
QString VendorOf(const CDeviceNode* device)
{
    return device ? base::ToQString(device->Device().GetVendor()) : QString();
}

} // namespace

using ui::Outcome;

CInfoSheet::CInfoSheet(const CDeviceNode* node, QWidget* parent, const QString& subject, Text noNode)
    : CUDTabDialog(parent, subject), node_(node), noNode_(noNode)
{
}

void CInfoSheet::AddPage(Text title, CUDTabSheet* page)
{
    // The index is read before the page is appended: the first page gets 0, the second 1, the same
    // order in which OnInitDialog sets them.
    pages_.emplace_back(title, CreateTabPage(static_cast<int>(pages_.size()), page));
}

Outcome CInfoSheet::OnInitDialog()
{
    InitTabDialog();
    if (!node_)
        return Refuse(noNode_);
    try {
        if (const Outcome outcome = AddPages(*node_.Get()); outcome != Outcome::Stay)
            return outcome;
    } catch (const std::bad_alloc&) {
        // Covers the pages made with `new` in AddPages as well as the growth of `pages_`.
        return Refuse(Text::SheetPageFailed);
    }
    // The count comes first, then each page at its index, then the selection. Selecting page 0
    // relies on AddPages having added at least one page before it answered Stay.
    SetTabPageCount(static_cast<int>(pages_.size()));
    for (int index = 0; const auto& [title, page] : pages_)
        SetTabPage(index++, title, page);
    SelectTabPage(0);
    if (const CTSDoc* document = node_->Document())
        ui::CenterOverWindow(this, document->Window());
    return Outcome::Stay;
}

CAdapterInfoSheet::CAdapterInfoSheet(const CDeviceNode* adapter, QWidget* parent)
    : CInfoSheet(adapter, parent, adapter ? base::ToQString(adapter->Record().Name) : QString(),
                 Text::NoAdapterForSheet)
{
}

Outcome CAdapterInfoSheet::AddPages(const CDeviceNode& node)
{
    AddPage(Text::GeneralTab, new CAdapterInfoPage(node.Adapter()));
    AddPage(Text::DetailsTab, new CAdapterFlagsPage(node.Adapter()));
    return Outcome::Stay;
}

CChangerInfoSheet::CChangerInfoSheet(const CDeviceNode* changer, QWidget* parent)
    : CInfoSheet(changer, parent, VendorOf(changer), Text::NoChangerForSheet)
{
}

Outcome CChangerInfoSheet::AddPages(const CDeviceNode& node)
{
    AddPage(Text::GeneralTab, new CChangerInfoPage(node.Changer()));
    AddPage(Text::DetailsTab, new CChangerSlotsPage(node.Changer()));
    return Outcome::Stay;
}

CDeviceInfoSheet::CDeviceInfoSheet(const CDeviceNode* drive, QWidget* parent)
    : CInfoSheet(drive, parent, VendorOf(drive), Text::NoDriveForSheet)
{
}

Outcome CDeviceInfoSheet::AddPages(const CDeviceNode& node)
{
    AddPage(Text::GeneralTab, new CDeviceInfoPage(node.Drive()));
    AddPage(Text::DetailsTab, new CDeviceDataPage(node.Drive()));
    return Outcome::Stay;
}

CMediaInfoSheet::CMediaInfoSheet(const CDeviceNode* medium, QWidget* parent)
    : CInfoSheet(medium, parent, medium ? FormatMediaName(medium->Media()) : QString(), Text::NoMediumForSheet)
{
}

Outcome CMediaInfoSheet::AddPages(const CDeviceNode& node)
{
    const CMediaRecord& medium = node.Media();
    // Either state skips the database, so such a medium still gets a sheet where a look-up without
    // a result would refuse it.
    if (IsBlocked(medium) || IsMediaState40097(medium)) {
        AddPage(Text::MediumGeneralTab, new CMediaInfoPage(medium, {}));
        return Outcome::Stay;
    }
    // A node without a document is treated like a medium that the database does not know.
    const std::optional<TapeRecord> tape = node.Document() ? FindTapeRecord(*node.Document(), medium) : std::nullopt;
    if (!tape)
        return Refuse(Text::NoTapeRecord);
    // `tape` ends with this function, so the pages must not keep a reference to it.
    AddPage(Text::MediumGeneralTab, new CMediaInfoPage(medium, *tape));
    AddPage(Text::MediumUsageTab, new CMediaDatesPage(*tape));
    AddPage(Text::MediumErrorsTab, new CMediaCountsPage(*tape));
    return Outcome::Stay;
}

void RunInfoSheet(const CDeviceNode& node)
{
    // There is no default: a kind outside these four opens nothing.
    switch (node.Kind().GetKind()) {
    case KindNumber::Adapter: RunDialog<CAdapterInfoSheet>(&node); break;
    case KindNumber::Changer: RunDialog<CChangerInfoSheet>(&node); break;
    case KindNumber::Drive: RunDialog<CDeviceInfoSheet>(&node); break;
    case KindNumber::Media: RunDialog<CMediaInfoSheet>(&node); break;
    }
}

} // namespace unitdesk
