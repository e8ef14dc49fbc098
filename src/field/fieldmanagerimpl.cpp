#include "field/fieldmanagerimpl.h"

#include "database/ifieldattributetable.h"

namespace fieldmanagerimpl {

const FieldPredicate fieldIsCurrent = [](const FieldPtr& field) { return !field->deleted(); };
const FieldPredicate fieldIsDeleted = [](const FieldPtr& field) { return field->deleted(); };

namespace {
// The device model's black list, asked of the catalogue at the first test
// and kept for the look-up the predicate is made for: asked for each field,
// it was read again for every one of a catalogue of many drugs' fields.
FieldPredicate blackListTest(IFieldAttributeTable* fat, IFeaturesModel* features, bool listed)
{
    return [fat, features, listed, names = QStringList(), known = false](const FieldPtr& field) mutable {
        if (!known) {
            names = fat->blackListedFieldsForDeviceModel(features);
            known = true;
        }
        return names.contains(field->name()) == listed;
    };
}
} // namespace

FieldPredicate fieldIsBlackListed(IFieldAttributeTable* fat, IFeaturesModel* features)
{
    return blackListTest(fat, features, true);
}

FieldPredicate fieldIsNotBlackListed(IFieldAttributeTable* fat, IFeaturesModel* features)
{
    return blackListTest(fat, features, false);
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
