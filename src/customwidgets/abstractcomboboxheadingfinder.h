#pragma once

#include <QList>
#include <QObject>
#include <QString>

class AdvancedDraftingSetupTableModel;
class QAbstractItemModel;

// Knows where a combo box stands and so the heading under which the context
// menu offers the box's entries.
class AbstractComboBoxHeadingFinder : public QObject
{
    Q_OBJECT

public:
    explicit AbstractComboBoxHeadingFinder(QObject* parent);
    virtual QString headingNameStr() const = 0;
};

// The texts of the labels beside the box, joined by single spaces.
class LabelledComboBoxHeadingFinder : public AbstractComboBoxHeadingFinder
{
    Q_OBJECT

public:
    LabelledComboBoxHeadingFinder(QObject* label, QObject* parent);
    LabelledComboBoxHeadingFinder(const QList<QObject*>& labels, QObject* parent);

    QString headingNameStr() const override;

private:
    QList<QObject*> m_labels;
};

// The heading of the list-of-values table column the box edits.
class ListOfValuesTableViewComboBoxHeadingFinder : public AbstractComboBoxHeadingFinder
{
    Q_OBJECT

public:
    ListOfValuesTableViewComboBoxHeadingFinder(const QAbstractItemModel* model, int column, QObject* parent);

    QString headingNameStr() const override;

private:
    const QAbstractItemModel* m_model;
    int m_column;
};

// The heading of a cell of the multi-criteria drafting table: "Draft" for
// the direction column, "Criteria" and "Operation" for the first two rows,
// otherwise the long label of the column's criterion field.
class AdvancedDraftingSetupTableComboBoxHeadingFinder : public AbstractComboBoxHeadingFinder
{
    Q_OBJECT

public:
    AdvancedDraftingSetupTableComboBoxHeadingFinder(const AdvancedDraftingSetupTableModel* model, int row, int column,
                                                    QObject* parent);

    QString headingNameStr() const override;

private:
    const AdvancedDraftingSetupTableModel* m_model;
    int m_row;
    int m_column;
};
