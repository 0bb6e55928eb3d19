/*
 * A dialog that first collects descriptions of its tabs in items_ and builds the tab window from
 * them only in OnInitDialog. The tab window lies over the placeholder control and follows it on
 * each resize. Both done and the destructor hand the pages to the dialog's parent, so a repeated
 * release finds nothing left to move.
 */
#include "twstatus/controls/tabs/tabbed_dialog.h"

#include <QLayout>

namespace twstatus {
namespace {

constexpr int kTabWindowId = 1;
constexpr QRect kRectWithoutPlaceholder(0, 0, 100, 100);

} // namespace

CTabbedDialog::CTabbedDialog(ui::Id templateId, ui::Id placeholder, int tabCount, QWidget* parent)
    : Dialog(templateId, {}, parent), placeholder_(placeholder), items_(std::max(tabCount, 0))
{
}

CTabbedDialog::~CTabbedDialog()
{
    tabs_.ReleasePages(parentWidget());
}

int CTabbedDialog::SetDialogTab(int index, int width, const QString& caption, QWidget* page, bool enabled)
{
    if (!HasTab(index))
        return CTWTabWnd::kRefused;
    // A null caption keeps the earlier one; width, page and state are replaced regardless.
    items_[index] = {width, caption.isNull() ? items_[index].caption : caption, page, enabled};
    return CTWTabWnd::kDone;
}

int CTabbedDialog::SetInitialTab(int index)
{
    if (!HasTab(index))
        return CTWTabWnd::kRefused;
    initialTab_ = index;
    return CTWTabWnd::kDone;
}

ui::Outcome CTabbedDialog::OnInitDialog()
{
    // A page is cut down to the room that it finds, so the placeholder must have its real size first.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    if (layout())
        layout()->activate();
    if (!CreateTabWindow())
        return ui::Outcome::Cancel;
    // Selecting a tab places its page, so the tabs must have their final size first.
    if (CoverPlaceholder())
        tabs_.SelectTab(initialTab_);
    return ui::Outcome::Stay;
}

bool CTabbedDialog::CreateTabWindow()
{
    // tabs_ becomes a child of the dialog although it is a member; as a member it is destroyed
    // before the QWidget base, which then no longer finds it to delete.
    if (!tabs_.CreateTabs(this, kRectWithoutPlaceholder, kTabWindowId, static_cast<int>(items_.size()), true))
        return false;
    tabs_.SetMargins(1, 1);
    tabs_.SetPageMargins(3, 4);
    for (int index = 0; const CTabItem& item : items_) {
        if (tabs_.SetTab(index++, item.width, item.caption, item.page, item.enabled) == CTWTabWnd::kRefused)
            return false;
    }
    return true;
}

bool CTabbedDialog::CoverPlaceholder()
{
    const QWidget* placeholder = ui::FindControl(this, placeholder_);
    if (placeholder)
        tabs_.setGeometry({placeholder->mapTo(this, QPoint()), placeholder->size()});
    return placeholder != nullptr;
}

void CTabbedDialog::done(int result)
{
    Dialog::done(result);
    tabs_.ReleasePages(parentWidget());
}

void CTabbedDialog::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    // The layout has already moved the placeholder by now, since Qt lets it act before the
    // widget's own handler.
    CoverPlaceholder();
}

} // namespace twstatus
