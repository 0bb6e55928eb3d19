/*
 * Edits a comment of several lines and cuts it back to a byte limit as it changes. SetBytes and
 * CutExcess both raise `changingItself_`, so their own changes do not start another cut, and an
 * overlong text from a record stays whole when it is set.
 */
#include "twdlgs3/location/comment_field.h"

#include "platform/base/text.h"

#include <QScopedValueRollback>

namespace twdlgs3 {

CommentField::CommentField(std::size_t limit) : limit_(limit)
{
    constexpr int kLines = 4;
    setFixedHeight(kLines * fontMetrics().lineSpacing());
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &CommentField::CutExcess);
}

std::string CommentField::Bytes() const
{
    // Unedited text skips the conversion, which might not give back the same bytes.
    return document()->isModified() ? base::ToBytes(toPlainText().replace("\n", "\r\n")) : given_;
}

void CommentField::SetBytes(std::string_view bytes)
{
    const QScopedValueRollback quiet(changingItself_, true);
    given_ = bytes;
    setPlainText(base::ToQString(bytes));
}

/// What was typed or pasted last lies before the cursor.
void CommentField::CutExcess()
{
    if (changingItself_)
        return;
    const QScopedValueRollback quiet(changingItself_, true);
    QTextCursor cursor = textCursor();
    // Joins the cut to the edit that caused it, so that one undo reverts both.
    cursor.joinPreviousEditBlock();
    for (std::size_t size = Bytes().size(); size > limit_ && !cursor.atStart();) {
        const bool lineBreak = cursor.atBlockStart();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        // A character can take two bytes.
        size -= lineBreak ? 2 : base::ToBytes(cursor.selectedText()).size();
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

} // namespace twdlgs3
