/*
 * Keeps a line edit's pending state on the widget itself, as a dynamic property with a matching
 * background tint.
 */
#include "PendingField.h"

#include <QLineEdit>

namespace {

const char *const kPendingProperty = "pending";

} // namespace

void PendingField::mark(QLineEdit *field)
{
    field->setProperty(kPendingProperty, true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kColour);
    field->setPalette(palette);
}

void PendingField::clear(QLineEdit *field)
{
    field->setProperty(kPendingProperty, false);
    // A default palette drops the field's own colours, so inherited ones return.
    field->setPalette(QPalette());
}

bool PendingField::isPending(const QLineEdit *field)
{
    // A field never marked yields an invalid QVariant, which reads as false.
    return field->property(kPendingProperty).toBool();
}
