#pragma once

#include "twstatus/controls/text/text_file.h"

#include <QWidget>

namespace twstatus {

class CTextListWnd;

/// Shows a text file of any size in a fixed-pitch font, with find, reload and printing. It need not be shown to print:
///
///     CTextView view;
///     view.Create(this, kPrintViewId);
///     view.LoadFile(path);
///     view.printTitle = "Job Messages";
///     view.PrintFile();
class CTextView : public QWidget {
public:
    static constexpr int kListId = 998;
    enum class LoadResult { EmptyPath = -3, Loaded = 0, CannotOpen = 1 };

    CTextView();

    /// Makes the view a child of `parent`. Fails without one.
    bool Create(QWidget* parent, int id);

    /// By a DOS or NetWare path. The file stays open; one that cannot be opened is tried again by `Reload`.
    LoadResult LoadFile(std::string_view path);
    /// Reads the file afresh and keeps the place in it.
    void Reload();
    /// Closes the file and deletes it.
    void RemoveFile();
    /// Shows the text in place of the file, until the next is loaded.
    void ShowMessage(const QString& text);

    /// Asks where and what to print, and prints it. Does nothing without a file.
    void PrintFile();

    /// Heads every page. When it is empty the path does, or a general title for a temporary file.
    QString printTitle;

private:
    void AnswerQueries();
    template <class Question, class Finder>
    void Answer(Finder find);
    void BindCommands();
    bool OpenFile();
    void CloseFile();
    /// The caret's line, or else the top one.
    LineKey CurrentKey() const;
    void OpenFindDialog();
    void FindNext();
    void ChooseFont();
    void ShowContextMenu(QPoint point);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    CTextListWnd* list_;
    QFont displayFont_;
    /// Shared with a print job, during which the view may go.
    std::shared_ptr<TextFile> file_;
    std::string path_;
    QString message_;
};

} // namespace twstatus
