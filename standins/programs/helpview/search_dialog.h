/*
 * Asks for a word and offers the topics of one book that hold it. The dialog keeps a reference to
 * the book and pointers into it, so the book must outlive the dialog.
 */
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "standins/programs/helpview/help_book.h"

#include <QListWidget>

namespace helpview {

/// Finds a topic by a word in it.
class SearchDialog : public ui::Dialog {
public:
    enum Control { kKeyword = 10, kTopics };

    SearchDialog(const HelpBook& book, const QString& keyword, QWidget* parent);

    /// After OK.
    const Topic& Chosen() const { return *found_.at(topics_->currentRow()); }

private:
    void UpdateControls() override;

    const HelpBook& book_;
    // Matches the rows of topics_ one for one; with no current row, at() in Chosen throws.
    std::vector<const Topic*> found_;
    ui::TextField* keyword_ = ui::Control<ui::TextField>(kKeyword);
    QListWidget* topics_ = ui::Control<QListWidget>(kTopics);
    QPushButton* show_ = ui::OkButton("&Show");
};

} // namespace helpview
