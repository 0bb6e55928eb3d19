#pragma once

#include <QWidget>

namespace ui {

/// Paints the field in the button-face colour.
void Shade(QWidget* field);

/// Shades each one-line field that the window has now, whenever that field is read-only.
void ShadeReadOnlyFields(QWidget* window);

} // namespace ui
