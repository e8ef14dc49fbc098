#pragma once

#include <QAbstractTableModel>

class IFieldSettingsModel;

// The growth table of the target weight features as two columns, ages in
// months and percentages of the mature weight, read from and written to
// the field settings on every call. Both take whole numbers; a percentage
// above 100 is refused.
class TargetWeightAgePercentageModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TargetWeightAgePercentageModel(IFieldSettingsModel* settings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private slots:
    void eh_dataReset();

private:
    IFieldSettingsModel* m_settings;
};
