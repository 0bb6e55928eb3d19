/*
 * Finds lines in a file by the offset at which they end, reading a small stretch around the wanted
 * place each time. Going forward is direct, since a line's key is also where the next one starts.
 * Going back has no such handle, so ReadUpTo starts some bytes before the key and walks forward
 * through a LineReader, and Previous, Last and Locate judge what it met.
 */
#include "twstatus/controls/text/text_file.h"

#include "platform/dos/paths.h"

namespace twstatus {
namespace {

constexpr int kReadSize = 4096;
constexpr int kStepsToPrevious = 3;
constexpr int kStepsToLast = 5;
constexpr int kWhole = 100;

std::string_view WithoutLineEnd(std::string_view line)
{
    if (line.size() >= 2 && line[line.size() - 2] == '\r')
        line.remove_suffix(2);
    else if (line.ends_with('\n'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::unique_ptr<TextFile> TextFile::Open(std::string_view path)
{
    const auto host = dos::Resolve(path);
    if (!host)
        return nullptr;
    auto opened = std::make_unique<TextFile>();
    opened->file_.setFileName(*host);
    return opened->file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? std::move(opened) : nullptr;
}

std::string TextFile::Read(std::int64_t offset, std::int64_t size)
{
    // A failed read reports -1, which becomes an empty string like a bad offset, so callers see an
    // end of file in both cases.
    if (offset < 0 || !file_.seek(offset))
        return {};
    std::string bytes(size, '\0');
    bytes.resize(std::max<qint64>(file_.read(bytes.data(), size), 0));
    return bytes;
}

std::optional<FileLine> TextFile::Next(LineKey key)
{
    return LineReader(*this, key).ReadLine();
}

TextFile::Approach TextFile::ReadUpTo(LineKey key, int stepBack)
{
    Approach approach{.start = std::max<std::int64_t>(key - stepBack, 0)};
    LineReader reader(*this, approach.start);
    while ((approach.reached = reader.ReadLine()) && approach.reached->key < key) {
        // A start inside the text may cut the first line met, so `before` counts as whole from the
        // second line on, or from the first if the reading began at 0.
        approach.beforeIsWhole = approach.start == 0 || approach.before;
        approach.before = std::move(approach.reached);
    }
    return approach;
}

std::optional<FileLine> TextFile::Previous(LineKey key)
{
    for (int steps = 1; steps <= kStepsToPrevious; ++steps) {
        const Approach approach = ReadUpTo(key, steps * kStepBack);
        // Reaching exactly `key` shows that the walk fell in step with the line ends. Otherwise
        // the next try starts further back: 512, 1024, then 1536 bytes.
        if (approach.reached && approach.reached->key == key && approach.beforeIsWhole)
            return approach.before;
        if (approach.start == 0)
            break;
    }
    return std::nullopt;
}

std::optional<FileLine> TextFile::Last()
{
    for (int steps = 1; steps <= kStepsToLast; ++steps) {
        const Approach approach = ReadUpTo(Length(), steps * kStepBack);
        if (approach.reached || approach.before)
            return approach.reached ? approach.reached : approach.before;
    }
    return std::nullopt;
}

std::optional<FileLine> TextFile::Locate(LineKey key)
{
    const auto line = ReadUpTo(key).reached;
    return line && line->key == key ? line : std::nullopt;
}

std::optional<FileLine> TextFile::AtPercent(int percent)
{
    if (percent <= 0)
        return First();
    if (percent >= kWhole)
        return Last();
    // Multiplying first keeps small files exact: 150 bytes at 50 percent give offset 75. The line
    // read there may be a fragment and is dropped.
    LineReader reader(*this, Length() * percent / kWhole);
    reader.ReadLine();
    return reader.ReadLine();
}

std::optional<FileLine> LineReader::ReadLine()
{
    // Refills from `position_` when the rest of the buffer might hold just part of a line. With
    // 596 bytes left and no line feed, the line is read again from its start.
    if (buffer_.size() - used_ < TextFile::kLongestLine && buffer_.find('\n', used_) == std::string::npos) {
        buffer_ = file_.Read(position_, kReadSize);
        used_ = 0;
    }
    std::string_view line = std::string_view(buffer_).substr(used_, TextFile::kLongestLine);
    if (line.empty())
        return std::nullopt;
    if (const std::size_t feed = line.find('\n'); feed != std::string_view::npos)
        line = line.substr(0, feed + 1);
    used_ += line.size();
    // The key counts the line end that the text loses: "ab\r\n" at offset 0 gets key 4 and text
    // "ab".
    position_ += std::ssize(line);
    return FileLine{position_, std::string(WithoutLineEnd(line))};
}

} // namespace twstatus
