#pragma once

#include "platform/netware/code.h"
#include "unitdesk/shell/bars/child_tool_bar.h"

#include <QComboBox>

namespace unitdesk {

/// A server window's top bar: the box that chooses its tape server, and the commands on devices and on the window.
class CServerBar : public SizedToolBar {
public:
    static constexpr int kServerBox = 40001;

    explicit CServerBar(ui::Commands& commands);

    bool HasServers() const { return combo_->count() > 0; }
    /// Empty when none is selected.
    std::string GetSelectedServerName() const;
    /// In its sorted place, unless it is listed already.
    void AddServerName(const std::string& name);
    /// The first entry that begins with the name; failing that, the selected one or else the first.
    void SelectServerName(const std::string& name);
    /// Whether selecting the name would select it, or a server whose name begins with it.
    bool ListsServerName(const std::string& name) const;
    /// Lists the running tape servers, and keeps the selection if it can. Changes nothing without a network. Lists none
    /// and fails with nw::kInsufficientSpace where they could not be told because nothing could be written.
    nw::Code ScanTapeServers();

    void SetFilterButtonImage(bool active);

    int GetControlId(int index) const override;

    std::function<void()> onServerChosen;
    /// The box has got the focus, other than back from its own list, or its list is about to drop down.
    std::function<void()> onServerBoxEntered;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void OnBarSizeChanged() override { PlaceCombo(); }
    void PlaceCombo();

    QComboBox* combo_;
};

} // namespace unitdesk
