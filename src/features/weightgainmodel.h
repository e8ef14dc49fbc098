#pragma once

#include "abstractfeature/abstractfeature.h"
#include "features/weightgainrule.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class QSqlQuery;

// The gains of the animal whose record is open, from its earlier weighings in
// other sessions and the current live weight. Its own value is the weight
// gain since the most recent earlier weighing; every other result leaves as a
// signal for the feature of its column. The database is read only when an
// animal record opens or ends, the current session changes or a stored weight
// is edited; a live weight change only redoes the arithmetic.
class WeightGainModel : public AbstractFeature
{
    Q_OBJECT

public:
    static constexpr double INVALID_DOUBLE_VALUE = -1.0;
    static constexpr double INVALID_WEIGH_GAIN_DOUBLE_VALUE = -9999.99;
    static constexpr int WEIGHT_GAIN_PRECISION = 2;
    static const QString DATE_FORMAT_STR;

    // The statements and session units of one refresh of stored gains: it
    // runs inside one transaction that changes no session, so the units do
    // not go stale. The statements stay prepared on the connection from one
    // refresh to the next (PreparedStatements).
    class Lookups
    {
    public:
        Lookups();
        ~Lookups();
        Lookups(const Lookups&) = delete;
        Lookups& operator=(const Lookups&) = delete;
        // The statement kept prepared on the default connection with the
        // values bound afresh (empty text and null as SQL NULL), nullptr
        // (logged) when it could not be prepared.
        QSqlQuery* bound(const QString& text, const QList<QVariant>& values);
        int sessionWeightUnits(qint64 sessionId);
        // A stored record as the gain rule reads it: its session's start and
        // the values of its row as stored.
        WeightGainRule::Record record(qint64 weightId, qint64 sessionId, const QVariant& sessionStart,
                                      const QVariant& time, const QVariant& weight, const QVariant& gain,
                                      const QVariant& dailyGain);
        // The local day of a session start (seconds since the epoch), worked
        // out once a change: a change that gives a session its start works
        // out every animal weighed in it, and each asks the same day.
        QDate sessionDay(qint64 sessionStart);
        // The animal's weighed records (read false, logged by the caller,
        // when they could not be read).
        QVector<WeightGainRule::Record> weighings(qint64 animalId, bool* read);

    private:
        struct Data;
        std::unique_ptr<Data> d;
    };

    static WeightGainModel* m_instance;
    // The one instance, made with the given parent on the first call.
    static WeightGainModel* instance(QObject* parent = nullptr);

    explicit WeightGainModel(QObject* parent);
    ~WeightGainModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_state.value; }
    void setValue(const QString&) override;
    QString getUnits() const override;
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override;

    // The values of a record of the animal with the weight in the session,
    // by the gain rule (WeightGainRule): the weighings of the sessions
    // started before the session count, the days count to its date. The
    // model's own state, and so the features of the animal being weighed,
    // are left as they were. Columns map to their new text, or to a null
    // value where the result is not available; a weight of 0 or less gives
    // no gains.
    QMap<QString, QVariant> forceUpdatePrevWeightAndWeightGain(qint64 sessionId, qint64 animalId, double weight);

    // Read-outs for the tests and the summaries.
    // The animal whose record is open; -1 for none.
    qint64 animalId() const { return m_state.animalId; }
    QString recentDailyGain() const { return m_state.recentDailyGain; }
    QString overallGain() const { return m_state.overallGain; }
    QString overallDailyGain() const { return m_state.overallDailyGain; }
    QString recentSquaredGain() const { return m_state.squaredGain; }
    double previousWeight() const { return m_state.previousWeight; }
    int gainDays() const { return m_state.gainDays; }
    int totalDays() const { return m_state.totalDays; }
    QDateTime currentSessionDate() const { return m_state.currentSessionDate; }
    bool isWeightStable() const { return m_state.stable; }

    // A session start date as stored: a count of seconds, or "yyyy-MM-dd"
    // text; invalid for anything else.
    static QDateTime readSessionStartDate(const QVariant& stored);

signals:
    void weightGainDaysChanged(int days);
    void recentDailyWeightGainChanged(QString gain);
    void overallWeightGainChanged(QString gain);
    void overallDailyWeightGainChanged(QString gain);
    void previousWeightChanged(double weight);
    void previousWeightGainChanged(double gain);
    void previousDailyWeightGainChanged(double gain);
    void totalDaysChanged(int days);
    void recentSquaredWeightGainChanged(QString gain);

public slots:
    void eh_animalID(qint64 id);
    void eh_endOfAnimal(qint64 id);
    void eh_currentSessionIdChanged();
    void eh_weightStableChanged(double weight, bool stable);
    void eh_weightChanged(double weight, bool stable);
    void eh_weightGainSetupChanged();

private:
    struct State
    {
        QString value = kInvalidValue;
        QString recentDailyGain = kInvalidValue;
        QString overallGain = kInvalidValue;
        QString overallDailyGain = kInvalidValue;
        QString squaredGain;
        qint64 animalId = -1;
        double previousWeight = INVALID_DOUBLE_VALUE;
        double oldestPreviousWeight = INVALID_DOUBLE_VALUE;
        QDateTime previousWeightDate;
        QDateTime oldestPreviousWeightDate;
        QDateTime currentSessionDate;
        bool stable = false;
        bool forced = false;
        int gainDays = -1;
        int totalDays = -1;
        double previousWeightGain = INVALID_WEIGH_GAIN_DOUBLE_VALUE;
        double previousDailyWeightGain = INVALID_WEIGH_GAIN_DOUBLE_VALUE;
        // What the gains are worked out from.
        WeightGainRule::Earlier earlier;
    };

    void updatePrevWeightAndWeightGain();
    // The animal's earlier weighings for a record of the session (dated the
    // current session date), by the gain rule.
    void updatePrevWeight(qint64 sessionId);
    void updateWeightGain(double weight);
    void _updateCurrentSessionDate(qint64 sessionId);
    void setGainResultToDefault();
    // Forgets the earlier weighings and results of the animal before.
    void resetForAnotherAnimal();
    void resetPrevious();
    void resetOldest();

    static qint64 currentSessionId();

    State m_state;
};
