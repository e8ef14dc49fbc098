#pragma once

#include "database/idatabasetable.h"
#include "webapi/adshandler.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class QTimerEvent;

namespace SM {
class ISessionStateMachine;
}

// "/events": keeps what happens on the weighing screen (animal identified,
// stable weight, draft direction, weight recorded) for one minute as numbered
// events, which polling clients read with GET. Only observes the state
// machine and the live weight; never drives them.
class HttpWeighScaleEvents : public ADSHandler
{
    Q_OBJECT

public:
    struct WeighScaleEvent
    {
        enum Type : qint32 {
            AnimalID = 0,
            WeightStable = 1,
            WeightRecorded = 2,
            DraftDirection = 3,
        };
        static inline const QString kAnimalID = QStringLiteral("AnimalID");
        static inline const QString kWeightStable = QStringLiteral("WeightStable");
        static inline const QString kWeightRecorded = QStringLiteral("WeightRecorded");
        static inline const QString kDraftDirection = QStringLiteral("DraftDirection");

        Type type = AnimalID;
        qint64 id = -1;
        QDateTime when;
        QVariant data;

        QString typeAsString() const;
    };

    static constexpr int kPurgeIntervalMs = 1000;
    static constexpr int kEventLifetimeSeconds = 60;
    static inline const QString kFromEventParam = QStringLiteral("fromEvent");
    static inline const QString kCountParam = QStringLiteral("count");

    // Both pointers are required.
    HttpWeighScaleEvents(IDatabaseTable* animalTable, SM::ISessionStateMachine* stateMachine, QObject* parent);
    // Makes the resource in the chain on the program's animal table and
    // session state machine and connects it to the machine's signaller and
    // the live weight; null (logged) when either is missing.
    static HttpWeighScaleEvents* createInChain(QObject* chain);

    QString requestPathStem() const override { return QStringLiteral("/events"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    // Declined: the later handlers of the chain answer it.
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;

    // Removes count events from the front when the oldest has the id and at
    // least count are queued; false (nothing removed) otherwise.
    bool _popEvent(qint64 id, int count);
    // The queue as it stands, oldest first.
    const QList<WeighScaleEvent>& events() const { return m_events; }
    // Whether the one-second purge runs (only while events are queued).
    bool isPurging() const { return m_purgeTimerId != 0; }

public slots:
    void eh_animalIDStateChanged();
    void eh_weightStable(double weight, bool stable);
    void eh_weightRecorded(AVMap values);
    void eh_draftDirection(QString direction);
    void eh_eoa();

protected:
    void timerEvent(QTimerEvent* event) override;

    void _pushEvent(WeighScaleEvent event);
    // Drops the events queued before the cutoff, from the front.
    void _purgeOldEvents(const QDateTime& cutoff);
    // Position of the first event a reply for the id holds (-1: every event).
    QList<WeighScaleEvent>::const_iterator getEventIterator(qint64 id) const;

private:
    void stopPurgeTimerWhenEmpty();

    QList<WeighScaleEvent> m_events;
    bool m_animalIDReported = false;
    IDatabaseTable* m_animalTable;
    SM::ISessionStateMachine* m_stateMachine;
    qint64 m_nextEventId = 0;
    int m_purgeTimerId = 0;
};

Q_DECLARE_METATYPE(HttpWeighScaleEvents::WeighScaleEvent)
