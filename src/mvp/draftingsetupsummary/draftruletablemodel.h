#pragma once

#include "drafting/draftrule.h"

#include <QAbstractTableModel>

// The conditions of one draft rule as a table: the field, the operator and
// the value of each condition. Works on its own copy of the rule; the rule
// editor copies it back into the drafting setup whenever it changes.
class DraftRuleTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { FieldColumn = 0, OperatorColumn = 1, ValueColumn = 2 };
    static constexpr int kColumns = 3;

    explicit DraftRuleTableModel(const DraftRule& rule, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the field's short label, the operator, the value. User role,
    // in any column: the field's name.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A field is set by its name and keeps the row's operator and value.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const DraftRule& rule() const { return m_rule; }
    // The condition of a row; null outside the conditions.
    const DraftCondition* condition(int row) const;

private:
    DraftRule m_rule;
};
