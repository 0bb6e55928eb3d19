#pragma once

#include "twstatus/controls/text/line_key.h"

#include <QFile>

#include <memory>
#include <optional>
#include <string>

namespace twstatus {

struct FileLine {
    /// The offset just after the line and its line end.
    LineKey key;
    /// As stored, without the line end.
    std::string text;
};

/// An open text file of any size, whose lines are found by their keys. Nothing of it is kept between two calls, so
/// each sees the file as it is now.
class TextFile {
public:
    /// A longer line counts as several.
    static constexpr int kLongestLine = 1023;
    /// How far before a key the reading starts, to find the line that ends there.
    static constexpr int kStepBack = 512;

    /// By a DOS or NetWare path; null when it cannot be read.
    static std::unique_ptr<TextFile> Open(std::string_view path);

    std::int64_t Length() const { return file_.size(); }
    /// Less at the end of the file.
    std::string Read(std::int64_t offset, std::int64_t size);

    std::optional<FileLine> First() { return Next(0); }
    std::optional<FileLine> Next(LineKey key);
    /// Nothing at the first line, or when the two lines together are longer than three steps back.
    std::optional<FileLine> Previous(LineKey key);
    /// These two give no more of a line than its last `kStepBack` bytes.
    std::optional<FileLine> Last();
    std::optional<FileLine> Locate(LineKey key);
    /// The first line that begins after that share of the file.
    std::optional<FileLine> AtPercent(int percent);

    /// What is met on the way to a key from some bytes before it.
    struct Approach {
        std::int64_t start;
        /// The first line that ends at or after the key.
        std::optional<FileLine> reached;
        std::optional<FileLine> before;
        /// False when the reading may have begun in the middle of `before`.
        bool beforeIsWhole = false;
    };
    Approach ReadUpTo(LineKey key, int stepBack = kStepBack);

private:
    QFile file_;
};

/// Reads one line after the other, from any offset.
class LineReader {
public:
    LineReader(TextFile& file, std::int64_t offset) : file_(file), position_(offset) {}

    /// Nothing at the end of the file.
    std::optional<FileLine> ReadLine();
    std::int64_t Position() const { return position_; }

private:
    TextFile& file_;
    std::int64_t position_;
    std::string buffer_;
    /// Where `position_` lies in the buffer.
    std::size_t used_ = 0;
};

} // namespace twstatus
