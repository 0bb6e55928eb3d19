/*
 * Builds a dialog of up to three tabbed pages over an OK button. The constructor lays out the tab
 * window and makes one tiny button for each possible page; SetTabPage later gives button and tab
 * the same text, so a mnemonic there leads through the button's click to SelectTabPage. A derived
 * dialog sets the tab count before its titles, since SetTabPage ignores a tab that does not exist.
 */
#include "unitdesk/shell/tabs/tab_dialog.h"

#include "platform/base/format.h"
#include "platform/ui/layout.h"

namespace unitdesk {
namespace {

constexpr int kTemplate = 202;
constexpr int kTabWindowId = 1;
constexpr int kLongestCaption = 255;
constexpr int kMargin = 10;
constexpr QSize kTabWindowSize(440, 340);

} // namespace

CUDTabDialog::CUDTabDialog(QWidget* parent, QString subject)
    : CUDDialog(kTemplate, {}, parent), subject_(std::move(subject))
{
    using namespace ui;
    tabs_->setMinimumSize(kTabWindowSize);
    // The tab window has the same id as OK, so it gets a parent after that button, which a search then finds first.
    QPushButton* ok = OkButton();
    ok->setParent(this);
    SetLayout(this, Column{Grow{Tag(tabs_, kTabWindowId)}, Buttons{ok}});
    layout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout()->setSpacing(kMargin);

    for (int index = 0; index < kMaxPages; ++index) {
        auto* button = pageButtons_[index] = Control<QPushButton>(kFirstPageButton + index, this);
        // Return must press OK, and Tab must not stop at a button that cannot be seen.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(-1, -1, 1, 1);
        OnClick(button, [this, index] { SelectTabPage(index); });
    }
}

void CUDTabDialog::InitTabDialog()
{
    setWindowTitle(base::FormatText(LoadResString(Text::TabDialogCaption), subject_).left(kLongestCaption));
    tabs_->SetTabCount(1);
}

CUDTabSheet* CUDTabDialog::CreateTabPage(ui::Id id, CUDTabSheet* page)
{
    ui::SetControlId(page, id);
    page->setParent(tabs_);
    page->hide();
    // What the tab window needs around a page is its size less the page area: 300 by 200 leaves
    // 278 by 151, so 22 by 49. A page 500 wide thus asks for a tab window 522 wide. The minimum
    // only grows, so the largest page decides.
    const QSize around = tabs_->size() - tabs_->LayoutTabs().PageRect().size();
    const QSize needed = page->minimumSize().expandedTo(page->minimumSizeHint()) + around;
    tabs_->setMinimumSize(tabs_->minimumSize().expandedTo(needed));
    return page;
}

int CUDTabDialog::SetTabPageCount(int count)
{
    tabs_->SetTabCount(std::min(count, kMaxPages));
    return tabs_->TabCount();
}

void CUDTabDialog::SetTabPage(int index, Text title, CUDTabSheet* page)
{
    if (!tabs_->Tab(index))
        return;
    const QString text = LoadResString(title);
    if (index < kMaxPages)
        pageButtons_[index]->setText(text);
    tabs_->SetTabInfo(index, CUDTabWnd::kMeasure, text, page, true);
}

ui::Outcome CUDTabDialog::OnInitDialog()
{
    InitTabDialog();
    return ui::Outcome::Stay;
}

} // namespace unitdesk
