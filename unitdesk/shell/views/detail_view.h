#pragma once

#include "unitdesk/devices/document.h"

#include <QAbstractScrollArea>

namespace unitdesk {

/// The right pane of a server window: the selected node, as its kind paints it. The document must outlive it.
class CTSView : public QAbstractScrollArea, public DocumentView {
public:
    explicit CTSView(CTSDoc& document, QWidget* parent = nullptr);

    /// Whether the device's picture stands beside its details.
    bool PictureFlag() const { return withPicture_; }
    void SetPictureFlag(bool on);

    /// The area that can be scrolled over.
    QSize TotalSize() const { return total_; }

    void OnUpdate(const DocumentUpdate& update) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowSelection();
    void SetScrollSizes(QSize total);

    CTSDoc& document_;
    bool withPicture_ = false;
    QSize total_{0, 0};
};

} // namespace unitdesk
