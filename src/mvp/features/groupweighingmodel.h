#pragma once

#include "abstractfeature/abstractfeature.h"
#include "database/idatabasetable.h"

// The number of animals weighed together as a group (the column
// "groupcount"), followed from the data-entry form and the state machine, so
// that the live weight can show the average weight per head.
class GroupWeighingModel : public AbstractFeature
{
    Q_OBJECT

public:
    static GroupWeighingModel* m_instance;
    // The one model, made on first call with the parent.
    static GroupWeighingModel* instance(QObject* parent = nullptr);

    ~GroupWeighingModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return true; }
    QString getValue() const override { return m_value; }
    // Only the form and the state machine change the count.
    void setValue(const QString& value) override;
    QString getUnits() const override { return QString(); }
    bool isCalculatedField() const override { return false; }
    // Whether the data-entry form shows the group count field.
    bool isEnabled() override;

    // The state machine holds an entered count and the value is valid.
    bool isGroupCountEntered() const;
    // The count as a number of animals: a value below 1, or no number,
    // counts as 1.
    int groupCount() const;

signals:
    void groupCountChanged();

public slots:
    void eh_DataEntry(QString column, QString value);
    void eh_featuresUpdated(AVMap features);

private:
    explicit GroupWeighingModel(QObject* parent);

    QString m_value = QString::number(1);
};
