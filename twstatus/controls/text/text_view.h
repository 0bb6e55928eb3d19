#pragma once

#include "twstatus/controls/text/text_file.h"

#include <QWidget>

namespace twstatus {

/// Prints a text file of any size.
class CTextView : public QWidget {
public:
    enum class LoadResult { EmptyPath = -3, Loaded = 0, CannotOpen = 1 };

    /// Makes the view a child of `parent`; it stays hidden until it is shown. Fails without a parent.
    bool Create(QWidget* parent, int id);

    LoadResult LoadFile(std::string_view path);
    /// Asks where and what to print, and prints it. Does nothing without a file.
    void PrintFile();

    /// Heads every page. When it is empty the path does, or a general title for a temporary file.
    QString printTitle;

private:
    std::shared_ptr<TextFile> file_;
    std::string path_;
};

} // namespace twstatus
