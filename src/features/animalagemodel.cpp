/*
 * Works out the open animal's age in months and publishes it as a calculated field. Opening or
 * updating a record leads to one calculation, which reads the date of birth from the animal table,
 * stores the age as text and emits valueChanged. A reset puts back the invalid value and emits the
 * same signal.
 */
#include "features/animalagemodel.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "features/featuresupport.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDateTime>

AnimalAgeModel* AnimalAgeModel::m_instance = nullptr;

AnimalAgeModel* AnimalAgeModel::instance(QObject* parent)
{
    if (!m_instance) {
        // The animal table model has to exist before the first call, since its pointer is kept for
        // all later lookups.
        QV_ASSERT(AnimalTableModel::m_instance != nullptr);
        m_instance = new AnimalAgeModel(Singleton<QuorvelApp>::instance().fieldManager(), AnimalTableModel::m_instance,
                                        parent);
    }
    return m_instance;
}

AnimalAgeModel::AnimalAgeModel(IFieldManager* fieldManager, IDatabaseTable* animalTable, QObject* parent)
    : AbstractFeature(parent)
    , m_fieldManager(fieldManager)
    , m_animalTable(animalTable)
{
    QV_ASSERT(m_fieldManager != nullptr);
    QV_ASSERT(m_animalTable != nullptr);
}

AnimalAgeModel::~AnimalAgeModel()
{
    // The constructor is public, so another object may be the one destroyed; only the registered
    // one clears the pointer, after which instance() makes a new one.
    if (m_instance == this)
        m_instance = nullptr;
}

QString AnimalAgeModel::getFeatureName() const
{
    return WeightTableModel::kAgeColumnName;
}

QString AnimalAgeModel::getUnits() const
{
    return QCoreApplication::translate("Animal_Lifetime", "Months");
}

bool AnimalAgeModel::isEnabled()
{
    return FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

int AnimalAgeModel::_calcAgeInMonths(const QDate& birth, const QDate& today)
{
    if (!birth.isValid() || !today.isValid())
        return 0;
    const int months = (today.year() - birth.year()) * 12 + (today.month() - birth.month());
    // Born 31 January, on 28 February of a common year: months is 1, 31 > 28 and 28 is the last
    // day, so the age is 1. Without this case the day check below would give 0.
    if (birth.day() > today.daysInMonth() && today.day() == today.daysInMonth())
        return months;
    // Born 20 March 2022, on 10 May 2023: 12 + 2 = 14, less 1 because the 20th is not reached, so
    // 13. The months > 0 test keeps a birth date later in the current month at 0 instead of -1.
    if (months > 0 && today.day() < birth.day())
        return months - 1;
    return months;
}

void AnimalAgeModel::eh_animalRecordOpened(qint64 animalId)
{
    _calculate(animalId);
}

void AnimalAgeModel::eh_animalRecordUpdated(qint64 animalId)
{
    _calculate(animalId);
}

void AnimalAgeModel::reset()
{
    m_value = kInvalidValue;
    emit valueChanged();
}

void AnimalAgeModel::_calculate(qint64 animalId)
{
    const AVMap row = m_animalTable->getAllFieldsExceptForeignKeys(animalId);
    bool isNumber = false;
    const uint stored = row.value(AnimalTableModel::kDOBColumnName).toString().toUInt(&isNumber);
    // Without a date of birth the value stays what it was.
    if (isNumber) {
        // The stored number is seconds since the epoch, and fromSecsSinceEpoch yields local time,
        // so the birth day depends on the time zone.
        const QDate birth = QDateTime::fromSecsSinceEpoch(stored).date();
        m_value = QString::number(_calcAgeInMonths(birth, FeatureClock::today()));
    }
    QLOG(Log::Debug | Log::Data) << "Animal Age:" << m_value;
    emit valueChanged();
}
