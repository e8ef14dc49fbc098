#include "contextaction/greyoutplaceholdercontextaction.h"

#include "contextaction/actionobject.h"

GreyoutPlaceholderContextAction::GreyoutPlaceholderContextAction(const QString& text)
{
    // Needs no permission, so action() always gives the placeholder's object.
    if (ActionObject* object = action()) {
        object->setText(text);
        object->setVisible(true);
        object->setEnabled(false);
    }
}
