/*
 * Turns the host, path and remark ids of a record into one display line by looking each up in
 * ObjectNames. Join puts host and path together, and WithRemark adds the remark and converts the
 * bytes to a QString. When the names are not open, or host and path are both 0, the result is
 * empty even if there is a remark.
 */
#include "twdlgs3/sessions/path_text.h"

#include "platform/base/text.h"

namespace twdlgs3 {
namespace {

using records::ObjectId;

constexpr std::size_t kLongestPath = 255;
constexpr std::uint16_t kDirectoryServicesSession = 26;

enum class Separator { Slash, BackslashAfterUnc };

void AppendName(std::string& text, ObjectNames& names, ObjectId id)
{
    // The room left shrinks as the text grows: 200 bytes already there leave 55. The min keeps the
    // unsigned subtraction from wrapping, so 300 bytes leave 0.
    text += names.NameOf(id, kLongestPath - std::min(text.size(), kLongestPath));
}

std::string Join(ObjectNames& names, ObjectId host, ObjectId path, Separator separator)
{
    std::string text;
    if (host != 0) {
        AppendName(text, names, host);
        // A UNC host keeps its own style: "\\server" and "share" become "\\server\share", while
        // other hosts get a slash.
        text += separator == Separator::BackslashAfterUnc && text.starts_with("\\\\") ? '\\' : '/';
    }
    AppendName(text, names, path);
    return text;
}

QString WithRemark(std::string text, ObjectNames& names, ObjectId remark)
{
    if (remark != 0) {
        text += '(';
        AppendName(text, names, remark);
        text += ')';
    }
    return base::ToQString(text);
}

std::string WithoutRoot(const std::string& text)
{
    const std::size_t slash = text.find("/[Root]");
    // Without either mark the second find gives npos, and substr returns the whole text.
    return text.substr(0, slash != std::string::npos ? slash : text.find(".[Root]"));
}

QString DirectoryText(ObjectNames& names, ObjectId host, ObjectId path, ObjectId remark)
{
    if (!names.IsOpen() || (host == 0 && path == 0))
        return {};
    return WithRemark(Join(names, host, path, Separator::Slash), names, remark);
}

} // namespace

QString SourceText(ObjectNames& names, const records::SessionRecord& session)
{
    if (!names.IsOpen() || (session.sourceHostId == 0 && session.sourcePathId == 0))
        return {};
    const std::string path = Join(names, session.sourceHostId, session.sourcePathId, Separator::BackslashAfterUnc);
    return WithRemark(session.type == kDirectoryServicesSession ? WithoutRoot(path) : path, names,
                      session.sourceRemarkId);
}

QString SourceText(ObjectNames& names, const records::DirectoryRecord& directory)
{
    return DirectoryText(names, directory.sourceHostId, directory.sourcePathId, directory.sourceRemarkId);
}

QString DestinationText(ObjectNames& names, const records::DirectoryRecord& directory)
{
    return DirectoryText(names, directory.destinationHostId, directory.destinationPathId, 0);
}

} // namespace twdlgs3
