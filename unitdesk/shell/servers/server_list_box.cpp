#include "unitdesk/shell/servers/server_list_box.h"

#include "platform/base/text.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/support/drawing.h"

#include <QStyledItemDelegate>

namespace unitdesk {
namespace {

constexpr int kNameCharacters = 40;
constexpr int kRoomForStateAndScrollBar = 100;

} // namespace

class CServerListBox::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(CServerListBox* list) : QStyledItemDelegate(list), list_(*list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, list_.picture_.height() + 2};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Without a text, the style paints just the highlight and the focus.
        list_.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, &list_);
        painter->save();
        painter->setPen(
            option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        list_.DrawItem(*painter, option.rect, *list_.servers_.at(index.row()));
        painter->restore();
    }

private:
    CServerListBox& list_;
};

CServerListBox::CServerListBox() : picture_(LoadResBitmap(Bitmap::BinderyServer).size())
{
    const int w = picture_.width();
    const int name = kNameCharacters * fontMetrics().averageCharWidth();
    columns_ = {.tape = w + 2, .jukebox = 2 * w + 4, .name = 2 * w + 6 + name, .type = 3 * w + 8 + name};
    setMinimumWidth(columns_.type + kRoomForStateAndScrollBar);
    setItemDelegate(new Delegate(this));
}

void CServerListBox::SetServers(std::vector<CServerEntry*> servers)
{
    clear();
    servers_ = std::move(servers);
    for (const CServerEntry* server : servers_)
        addItem(base::ToQString(server->name));
    setCurrentRow(0);
}

void CServerListBox::DrawItem(QPainter& painter, const QRect& row, CServerEntry& server) const
{
    const auto draw = [&](Bitmap picture, int left) {
        DrawBitmapAt(painter, LoadResBitmap(picture), left + 1, row.top() + 1);
    };
    const auto write = [&](const QString& text, int left, int right, int alignment) {
        painter.drawText(QRect(left, row.top(), right - left, row.height()), alignment | Qt::AlignVCenter, text);
    };
    const bool tape = IsTapeServer(server, false);
    if (tape)
        draw(Bitmap::TapeServer, 0);
    if (IsJukeboxServer(server, false))
        draw(Bitmap::JukeboxServer, tape ? columns_.tape : 0);
    write(base::ToQString(server.name), columns_.jukebox + 2, columns_.name, Qt::AlignLeft);
    if (IsBinderyServer(server, false))
        draw(Bitmap::BinderyServer, columns_.name);
    else if (IsDirectoryServer(server, false))
        draw(Bitmap::DirectoryServer, columns_.name);
    if (server.IsLoggedIn())
        write(LoadResString(Text::LoggedInMark), columns_.type, row.right(), Qt::AlignHCenter);
}

} // namespace unitdesk
