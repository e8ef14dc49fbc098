/*
 * Finds a column's layout field by way of the application, its field manager and the manager's
 * layouts, giving up with null at the first one absent.
 */
#include "customwidgets/idlineedithelpers.h"

#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"

QSharedPointer<LayoutField> idLineEditLayoutFieldFor(const QString& column)
{
    if (!Singleton<QuorvelApp>::exists())
        return {};
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    if (!fields || !fields->layouts())
        return {};
    return fields->layouts()->findLayoutField(column, QString());
}
