/*
 * Turns the start date stored with an animal into a day count and announces it through
 * valueChanged. Opening and updating a record take the same path through _calculate, which reads
 * the animal's row afresh, so only the last result is kept between calls. Whether the field is
 * shown depends on the data-entry form's layout, not on the count.
 */
#include "mvp/features/daysonforagemodel.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDateTime>

DaysOnForageModel* DaysOnForageModel::m_instance = nullptr;

DaysOnForageModel* DaysOnForageModel::instance(QObject* parent)
{
    if (!m_instance) {
        QV_ASSERT(AnimalTableModel::m_instance != nullptr);
        m_instance = new DaysOnForageModel(Singleton<QuorvelApp>::instance().fieldManager(),
                                           AnimalTableModel::m_instance, parent);
    }
    return m_instance;
}

DaysOnForageModel::DaysOnForageModel(IFieldManager* fieldManager, IDatabaseTable* animalTable, QObject* parent)
    : AbstractFeature(parent)
    , m_fieldManager(fieldManager)
    , m_animalTable(animalTable)
{
    QV_ASSERT(m_fieldManager != nullptr);
    QV_ASSERT(m_animalTable != nullptr);
}

DaysOnForageModel::~DaysOnForageModel()
{
    // Instances can also be constructed directly, so only the shared one clears the pointer; the
    // next instance() call then makes a new one.
    if (m_instance == this)
        m_instance = nullptr;
}

QString DaysOnForageModel::getFeatureName() const
{
    return WeightTableModel::kDOFColumnName;
}

QString DaysOnForageModel::getUnits() const
{
    return QCoreApplication::translate("Animal_Lifetime", "Days");
}

bool DaysOnForageModel::isEnabled()
{
    FieldList layout = m_fieldManager->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const QSharedPointer<LayoutField> entry = layout.field(getFeatureName(), false);
    return entry && entry->visible();
}

qint64 DaysOnForageModel::_calcDOFInDays(const QDate& start, const QDate& today)
{
    if (!start.isValid() || !today.isValid())
        return 0;
    // The start day itself is not counted: 1 March to 11 March gives 10, and a start today gives
    // 0.
    return start.daysTo(today);
}

void DaysOnForageModel::eh_animalRecordOpened(qint64 animalId)
{
    _calculate(animalId);
}

void DaysOnForageModel::eh_animalRecordUpdated(qint64 animalId)
{
    _calculate(animalId);
}

void DaysOnForageModel::reset()
{
    m_value = kResetValue;
    emit valueChanged();
}

void DaysOnForageModel::_calculate(qint64 animalId)
{
    const AVMap row = m_animalTable->getAllFieldsExceptForeignKeys(animalId);
    bool isNumber = false;
    // The column holds seconds since the epoch as text. A missing column, empty text or anything
    // else that is not an unsigned number leaves isNumber false.
    const uint stored = row.value(AnimalTableModel::kDOFStartDateColumnName).toString().toUInt(&isNumber);
    // Without a start date the value stays what it was.
    if (isNumber) {
        // Reducing the stamp to its local calendar day makes the count change at midnight, not at
        // the hour of the stamp.
        const QDate start = QDateTime::fromSecsSinceEpoch(stored).date();
        m_value = QString::number(_calcDOFInDays(start, FeatureClock::today()));
    }
    QLOG(Log::Debug | Log::Data) << "Animal DOF:" << m_value;
    emit valueChanged();
}
