/*
 * Shows the contents of a help file as a tree and steers a separate help viewer with it. Selecting
 * an entry requests its topic and adds it to history_. The viewer reports topics as text, which
 * ApplicationActivate turns into a selection and, if the report answers no request of this window,
 * into a history entry. ownRequests_ counts the requests whose report is still expected, and busy_
 * keeps selections made by the code from sending requests. FormCreate must succeed first, as it
 * makes the controls that the other methods use.
 */
#include "help/navigate/main_form.h"

#include "help/navigate/about_box.h"
#include "navres/ids.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/resources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

namespace navigate {
namespace {

using navres::Bitmap;

constexpr char kWindowClass[] = "TForm1";
constexpr std::uint32_t kContentsContext = 1;

constexpr QSize kButtonSize(33, 29);
constexpr int kPanelHeight = 44;
constexpr int kEntryHeight = 20;
constexpr QColor kGray(128, 128, 128);
constexpr QColor kTeal(0, 128, 128);

constexpr int kEnterKey = 13;
constexpr int kBackKey = 'B';
/// No keyboard has this key: the help viewer sends it.
constexpr int kToFrontKey = 136;

QPixmap Picture(Bitmap id)
{
    return navres::Resources().Bitmap(id);
}

void Paint(QWidget* widget, QColor face, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

bool TForm1::FormCreate(const base::HostPath& directory, TopicMap map)
{
    const QSize desktop = screen()->size();
    move(0, 0);
    // Five twelfths of the screen's width and all but an eighteenth of its height: 1920 by 1080
    // gives 160 + 640 = 800 by 1080 - 60 = 1020.
    resize(desktop.width() / 12 + desktop.width() / 3, desktop.height() - desktop.height() / 18);

    const auto texts = help::TextFile::Load(directory / "TWTEXT.NAV");
    if (!texts) {
        ui::MessageBox(nullptr, "Cannot find the file: twtext.nav", ui::Box::Exclamation, "NOTICE!");
        return false;
    }
    texts_ = *texts;
    map_ = map;
    QApplication::setApplicationName(texts_.Line(kTitle));
    // The order is fixed: menu and controls take their captions from texts_, and FillOutline needs
    // the tree that MakeControls creates.
    MakeMenu();
    MakeControls();
    FillOutline();

    const QString caption = ' ' + texts_.Line(kTitle) + ' ';
    // An earlier copy is asked to close before this window is published under the same class and
    // caption, or the search could find this one.
    desktop::PostClose(desktop::FindWindow(kWindowClass, base::ToBytes(caption)));
    setWindowTitle(caption);
    setWindowIcon(navres::Resources().Icon(navres::Icon::Program));
    published_ = std::make_unique<desktop::PublishedWindow>(this, kWindowClass, base::ToBytes(caption));
    // Keys sent by other programs take the same path as those typed here.
    published_->onKey = [this](int keyCode) { FormKeyDown(keyCode); };
    // A window manager need not let the viewer activate this program, so a report is taken up at once.
    published_->onText = [this](const std::string& topic) {
        inboundTopic_ = topic;
        ApplicationActivate();
    };
    return true;
}

void TForm1::MakeMenu()
{
    QMenu* File1 = menuBar()->addMenu(texts_.Line(kFileMenu));
    File1->addAction(texts_.Line(kExitItem), this, &TForm1::ExitClick);
    QMenu* Options1 = menuBar()->addMenu(texts_.Line(kOptionsMenu));
    Options1->addAction(texts_.Line(kExpandAllItem), this, &TForm1::ExpandAllClick);
    Options1->addAction(texts_.Line(kCollapseAllItem), this, &TForm1::CollapseAllClick);
    QMenu* Help1 = menuBar()->addMenu(texts_.Line(kHelpMenu));
    Help1->addAction(texts_.Line(kAboutItem), this, &TForm1::AboutClick);
}

QToolButton* TForm1::MakeButton(Control id, int left, QPixmap picture, NavLine hint, void (TForm1::*click)())
{
    auto* button = ui::Control<QToolButton>(id, client_);
    button->setGeometry(QRect(QPoint(left, 0), kButtonSize));
    button->setIconSize(picture.size());
    button->setIcon(picture);
    button->setToolTip(texts_.Line(hint));
    button->setAccessibleName(texts_.Line(hint));
    connect(button, &QToolButton::clicked, this, click);
    return button;
}

void TForm1::MakeControls()
{
    setCentralWidget(client_ = new QWidget);
    Paint(client_, kGray, Qt::black);
    MakeButton(kContentsButton, 5, Picture(Bitmap::Contents), kContentsHint, &TForm1::SpeedButton1Click);
    MakeButton(kSearchButton, 43, Picture(Bitmap::Search), kSearchHint, &TForm1::SpeedButton2Click);
    SpeedButton3 = MakeButton(kBackButton, 81, Picture(Bitmap::Back), kBackHint, &TForm1::SpeedButton3Click);
    MakeButton(kExitButton, 119, Picture(Bitmap::Exit), kExitHint, &TForm1::SpeedButton4Click);
    // The history is still empty, so the back button starts disabled.
    UpdateBackButton();

    Panel1 = new QLabel(' ' + texts_.Line(kPanelCaption), client_);
    Panel1->setTextFormat(Qt::PlainText);
    Panel1->setFont(QFont(font().family(), 16, QFont::Bold));
    Paint(Panel1, kTeal, Qt::white);

    Outline1 = ui::Control<QTreeWidget>(kOutline, client_);
    Outline1->setHeaderHidden(true);
    Outline1->setFrameShape(QFrame::NoFrame);
    Outline1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Outline1->setExpandsOnDoubleClick(false);
    connect(Outline1, &QTreeWidget::itemSelectionChanged, this, &TForm1::Outline1Click);
    // Pressing an entry that is already selected changes no selection, so this second signal is
    // needed to request its topic again.
    connect(Outline1, &QTreeWidget::itemPressed, this, &TForm1::ShowAgain);
    connect(Outline1, &QTreeWidget::itemDoubleClicked, this, &TForm1::Outline1DblClick);

    // A key goes to the control that has the focus, so each direct child needs the filter for the
    // shortcuts to work everywhere. The viewport has it for mouse presses, which reach it rather
    // than the tree.
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
    client_->installEventFilter(this);
    Outline1->viewport()->installEventFilter(this);
}

void TForm1::FillOutline()
{
    // The tree draws the On picture while an entry is expanded, so the book opens and closes by
    // itself.
    QIcon book(Picture(Bitmap::Closed));
    book.addPixmap(Picture(Bitmap::Open), QIcon::Normal, QIcon::On);
    const QIcon leaf(Picture(Bitmap::Leaf));

    std::vector<QTreeWidgetItem*> path = {Outline1->invisibleRootItem()};
    for (const ContentsEntry& line : ReadContents(texts_)) {
        // path[n] is the parent for level n. After a level 0 entry the path holds two items, so a
        // level 1 line goes below that entry and another level 0 line cuts the path back to the
        // root. A line that skips levels, say from 0 to 3, becomes a child of the entry before it.
        path.resize(std::min<std::size_t>(path.size(), line.level + 1));
        // Entries start as leaves; the first child turns its parent into a book.
        path.back()->setIcon(0, book);
        auto* entry = new QTreeWidgetItem(path.back(), {line.text});
        entry->setIcon(0, leaf);
        entry->setSizeHint(0, QSize(0, kEntryHeight));
        path.push_back(entry);
        // Kept in file order, because the position here is the row in map_.
        entries_.push_back(entry);
    }
}

bool TForm1::event(QEvent* event)
{
    // The test of Outline1 passes over an activation that comes before the tree exists.
    if (event->type() == QEvent::WindowActivate && Outline1)
        ApplicationActivate();
    else if (event->type() == QEvent::Close)
        FormClose();
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Resize && receiver == client_)
        FormResize();
    if (event->type() == QEvent::MouseButtonPress && receiver == Outline1->viewport()) {
        const QTreeWidgetItem* entry = Outline1->itemAt(static_cast<QMouseEvent*>(event)->pos());
        // Noted before the tree handles the press, while isSelected still tells the state before
        // it. ShowAgain uses the flag up.
        pressedAgain_ = entry && entry->isSelected();
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both of Qt's enter keys become the one number that FormKeyDown knows. A key that it handles
    // returns true and never reaches the control, so B does not start a search in the tree.
    return FormKeyDown(key == Qt::Key_Return || key == Qt::Key_Enter ? kEnterKey : key);
}

void TForm1::FormResize()
{
    // The tree begins at 29 + 44 = 73 pixels; a client height of 500 leaves it 427.
    const int top = kButtonSize.height() + kPanelHeight;
    Panel1->setGeometry(0, kButtonSize.height(), client_->width(), kPanelHeight);
    Outline1->setGeometry(0, top, client_->width(), client_->height() - top);
}

void TForm1::ApplicationActivate()
{
    // Selecting an entry below fires Outline1Click, which would send the reported topic back to
    // the viewer as a new request if busy_ were not set.
    busy_ = true;
    // The topic is taken out, so that a later activation does not handle the same report twice.
    if (const auto topic = std::exchange(inboundTopic_, std::nullopt)) {
        std::optional<std::uint32_t> context;
        if (base::ToQString(*topic) == texts_.Line(kContentsTopic)) {
            CollapseAllClick();
            context = kContentsContext;
        } else if (const auto row = map_.FindRow(*topic)) {
            // The map may have more rows than the tree has entries; such a topic clears the
            // selection but still counts for the history.
            Select(*row < std::ssize(entries_) ? entries_[*row] : nullptr);
            context = map_.Context(*row);
        }
        // A report that answers an own request only lowers the count, since its topic is in the
        // history already. Any other means that the viewer moved by itself: after a click and its
        // report the count is back at 0, and a jump inside the viewer then adds an entry.
        if (context && ownRequests_ > 0)
            --ownRequests_;
        else if (context)
            history_.push_back(*context);
        UpdateBackButton();
    }
    Outline1->setFocus();
    // This also ends the busy_ state that the search and back buttons leave set.
    busy_ = false;
}

void TForm1::Select(QTreeWidgetItem* entry)
{
    // The former value comes back at the end, so a call from ApplicationActivate leaves busy_ set
    // for the rest of that method.
    const QScopedValueRollback quiet(busy_, true);
    for (QTreeWidgetItem* chapter = entry ? entry->parent() : nullptr; chapter; chapter = chapter->parent())
        chapter->setExpanded(true);
    Outline1->setCurrentItem(entry);
}

std::optional<std::uint32_t> TForm1::SelectedContext() const
{
    // Without a selection value(0) is null, which is not among the entries, so the result is
    // empty.
    const auto entry = std::ranges::find(entries_, Outline1->selectedItems().value(0));
    return entry == entries_.end() ? std::nullopt : map_.Context(static_cast<int>(entry - entries_.begin()));
}

void TForm1::Outline1Click()
{
    const auto context = SelectedContext();
    if (busy_ || !context)
        return;
    // Counted before the request, because Request sets the count to zero when it fails. Counted
    // afterwards, a failed request would leave a one that swallows the next report.
    ++ownRequests_;
    Request(desktop::HelpCommand::Context, *context);
    history_.push_back(*context);
    UpdateBackButton();
}

/// The viewer may have been closed or covered since the entry was selected. Its topic is in the history already.
void TForm1::ShowAgain()
{
    const auto context = SelectedContext();
    // The flag is exchanged first, so it is cleared even when one of the other conditions ends the
    // call.
    if (!std::exchange(pressedAgain_, false) || busy_ || !context)
        return;
    ++ownRequests_;
    Request(desktop::HelpCommand::Context, *context);
}

void TForm1::Outline1DblClick()
{
    if (QTreeWidgetItem* entry = Outline1->currentItem(); entry && entry->childCount() > 0)
        entry->setExpanded(!entry->isExpanded());
}

bool TForm1::FormKeyDown(int keyCode)
{
    switch (keyCode) {
    case kToFrontKey:
        // The viewer's windows are raised first, so that this window ends up in front of them.
        std::ranges::for_each(HelpWindows(), desktop::BringWindowToTop);
        ui::BringToTop(this);
        return true;
    // click() does nothing on a disabled button, so the key cannot empty the history as a direct
    // call of the handler could.
    case kBackKey: SpeedButton3->click(); return true;
    case kEnterKey: Outline1DblClick(); return true;
    default: return false;
    }
}

void TForm1::SpeedButton1Click()
{
    // Not counted as an own request, so the viewer's report is what adds the contents topic to the
    // history.
    Request(desktop::HelpCommand::Index);
}

void TForm1::SpeedButton2Click()
{
    // Selections send nothing from here until the next activation, or until Request fails.
    busy_ = true;
    Request(desktop::HelpCommand::PartialKey);
}

void TForm1::SpeedButton3Click()
{
    busy_ = true;
    ++ownRequests_;
    // The last entry is the current topic: from 5, 9 the 9 is dropped and 5 requested. The button
    // is enabled only above one entry, so back() still finds one.
    history_.pop_back();
    UpdateBackButton();
    Request(desktop::HelpCommand::Context, history_.back());
}

void TForm1::SpeedButton4Click()
{
    ExitClick();
}

void TForm1::ExitClick()
{
    close();
}

void TForm1::FormClose()
{
    std::ranges::for_each(HelpWindows(), desktop::PostClose);
}

void TForm1::ExpandAllClick()
{
    Outline1->expandAll();
    // Expanding moves the entries below each chapter, which can push the current one out of view.
    Outline1->scrollToItem(Outline1->currentItem());
}

void TForm1::CollapseAllClick()
{
    Select(nullptr);
    Outline1->collapseAll();
}

void TForm1::AboutClick()
{
    TAboutBox(texts_, this).DoModal();
}

void TForm1::Request(desktop::HelpCommand command, std::uint32_t context)
{
    if (desktop::WinHelp({.file = base::ToBytes(texts_.Line(kHelpFile)), .command = command, .context = context}))
        return;
    // No report follows a failed start. Left as they were, busy_ would keep selections silent and
    // the count would take later reports for answers.
    busy_ = false;
    ownRequests_ = 0;
    ui::MessageBox(this, "The help viewer could not be started.", ui::Box::Exclamation);
}

void TForm1::UpdateBackButton()
{
    SpeedButton3->setEnabled(history_.size() > 1);
}

std::vector<desktop::WindowToken> TForm1::HelpWindows() const
{
    const std::string caption = base::ToBytes(texts_.Line(kViewerCaption));
    std::vector<desktop::WindowToken> windows;
    // An empty caption would match the viewers of other help files too.
    if (caption.empty())
        return windows;
    // Two window classes and the caption with or without surrounding blanks make four searches, so
    // up to four windows are returned.
    for (const char* windowClass : {"MS_WINDOC", "MS_WINHELP"}) {
        for (const std::string& form : {' ' + caption + ' ', caption}) {
            if (const auto window = desktop::FindWindow(windowClass, form))
                windows.push_back(window);
        }
    }
    return windows;
}

} // namespace navigate
