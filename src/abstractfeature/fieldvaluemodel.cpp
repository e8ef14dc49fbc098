/*
 * Resolves a column name to its current text by trying sources in a fixed order and stopping at
 * the first that knows the column. That order is the precedence: a calculated feature hides a
 * table column of the same name, and an animal column hides a weight or session column. The live
 * weight model may arrive later, whereas the mapper and tables are fixed at construction.
 * Initialise also publishes the object through IFieldValueModel, which is how callers that know
 * only the interface reach it.
 */
#include "abstractfeature/fieldvaluemodel.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "statemachine/isessionstatemachine.h"

#include <QDebug>

FieldValueModel* FieldValueModel::_instance = nullptr;

FieldValueModel::FieldValueModel(QObject* parent, ILiveWeightModel* liveWeightModel,
                                 AbstractFeatureMapper* featureMapper, IDatabaseTable* animalTable,
                                 IDatabaseTable* weightTable, IDatabaseTable* sessionTable)
    : QObject(nullptr)
    , m_liveWeightModel(liveWeightModel)
    , m_featureMapper(featureMapper)
    , m_animalTable(animalTable)
    , m_weightTable(weightTable)
    , m_sessionTable(sessionTable)
{
    Q_UNUSED(parent)
    QV_ASSERT(m_featureMapper != nullptr);
    QV_ASSERT(m_animalTable != nullptr);
    QV_ASSERT(m_weightTable != nullptr);
    QV_ASSERT(m_sessionTable != nullptr);
}

FieldValueModel::~FieldValueModel()
{
    // Only the published instance withdraws itself; destroying a separately constructed model
    // leaves the shared pointers as they are.
    if (_instance == this) {
        _instance = nullptr;
        setInstance(nullptr);
    }
}

FieldValueModel* FieldValueModel::Initialise(QObject* parent, ILiveWeightModel* liveWeightModel)
{
    QV_ASSERT(FieldValueModel::_instance == NULL);
    // The table pointers are read once, here. Table models created or replaced afterwards would
    // not be noticed, and these must outlive the field value model.
    _instance = new FieldValueModel(parent, liveWeightModel, AbstractFeatureMapper::instance(),
                                    AnimalTableModel::m_instance, WeightTableModel::_instance,
                                    SessionTableModel::_instance);
    setInstance(_instance);
    return _instance;
}

QString FieldValueModel::getFieldValue(const QString& columnName, qint64 animalId, qint64 weightId,
                                       qint64 sessionId) const
{
    // The live weight, and only while it is stable: the weight record's
    // stored weight is not the weight of the animal on the scale.
    if (columnName == WeightTableModel::kWeightColumnName)
        return m_liveWeightModel && m_liveWeightModel->isStable() ? m_liveWeightModel->weight() : QString();

    // A feature without a value still ends the search: the answer is empty, not the stored value
    // of a table column with the same name.
    if (const AbstractFeature* feature = m_featureMapper->mapDbColumnNameToFeature(columnName))
        return feature->isValueValid() ? feature->getValue() : QString();

    if (m_animalTable->availableColumns().contains(columnName)) {
        // An id of -1 means no animal record. With id 7 the stored field is read; with -1 the
        // session state machine is asked, and without a machine the answer is empty.
        if (animalId != -1)
            return m_animalTable->getOneField(animalId, columnName).toString();
        // No animal record yet: the value being entered for the new animal.
        const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
        return machine ? machine->getData(columnName).toString() : QString();
    }
    // Unlike the animal branch, this one and the next have no special case for -1; the id goes to
    // the table as given.
    if (m_weightTable->availableColumns().contains(columnName))
        return m_weightTable->getOneField(weightId, columnName).toString();
    if (m_sessionTable->availableColumns().contains(columnName))
        return m_sessionTable->getOneField(sessionId, columnName).toString();

    qDebug() << QStringLiteral("FieldValueModel::getFieldValue - unknown columnName: %1").arg(columnName);
    return QString();
}
