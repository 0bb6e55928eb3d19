#pragma once

#include "twstatus/app/bars/server_combos.h"
#include "twstatus/controls/tip_bar/tool_tip_bar.h"

namespace twstatus {

/// A host bar tells the frame around it what the pointer is over: a slot's command (0 for a separator), one of the
/// two combos, the bare bar, or any other control.
struct WM_HOSTBARCURSOR : ui::Message<0x400 + 400> {
    static constexpr int kOtherControl = 6006;
    int id;
};

/// A tool bar that begins with a combo of the servers that the workstation is logged in to, and a second one that its
/// owner fills. The owner passes the operator's choices on:
///
///     ui::OnChoice(&bar->ServerCombo(), [=] { if (const auto server = bar->OnServerSelected()) Show(*server); });
class CJSHostBar final : public CToolTipBar {
public:
    static constexpr int kBarId = 0xE800;
    static constexpr int kServerComboId = 476;
    static constexpr int kSecondComboId = 477;

    explicit CJSHostBar(ui::Commands& commands, QWidget* parent = nullptr);

    /// Lists that server alone and makes it current. Gives what `CheckServerConnection` does, or true without a name.
    bool CreateServerCombo(const std::string& server);
    void CreateSecondCombo();
    CJSServerCombo& ServerCombo() { return serverCombo_; }
    CJSServerCombo& SecondCombo() { return secondCombo_; }
    /// The bar does not show this one.
    CJSHostCombo& HostCombo() { return hostCombo_; }

    // Buttons are counted from the first slot after the combos that exist. Those beyond the last slot are dropped.
    void SetButtonIds(std::span<const ui::Id> commands);
    /// For a table whose last entry only marks its end.
    void SetButtonIdsButLast(std::span<const ui::Id> commands);
    /// Takes effect with `ApplyButtonIds`.
    bool SetButtonId(int index, ui::Id command);
    void ApplyButtonIds() { SetButtons(buttonIds_); }

    /// Lists the servers anew. The current server stays, and stays listed.
    void RefreshServerCombo();
    void SelectOrAddServer(std::string_view server);
    std::string GetSelectedServer() const;
    /// Makes the selected server current. Empty when it was so already.
    std::optional<std::string> OnServerSelected();
    /// Where the current server stood in the combo when it became that.
    int SelectionIndex() const { return selectionIndex_; }
    /// Tells the operator when the login to the server is not of the kind that the product wants there. True only when
    /// that is a bindery login.
    static bool CheckServerConnection(const std::string& server);

    /// Selects the first item afterwards.
    void AddSecondItem(std::string_view name, int picture);
    void LoadSecondBitmap(int slot, ui::Id bitmap) { secondCombo_.LoadItemBitmap(slot, bitmap); }
    void LoadSecondBitmap(int slot, std::string_view bitmapName) { secondCombo_.LoadItemBitmap(slot, bitmapName); }
    void ShowSecondPictures(bool show) { secondCombo_.ShowPictures(show); }
    /// The selected name; empty when it is the same as last time.
    std::optional<std::string> OnSecondSelected();

    QSize minimumSizeHint() const override;

private:
    void PlaceCombo(CJSServerCombo& combo, const QRect& rect, ui::Id control);
    int IdAt(QPoint point) const;
    bool event(QEvent* event) override;

    bool busy_ = false;
    int selectionIndex_ = PictureCombo::kNoItem;
    CJSStockHostCombo hostCombo_;
    CJSServerCombo serverCombo_;
    CJSServerCombo secondCombo_;
    std::string currentServer_;
    std::string secondSelection_;
    int buttonBase_ = 0;
    std::vector<ui::Id> buttonIds_;
};

} // namespace twstatus
