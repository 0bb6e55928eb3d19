#pragma once

#include <QPlainTextEdit>

namespace twdlgs3 {

/// A few lines of text, which a record holds with CR LF between them. Like `ui::TextField`, it limits typing only.
class CommentField final : public QPlainTextEdit {
public:
    /// `limit` counts bytes, so a line break takes two.
    explicit CommentField(std::size_t limit = 0);

    /// Until the operator edits them, exactly the bytes that were set.
    std::string Bytes() const;
    void SetBytes(std::string_view bytes);

private:
    void CutExcess();

    std::size_t limit_;
    std::string given_;
    bool changingItself_ = false;
};

} // namespace twdlgs3
