/*
 * Shows one help book in a window and keeps a history of the topics visited. Requests, links, the
 * Contents button and the search all reach a topic through Open, which adds it to history_ and has
 * Display draw the last entry. Display needs at least one entry. The history holds pointers into
 * book_, which must therefore stay unchanged while the window lives. For the product's file,
 * Display also posts the topic's name to the navigator.
 */
#include "standins/programs/helpview/viewer.h"

#include "platform/base/text.h"
#include "platform/desktop/launch.h"
#include "platform/ui/application.h"
#include "standins/programs/helpview/search_dialog.h"

#include <QApplication>
#include <QScreen>

namespace helpview {
namespace {

constexpr char kProductHelpFile[] = "tarnwell";
constexpr char kNavigatorClass[] = "TForm1";
constexpr int kNavigatorToFront = 136;
constexpr int kPageMargin = 14;
constexpr int kParagraphGap = 8;

} // namespace

Viewer::Viewer(std::string_view file, HelpBook book)
    : book_(std::move(book)),
      hasNavigator_(desktop::HelpFileName(file) == kProductHelpFile),
      published_(this, "MS_WINHELP", base::ToBytes(book_.Title()))
{
    using namespace ui;
    auto* contents = ui::Control<QPushButton>(kContents, "&Contents");
    auto* search = ui::Control<QPushButton>(kSearch, "&Search");
    auto* navigator = ui::Control<QPushButton>(kNavigator, "&Navigator");
    SetLayout(this, Column{Row{contents, search, back_, navigator, Stretch{}}, page_});
    navigator->setVisible(hasNavigator_);
    OnClick(contents, [this] { Open(kContentsContext); });
    OnClick(search, [this] { Search({}); });
    OnClick(back_, [this] { Back(); });
    OnClick(navigator, [this] { ShowNavigator(); });

    QFont reading = font();
    reading.setPixelSize(14);
    page_->setFont(reading);
    page_->document()->setDocumentMargin(kPageMargin);
    // A link's target is a context number and not a document, so the browser must not follow it;
    // the handler below passes it to Open.
    page_->setOpenLinks(false);
    page_->setFocus();
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { Open(link.toString().toUInt()); });

    // The navigator takes the left of the screen.
    const QRect desktop = screen()->availableGeometry();
    setWindowTitle(book_.Title());
    // On an area of 1600 by 1200 the window is 640 by 900 with its left edge at 700. At most half
    // the width plus the 7/16 offset still ends within the screen.
    resize(std::min(640, desktop.width() / 2), desktop.height() * 3 / 4);
    move(desktop.left() + desktop.width() * 7 / 16, desktop.top());
}

void Viewer::Show(const desktop::HelpRequest& request)
{
    using enum desktop::HelpCommand;
    if (request.command == Quit) {
        close();
        return;
    }
    // A keyword request keeps the topic on show, but a new window opens the contents first, so
    // that there is a page behind the search dialog.
    if (request.command != PartialKey || history_.empty())
        Open(request.command == Context ? request.context : kContentsContext);
    ui::BringToTop(this);
    // While a modal dialog is open, a further keyword request only brings the window forward.
    if (request.command == PartialKey && !QApplication::activeModalWidget())
        Search(base::ToQString(request.keyword));
}

void Viewer::Open(std::uint32_t context)
{
    const Topic* topic = book_.Find(context);
    if (!topic)
        topic = &book_.Contents();
    // Opening the current topic again adds no entry, so Back never leads to the same page.
    if (topic != CurrentTopic())
        history_.push_back(topic);
    Display();
}

void Viewer::Display()
{
    const Topic& topic = *CurrentTopic();
    page_->setMarkdown("## " + (&topic == &book_.Contents() ? book_.Title() : topic.title) + "\n\n" + topic.text);
    // Qt sets Markdown with no room between a list and what follows it.
    QTextCursor everything(page_->document());
    everything.select(QTextCursor::Document);
    QTextBlockFormat spaced;
    spaced.setBottomMargin(kParagraphGap);
    everything.mergeBlockFormat(spaced);
    // Back is enabled only from two entries on, which keeps its pop_back from emptying the history
    // that Display reads.
    back_->setEnabled(history_.size() > 1);
    if (hasNavigator_)
        desktop::PostText(desktop::FindWindow(kNavigatorClass, {}), base::ToBytes(topic.Name()));
}

void Viewer::Search(const QString& keyword)
{
    // Search in the book returns only topics with a context, so front() has one to give.
    if (SearchDialog dialog(book_, keyword, this); dialog.DoModal() == ui::Outcome::Ok)
        Open(dialog.Chosen().contexts.front());
}

void Viewer::Back()
{
    history_.pop_back();
    Display();
}

void Viewer::ShowNavigator()
{
    // The navigator is started only when the key cannot be posted to its window.
    if (desktop::PostKey(desktop::FindWindow(kNavigatorClass, {}), kNavigatorToFront))
        return;
    if (desktop::WinExec("navigate.exe") < desktop::kFirstSuccess)
        ui::MessageBox(this, "The navigator could not be started.", ui::Box::Exclamation);
}

} // namespace helpview
