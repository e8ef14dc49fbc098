/*
 * Moves the bytes of every bridge on one thread that sleeps in poll(). addDevice() opens a bridge
 * on the caller's thread, adds it to the list under the mutex and writes a byte into the wake
 * pipe, so that the next turn polls the new descriptors too. The destructor uses the same pipe to
 * end the thread before the bridges and the pipe go.
 */
#include "platform/simulatedserialports_sim.h"

#include "platform/serialbridge_sim.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

SimulatedSerialPorts::SimulatedSerialPorts(QObject* parent)
    : QObject(parent)
{
    int fds[2] = {-1, -1};
    // Neither end may block: wake() must not stall on a full pipe, and the drain loop in run()
    // ends when a read finds nothing.
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        QLOG(Log::Error | Log::Ser) << "SimulatedSerialPorts::SimulatedSerialPorts - no wake pipe"
                                    << std::strerror(errno);
        return;
    }
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];
    // Started last, as run() polls m_wakeRead from its first turn on.
    m_pump = std::thread([this]() { run(); });
}

SimulatedSerialPorts::~SimulatedSerialPorts()
{
    // Set before the wake-up, so that the thread finds it at the loop's test once poll() returns.
    m_stopping = true;
    wake();
    if (m_pump.joinable())
        m_pump.join();
    m_bridges.clear();
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
}

QString SimulatedSerialPorts::simPath(const QString& name)
{
    return BoardPaths::path(QStringLiteral("/sim/") + name);
}

bool SimulatedSerialPorts::addDevice(const QString& name)
{
    if (!BoardPaths::isSimulatedRoot()) {
        QLOG(Log::Error | Log::Ser) << "SimulatedSerialPorts::addDevice - no board root, /dev left alone for" << name;
        return false;
    }
    if (m_wakeWrite < 0)
        return false;
    auto bridge = std::make_unique<SerialBridge>(name);
    if (!bridge->open())
        return false;
    QLOG(Log::System | Log::Ser) << "SimulatedSerialPorts::addDevice -" << bridge->devicePath() << "is"
                                 << bridge->deviceTtyName() << ", its far end" << bridge->simPath() << "is"
                                 << bridge->simTtyName();
    {
        QMutexLocker lock(&m_mutex);
        m_bridges.push_back(std::move(bridge));
    }
    wake();
    return true;
}

QStringList SimulatedSerialPorts::deviceNames() const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const auto& bridge : m_bridges)
        names << bridge->deviceName();
    return names;
}

void SimulatedSerialPorts::wake()
{
    if (m_wakeWrite < 0)
        return;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost when this fails.
    [[maybe_unused]] const ssize_t ignored = ::write(m_wakeWrite, &byte, 1);
}

void SimulatedSerialPorts::run()
{
    std::vector<pollfd> fds;
    while (!m_stopping) {
        {
            QMutexLocker lock(&m_mutex);
            // Slot 0 is the wake pipe, and bridge i has slots 1 + 2i and 2 + 2i: two bridges make
            // five slots, the second one's being 3 and 4.
            fds.assign(1 + 2 * m_bridges.size(), pollfd{});
            fds[0].fd = m_wakeRead;
            fds[0].events = POLLIN;
            for (size_t i = 0; i < m_bridges.size(); ++i)
                m_bridges[i]->fillPollFds(&fds[1 + 2 * i], &fds[2 + 2 * i]);
        }
        // The mutex is free during the sleep; otherwise addDevice() would wait until some line had
        // traffic.
        const int ready = ::poll(fds.data(), fds.size(), -1);
        if (ready < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            while (::read(m_wakeRead, drain, sizeof drain) > 0) {
            }
        }
        QMutexLocker lock(&m_mutex);
        // Bridges added meanwhile were not polled; they are picked up next turn.
        const size_t polled = (fds.size() - 1) / 2;
        for (size_t i = 0; i < polled && i < m_bridges.size(); ++i)
            m_bridges[i]->handlePollResult(fds[1 + 2 * i], fds[2 + 2 * i]);
    }
}
