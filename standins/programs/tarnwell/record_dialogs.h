#pragma once

#include "standins/programs/tarnwell/record_kinds.h"

class QWidget;

namespace manager {

enum class Mode { View, Edit, New };

/// Runs TWDLGS3's dialog on the record and stores what it saves. When the operator acts on a session, it says which
/// and goes back into the dialog.
void RunRecordDialog(QWidget* parent, const RecordKind& kind, Mode mode, base::Bytes record, const std::string& server);

} // namespace manager
