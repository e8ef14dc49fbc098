#pragma once

#include "field/ifieldmanager.h"

#include <QList>

class IFeaturesModel;
class IFieldAttributeTable;

// The tests the field manager's look-ups are made of.
namespace fieldmanagerimpl {

extern const FieldPredicate fieldIsCurrent;
extern const FieldPredicate fieldIsDeleted;
// Hidden on the device, as the catalogue says for the capability model. The
// catalogue's list is read at the first test and kept by the predicate: one
// is made for each look-up.
FieldPredicate fieldIsBlackListed(IFieldAttributeTable* fat, IFeaturesModel* features);
FieldPredicate fieldIsNotBlackListed(IFieldAttributeTable* fat, IFeaturesModel* features);

// The fields, in their order, that pass every predicate; the first failing
// predicate ends the test of a field.
QList<FieldPtr> filterFields(const QList<FieldPtr>& fields, const QList<FieldPredicate>& predicates);

} // namespace fieldmanagerimpl
