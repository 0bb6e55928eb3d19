#pragma once

#include "platform/ui/dialog.h"

namespace twdlgs3 {

/// The base for a plain dialog that looks like the pages: its read-only edits have the face colour. It opens centred
/// over its parent.
class CRecordDialog : public ui::Dialog {
public:
    using Dialog::Dialog;

protected:
    /// An override calls this first.
    ui::Outcome OnInitDialog() override;
};

using CRecordDialog2 = CRecordDialog;

} // namespace twdlgs3
