/*
 * Searches the book as the operator types and lists the titles found. The rows follow the order of
 * found_, so the current row is also the index of the chosen topic.
 */
#include "standins/programs/helpview/search_dialog.h"

namespace helpview {

SearchDialog::SearchDialog(const HelpBook& book, const QString& keyword, QWidget* parent)
    : ui::Dialog(1, "Search", parent), book_(book)
{
    using namespace ui;
    SetLayout(this, Column{"&Word to find:", keyword_, "&Topics:", topics_, Buttons{show_, CancelButton()}});
    resize(380, 360);
    keyword_->setText(keyword);
    OnEdit(keyword_, [this] { UpdateControls(); });
    connect(topics_, &QListWidget::itemDoubleClicked, show_, &QPushButton::click);
}

void SearchDialog::UpdateControls()
{
    // An empty word finds every topic that has a context.
    found_ = book_.Search(keyword_->text());
    topics_->clear();
    for (const Topic* topic : found_)
        topics_->addItem(topic->title);
    topics_->setCurrentRow(0);
    show_->setEnabled(!found_.empty());
}

} // namespace helpview
