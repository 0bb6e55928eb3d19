#pragma once

#include "platform/base/ini.h"

#include <QStringList>

namespace unitdesk {

/// The files last opened, the most recent first.
class RecentFiles {
public:
    static constexpr int kCapacity = 4;

    void Load(const base::IniFile& profile);
    /// Writes only a list that has changed, so that it does not undo what another copy of the program has stored.
    void Save(const base::IniFile& profile) const;

    /// Puts the path at the front. A full list drops its oldest.
    void Add(const QString& path);
    void Remove(const QString& path) { paths_.removeAll(path); }

    /// Empty beyond the list.
    QString PathAt(int index) const { return paths_.value(index); }
    /// "&1 /home/pat/Library".
    QString MenuTextAt(int index) const;

private:
    QStringList paths_;
    QStringList loaded_;
};

} // namespace unitdesk
