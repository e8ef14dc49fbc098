/*
 * Turns a static load, an optional animal visit and random noise into converter codes. A
 * conversion runs from rawConversionAt through countsAt, which sums the kilograms under the mutex
 * and maps them to counts, and ends as a 24-bit or 16-bit code clamped to its register's range.
 * Setters and sampling share the load, the visit and the noise generator through that one mutex.
 * Times are seconds on the object's own clock, so a visit's start belongs on the scale of
 * secondsNow.
 */
#include "platform/simulatedadcloadcell_sim.h"

#include "platform/boardpaths.h"
#include "platform/simulatedstatefiles_sim.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr quint32 kRaw24AtZeroCounts = 0x78A400; // the converter's code for reading 0
constexpr double kRaw24PerCount = 64.0;
constexpr quint32 kRaw24Max = 0xFFFFFF;
constexpr quint32 kRaw16AtZeroCounts = 29000;
constexpr double kRaw16PerCount = 0.5;
constexpr quint32 kRaw16Max = 0xFFFF;
// Movement: two sways of different rate, and a small sway while standing.
constexpr double kSwayHz = 0.8;
constexpr double kSecondSwayHz = 2.3;
constexpr double kStandingSwayShare = 0.05;

double smoothStep(double u)
{
    u = std::min(1.0, std::max(0.0, u));
    return u * u * (3.0 - 2.0 * u);
}

double sway(double t)
{
    // The weights add up to 1, so the result stays within -1 and 1 and movementKg bounds the
    // swing.
    return 0.6 * std::sin(2.0 * kPi * kSwayHz * t) + 0.4 * std::sin(2.0 * kPi * kSecondSwayHz * t + 1.0);
}

quint32 clampedRaw(double value, quint32 max)
{
    // Clamped before the conversion, so an overload reads full scale and a value below the range
    // reads 0 instead of wrapping.
    if (value <= 0.0)
        return 0;
    if (value >= double(max))
        return max;
    return quint32(std::lround(value));
}

} // namespace

SimulatedAdcLoadCell::SimulatedAdcLoadCell()
    : m_random(kDefaultSeed)
{
    m_clock.start();
}

SimulatedAdcLoadCell& SimulatedAdcLoadCell::instance()
{
    static SimulatedAdcLoadCell cell;
    return cell;
}

void SimulatedAdcLoadCell::setLoadKg(double kg)
{
    QMutexLocker locker(&m_mutex);
    m_loadKg = kg;
}

double SimulatedAdcLoadCell::loadKg() const
{
    QMutexLocker locker(&m_mutex);
    return m_loadKg;
}

void SimulatedAdcLoadCell::followLoadFile()
{
    bool exists = false;
    const QByteArray text = SimulatedStateFiles::read(BoardPaths::path(QString::fromLatin1(kLoadFile)), &exists);
    QMutexLocker locker(&m_mutex);
    if (!exists)
        m_loadFileText.clear(); // made again with the same text, it is taken again
    // Unchanged text is not applied again, so a load set through setLoadKg stays until the file
    // changes.
    if (!exists || text == m_loadFileText)
        return;
    m_loadFileText = text;
    bool ok = false;
    const double kg = QString::fromLatin1(text.split('\n').value(0)).trimmed().toDouble(&ok);
    if (ok && std::isfinite(kg))
        m_loadKg = kg;
}

void SimulatedAdcLoadCell::setAnimalVisit(const AnimalVisit& visit)
{
    QMutexLocker locker(&m_mutex);
    m_visit = visit;
    m_hasVisit = true;
}

void SimulatedAdcLoadCell::clearAnimalVisit()
{
    QMutexLocker locker(&m_mutex);
    m_hasVisit = false;
}

void SimulatedAdcLoadCell::setNoiseKg(double sigma)
{
    QMutexLocker locker(&m_mutex);
    m_noiseKg = sigma < 0.0 ? 0.0 : sigma;
}

void SimulatedAdcLoadCell::setSeed(quint32 seed)
{
    QMutexLocker locker(&m_mutex);
    m_random.seed(seed);
    // The distribution may hold back a second value from its last draw; dropping it makes equal
    // seeds give equal noise.
    m_normal.reset();
}

double SimulatedAdcLoadCell::secondsNow() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

// Callers hold m_mutex, which is not recursive, so no lock is taken here. With the default
// durations the phases end 1, 5, 11 and 12 seconds after the start. A phase of zero length is
// never entered, so neither division sees a zero.
double SimulatedAdcLoadCell::animalKgAt(double seconds) const
{
    if (!m_hasVisit)
        return 0.0;
    const AnimalVisit& v = m_visit;
    const double t = seconds - v.startSeconds;
    if (t < 0.0)
        return 0.0;
    const double movingEnd = v.stepOnSeconds + v.movingSeconds;
    const double standingEnd = movingEnd + v.standingSeconds;
    const double leftAt = standingEnd + v.stepOffSeconds;
    if (t < v.stepOnSeconds) {
        const double u = t / v.stepOnSeconds;
        return v.weightKg * smoothStep(u) + v.movementKg * std::sin(kPi * u);
    }
    if (t < movingEnd)
        return v.weightKg + v.movementKg * sway(t);
    if (t < standingEnd)
        return v.weightKg + kStandingSwayShare * v.movementKg * sway(t);
    if (t < leftAt)
        return v.weightKg * (1.0 - smoothStep((t - standingEnd) / v.stepOffSeconds));
    return 0.0;
}

double SimulatedAdcLoadCell::loadKgAt(double seconds) const
{
    QMutexLocker locker(&m_mutex);
    return m_loadKg + animalKgAt(seconds);
}

double SimulatedAdcLoadCell::countsForKg(double kg)
{
    // 1000 kg is 1 mV/V, one kCountsPerMilliVoltPerVolt above the zero.
    return kZeroCounts + kg / kCapacityKg * kSensitivitymVpV * kCountsPerMilliVoltPerVolt;
}

double SimulatedAdcLoadCell::countsAt(double seconds)
{
    QMutexLocker locker(&m_mutex);
    // Each call draws from the generator, so the noise depends on the order of calls, not on the
    // time asked for.
    const double kg = m_loadKg + animalKgAt(seconds) + m_noiseKg * m_normal(m_random);
    return countsForKg(kg);
}

quint32 SimulatedAdcLoadCell::rawConversionAt(double seconds, bool twentyFourBit)
{
    const double counts = countsAt(seconds);
    if (twentyFourBit)
        return clampedRaw(kRaw24AtZeroCounts + counts * kRaw24PerCount, kRaw24Max);
    return clampedRaw(kRaw16AtZeroCounts + counts * kRaw16PerCount, kRaw16Max);
}
