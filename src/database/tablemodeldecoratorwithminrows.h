#pragma once

#include "database/abstracttablemodelwithrowsessionid.h"

#include <QPointer>

// Stands in front of a table model and shows at least a minimum number of
// rows: empty filler rows follow the source's rows, so that a table view
// keeps its grid. Everything else is the source's, and every change of the
// source is translated into the change of the filled-up table.
class TableModelDecoratorWithMinRows : public AbstractTableModelWithRowSessionId
{
    Q_OBJECT

public:
    // The source is not owned and may be null (filler rows only).
    TableModelDecoratorWithMinRows(QAbstractTableModel* source, QObject* parent = nullptr);
    ~TableModelDecoratorWithMinRows() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Filler rows belong to no session; source rows as the source says.
    bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const override;

    // A negative minimum counts as 0.
    virtual void setMinRows(int minimum);
    int minRows() const { return m_minRows; }

protected slots:
    virtual void eh_sourceModel_rowsInserted(const QModelIndex& parent, int first, int last);
    virtual void eh_sourceModel_rowsRemoved(const QModelIndex& parent, int first, int last);

protected:
    int sourceRowCount() const;
    int shownRowCount() const;
    // Announcements made after the source has changed: between begin and
    // end the decorator still reports the rows it showed before.
    void announceInsertedRows(int first, int last, int rowsBefore);
    void announceRemovedRows(int first, int last, int rowsBefore);
    void announceChangedRows(int first, int last);

    QPointer<QAbstractTableModel> m_source;
    int m_minRows = 0;
    int m_rowCountBeforeInsertion = 0;
    int m_rowCountBeforeRemoval = 0;
    bool m_insertingColumns = false;
    bool m_removingColumns = false;
    bool m_movingColumns = false;
    bool m_resetting = false;
    // The row count reported while an announcement runs; -1 otherwise.
    int m_reportedRows = -1;

private slots:
    void eh_sourceModel_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void eh_sourceModel_headerDataChanged(Qt::Orientation orientation, int first, int last);
    void eh_sourceModel_rowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void eh_sourceModel_rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void eh_sourceModel_columnsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void eh_sourceModel_columnsInserted(const QModelIndex& parent, int first, int last);
    void eh_sourceModel_columnsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void eh_sourceModel_columnsRemoved(const QModelIndex& parent, int first, int last);
    void eh_sourceModel_modelAboutToBeReset();
    void eh_sourceModel_modelReset();
    void eh_sourceModel_rowsMoved(const QModelIndex& sourceParent, int start, int end,
                                  const QModelIndex& destinationParent, int destination);
    void eh_sourceModel_columnsAboutToBeMoved(const QModelIndex& sourceParent, int first, int last,
                                              const QModelIndex& destinationParent, int destination);
    void eh_sourceModel_columnsMoved(const QModelIndex& sourceParent, int first, int last,
                                     const QModelIndex& destinationParent, int destination);
};
