#pragma once

#include "platform/base/clock.h"
#include "twstatus/controls/lists/list_box.h"
#include "twstatus/controls/text/text_list_box.h"

#include <QAbstractScrollArea>
#include <QTextOption>

namespace twstatus {

/// Looks and behaves like a list box over more lines than memory holds: it keeps one page, and asks its owner for
/// every other line. It is driven by the messages of text_list_messages.h, and is empty until TLM_INIT.
class CTextListWnd final : public QAbstractScrollArea {
public:
    /// The owner is its parent, and stays the one that it asks wherever a layout puts it.
    CTextListWnd(std::uint32_t style, QWidget* owner, int id);

    KeyRange Selection() const { return box_.Selection(); }
    /// The texts of the page.
    QStringList Lines() const;

    void OnVScroll(ScrollCode code, int position = 0);
    /// Calls nest: drawing goes on when each false has had its true.
    void SetRedraw(bool on);

private:
    text_list::TextPage& Page() { return box_.Page(); }
    bool Has(text_list::Style style) const { return box_.Page().Has(style); }

    void HandleMoves();
    void HandleLineQuestions();
    void HandleLooks();
    /// Answers a message that may change the page, and shows the change.
    template <class Message, class Change>
    void HandleChange(Change change);
    void Initialise();
    template <class Question>
    LineKey Search(const text_list::TextListRequest& block);

    void ConnectScrollBar();
    void DropThumb();
    void MeasurePage();
    void ShowPage();
    void ShowThumb();
    void UpdateHorizontalBar();
    QTextOption TextOption() const;
    void DrawLine(QPainter& painter, int index);
    int IndexAt(const QMouseEvent* event) const;
    bool OfferToOwner(const QKeyEvent* event);
    void Notify(ListNotification code);

    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    CTextListBox box_;
    int lineHeight_ = 1;
    /// Set by the owner; 0 leaves the height to the font.
    int itemHeight_ = 0;
    int extent_ = 0;
    int redraw_ = 1;
    /// What the wheel has turned that was too little for a line.
    int wheelRest_ = 0;
    /// In quarters of a character's width.
    std::vector<int> tabStops_;
    base::Timer autoScroll_;
};

} // namespace twstatus
