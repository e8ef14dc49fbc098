#pragma once

#include "abstractfeature/ifieldvaluemodel.h"

#include <QObject>

class AbstractFeatureMapper;
class IDatabaseTable;
class ILiveWeightModel;

// Answers which value a column has now, first source that knows it: the live
// weight for "weight", a calculated feature, the animal table (the record
// being entered when there is no animal id), the weight table, the session
// table.
class FieldValueModel : public QObject, public IFieldValueModel
{
    Q_OBJECT

public:
    // Without a Qt parent (the parent is not used); the tables and the
    // mapper are required and not owned. Until a live weight model is given,
    // "weight" answers as for a weight that is not stable.
    FieldValueModel(QObject* parent, ILiveWeightModel* liveWeightModel, AbstractFeatureMapper* featureMapper,
                    IDatabaseTable* animalTable, IDatabaseTable* weightTable, IDatabaseTable* sessionTable);
    ~FieldValueModel() override;

    // Makes the one instance over the record table models and the feature
    // mapper, which must exist; called once at start-up.
    static FieldValueModel* Initialise(QObject* parent, ILiveWeightModel* liveWeightModel = nullptr);
    // Hands over the live weight model once it exists.
    void setLiveWeightModel(ILiveWeightModel* liveWeightModel) { m_liveWeightModel = liveWeightModel; }

    QString getFieldValue(const QString& columnName, qint64 animalId, qint64 weightId,
                          qint64 sessionId) const override;

    static FieldValueModel* _instance;

private:
    ILiveWeightModel* m_liveWeightModel;
    AbstractFeatureMapper* m_featureMapper;
    IDatabaseTable* m_animalTable;
    IDatabaseTable* m_weightTable;
    IDatabaseTable* m_sessionTable;
};
