/*
 * Keeps a library's texts, drawings, strips, icons and menus in maps that the Add methods and
 * NameBitmap fill, and answers lookups from them by id or name. Pictures are stored as SVG source:
 * a strip is rendered when first asked for, an icon in the size wanted, and both then wait in Qt's
 * pixmap cache under a key made from an address. The maps hold pointers to the caller's strings,
 * so those must outlive the Resources object. LoadResources and ResourcesOf reach the object that
 * a loaded library hands out.
 */
#include "platform/ui/resources.h"

#include "platform/base/text.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ui {
namespace {

void Draw(QPainter& painter, const char* svg, const QRectF& cell)
{
    QSvgRenderer renderer{QByteArray(svg)};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, cell);
}

/// An icon that is drawn only in the sizes that are asked for.
class DrawingIcon final : public QIconEngine {
public:
    // Keeps only the pointer, as clones do, so the SVG text must outlive the icon and its copies.
    explicit DrawingIcon(const char* svg) : svg_(svg) {}

    QIconEngine* clone() const override { return new DrawingIcon(svg_); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }

    QSize actualSize(const QSize& room, QIcon::Mode, QIcon::State) override
    {
        // The drawing gets a square on the shorter side: room of 24 by 16 gives 16 by 16.
        const int side = std::min(room.width(), room.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& room, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = actualSize(room, mode, state);
        // The width alone tells the sizes apart because the picture is square. The mode is left
        // out because what is cached is the normal picture.
        const QString key = QString("icon %1 %2").arg(reinterpret_cast<quintptr>(svg_)).arg(size.width());
        QPixmap picture;
        if (!size.isEmpty() && !QPixmapCache::find(key, &picture)) {
            picture = QPixmap(size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            Draw(painter, svg_, picture.rect());
            painter.end();
            QPixmapCache::insert(key, picture);
        }
        // A plain icon has the style grey or highlight it.
        return mode == QIcon::Normal ? picture : QIcon(picture).pixmap(size, mode);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    const char* svg_;
};

} // namespace

QString Resources::Text(Id id) const
{
    const auto text = texts_.find(id);
    return text == texts_.end() ? QString() : QString::fromUtf8(text->second);
}

QPixmap Resources::Render(const Strip& strip) const
{
    // Three drawings in cells of 16 by 15 make a picture of 48 by 15. A strip that names an
    // unknown drawing makes `at` throw.
    QPixmap picture(strip.cell.width() * static_cast<int>(strip.drawings.size()), strip.cell.height());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QRectF cell(QPointF(), strip.cell);
    for (const std::string_view drawing : strip.drawings) {
        Draw(painter, drawings_.at(drawing), cell);
        cell.translate(strip.cell.width(), 0);
    }
    return picture;
}

QPixmap Resources::Bitmap(Id id) const
{
    const auto strip = bitmaps_.find(id);
    if (strip == bitmaps_.end())
        return {};
    // A map entry keeps its address while others are added, so the address can serve as the key. A
    // strip must be complete before it is first asked for.
    const QString key = "resource " + QString::number(reinterpret_cast<quintptr>(&strip->second), 16);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = Render(strip->second);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

QPixmap Resources::BitmapNamed(std::string_view name) const
{
    const auto named = bitmapNames_.find(base::ToUpper(name));
    return named == bitmapNames_.end() ? QPixmap() : Bitmap(named->second);
}

QIcon Resources::Icon(Id id) const
{
    const auto drawing = icons_.find(id);
    return drawing == icons_.end() ? QIcon() : QIcon(new DrawingIcon(drawings_.at(drawing->second)));
}

const MenuItems* Resources::Menu(Id id) const
{
    const auto menu = menus_.find(id);
    return menu == menus_.end() ? nullptr : &menu->second;
}

void Resources::AddText(int id, const char* wording)
{
    texts_[id] = wording;
}

void Resources::AddDrawing(const char* name, const char* svg)
{
    drawings_[name] = svg;
}

void Resources::AddBitmap(int id, QSize cell, std::initializer_list<const char*> drawings)
{
    bitmaps_[id] = {cell, {drawings.begin(), drawings.end()}};
}

void Resources::NameBitmap(int id, const char* name)
{
    bitmapNames_[base::ToUpper(name)] = id;
}

void Resources::AddIcon(int id, const char* drawing)
{
    icons_[id] = drawing;
}

void Resources::AddMenu(int id, MenuItems items)
{
    menus_[id] = std::move(items);
}

const Resources* LoadResources(const base::Library& library)
{
    const auto entry = library.Resolve<const Resources*()>("TarnwellResources");
    return entry ? entry() : nullptr;
}

const Resources& ResourcesOf(std::string_view library)
{
    // Gives callers a valid reference even when the library is missing or has no entry function.
    static const Resources none;
    const auto loaded = base::Library::Load(library);
    const Resources* resources = loaded ? LoadResources(*loaded) : nullptr;
    return resources ? *resources : none;
}

} // namespace ui
