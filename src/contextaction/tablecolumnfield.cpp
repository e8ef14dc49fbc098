#include "contextaction/tablecolumnfield.h"

#include "contextaction/iviewwithtable.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"

FieldPtr tableColumnField(const IViewWithTable* view)
{
    if (!view || !Singleton<QuorvelApp>::exists())
        return {};
    const QString heading = view->tableCurrentIndexHeading();
    if (heading.isEmpty())
        return {};
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    return fields ? fields->getField(heading, true) : FieldPtr();
}
