#pragma once

#include "platform/desktop/help.h"
#include "platform/desktop/windows.h"
#include "platform/ui/controls.h"
#include "standins/programs/helpview/help_book.h"

#include <QPushButton>
#include <QTextBrowser>

namespace helpview {

/// The window that shows one help file. That of the product's file reports each topic to the navigator.
class Viewer : public QWidget {
public:
    enum Control { kContents = 10, kSearch, kBack, kNavigator, kPage };

    Viewer(std::string_view file, HelpBook book);

    void Show(const desktop::HelpRequest& request);
    const Topic* CurrentTopic() const { return history_.empty() ? nullptr : history_.back(); }

private:
    void Open(std::uint32_t context);
    void Display();
    void Search(const QString& keyword);
    void Back();
    void ShowNavigator();

    HelpBook book_;
    bool hasNavigator_;
    desktop::PublishedWindow published_;
    std::vector<const Topic*> history_;
    QPushButton* back_ = ui::Control<QPushButton>(kBack, "&Back");
    QTextBrowser* page_ = ui::Control<QTextBrowser>(kPage);
};

} // namespace helpview
