/*
 * Sorts the named fields by category and works out how high each category's rows and headings are.
 * The constructor does the sorting and fills the public lists; the other methods only read them.
 * Row heights come from the style, with bigFieldMap marking the rows that are taller than usual.
 * fieldList runs through the categories in order, and maxNFieldsFitted relies on this to find a
 * category's fields in it.
 */
#include "weighingscreen/fieldheightinfo.h"

#include "drugs/drug.h"
#include "drugs/idrugmanager.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/styleattributelibrary.h"

FieldHeightInfo::FieldHeightInfo(const QList<QString>& names)
{
    // Every list gets its five entries before anything can return early, so the methods can index
    // them even when there is no field manager.
    for (int i = 0; i < kCategoryCount; ++i) {
        fieldCountPerCategoryList << 0;
        headingHeightPerCategoryList << 0;
        heightPerCategoryList << 0;
    }
    if (const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        fieldHeight = style->dataEntryFormFieldHeight();
        bigFieldHeight = style->dataEntryFormBigFieldHeight();
        extraLargeFieldHeight = style->dataEntryFormExtraLargeFieldHeight();
    }
    IFieldManager* manager = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    if (!manager)
        return;
    QList<QString> namesPerCategory[kCategoryCount];
    for (const QString& name : names) {
        const QSharedPointer<Field> field = manager->getField(name, true);
        if (!field)
            continue;
        const int category = field->category();
        if (category < 0 || category >= kCategoryCount)
            continue;
        const int size = FieldSettingsModel::instance()->getFieldDisplaySize(name);
        // The size is stored before the name is appended, so the list's present length is the
        // index this field is about to get.
        if (size == FieldSettingsModel::Large || size == FieldSettingsModel::ExtraLarge)
            bigFieldMap[category][namesPerCategory[category].size()] = size;
        namesPerCategory[category] << name;
        ++fieldCountPerCategoryList[category];
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        for (const QString& name : namesPerCategory[c])
            fieldList << manager->getField(name, true);
    }
    const int lineHeight = StyleAttributeLibrary::current() ? StyleAttributeLibrary::current()->dataEntryFormSeparationLineHeight() : 0;
    // Among the first three categories, the first one with fields has no separation line above it;
    // the last two have one whenever they have fields. With fields in categories 0, 2 and 3, the
    // headings are 0, lineHeight and lineHeight, and the empty categories keep 0.
    bool lowerSeen = false;
    for (int c = 0; c < kCategoryCount; ++c) {
        heightPerCategoryList[c] = calTotalFieldHeightInCategory(c);
        if (fieldCountPerCategoryList[c] == 0)
            continue;
        if (c >= 3) {
            headingHeightPerCategoryList[c] = lineHeight;
        } else {
            headingHeightPerCategoryList[c] = lowerSeen ? lineHeight : 0;
            lowerSeen = true;
        }
    }
}

int FieldHeightInfo::rowHeight(int category, int index) const
{
    const int code = bigFieldMap.value(category).value(index, 0);
    return code == 1 ? bigFieldHeight : code == 2 ? extraLargeFieldHeight : fieldHeight;
}

int FieldHeightInfo::calTotalFieldHeightInCategory(int category) const
{
    return calRemainingFieldHeightInCategory(category, 0);
}

// Adds up the rows from start to the category's end. A category or start out of range gives 0, so
// a caller that has placed all the rows gets nothing left over.
int FieldHeightInfo::calRemainingFieldHeightInCategory(int category, int start) const
{
    if (category < 0 || category >= kCategoryCount)
        return 0;
    const int count = fieldCountPerCategoryList.at(category);
    if (start < 0 || start >= count)
        return 0;
    int height = 0;
    for (int i = start; i < count; ++i)
        height += rowHeight(category, i);
    return height;
}

// Counts the rows from the category's start that fit the height, then may give one back to keep a
// drug's fields together.
int FieldHeightInfo::maxNFieldsFitted(int category, int height) const
{
    if (category < 0 || category >= kCategoryCount)
        return 0;
    const int count = fieldCountPerCategoryList.at(category);
    int fitted = 0;
    if (!bigFieldMap.contains(category)) {
        // Not limited to the count: a caller reads any k >= count as "all fit".
        fitted = fieldHeight > 0 ? qMax(0, height / fieldHeight) : 0;
    } else if (count >= 1) {
        int used = 0;
        // Rows of mixed height are added one by one until one overruns. For rows of 60, 30 and 30
        // in a height of 100, the sums are 60, 90 and 120, so 2 fit.
        while (fitted < count) {
            used += rowHeight(category, fitted);
            if (used > height)
                break;
            ++fitted;
        }
    }
    // No split has to be checked when the whole category fits or when none of it does.
    if (fitted >= count || fitted == 0)
        return fitted;
    // Never split one drug's treatment row between two forms.
    int start = 0;
    // The counts of the earlier categories give this one's offset in fieldList. With counts of 2
    // and 4 before it and 3 rows fitted, the last fitted field is at 8 and the next at 9.
    for (int c = 0; c < category; ++c)
        start += fieldCountPerCategoryList.at(c);
    const int last = start + fitted - 1;
    const int next = start + fitted;
    if (next >= fieldList.size())
        return fitted;
    const QSharedPointer<Field>& a = fieldList.at(last);
    const QSharedPointer<Field>& b = fieldList.at(next);
    if (a && b && a->location() == FieldLocation::TreatmentTable && b->location() == FieldLocation::TreatmentTable
        && Singleton<QuorvelApp>::exists()) {
        IDrugManager* drugs = Singleton<QuorvelApp>::instance().drugManager();
        // If the cut would fall between two treatment fields of one drug, the last fitted row
        // moves on with its partner: 3 fitted rows become 2.
        if (drugs && drugs->getDrug(a) == drugs->getDrug(b))
            return fitted - 1;
    }
    return fitted;
}

int FieldHeightInfo::totalHeight() const
{
    int total = 0;
    for (int c = 0; c < kCategoryCount; ++c)
        total += heightPerCategoryList.at(c) + headingHeightPerCategoryList.at(c);
    return total;
}
