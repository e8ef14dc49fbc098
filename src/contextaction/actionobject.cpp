#include "contextaction/actionobject.h"

ActionObject::ActionObject(const QString& text, QObject* parent)
    : QAction(text, parent)
{
}
