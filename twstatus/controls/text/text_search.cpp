#include "twstatus/controls/text/text_search.h"

#include "twsnapin/util/string_helpers.h"

#include <cstring>

namespace twstatus {
namespace {

/// The file is sifted in blocks of this size, and only a block that may hold the text is read line by line.
constexpr std::int64_t kBlockSize = 64 * 1024;

/// Makes the two cases of a letter equal, and some other characters too, which is good enough for sifting.
std::string Blur(std::string bytes)
{
    constexpr char kCaseBit = 0x20;
    for (char& byte : bytes)
        byte |= kCaseBit;
    return bytes;
}

class Pattern {
public:
    explicit Pattern(const FindOptions& options)
        : matchCase_(options.matchCase), text_(Fold(options.text)), blurred_(Blur(options.text))
    {
    }

    bool IsIn(const FileLine& line) const { return Fold(line.text).find(text_) != std::string::npos; }

    bool MayBeIn(std::string block) const
    {
        block = Blur(std::move(block));
        return memmem(block.data(), block.size(), blurred_.data(), blurred_.size()) != nullptr;
    }

private:
    std::string Fold(const std::string& text) const { return matchCase_ ? text : twnet::TWFSTRUPR(text); }

    bool matchCase_;
    std::string text_;
    std::string blurred_;
};

std::optional<LineKey> FindDown(TextFile& file, LineKey position, const Pattern& pattern)
{
    for (;;) {
        std::string block = file.Read(position, kBlockSize);
        const std::size_t lastFeed = block.rfind('\n');
        const bool hasLineEnd = lastFeed != std::string::npos;
        const LineKey end = position + (hasLineEnd ? lastFeed + 1 : block.size());
        if (hasLineEnd && !pattern.MayBeIn(std::move(block))) {
            position = end;
            continue;
        }
        LineReader reader(file, position);
        do {
            const auto line = reader.ReadLine();
            if (!line)
                return std::nullopt;
            if (pattern.IsIn(*line))
                return line->key;
        } while (reader.Position() < end);
        position = reader.Position();
    }
}

std::optional<LineKey> FindUp(TextFile& file, LineKey key, const Pattern& pattern)
{
    LineKey sifted = key;
    while (key > 0) {
        if (key <= sifted && key > kBlockSize) {
            std::string block = file.Read(key - kBlockSize, kBlockSize);
            // The block's first line end closes a line that began before it; the second, one that it holds whole.
            const std::size_t firstFeed = block.find('\n');
            const std::size_t secondFeed = block.find('\n', firstFeed + 1);
            const bool hasWholeLine = secondFeed != std::string::npos && secondFeed + 1 < block.size();
            sifted = key - kBlockSize + (hasWholeLine ? secondFeed + 1 : 0);
            if (hasWholeLine && !pattern.MayBeIn(std::move(block))) {
                key = sifted;
                continue;
            }
        }
        const TextFile::Approach approach = file.ReadUpTo(key);
        if (!approach.reached)
            break;
        const auto& line = approach.before || approach.start > 0 ? approach.before : approach.reached;
        if (line && pattern.IsIn(*line))
            return line->key;
        key = approach.before ? approach.before->key : approach.start;
    }
    return std::nullopt;
}

} // namespace

std::optional<LineKey> FindLine(TextFile& file, LineKey start, const FindOptions& options)
{
    return (options.down ? FindDown : FindUp)(file, start, Pattern(options));
}

} // namespace twstatus
