#pragma once

#include "field/field.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// The data fields the data-entry form may show, in their fixed order, with
// whether the current session's form shows each one; ticking a row shows
// the field in the layouts, unticking hides it.
class DataFieldShowHideSetupModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        ShowColumn = 0,
        NameColumn = 1,
        DescriptionColumn = 2,
        ColumnCount = 3,
    };

    struct RowData
    {
        FieldPtr field;
        bool shown = false;
    };

    explicit DataFieldShowHideSetupModel(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Out-of-range rows give an empty text, false or -1.
    QString fieldName(int row) const;
    QString fieldLabel(int row) const;
    QString fieldDescription(int row) const;
    bool fieldIsShown(int row) const;
    bool fieldHasSetup(int row) const;
    int rowIndex(const QString& name) const;

    // The names listed, in row order, before the shown flags are read: the
    // fixed fields with the custom fields sorted into their groups.
    static QStringList orderedFieldNames();

private slots:
    void eh_fieldDescriptionChanged(QString name, QString description);
    void eh_fieldLabelChanged(FieldPtr field);
    void eh_newFieldInserted(int row);

private:
    void _reloadRowData();
    // Whether the data-entry form of the current session shows the draft
    // arrow, which keeps "Session animals" off.
    static bool draftArrowShown();

    QList<RowData> m_rows;
};
