#include "unitdesk/shell/views/detail_view.h"

#include "platform/ui/application.h"
#include "unitdesk/shell/views/pane.h"

#include <QScrollBar>

namespace unitdesk {
namespace {

// The shares of the total size by which a scroll bar moves.
constexpr int kLinesInTotal = 100;
constexpr int kShortestLine = 8;

void FitScrollBar(QScrollBar& bar, int total, int visible)
{
    bar.setRange(0, std::max(total - visible, 0));
    bar.setPageStep(visible);
    bar.setSingleStep(std::max(total / kLinesInTotal, kShortestLine));
}

} // namespace

CTSView::CTSView(CTSDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent), DocumentView(document), document_(document)
{
    setFrameShape(NoFrame);
    setFont(ui::SystemFont());
    setAccessibleName("Details");
    viewport()->setMouseTracking(true);
}

void CTSView::SetPictureFlag(bool on)
{
    withPicture_ = on;
    ShowSelection();
}

void CTSView::OnUpdate(const DocumentUpdate& update)
{
    using enum ViewHint;
    switch (update.hint) {
    case AdapterChanged:
    case ChangerChanged:
    case DriveChanged:
    case MediaChanged:
        if (update.node == document_.Selection())
            ShowSelection();
        break;
    case SelectionChanged: ShowSelection(); break;
    case ServerChanged:
        SetScrollSizes({0, 0});
        viewport()->update();
        break;
    default: break;
    }
}

void CTSView::ShowSelection()
{
    if (const CDeviceNode* node = document_.Selection()) {
        const QFontMetrics metrics = fontMetrics();
        SetScrollSizes(node->Kind().MeasureItem(&metrics, node, withPicture_));
    }
    viewport()->update();
}

void CTSView::SetScrollSizes(QSize total)
{
    total_ = total;
    FitScrollBar(*horizontalScrollBar(), total.width(), viewport()->width());
    FitScrollBar(*verticalScrollBar(), total.height(), viewport()->height());
}

void CTSView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), ui::kLightGrey);
    if (const CDeviceNode* node = document_.Selection()) {
        painter.setFont(font());
        painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        node->Kind().DrawItem(painter, node, total_, withPicture_);
    }
}

void CTSView::resizeEvent(QResizeEvent*)
{
    SetScrollSizes(total_);
}

void CTSView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseMoveEvent(event);
    ShowPanePrompt(Text::IdlePrompt);
}

} // namespace unitdesk
