#pragma once

#include "unitdesk/devices/document.h"

namespace unitdesk {

class CStatusColumnWnd;

/// The second face of a server window: a table of adapters, changers and drives with what each is doing.
/// It is filled only by the document's hints, so it must exist before the first record arrives.
class CTSStatusView : public QWidget, public DocumentView {
public:
    explicit CTSStatusView(CTSDoc& document, QWidget* parent = nullptr);

    CStatusColumnWnd& Table() const { return *table_; }

    void OnUpdate(const DocumentUpdate& update) override;

private:
    CStatusColumnWnd* table_;
};

} // namespace unitdesk
