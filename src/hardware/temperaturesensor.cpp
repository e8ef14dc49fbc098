/*
 * Polls a board file on a Qt timer and publishes the value in degrees Celsius when it differs from
 * the stored one. start() arms the timer, timerEvent() picks out its ticks and takeReading() does
 * the work, so a reading can also be taken directly, without the timer running.
 */
#include "hardware/temperaturesensor.h"

#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/simulatedthermal.h"

#include <QFile>
#include <QTimerEvent>

namespace {
constexpr double kTemperatureSensorMilliPerDegree = 1000.0;
}

TemperatureSensor::TemperatureSensor(QObject* parent)
    : ActiveObject(parent)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

TemperatureSensor::~TemperatureSensor()
{
    if (m_timerId > 0)
        killTimer(m_timerId);
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

void TemperatureSensor::start()
{
    // Started twice (as any active object may be), it keeps one timer.
    if (m_timerId > 0)
        return;
    m_timerId = startTimer(kPeriodMs);
}

void TemperatureSensor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        ActiveObject::timerEvent(event);
        return;
    }
    takeReading();
}

void TemperatureSensor::takeReading()
{
    SimulatedThermal::update();
    double reading = kNoReading;
    QFile file(BoardPaths::path(QString::fromLatin1(kHwmonFile)));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString line = QString::fromLatin1(file.readLine());
        file.close();
        // A line that does not parse reads as 0 degrees.
        reading = line.trimmed().toDouble() / kTemperatureSensorMilliPerDegree;
    }
    // Exact comparison of doubles works here: an unchanged 23500 gives the same 23.5 again. Failed
    // reads all give kNoReading, so a row of failures emits at most once.
    if (reading == m_temperature)
        return;
    m_temperature = reading;
    emit temperatureChanged(reading);
}
