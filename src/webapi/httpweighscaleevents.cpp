/*
 * Turns signals from the session state machine and the live weight into a queue of numbered,
 * time-stamped events and answers GET requests from it as XML. Each slot builds one event and
 * hands it to _pushEvent, which alone assigns ids and times, so the queue stays in id order with
 * no gaps. Events leave only from the front, by age on a timer or by count through _popEvent.
 * Reading removes nothing, so several clients can poll the same events, each keeping its own
 * position by id.
 */
#include "webapi/httpweighscaleevents.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "platform/systemclock.h"
#include "webapi/quorveldoc.h"
#include "logging/debuglogger.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QTimerEvent>

namespace {
const QString kEventsErrorCode = QStringLiteral("1001");
// Answers a fromEvent or count that cannot be parsed; clients see 501 for these, not 400.
constexpr int kEventsBadRequestStatus = 501;
constexpr int kEventsOkStatus = 200;

Pillow::HttpHeaderLines eventsReplyHeaders()
{
    return {ADSHandler::kCorsHeader, ADSHandler::kXmlContentHeader};
}
} // namespace

QString HttpWeighScaleEvents::WeighScaleEvent::typeAsString() const
{
    switch (type) {
    case AnimalID: return kAnimalID;
    case WeightStable: return kWeightStable;
    case WeightRecorded: return kWeightRecorded;
    case DraftDirection: return kDraftDirection;
    }
    // Reached only by a value outside the enum, which gives a null string.
    return QString();
}

HttpWeighScaleEvents::HttpWeighScaleEvents(IDatabaseTable* animalTable, SM::ISessionStateMachine* stateMachine,
                                           QObject* parent)
    : ADSHandler(parent)
    , m_animalTable(animalTable)
    , m_stateMachine(stateMachine)
{
    QV_ASSERT(m_animalTable != nullptr);
    QV_ASSERT(m_stateMachine != nullptr);
}

HttpWeighScaleEvents* HttpWeighScaleEvents::createInChain(QObject* chain)
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    IDatabaseTable* animals = AnimalTableModel::m_instance;
    // Checked before construction because the constructor asserts both pointers.
    if (!machine || !animals) {
        QLOG(Log::Error | Log::Scp) << "HttpWeighScaleEvents::createInChain - no state machine or animal table:"
                                    << "events not served";
        return nullptr;
    }
    auto* events = new HttpWeighScaleEvents(animals, machine, chain);
    SM::StateMachineSignaller* signaller = machine->getSignaller();
    bool ok = connect(signaller, &SM::StateMachineSignaller::animalIDStateChanged, events,
                      &HttpWeighScaleEvents::eh_animalIDStateChanged);
    QV_ASSERT(ok);
    ok = connect(signaller, &SM::StateMachineSignaller::weightRecorded, events,
                 &HttpWeighScaleEvents::eh_weightRecorded);
    QV_ASSERT(ok);
    ok = connect(signaller, &SM::StateMachineSignaller::endOfAnimal, events, &HttpWeighScaleEvents::eh_eoa);
    QV_ASSERT(ok);
    // The live weight is optional: without it the resource still serves the identification, draft
    // and recorded-weight events.
    if (LiveWeightModel::_instance) {
        ok = connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, events,
                     &HttpWeighScaleEvents::eh_weightStable);
        QV_ASSERT(ok);
    } else {
        QLOG(Log::Error | Log::Scp) << "HttpWeighScaleEvents::createInChain - no live weight: no stable weights";
    }
    return events;
}

void HttpWeighScaleEvents::_pushEvent(WeighScaleEvent event)
{
    event.when = SystemClock::now();
    // Ids start at 0 and are not reused after a purge, so a client that has read up to 7 can ask
    // for 8 next, even if the queue has emptied in between.
    event.id = m_nextEventId++;
    m_events.append(event);
    // The purge timer runs only while something waits to be dropped: an
    // empty queue has nothing to purge, and an idle loop one timer less.
    if (m_purgeTimerId == 0)
        m_purgeTimerId = startTimer(kPurgeIntervalMs);
}

void HttpWeighScaleEvents::stopPurgeTimerWhenEmpty()
{
    if (!m_events.isEmpty() || m_purgeTimerId == 0)
        return;
    killTimer(m_purgeTimerId);
    m_purgeTimerId = 0;
}

// Stops at the first event that is recent enough, relying on the queue being in time order. An
// event stamped exactly at the cutoff stays until a later tick.
void HttpWeighScaleEvents::_purgeOldEvents(const QDateTime& cutoff)
{
    while (!m_events.isEmpty() && m_events.first().when < cutoff)
        m_events.removeFirst();
    stopPurgeTimerWhenEmpty();
}

