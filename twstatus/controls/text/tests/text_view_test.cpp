/*
 * Works a text view as an operator would, through its menu, keys and dialogs, and checks loading,
 * searching, fonts and printing. The fixture puts the view into a frame that stands as the main
 * window and loads five numbered lines, so dialogs that lock the main window disable that frame.
 * The tests derived from TextPrinting use a recording printer with two lines to a page, set its
 * options and read back the pages.
 */
#include "platform/base/faults.h"
#include "platform/dos/files.h"
#include "platform/ui/layout.h"
#include "testing/operator/operator_test.h"
#include "testing/printer/recording_printer.h"
#include "twstatus/controls/text/find_dialog.h"
#include "twstatus/controls/text/printing_dialog.h"
#include "twstatus/controls/text/text_list_window.h"
#include "twstatus/controls/text/text_view.h"

namespace twstatus {
namespace {

using testing::ElementsAre;
using twtest::BoxWith;
using twtest::Window;
using Job = twtest::RecordingPrinter::Job;

constexpr char kPath[] = "C:\\JOB.LOG";

class TextView : public twtest::OperatorTest {
protected:
    TextView()
    {
        ui::SetMainWindow(&frame);
        view->Create(&frame, 1);
        ui::SetLayout(&frame, ui::Column{view.data()});
        frame.resize(420, 240);
        Write(5);
        view->LoadFile(kPath);
        user.Show(&frame);
        view->setFocus();
    }
    // Runs before the frame is destroyed, so no pointer to it stays behind as the main window.
    ~TextView() override { ui::SetMainWindow(nullptr); }

    static void Write(int lines)
    {
        std::string content;
        for (int line = 1; line <= lines; ++line)
            content += (line > 1 ? "\r\nline " : "line ") + std::to_string(line);
        dos::WriteFile(kPath, content);
    }

    CTextListWnd* List() { return window.Get<CTextListWnd>(CTextView::kListId); }

    QString CaretLine()
    {
        text_list::TextListRequest block{.line = ui::Send(List(), text_list::TLM_GETCARETKEY{})};
        ui::Send(List(), text_list::TLM_GETTEXT{.block = block});
        return block.text;
    }

    template <class... Then>
    void Choose(const QString& item, Then... then)
    {
        user.Do([this] { QTest::mouseClick(List()->viewport(), Qt::RightButton); },
                [=](Window& menu) { menu.Click(item); }, then...);
    }

    Window OpenFind()
    {
        Choose("Find...");
        return Window(frame.findChild<QDialog*>());
    }

    QWidget frame;
    Window window{&frame};
    // Some tests delete the view; the pointer turns null then, and deleting again does nothing.
    QPointer<CTextView> view = new CTextView;
};

TEST_F(TextView, LoadsAndReloads)
{
    // An empty path leaves the old lines standing, while a file that cannot be opened clears them.
    EXPECT_EQ(view->LoadFile(""), CTextView::LoadResult::EmptyPath);
    EXPECT_EQ(List()->Lines().size(), 5);
    dos::DeleteFile(kPath);
    EXPECT_EQ(view->LoadFile(kPath), CTextView::LoadResult::CannotOpen);
    EXPECT_THAT(List()->Lines(), ElementsAre());

    // 0xE9 is é in a single-byte code page and would not be valid UTF-8 before a tab.
    dos::WriteFile(kPath, "caf\xE9\tau lait\r\nsecond\r\n");
    window.Press(Qt::Key_F5);
    EXPECT_THAT(List()->Lines(), ElementsAre("café\tau lait", "second"));
    window.Press(Qt::Key_End);
    // "SECOND" ends at offset 22 as "second" did, so the caret's key still names that line.
    dos::WriteFile(kPath, "caf\xE9\tau lait\r\nSECOND\r\nthird");
    window.Press(Qt::Key_F5);
    EXPECT_EQ(CaretLine(), "SECOND");
    EXPECT_EQ(List()->Lines().size(), 3);
}

TEST_F(TextView, ShowsAMessageAndRemovesItsFile)
{
    view->RemoveFile();
    EXPECT_FALSE(dos::Exists(kPath));
    view->ShowMessage("The job has left no messages.");
    EXPECT_FALSE(List()->isVisible());
    user.Do([this] { view->RemoveFile(); }, BoxWith("could not be deleted"));
}

TEST_F(TextView, FindsUpAndDown)
{
    Write(500);
    view->LoadFile(kPath);
    Window find = OpenFind();
    EXPECT_FALSE(frame.isEnabled());
    find.Type(FindDialog::TextItem, "LINE 30");
    find.Ok();
    find.Ok();
    EXPECT_EQ(CaretLine(), "line 300");
    find.Click(FindDialog::MatchCaseItem);
    find.Ok(BoxWith("not found"));
    find.Click(FindDialog::MatchCaseItem);
    find.Click(FindDialog::UpItem);
    find.Ok();
    EXPECT_EQ(CaretLine(), "line 30");
    find.Cancel();
    EXPECT_TRUE(frame.isEnabled());

    window.Press(Qt::Key_End);
    window.Press(Qt::Key_F3);
    EXPECT_EQ(CaretLine(), "line 309");
}

TEST_F(TextView, TheFindDialogGoesWithItsView)
{
    const Window find = OpenFind();
    delete view;
    EXPECT_FALSE(find.IsOpen());
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(TextView, TheFontHasALargestSize)
{
    Choose("Font...", [](Window& dialog) {
        static_cast<QFontDialog*>(dialog.Widget())->setCurrentFont(QFont("Liberation Mono", 48));
        dialog.Click("OK");
    });
    EXPECT_EQ(List()->font().pointSize(), 32);
}

TEST_F(TextView, ARealPdfHoldsTheText)
{
    const QTemporaryDir directory;
    const QString pdf = directory.filePath("job.pdf");
    Write(100);
    view->LoadFile(kPath);
    user.Ignore(CTextPrintingDlg::kTemplate);
    Choose("Print...", [&](Window& dialog) {
        auto* printers = dialog.Widget()->findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1);
        dialog.Widget()->findChild<QLineEdit*>("filename")->setText(pdf);
        dialog.Click("Print");
    });
    QProcess reader;
    reader.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_THAT(reader.readAll().simplified().toStdString(),
                testing::MatchesRegex(R"(C:\\JOB.LOG line 1 line 2 .* Page 1 C:\\JOB.LOG line .* line 100 Page 2)"));
}

class TextPrinting : public TextView {
protected:
    TextPrinting() { printer.linesPerPage = 2; }

