#pragma once

// The kinds of record that the manager lists, in the database that TWDB has selected.

#include "platform/base/bytes.h"

#include <QStringList>

#include <functional>

namespace manager {

struct ListedRecord {
    QStringList cells;
    base::Bytes bytes;
};

/// What became of a record that a dialog saved.
enum class Stored {
    Yes,
    NotWritten,
    Refused,
    /// Another program changed the record after the dialog had opened it.
    Changed,
    RecordGone,
    FileGone,
    Failed,
};

struct RecordKind {
    QString name;
    /// TWDLGS3's number for the kind, and its export.
    std::uint16_t number;
    const char* dialog;
    QStringList columns;
    /// What a new record starts as; empty where only the server makes records.
    base::Bytes blank;

    /// Empty when the records cannot be read.
    std::function<std::optional<std::vector<ListedRecord>>()> list;
    /// Whether the user logged in may not read the records at all.
    std::function<bool()> refused;
    /// Whether the user logged in may not change them.
    std::function<bool()> writeRefused;
    /// Replaces the record that the dialog `opened` with `record`, but only while it is still stored as it was opened;
    /// without `opened` it adds `record`.
    std::function<Stored(base::ByteView record, std::optional<base::ByteView> opened)> store;
};

const std::vector<RecordKind>& RecordKinds();

} // namespace manager
