#include "platform/ui/unsaved_settings.h"

#include "platform/base/ini.h"
#include "platform/ui/message_box.h"

#include <QCoreApplication>

namespace ui {
namespace {

struct Gathered {
    std::function<QString(const UnsavedSettings&)> wording;
    std::vector<UnsavedSettings> files;
    bool showing = false;
};

Gathered& Unsaved()
{
    static Gathered gathered;
    return gathered;
}

UnsavedSettings Describe(const base::IniFile& file, std::error_code error)
{
    const std::string name = file.Name();
    const std::size_t end = name.find_last_of("\\/");
    if (end == std::string::npos)
        return {name, {}, base::IsDiskFull(error)};
    // The root keeps its separator: "C:\".
    const std::size_t directoryEnd = end == 0 || name[end - 1] == ':' ? end + 1 : end;
    return {name.substr(end + 1), name.substr(0, directoryEnd), base::IsDiskFull(error)};
}

void Gather(const base::IniFile& file, std::error_code error)
{
    Gathered& unsaved = Unsaved();
    const UnsavedSettings settings = Describe(file, error);
    if (std::ranges::find(unsaved.files, settings) != unsaved.files.end())
        return;
    unsaved.files.push_back(settings);
    if (unsaved.files.size() == 1 && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowUnsavedSettings, Qt::QueuedConnection);
}

} // namespace

void TellOfUnsavedSettings(std::function<QString(const UnsavedSettings&)> wording)
{
    Unsaved() = {std::move(wording), {}, false};
    base::OnUnsavedIni(&Gather);
}

void ShowUnsavedSettings()
{
    Gathered& unsaved = Unsaved();
    if (unsaved.files.empty() || !unsaved.wording || unsaved.showing)
        return;
    QStringList sentences;
    for (const UnsavedSettings& settings : std::exchange(unsaved.files, {}))
        sentences.push_back(unsaved.wording(settings));
    // What fails while the box is open waits for it to close.
    unsaved.showing = true;
    MessageBox(nullptr, sentences.join("\n\n"), Box::Exclamation);
    unsaved.showing = false;
    if (!unsaved.files.empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowUnsavedSettings, Qt::QueuedConnection);
}

} // namespace ui
