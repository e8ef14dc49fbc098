#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class Field;

// How tall the data-entry form's groups of rows will be: the fields to show
// sorted into the form's five categories (ID, ordinary, calculated, session,
// session statistics) with per-category row heights, heading heights and how
// many rows of a category fit a height. The weighing screen's layout splits
// its fields between the two forms with it.
class FieldHeightInfo
{
public:
    static constexpr int kCategoryCount = 5;

    explicit FieldHeightInfo(const QList<QString>& names);

    int calTotalFieldHeightInCategory(int category) const;
    int calRemainingFieldHeightInCategory(int category, int start) const;
    int maxNFieldsFitted(int category, int height) const;
    // Sum over the categories of rows and headings.
    int totalHeight() const;

    QList<QSharedPointer<Field> > fieldList;
    QList<int> fieldCountPerCategoryList;
    QList<int> headingHeightPerCategoryList;
    QList<int> heightPerCategoryList;
    int headingHeightAtTop = 0;
    int fieldHeight = 0;
    int bigFieldHeight = 0;
    int extraLargeFieldHeight = 0;
    // Category to (index within the category to size code: 1 big, 2 extra large).
    QMap<int, QMap<int, int> > bigFieldMap;

private:
    int rowHeight(int category, int index) const;
};
