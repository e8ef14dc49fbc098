#pragma once

#include "drugs/drug.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The rows of the treatments list: every drug of the catalogue that is not
// deleted, with its Show flag, name and description. Kept in step with the
// drug manager's signals while the list is shown.
class ModifyTreatmentsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ShowColumn = 0, NameColumn = 1, DescriptionColumn = 2, ColumnCount = 3 };

    struct RowData
    {
        qint64 drugId = -1;
        QString name;
        bool shown = false;
        QString description;
    };

    ModifyTreatmentsTableModel();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Shows or hides the row's drug through the catalogue; the row follows
    // the catalogue's visibility signal.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    int rowIndex(const QString& name) const;
    int rowIndex(const Drug& drug) const;
    QString treatmentName(int row) const;
    QString treatmentDescription(int row) const;
    bool treatmentIsShown(int row) const;
    qint64 treatmentDrugId(int row) const;

public slots:
    void eh_drugInserted(Drug drug);
    void eh_drugUpdated(Drug drug);
    void eh_drugDeleted(Drug drug);
    void eh_drugVisibiltyChanged(Drug drug, bool visible);

private:
    static RowData rowFor(const Drug& drug, bool shown);

    QList<RowData> m_rows;
};