    template <class... Then>
    void Print(Then... then)
    {
        user.Do([this] { view->PrintFile(); }, then...);
    }

    QString PageNumbers() const
    {
        QString numbers;
        for (const auto& page : printer.pages)
            numbers += page.footer.section(u' ', 1);
        return numbers;
    }

    twtest::RecordingPrinter printer;
};

TEST_F(TextPrinting, CopiesAndRanges)
{
    // Five lines make three pages. A range from 4 prints none and still ends well; one from 9 down
    // to 2 starts at page 3, the last there is.
    const std::pair<PrintOptions, const char*> cases[] = {
        {{}, "123"},
        {{.copies = 2}, "112233"},
        {{.copies = 2, .collate = true}, "123123"},
        {{.fromPage = 2, .toPage = 2}, "2"},
        {{.fromPage = 4}, ""},
        {{.fromPage = 9, .toPage = 2}, "32"},
    };
    for (const auto& [options, pages] : cases) {
        printer.options = options;
        Print();
        EXPECT_EQ(PageNumbers(), pages);
        EXPECT_EQ(printer.job, Job::Ended);
    }
    EXPECT_THAT(printer.Lines(), ElementsAre("line 5", "line 3", "line 4"));

    printer.options.emplace();
    // A page with no room for a line still gets one, so five lines take five pages.
    printer.linesPerPage = 0;
    Print();
    EXPECT_EQ(PageNumbers(), "12345");
}

TEST_F(TextPrinting, TheSelectionIsOfferedWhenThereIsOne)
{
    Print();
    EXPECT_FALSE(printer.selectionOffered);
    window.Press(Qt::Key_Down);
    window.Press(Qt::Key_Down);
    window.Press(Qt::SHIFT | Qt::Key_Down);
    window.Press(Qt::SHIFT | Qt::Key_Down);
    printer.options->selectionOnly = true;
    Print();
    EXPECT_TRUE(printer.selectionOffered);
    EXPECT_THAT(printer.Lines(), ElementsAre("line 2", "line 3", "line 4"));
}

TEST_F(TextPrinting, Titles)
{
    // With 26 letters before the colon the job name is the first 31 characters; with 25, what
    // follows the colon is replaced by a backslash and dots, 30 characters in all. The page title
    // stays whole.
    const QString late = QString(26, u'a') + ":bcdefgh";
    const std::pair<QString, QString> cases[] = {
        {"", kPath},
        {"C:\\TARNWELL\\REPORTS\\WEEKLY\\FRIDAY.LOG", "C:\\...EPORTS\\WEEKLY\\FRIDAY.LOG"},
        {late.mid(1), QString(25, u'a') + ":\\..."},
        {late, late.left(31)},
    };
    for (const auto& [title, document] : cases) {
        view->printTitle = title;
        Print();
        EXPECT_EQ(printer.documentName, document);
    }
    EXPECT_EQ(printer.pages.at(0).title, late);

    // A file with such a name prints under a general title, and an empty text still gives a page.
    dos::WriteFile("C:\\~JS1.TMP", "");
    view->LoadFile("C:\\~JS1.TMP");
    view->printTitle.clear();
    Print();
    EXPECT_EQ(printer.pages.at(0).title, "Tarnwell Report");
}

TEST_F(TextPrinting, CancelStopsAtTheEndOfThePage)
{
    // Runs after each page. Page 2 is already out when the status dialog is cancelled, so the job
    // is aborted before page 3.
    printer.afterPage = [this] {
        Window status(QApplication::activeModalWidget());
        EXPECT_FALSE(frame.isEnabled());
        EXPECT_EQ(status.Text(CTextPrintingDlg::PortItem), "on LPT1:");
        user.Settle();
        if (status.Text(CTextPrintingDlg::PageItem) == "Page 2")
            status.Cancel();
    };
    Print();
    EXPECT_EQ(PageNumbers(), "12");
    EXPECT_EQ(printer.job, Job::Aborted);
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(TextPrinting, FailuresLeaveTheWindowsAsTheyWere)
{
    base::FailNext("StartDoc");
    Print(BoxWith("could not be started"));
    EXPECT_TRUE(frame.isEnabled());

    // The lock finds the frame disabled already, so the frame has to stay so after the job.
    frame.setEnabled(false);
    base::FailNext("StartPage", 1, 1);
    // No box is expected: a job that breaks off after its start is dropped without a message.
    Print();
    EXPECT_EQ(printer.job, Job::Aborted);
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_FALSE(frame.findChild<QDialog*>());

    // The job hangs on the window and not on the view, so the remaining pages still print.
    printer.afterPage = [this] { delete view; };
    Print();
    EXPECT_EQ(PageNumbers(), "123");
}

} // namespace
} // namespace twstatus
