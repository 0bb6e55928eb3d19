#pragma once

#include "platform/ui/commands.h"

#include <QPointer>
#include <QToolBar>

class QToolButton;

namespace common {

/// A row of numbered slots, each a command button or a separator, with the buttons' images in one strip.
///
///     bar->SetSizes({24, 22}, {16, 15});
///     bar->SetBitmap(LoadResBitmap(Bitmap::DeviceBar));
///     bar->SetButtons({Command::Format, ToolBar::kSeparator, Command::Load});
///
/// It goes into a layout or into a main window's tool bar area. A button is the control that has its command's id.
/// Buttons are enabled and checked as their commands are, but images belong to the bar alone.
class ToolBar : public QToolBar {
public:
    static constexpr int kSeparator = 0;
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kNoSlot = -1;

    explicit ToolBar(ui::Commands& commands, QWidget* parent = nullptr);

    void SetSizes(QSize button, QSize image);
    /// The images side by side. False, and no change, for a null picture.
    bool SetBitmap(const QPixmap& strip);
    /// Replaces all slots. The buttons get the images 0, 1, 2 and so on.
    void SetButtons(const std::vector<ui::Id>& commands);

    // These do nothing for an index that is not a slot of the right kind.
    void SetButtonImage(int index, int image);
    /// The button stays down after a click, and comes up at the next, unless its command has a rule for that.
    void SetCheckBoxStyle(int index);
    /// Makes the slot a separator of that width, as room for the child control with that id.
    void SetSeparator(int index, int width, ui::Id control = 0);

    int GetCount() const { return static_cast<int>(slots_.size()); }
    /// A button's command, or the id of the control over a separator; otherwise 0.
    int GetItemId(int index) const;
    /// -1 for a slot that is no button.
    int GetButtonImage(int index) const;
    /// Empty for an index that is no slot.
    QRect GetItemRect(int index) const;
    int CommandToIndex(ui::Id command) const;
    /// The index of the button at the point; separators are never hit.
    int HitTest(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// Runs whenever the program has nothing more to do.
    virtual void OnIdle();
    /// The left mouse button went down or up, on a button or between them.
    virtual void OnLeftButton(bool /*down*/) {}

    /// Whether the widget is the bar itself or one of its buttons, not a control that lies on it.
    bool IsOwnSurface(const QWidget* widget) const;

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Slot {
        int id = 0;
        /// Null for a separator.
        QToolButton* button = nullptr;
        int image = -1;
        bool checkBox = false;
        int separatorWidth = kSeparatorWidth;
        QRect rect;
    };

    bool IsSlot(int index) const { return index >= 0 && index < GetCount(); }
    bool IsButton(int index) const { return IsSlot(index) && slots_[index].button; }
    QToolButton* MakeButton(int command);
    static void DropButton(const Slot& slot);
    void Arrange();
    void FollowCommands();
    void ActivateOwnWindow();

    QPointer<ui::Commands> commands_;
    std::vector<Slot> slots_;
    QPixmap strip_;
    QSize buttonSize_{24, 22};
    QSize imageSize_{16, 15};
};

} // namespace common
