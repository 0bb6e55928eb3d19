#pragma once

#include "platform/base/files.h"

#include <QStringList>

namespace help {

/// One of the line-numbered text files that drive the help companions.
class TextFile {
public:
    /// Empty when the file cannot be read.
    static std::optional<TextFile> Load(const base::HostPath& path);
    explicit TextFile(std::string_view content);

    int Count() const { return static_cast<int>(lines_.size()); }
    /// Lines count from 0. One past the end of the file is empty.
    QString Line(int number) const { return lines_.value(number); }
    /// The first line from `from` on that equals the text, or -1.
    int Find(const QString& text, int from) const { return static_cast<int>(lines_.indexOf(text, from)); }

private:
    QStringList lines_;
};

} // namespace help
