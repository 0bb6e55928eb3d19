#pragma once

#include "help/halcue/cards.h"
#include "platform/ui/layout.h"

#include <QToolButton>

namespace halcue {

/// What the program's two windows share: they stay on top, and have the same three buttons across the top.
class CueForm : public QWidget {
public:
    enum Control { kMenuButton = 1, kSearchButton, kNextButton };

    /// Told when the operator closes the window, which ends the program.
    std::function<void()> FormClose;

protected:
    explicit CueForm(const help::TextFile& texts);

    /// The button row, which `filler` continues to the right edge.
    ui::LayoutItem ButtonRow(const ui::LayoutItem& filler) const;
    static QToolButton* ArrowButton(int id, const QString& name);
    static QLabel* Label(int id, const QString& text = {});

    const help::TextFile& texts_;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;

private:
    void SpeedButton2Click();
    void closeEvent(QCloseEvent* event) override;
};

} // namespace halcue
