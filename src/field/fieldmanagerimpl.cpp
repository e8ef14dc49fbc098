#include "field/fieldmanagerimpl.h"

#include "database/ifieldattributetable.h"

namespace fieldmanagerimpl {

const FieldPredicate fieldIsCurrent = [](const FieldPtr& field) { return !field->deleted(); };
const FieldPredicate fieldIsDeleted = [](const FieldPtr& field) { return field->deleted(); };

FieldPredicate fieldIsBlackListed(IFieldAttributeTable* fat, IFeaturesModel* features)
{
    return [fat, features](const FieldPtr& field) {
        return fat->isFieldBlackListedForDeviceModel(field->name(), features);
    };
}

FieldPredicate fieldIsNotBlackListed(IFieldAttributeTable* fat, IFeaturesModel* features)
{
    return [fat, features](const FieldPtr& field) {
        return !fat->isFieldBlackListedForDeviceModel(field->name(), features);
    };
}

QList<FieldPtr> filterFields(const QList<FieldPtr>& fields, const QList<FieldPredicate>& predicates)
{
    QList<FieldPtr> passed;
    for (const FieldPtr& field : fields) {
        bool keep = true;
        for (const FieldPredicate& predicate : predicates) {
            if (!predicate(field)) {
                keep = false;
                break;
            }
        }
        if (keep)
            passed << field;
    }
    return passed;
}

} // namespace fieldmanagerimpl
