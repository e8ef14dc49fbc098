#include "platform/simulatedkeypadcontroller_sim.h"

#include "hardware/gpio.h"
#include "hardware/keypadmap.h"
#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr quint8 kSimKeypadPressed = 0x80;
constexpr quint8 kSimKeypadPwmOffLow = 0x3E;
constexpr quint8 kSimKeypadPwmCfg = 0x42;
constexpr int kSimKeypadPwmEnabled = 0x01;
constexpr int kSimKeypadKeyInterrupt = 0x01;

struct SimKeypadSpecialName
{
    const char* name;
    int keycode;
};

constexpr SimKeypadSpecialName kSimKeypadSpecialNames[] = {
    {"Escape", 0x01000000}, {"Backspace", 0x01000003}, {"Enter", 0x01000005},   {"Left", 0x01000012},
    {"Up", 0x01000013},     {"Right", 0x01000014},     {"Down", 0x01000015},    {"Shift", 0x01000020},
    {"ScrollLock", 0x01000026}, {"F1", 0x01000030},    {"F3", 0x01000032},      {"F4", 0x01000033},
    {"F5", 0x01000034},     {"F6", 0x01000035},        {"F7", 0x01000036},      {"F8", 0x01000037},
    {"F9", 0x01000038},     {"F10", 0x01000039},       {"F11", 0x0100003A},     {"Space", 0x20},
};

int simKeypadNumberForKeycode(int keycode)
{
    for (int number = 1; number <= KeyPadMap::kHighestKeyNumber; ++number) {
        if (KeyPadMap::getKeyMapEntryForAdp5589(number).m_keycode == keycode)
            return number;
    }
    return 0;
}

} // namespace

SimulatedKeypadController& SimulatedKeypadController::instance()
{
    static SimulatedKeypadController controller;
    return controller;
}

SimulatedKeypadController::SimulatedKeypadController()
    : m_registers(256, '\0')
{
    m_clock.start();
}

QByteArray SimulatedKeypadController::readTakenFile()
{
    QByteArray bytes;
    if (m_takenFd < 0)
        return bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_takenFd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        bytes.append(buffer, int(count));
    }
    return bytes;
}

void SimulatedKeypadController::reset()
{
    if (m_takenFd >= 0)
        ::close(m_takenFd);
    m_takenFd = -1;
    m_registers.fill('\0');
    m_fifo.clear();
    m_eventInterrupt = false;
    m_tones.clear();
    setLine();
}

void SimulatedKeypadController::clearTones()
{
    m_tones.clear();
}

void SimulatedKeypadController::updateBuzzer()
{
    const auto word = [this](quint8 low) {
        return int(quint8(m_registers.at(low))) | (int(quint8(m_registers.at(low + 1))) << 8);
    };
    const int offUs = word(kSimKeypadPwmOffLow);
    const int onUs = word(kSimKeypadPwmOffLow + 2);
    const bool enabled = (quint8(m_registers.at(kSimKeypadPwmCfg)) & kSimKeypadPwmEnabled) != 0;
    const int halfPeriodUs = enabled && offUs > 0 && offUs == onUs ? offUs : 0;
    const bool sounding = buzzerSounding();
    if (sounding && m_tones.last().halfPeriodUs == halfPeriodUs)
        return;
    if (sounding)
        m_tones.last().endMs = nowMs();
    if (halfPeriodUs > 0) {
        Tone tone;
        tone.halfPeriodUs = halfPeriodUs;
        tone.startMs = nowMs();
        m_tones.append(tone);
    }
}

int SimulatedKeypadController::keyNumberForName(const QString& name)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{2,}$"));
    if (number.match(name).hasMatch()) {
        // Row R3 is the buzzer's output on the board: it reports no keys.
        const int value = name.toInt();
        return value >= 1 && value <= KeyPadMap::kHighestKeyNumber
                       && KeyPadMap::getKeyMapEntryForAdp5589(value).m_keycode != 0
                   ? value
                   : 0;
    }
    for (const SimKeypadSpecialName& special : kSimKeypadSpecialNames) {
        if (name.compare(QLatin1String(special.name), Qt::CaseInsensitive) == 0)
            return simKeypadNumberForKeycode(special.keycode);
    }
    if (name.size() == 1)
        return simKeypadNumberForKeycode(name.at(0).toUpper().unicode());
    return 0;
}

