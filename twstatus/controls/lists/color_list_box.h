#pragma once

#include "platform/base/files.h"
#include "platform/ui/id.h"
#include "twstatus/controls/lists/list_box.h"

#include <QStringListModel>

namespace twstatus {

/// How a line of a message file is shown.
struct MessageLine {
    QString text;
    std::optional<QColor> colour; ///< none for an ordinary line
};

/// A line coded "E0000: " is red and one coded "W0000: " magenta, each without its first seven characters.
MessageLine ParseMessageLine(const QString& line);

/// The lines of a job's or session's messages, errors and warnings in their colours.
class CColorListBox : public OwnerDrawnListBox {
public:
    CColorListBox();

    /// Makes the list a child of `parent`, which gets its WM_LISTCOMMAND wherever a layout puts it.
    bool CreateColorListBox(QWidget* parent, ui::Id id);

    /// The result is the new line's index.
    int AddString(const QString& line);
    /// The whole line, with its code; empty when there is none.
    QString GetText(int row) const { return IndexOf(row).data().toString(); }
    void ResetContent() { lines_->setStringList({}); }

private:
    void DrawItem(QPainter& painter, const QRect& rect, int row, bool selected) override;
    void DrawMessageLine(QPainter& painter, const QRect& rect, const QString& line, bool selected) const;
    void Notify(ListNotification code) override;

    QStringListModel* lines_ = new QStringListModel(this);
    QWidget* parent_ = nullptr;
};

/// Adds the lines of a text file; one of more than 299 characters continues on the next. A file that cannot be read
/// adds nothing.
void AddFileLinesToList(const base::HostPath& path, CColorListBox& list);

} // namespace twstatus
