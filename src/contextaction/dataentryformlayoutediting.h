#pragma once

#include "drugs/drug.h"
#include "field/field.h"
#include "fieldlayout/fieldlist.h"

#include <QList>

class IDataEntryPresenterFacadeForFocusInfo;
class IFieldLayoutSetupModel;

// What the form layout commands share: the forms' combined field list, the
// drug a per-drug treatment field belongs to, a drug's block of three
// entries, and the layouts.
namespace DataEntryFormLayoutEditing {
// The first form's fields followed by the second's.
QList<FieldPtr> combinedFields(const IDataEntryPresenterFacadeForFocusInfo* focusInfo);
bool isDrugField(const FieldPtr& field);
Drug drugOf(const FieldPtr& field);
// The drug's dosage, batch and expiry fields.
QList<FieldPtr> drugFields(const Drug& drug);
IFieldLayoutSetupModel* layouts();
} // namespace DataEntryFormLayoutEditing
