#pragma once

#include "customwidgets/customtableviewdelegate.h"

#include <QIcon>
#include <QList>
#include <QString>

// A table delegate through which the context menu offers the current cell's
// list of values and writes the chosen one.
class ViewWithComboBoxDelegate : public CustomTableViewDelegate
{
    Q_OBJECT

public:
    using CustomTableViewDelegate::CustomTableViewDelegate;

    // Whether the cell offers a list; the outputs (each may be null) get the
    // texts, the values, one icon per entry, the list's heading and the
    // position of the cell's value (-1 when not listed).
    virtual bool needComboBoxForThisModelIndex(const QModelIndex& index, QList<QString>* texts,
                                               QList<QString>* values, QList<QIcon>* icons, QString* heading,
                                               int* currentIndex) const = 0;
    virtual bool setModelDataForModelIndexWithPossibleComboBox(const QModelIndex& index, const QVariant& value) = 0;
};
