#pragma once

#include "unitdesk/shell/support/res_library.h"
#include "unitdesk/shell/tip_bar/tool_tip_bar.h"

namespace unitdesk {

/// The base of a server window's three bars. Their tips are rectangular and come from UDRES; they show no prompts.
class CChildToolBar : public CUDToolTipBar {
public:
    QString GetTipText(int command) const override;
    QString GetCommandText(int command) const override { return GetTipText(command); }

    /// 0 for a slot without a help topic.
    std::uint32_t GetButtonHelpId(int index) const;

protected:
    explicit CChildToolBar(ui::Commands& commands);

    bool eventFilter(QObject* receiver, QEvent* event) override;
};

/// The numbers are stored in the settings.
enum class BarSize { Small = 0, Big = 1 };

/// A bar with buttons in two sizes. It starts with the stored size, and stores its own when that changes or it goes.
class SizedToolBar : public CChildToolBar {
public:
    ~SizedToolBar() override;

    BarSize GetBarSize() const { return size_; }
    void SetBarSize(BarSize size);

protected:
    SizedToolBar(ui::Commands& commands, Bitmap smallImages, Bitmap bigImages);

    virtual void OnBarSizeChanged() {}

private:
    void LoadImages();
    void StoreSize() const;

    Bitmap smallImages_;
    Bitmap bigImages_;
    BarSize size_;
};

/// The commands on media.
class CDeviceBar : public SizedToolBar {
public:
    explicit CDeviceBar(ui::Commands& commands);
};

/// Switches between the device panes and the status view.
class CViewBar : public CChildToolBar {
public:
    explicit CViewBar(ui::Commands& commands);
};

} // namespace unitdesk
