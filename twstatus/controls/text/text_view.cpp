#include "twstatus/controls/text/text_view.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "standins/resources/twres3/twres3.h"
#include "twstatus/controls/text/printing_dialog.h"

namespace twstatus {

bool CTextView::Create(QWidget* parent, int id)
{
    if (!parent || base::InjectedFault("CreateTextView"))
        return false;
    setParent(parent);
    ui::SetControlId(this, id);
    return true;
}

CTextView::LoadResult CTextView::LoadFile(std::string_view path)
{
    if (path.empty())
        return LoadResult::EmptyPath;
    path_ = path;
    file_ = TextFile::Open(path_);
    return file_ ? LoadResult::Loaded : LoadResult::CannotOpen;
}

void CTextView::PrintFile()
{
    if (!file_)
        return;
    QString title = printTitle;
    if (title.isEmpty()) {
        const bool temporary = path_.find('~') != std::string::npos;
        title = temporary ? twres3::TWGETSTRING(twres3::Text::TemporaryFileTitle) : base::ToQString(path_);
    }
    QFont font("Liberation Mono");
    font.setPixelSize(12);
    PrintText(this, {file_, title, font});
}

} // namespace twstatus
