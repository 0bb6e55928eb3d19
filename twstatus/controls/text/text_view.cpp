/*
 * Shows a text file in a list that holds only the visible lines, and adds searching, printing,
 * reloading and a choice of font. The list asks for its lines by message, and the handlers set up
 * in the constructor answer from `file_`; a line is known by its key, its position in the file.
 * `file_` must therefore be in place before TLM_INIT makes the list load. Commands, keys and the
 * find dialog's reports end in the same few methods.
 */
#include "twstatus/controls/text/text_view.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/ui/commands.h"
#include "standins/resources/twres3/twres3.h"
#include "twres/ids.h"
#include "twstatus/controls/text/find_dialog.h"
#include "twstatus/controls/text/printing_dialog.h"
#include "twstatus/controls/text/text_list_window.h"

#include <QFontDialog>
#include <QMouseEvent>

namespace twstatus {

using namespace text_list;

namespace {

constexpr std::uint32_t kListStyle = WS_BORDER | TLS_OPAQUEKEYS | LBS_EXTENDEDSEL | LBS_WANTKEYBOARDINPUT |
                                     LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | LBS_NOTIFY;
constexpr int kHorizontalExtent = 2048;
constexpr int kSystemFontPixels = 13;
constexpr int kDisplayFontPixels = 12;
constexpr qreal kSmallestPoints = 4;
constexpr qreal kLargestPoints = 32;

// All views share one find dialog, and what was last searched for.
QPointer<FindDialog> findDialog;
FindOptions lastFind;

QFont FixedFont(int pixels)
{
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

CTextView::CTextView() : list_(new CTextListWnd(kListStyle, this, kListId)), displayFont_(FixedFont(kDisplayFontPixels))
{
    setFocusProxy(list_);
    AnswerQueries();
    BindCommands();
}

bool CTextView::Create(QWidget* parent, int id)
{
    if (!parent || base::InjectedFault("CreateTextView"))
        return false;
    setParent(parent);
    ui::SetControlId(this, id);
    return true;
}

// Installs a handler that overwrites the list's request with the line that `find` gives for its
// key. `file_` is looked up at each question, so the handlers stay valid when a file is closed or
// replaced; without a file the answer is kFailed.
template <class Question, class Finder>
void CTextView::Answer(Finder find)
{
    ui::Handle<Question>(this, [this, find](const Question& question) {
        TextListRequest& request = question.request;
        const std::optional<FileLine> line = file_ ? find(*file_, request.key) : std::nullopt;
        request.status = line ? kDone : kFailed;
        if (line) {
            request.key = line->key;
            request.text = base::ToQString(line->text);
        }
        return line.has_value();
    });
}

void CTextView::AnswerQueries()
{
    Answer<TLQ_FIRST>([](TextFile& file, LineKey) { return file.First(); });
    Answer<TLQ_LAST>([](TextFile& file, LineKey) { return file.Last(); });
    Answer<TLQ_NEXT>(std::mem_fn(&TextFile::Next));
    Answer<TLQ_PREV>(std::mem_fn(&TextFile::Previous));
    Answer<TLQ_LOCATE>(std::mem_fn(&TextFile::Locate));
    Answer<TLQ_PERCENT>(std::mem_fn(&TextFile::AtPercent));
    // kFailed tells the list's page that there is no line count, and `line` then serves as a lower
    // bound for its largest key. With a length of 8000, a full page in mid-file that starts at key
    // 2000 puts the thumb at 25.
    ui::Handle<TLQ_COUNT>(this, [this](const TLQ_COUNT& question) {
        question.request.status = kFailed;
        question.request.line = file_ ? file_->Length() : 0;
        return file_ != nullptr;
    });

    // The view does its own searching, and knows no line by anything but its key.
    const auto hasFile = [this](const auto&) { return file_ != nullptr; };
    ui::Handle<TLQ_FIND>(this, hasFile);
    ui::Handle<TLQ_MATCH>(this, hasFile);
    ui::Handle<TLQ_GETTEXT>(this, hasFile);
    ui::Handle<TLQ_GETKEY>(this, [](const TLQ_GETKEY& question) { return question.request.key != kNoKey; });
}

void CTextView::BindCommands()
{
    using twres::Command;
    ui::Bind(this, Command::TextFont, {.run = [this] { ChooseFont(); }});
    ui::Bind(this, Command::TextReload, {.run = [this] { Reload(); }});
    ui::Bind(this, Command::EditFind, {.run = [this] { OpenFindDialog(); }});
    ui::Bind(this, Command::EditRepeat, {.run = [this] { FindNext(); }});
    ui::Bind(this, Command::FilePrint, {.run = [this] { PrintFile(); }});

    ui::Handle<WM_RBUTTONDOWN>(this, [this](const WM_RBUTTONDOWN& message) { ShowContextMenu(message.point); });
    ui::Handle<WM_VKEYTOITEM>(this, [this](const WM_VKEYTOITEM& message) {
        if (message.key == Qt::Key_F3)
            FindNext();
        else if (message.key == Qt::Key_F5)
            Reload();
        else
            return false;
        return true;
    });
    ui::Handle<commdlg_FindReplace>(this, [this](const commdlg_FindReplace& report) {
        if (report.event == commdlg_FindReplace::FR_FINDNEXT) {
            lastFind = report.options;
            FindNext();
        } else {
            // Any other report lets go of the dialog, so the next `OpenFindDialog` makes a new
            // one. `lastFind` stays, is handed to that dialog and keeps F3 working without it.
            findDialog = nullptr;
            setFocus();
        }
    });
}

// An empty path changes nothing. Any other is stored even if the file cannot be opened, which lets
// a later `Reload` try again.
CTextView::LoadResult CTextView::LoadFile(std::string_view path)
{
    if (path.empty())
        return LoadResult::EmptyPath;
    ShowMessage({});
    CloseFile();
    path_ = path;
    return OpenFile() ? LoadResult::Loaded : LoadResult::CannotOpen;
}

bool CTextView::OpenFile()
{
    file_ = TextFile::Open(path_);
    if (!file_)
        return false;
    list_->setFont(FixedFont(kSystemFontPixels));
    ui::Send(list_, TLM_SETHEXTENT{.width = kHorizontalExtent});
    // Comes last, because the list now asks for its first lines, which are read from `file_`.
    ui::Send(list_, TLM_INIT{});
    return true;
}

void CTextView::CloseFile()
{
    // `file_` is already null when TLM_RESET goes out, so a question asked during it finds no
    // file. With none open, nothing is sent.
    if (std::exchange(file_, nullptr))
        ui::Send(list_, TLM_RESET{});
}

// Does nothing while a message is shown. If the path can no longer be opened, the file already
// open stays in use.
void CTextView::Reload()
{
    if (!message_.isEmpty() || path_.empty())
        return;
    if (!file_) {
        OpenFile();
        return;
    }
    // Asked before TLM_INIT, which puts the list back to the start of the text.
    const LineKey kept = CurrentKey();
    // A file that was written anew under its name is not the one that is open.
    if (auto current = TextFile::Open(path_))
        file_ = std::move(current);
    ui::Send(list_, TLM_INIT{});
    ui::Send(list_, TLM_GOTO{.code = TLQ_LOCATE::kNumber, .line = kept});
    ui::Send(list_, TLM_REFRESH{});
}

void CTextView::RemoveFile()
{
    CloseFile();
    if (!path_.empty() && dos::DeleteFile(path_).Failed())
        twres3::_TARNWELLMSGBOX3(this, twres3::Text::TextFileNotRemoved, ui::Box::Stop);
}

void CTextView::ShowMessage(const QString& text)
{
    message_ = text;
    // The focus goes to the list only while that is visible; with a message it stays on the view,
    // which paints the text itself.
    setFocusProxy(text.isEmpty() ? list_ : nullptr);
    list_->setVisible(text.isEmpty());
    update();
}

void CTextView::PrintFile()
{
    if (!file_)
        return;
    QString title = printTitle;
    if (title.isEmpty()) {
        const bool temporary = path_.find('~') != std::string::npos;
        title = temporary ? twres3::TWGETSTRING(twres3::Text::TemporaryFileTitle) : base::ToQString(path_);
    }
    // `PrintedText` holds the file by a shared pointer, so a reload in the meantime does not take
    // it away.
    PrintText(this, {file_, title, displayFont_, list_->Selection()});
}

LineKey CTextView::CurrentKey() const
{
    const LineKey caret = ui::Send(list_, TLM_GETCARETKEY{});
    return caret != kNoKey ? caret : ui::Send(list_, TLM_GETTOPKEY{});
}

void CTextView::OpenFindDialog()
{
    if (!findDialog) {
        findDialog = new FindDialog(this, lastFind);
        findDialog->ShowModeless();
    }
    ui::BringToTop(findDialog);
}

void CTextView::FindNext()
{
    if (lastFind.text.empty())
        return;
    const ui::WaitCursor wait;
    if (const auto found = file_ ? FindLine(*file_, CurrentKey(), lastFind) : std::nullopt) {
        ui::Send(list_, TLM_GOTO{.code = TLQ_LOCATE::kNumber, .line = *found});
    } else {
        // The box belongs to the find dialog while there is one, else to this view. A search
        // without an open file ends here too.
        QWidget* owner = findDialog ? static_cast<QWidget*>(findDialog) : this;
        ui::MessageBox(owner, twres3::TWGETSTRING(twres3::Text::TextNotFound), ui::Box::Information);
    }
}

void CTextView::ChooseFont()
{
    // The dialog knows sizes only in points.
    QFont font = displayFont_;
    // A font sized in pixels has a `pointSize` of -1, so the size is taken from QFontInfo, which
    // works it out for the font in use.
    font.setPointSize(QFontInfo(font).pointSize());
    bool chosen = false;
    font = QFontDialog::getFont(&chosen, font, this, "Font", QFontDialog::MonospacedFonts);
    if (!chosen)
        return;
    font.setPointSizeF(std::clamp(font.pointSizeF(), kSmallestPoints, kLargestPoints));
    displayFont_ = font;
    list_->setFont(font);
}

void CTextView::ShowContextMenu(QPoint point)
{
    // Should the view be destroyed while the menu is open, the QPointer gives null instead of a
    // dangling pointer.
    ui::Commands commands(this, [view = QPointer(this)] { return std::vector<QObject*>{view}; });
    commands.TrackPopup(twres::Resources().Menu(twres::Menu::TextView)->front().items, mapToGlobal(point));
}

void CTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::TextWordWrap, message_);
}

void CTextView::resizeEvent(QResizeEvent*)
{
    list_->resize(size());
}

void CTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        ShowContextMenu(event->pos());
}

} // namespace twstatus
