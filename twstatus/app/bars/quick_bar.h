#pragma once

#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"

namespace twstatus {

/// Eight picture buttons, each with a name and a line of explanation, that choose commands of the main frame.
/// It lies inside the palette.
class CJSQuickBar final : public ui::Dialog {
public:
    // Each is the first of eight.
    static constexpr int kFirstButton = 1291;
    static constexpr int kFirstName = 1311;
    static constexpr int kFirstExplanation = 1321;

    CJSQuickBar(ui::Commands& commands, QWidget* palette);

private:
    // Only the palette is ever closed.
    ui::Outcome OnCancel() override { return ui::Outcome::Stay; }
    void paintEvent(QPaintEvent* event) override;

    QBrush pattern_;
};

} // namespace twstatus
