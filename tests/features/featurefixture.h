#pragma once

// A private unit with the calculated weight features made and wired as
// start-up wires them, a live weight the test sets, a fixed today and helpers
// that write earlier sessions and weighings of an animal.

#include "../database/models_fixture.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "features/featureclock.h"
#include "features/gainfeatures.h"
#include "features/weightfeatures.h"
#include "features/weightgainmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"

#include <QDateTime>
#include <QHash>

#include <memory>

namespace featuretest {

inline const QDate kToday(2026, 3, 10);
inline const QString kNone = QStringLiteral("-");

// Nine in the morning, some days before today.
inline QDateTime daysBefore(int days, int hour = 9)
{
    return QDateTime(kToday.addDays(-days), QTime(hour, 0));
}

class Scale : public ILiveWeightModel
{
public:
    void resetDamping() override {}
    QString weight() override { return text; }
    double weightAsDouble() const override { return text.toDouble(); }
    bool isStable() override { return stable; }
    bool isValidWeight() override { return valid; }
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }

    QString text = QStringLiteral("0");
    bool stable = false;
    bool valid = true;
};

class FeatureFixture
{
public:
    // The columns the gain features fill, as the schema's catalogue has them.
    static QList<LayoutTestDb::Row> featureRows()
    {
        QList<LayoutTestDb::Row> rows;
        for (const char* name : {"weightgain", "overallweightgain", "overalldailyweightgain", "gaindays",
                                 "previousweight", "previousweightgain", "previousdailyweightgain", "totaldays",
                                 "carcassweight", "targetweight", "targetweightdifference", "targetweightpercentage",
                                 "daystoweight", "weightondate", "age"})
            rows.append({QString::fromLatin1(name), QStringLiteral("WeightTable"), QStringLiteral("numerictype"), false});
        return rows;
    }

    FeatureFixture()
        : models(featureRows())
    {
        FeatureClock::setSource([] { return daysBefore(0, 15); });
        ILiveWeightModel::setInstance(&scale);
        // The current session (1) started this morning.
        TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 1"),
                      {daysBefore(0).toSecsSinceEpoch()});
        mapper = std::make_unique<AbstractFeatureMapper>(nullptr);
        parent = std::make_unique<QObject>();
        WeightFeatures::initialise(parent.get(), mapper.get(), models.signaller());
        model = WeightGainModel::m_instance;
    }

    ~FeatureFixture()
    {
        parent.reset();
        mapper.reset();
        ILiveWeightModel::setInstance(nullptr);
        FeatureClock::setSource({});
    }

    bool isOpen() const { return models.isOpen() && model; }

    // The session that started that many days before today (at the given
    // hour), made on first use; never the current session.
    qint64 session(int days, int hour = 8)
    {
        const int key = days * 100 + hour;
        if (!m_sessions.contains(key)) {
            TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate) VALUES (?, ?)"),
                          {QStringLiteral("S%1").arg(key), daysBefore(days, hour).toSecsSinceEpoch()});
            m_sessions.insert(key, TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong());
        }
        return m_sessions.value(key);
    }

    static void addWeighing(qint64 animal, qint64 session, const QVariant& weight, const QString& time,
                            const QVariant& gain = QVariant(), const QVariant& dailyGain = QVariant())
    {
        TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, timestamp, weightgain, "
                                     "dailyweightgain) VALUES (?, ?, ?, ?, ?, ?)"),
                      {animal, session, weight, time, gain, dailyGain});
    }

    // The live weight settles (or moves) at that weight.
    void weigh(double kg, bool stable)
    {
        scale.text = QString::number(kg);
        scale.stable = stable;
        model->eh_weightStableChanged(kg, stable);
        model->eh_weightChanged(kg, stable);
    }

    // A feature's value as the form would show it, kNone for none.
    QString shown(const QString& column) const
    {
        const AbstractFeature* feature = mapper->mapDbColumnNameToFeature(column);
        if (!feature)
            return QStringLiteral("<unregistered>");
        return feature->isValueValid() ? feature->getValue() : kNone;
    }

    ModelsFixture models;
    Scale scale;
    std::unique_ptr<AbstractFeatureMapper> mapper;
    std::unique_ptr<QObject> parent;
    WeightGainModel* model = nullptr;

private:
    QHash<int, qint64> m_sessions;
};

} // namespace featuretest
