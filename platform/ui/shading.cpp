/*
 * Shades a field by making its palette's button brush the base brush, and has a filter object
 * repeat or undo this when a line edit's read-only state changes.
 */
#include "platform/ui/shading.h"

#include <QEvent>
#include <QLineEdit>

namespace ui {
namespace {

class ReadOnlyShading final : public QObject {
public:
    explicit ReadOnlyShading(QLineEdit* field) : QObject(field), field_(field)
    {
        field->installEventFilter(this);
        if (field->isReadOnly())
            Shade(field);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The empty palette removes the field's own colours, so it inherits them again.
        if (event->type() == QEvent::ReadOnlyChange)
            field_->isReadOnly() ? Shade(field_) : field_->setPalette({});
        return false;
    }

    QLineEdit* field_;
};

} // namespace

void Shade(QWidget* field)
{
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Base, palette.button());
    field->setPalette(palette);
}

void ShadeReadOnlyFields(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        new ReadOnlyShading(field);
}

} // namespace ui
