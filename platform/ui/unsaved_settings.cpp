/*
 * Gathers failed INI saves in one static list and shows them together. `Gather`, called for each
 * failure, stores a description and queues `ShowInTurn` on the application object;
 * `ShowUnsavedSettings` shows the same list without the event loop. Both empty the list through
 * `TakeSentences`, so whichever comes second has nothing left to tell.
 */
#include "platform/ui/unsaved_settings.h"

#include "platform/base/ini.h"
#include "platform/base/unwritten.h"
#include "platform/ui/message_box.h"

#include <QCoreApplication>

namespace ui {
namespace {

struct Gathered {
    std::function<QString(const UnsavedSettings&)> wording;
    std::vector<UnsavedSettings> files;
};

Gathered& Unsaved()
{
    static Gathered gathered;
    return gathered;
}

UnsavedSettings Describe(const base::IniFile& file, std::error_code error)
{
    // The save that failed has just noted what ran out.
    const QString shortage = base::IsDiskFull(error) ? base::UnwrittenFilesText() : QString();
    const std::string name = file.Name();
    // "C:\WINDOWS\DECKHUB.INI" gives "C:\WINDOWS" and "DECKHUB.INI", while "C:\X.INI" gives "C:\".
    // A separator at position 0 is tested first, as no character precedes it.
    const std::size_t end = name.find_last_of("\\/");
    if (end == std::string::npos)
        return {name, {}, shortage};
    // The root keeps its separator: "C:\".
    const std::size_t directoryEnd = end == 0 || name[end - 1] == ':' ? end + 1 : end;
    return {name.substr(end + 1), name.substr(0, directoryEnd), shortage};
}

/// The gathered failures in one sentence each; empty when there is nothing to tell.
QString TakeSentences()
{
    Gathered& unsaved = Unsaved();
    if (unsaved.files.empty() || !unsaved.wording)
        return {};
    QStringList sentences;
    // The list is emptied before `wording` runs, so a failure noted meanwhile starts a new batch.
    for (const UnsavedSettings& settings : std::exchange(unsaved.files, {}))
        sentences.push_back(unsaved.wording(settings));
    return sentences.join("\n\n");
}

/// What fails while the box waits or is open waits for the next.
void ShowInTurn()
{
    if (const QString text = TakeSentences(); !text.isEmpty())
        MessageBoxInTurn(nullptr, text, Box::Exclamation);
}

void Gather(const base::IniFile& file, std::error_code error)
{
    Gathered& unsaved = Unsaved();
    const UnsavedSettings settings = Describe(file, error);
    // Two failures are the same only if file, directory and shortage all agree.
    if (std::ranges::find(unsaved.files, settings) != unsaved.files.end())
        return;
    unsaved.files.push_back(settings);
    // The first entry of a batch queues the box and later ones join it. Without an application
    // object the entry stays in the list.
    if (unsaved.files.size() == 1 && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowInTurn, Qt::QueuedConnection);
}

} // namespace

QString UnsavedSettingsText(const UnsavedSettings& settings)
{
    // The three-argument `arg` replaces all places in one pass, so a "%1" within a file name stays
    // as it is.
    const QString cause = settings.shortage.isEmpty() ? "Check that you may write there." : settings.shortage;
    return QString("The settings could not be saved in %1 in %2. %3 Until then, the program starts with the settings "
                   "that it had before.")
        .arg(QString::fromStdString(settings.file), QString::fromStdString(settings.directory), cause);
}

void TellOfUnsavedSettings(std::function<QString(const UnsavedSettings&)> wording)
{
    // The wording is in place before `Gather` can be called. A second call replaces it and drops
    // what was gathered.
    Unsaved() = {std::move(wording), {}};
    base::OnUnsavedIni(&Gather);
}

void ShowUnsavedSettings()
{
    if (const QString text = TakeSentences(); !text.isEmpty())
        MessageBox(nullptr, text, Box::Exclamation);
}

} // namespace ui