void SimulatedKeypadController::takeKeys()
{
    // Words of a writer that opened the file before it was taken and wrote
    // after: they land in the taken file, still open here.
    QByteArray bytes = readTakenFile();
    const QString path = BoardPaths::path(QString::fromLatin1(kKeysFile));
    if (QFileInfo(path).size() > 0) {
        // The file is taken away by a rename before it is read, so that no
        // word written meanwhile is lost: a word appended before the rename is
        // in the taken file, and a later write makes a new file. (Reading the
        // file and then emptying it lost the words written in between.)
        const QByteArray taken = QFile::encodeName(path + QStringLiteral(".taken"));
        if (::rename(QFile::encodeName(path).constData(), taken.constData()) == 0) {
            const int fd = ::open(taken.constData(), O_RDONLY | O_CLOEXEC);
            ::unlink(taken.constData());
            if (fd >= 0) {
                // A writer that had this file open wrote into the one taken
                // before and then made this one: its word is read from there
                // now, after the rename, or it would be lost with the close.
                bytes += readTakenFile();
                if (m_takenFd >= 0)
                    ::close(m_takenFd);
                m_takenFd = fd;
                bytes += readTakenFile();
            }
        } else {
            QLOG(Log::Error | Log::Hw) << "SimulatedKeypadController::takeKeys - cannot take" << path << ::strerror(errno);
        }
    }
    if (bytes.isEmpty())
        return;
    const QString text = QString::fromUtf8(bytes);
    const QStringList names = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : names) {
        // "+Down" holds a key down, "-Down" lets it go; a lone "-" is the minus key.
        const bool pressOnly = word.size() > 1 && word.startsWith(QLatin1Char('+'));
        const bool releaseOnly = word.size() > 1 && word.startsWith(QLatin1Char('-'));
        const QString name = pressOnly || releaseOnly ? word.mid(1) : word;
        const int number = keyNumberForName(name);
        if (number == 0) {
            QLOG(Log::Error | Log::Hw) << "SimulatedKeypadController::takeKeys - no such key:" << word;
            continue;
        }
        if (!releaseOnly)
            m_fifo.enqueue(quint8(number) | kSimKeypadPressed);
        if (!pressOnly)
            m_fifo.enqueue(quint8(number));
        m_eventInterrupt = true;
    }
    setLine();
}

int SimulatedKeypadController::readRegister(quint8 reg)
{
    takeKeys();
    switch (reg) {
    case kRegisterId:
        return kChipId;
    case kRegisterIntStatus:
        return m_eventInterrupt ? kSimKeypadKeyInterrupt : 0;
    case kRegisterFifo1:
        return m_fifo.isEmpty() ? 0 : m_fifo.dequeue();
    default:
        return quint8(m_registers.at(reg));
    }
}

int SimulatedKeypadController::writeRegister(quint8 reg, quint8 value)
{
    // The buzzer's registers touch neither the key events nor the interrupt
    // line: a tone is ten writes, each of which would otherwise look for
    // keys and write the pin's file.
    if (reg >= kSimKeypadPwmOffLow && reg <= kSimKeypadPwmCfg) {
        m_registers[reg] = char(value);
        updateBuzzer();
        return 0;
    }
    takeKeys();
    m_registers[reg] = char(value);
    // Clearing the key interrupt while events still wait raises it again.
    if (reg == kRegisterIntStatus && (value & kSimKeypadKeyInterrupt))
        m_eventInterrupt = !m_fifo.isEmpty();
    setLine();
    return 0;
}

void SimulatedKeypadController::setLine()
{
    // The pin's value file as the kernel would show it; written directly, so
    // the pin's direction is not touched.
    const QString path = BoardPaths::path(Gpio::gpioValueFileName(kInterruptPin));
    if (!QFileInfo::exists(QFileInfo(path).absolutePath()))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(m_eventInterrupt ? "0\n" : "1\n");
}

bool SimulatedKeypadController::lineLowOrKeysWaiting()
{
    QFile keys(BoardPaths::path(QString::fromLatin1(kKeysFile)));
    if (keys.size() > 0)
        return true;
    QFile value(BoardPaths::path(Gpio::gpioValueFileName(kInterruptPin)));
    return value.open(QIODevice::ReadOnly) && value.read(1) == "0";
}
