#pragma once

// The product's other programs. They find each other by the captions that they write into the product INI.

class QWidget;

namespace twstatus {

/// Brings the manager's window to the screen's corner, or starts the manager. A failure is reported over `owner`.
void StartManager(QWidget* owner);
void StartCueCards();
void CloseDeviceManager();
/// Tells the others the window's caption.
void PublishCaption(const QWidget& frame);

} // namespace twstatus
