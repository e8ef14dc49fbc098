#pragma once

#include "customwidgets/customtabledelegate.h"

// The cell editor of the target weight tables: the keypad line edit taking
// non-negative numbers only, with decimals where they are allowed (breed
// weights) and whole numbers elsewhere (growth table).
class TargetWeightsItemDelegate : public CustomTableDelegate
{
    Q_OBJECT

public:
    TargetWeightsItemDelegate(bool wholeNumbers, QWidget* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    bool m_wholeNumbers;
};
