#pragma once

#include "platform/base/library.h"
#include "platform/ui/menu.h"

#include <QIcon>
#include <QPixmap>

#include <unordered_map>

namespace ui {

/// The texts, pictures and menus of one resource library, by id. An unknown id gives an empty result.
/// The build fills it from the library's .inc files (cmake/resources.cmake).
class Resources {
public:
    QString Text(Id id) const;
    bool HasText(Id id) const { return texts_.contains(id); }
    /// Has the size that the library states, and a transparent background.
    QPixmap Bitmap(Id id) const;
    /// By the name that its id has in the library, in any case.
    QPixmap BitmapNamed(std::string_view name) const;
    QIcon Icon(Id id) const;
    const MenuItems* Menu(Id id) const;

    void AddText(int id, const char* wording);
    void AddDrawing(const char* name, const char* svg);
    void AddBitmap(int id, QSize cell, std::initializer_list<const char*> drawings);
    void NameBitmap(int id, const char* name);
    void AddIcon(int id, const char* drawing);
    void AddMenu(int id, MenuItems items);

private:
    struct Strip {
        QSize cell;
        std::vector<std::string_view> drawings;
    };

    QPixmap Render(const Strip& strip) const;

    std::unordered_map<int, const char*> texts_;
    std::unordered_map<std::string_view, const char*> drawings_;
    std::unordered_map<int, Strip> bitmaps_;
    std::unordered_map<std::string, int> bitmapNames_;
    std::unordered_map<int, std::string_view> icons_;
    std::unordered_map<int, MenuItems> menus_;
};

/// The resources of a library that was loaded by name; null when it is no resource library.
const Resources* LoadResources(const base::Library& library);
/// The resources of the library with that name ("TWRES.DLL"); they hold nothing when it is missing.
const Resources& ResourcesOf(std::string_view library);

} // namespace ui
