/*
 * Lookups for the form layout commands that tolerate nulls: when the focus info, the application
 * or a manager is missing, callers get an empty list, a default Drug or null.
 */
#include "contextaction/dataentryformlayoutediting.h"

#include "weighingscreen/idataentrypresenterfacadeforfocusinfo.h"
#include "drugs/idrugmanager.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "startup/quorvelapp.h"

namespace DataEntryFormLayoutEditing {

QList<FieldPtr> combinedFields(const IDataEntryPresenterFacadeForFocusInfo* focusInfo)
{
    QList<FieldPtr> first;
    QList<FieldPtr> second;
    if (focusInfo)
        focusInfo->fieldLists(&first, &second);
    // With two fields in the first list, the second form's first field is at index 2, so positions
    // run on across both forms.
    return first + second;
}

bool isDrugField(const FieldPtr& field)
{
    // A null field counts as no drug field.
    return field && field->location() == FieldLocation::TreatmentTable;
}

Drug drugOf(const FieldPtr& field)
{
    IDrugManager* drugs = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().drugManager() : nullptr;
    return drugs ? drugs->getDrug(field) : Drug();
}

QList<FieldPtr> drugFields(const Drug& drug)
{
    return {drug.dosageField(), drug.batchField(), drug.expiryField()};
}

IFieldLayoutSetupModel* layouts()
{
    if (!Singleton<QuorvelApp>::exists())
        return nullptr;
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    return fields ? fields->layouts() : nullptr;
}

} // namespace DataEntryFormLayoutEditing