bool HttpWeighScaleEvents::_popEvent(qint64 id, int count)
{
    // The count tests keep the erase below within the list. With ids 5, 6, 7 queued, (5, 2) leaves
    // 7, while (6, 1) and (5, 4) remove nothing.
    if (count <= 0 || m_events.isEmpty() || m_events.first().id != id || m_events.size() < count)
        return false;
    m_events.erase(m_events.begin(), m_events.begin() + count);
    stopPurgeTimerWhenEmpty();
    return true;
}

// An id already purged is raised to the oldest one held, so a slow client resumes there instead of
// getting nothing. With 5 to 9 queued, 3 starts at 5, 7 starts at 7, and 10 gives the end, hence a
// reply without events.
QList<HttpWeighScaleEvents::WeighScaleEvent>::const_iterator HttpWeighScaleEvents::getEventIterator(qint64 id) const
{
    if (id == -1)
        return m_events.constBegin();
    if (!m_events.isEmpty() && id < m_events.first().id)
        id = m_events.first().id;
    for (auto it = m_events.constBegin(); it != m_events.constEnd(); ++it) {
        if (it->id == id)
            return it;
    }
    return m_events.constEnd();
}

void HttpWeighScaleEvents::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_purgeTimerId)
        return;
    // A tick at 12:01:30 drops what was queued before 12:00:30. With one tick a second, an event
    // can outlive its minute by about a second.
    _purgeOldEvents(SystemClock::now().addSecs(-kEventLifetimeSeconds));
}

// Reports an animal once, however many state changes follow, until eh_eoa clears the flag. Changes
// into other states leave the flag unset, so a later identification is still reported.
void HttpWeighScaleEvents::eh_animalIDStateChanged()
{
    if (m_animalIDReported)
        return;
    if (m_stateMachine->isInState(SM::ChartNames::kUnknownID)
        || m_stateMachine->isInState(SM::ChartNames::kAnimalRecordOpen)) {
        WeighScaleEvent event;
        event.type = WeighScaleEvent::AnimalID;
        // The data is taken now, not when a client polls, by which time the machine may be on
        // another animal.
        event.data = QVariant::fromValue(m_stateMachine->getAllData());
        _pushEvent(event);
        m_animalIDReported = true;
    }
}

void HttpWeighScaleEvents::eh_eoa()
{
    m_animalIDReported = false;
}

void HttpWeighScaleEvents::eh_weightStable(double weight, bool stable)
{
    // Unstable readings are not queued; every stable signal makes an event of its own, even at an
    // unchanged weight.
    if (!stable)
        return;
    WeighScaleEvent event;
    event.type = WeighScaleEvent::WeightStable;
    event.data = weight;
    _pushEvent(event);
}

void HttpWeighScaleEvents::eh_draftDirection(QString direction)
{
    WeighScaleEvent event;
    event.type = WeighScaleEvent::DraftDirection;
    event.data = direction;
    _pushEvent(event);
}

void HttpWeighScaleEvents::eh_weightRecorded(AVMap values)
{
    const auto direction = values.constFind(WeightTableModel::kDraftDirectionColumnName);
    // Queued ahead of the weight so that the direction gets the lower id: if the next id is 12,
    // the direction is 12 and the weight 13. A missing or empty direction makes no event.
    if (direction != values.constEnd() && !direction.value().toString().isEmpty())
        eh_draftDirection(direction.value().toString());
    WeighScaleEvent event;
    event.type = WeighScaleEvent::WeightRecorded;
    event.data = QVariant::fromValue(values);
    _pushEvent(event);
}

bool HttpWeighScaleEvents::handleGetRequest(Pillow::HttpConnection* connection)
{
    // Left at -1, this makes getEventIterator start at the oldest event, so the whole queue is
    // sent.
    qint64 fromEvent = -1;
    if (!getLongLongParam(connection, kFromEventParam, fromEvent, false)) {
        connection->writeResponse(kEventsBadRequestStatus, eventsReplyHeaders(),
                                  QuorvelErrorDoc(kEventsErrorCode, QStringLiteral("Unable to parse fromEvent"))
                                      .asXML()
                                      .toUtf8());
        return true;
    }
    bool countOnly = false;
    if (!getBoolParam(connection, kCountParam, countOnly, false)) {
        connection->writeResponse(
            kEventsBadRequestStatus, eventsReplyHeaders(),
            QuorvelErrorDoc(kEventsErrorCode, QStringLiteral("Unable to parse count")).asXML().toUtf8());
        return true;
    }
    QuorvelEventDocument document(countOnly);
    for (auto it = getEventIterator(fromEvent); it != m_events.constEnd(); ++it)
        document.addEvent(*it);
    connection->writeResponse(kEventsOkStatus, eventsReplyHeaders(), document.asXML().toUtf8());
    return true;
}

bool HttpWeighScaleEvents::handleDeleteRequest(Pillow::HttpConnection* connection)
{
    Q_UNUSED(connection)
    return false;
}
