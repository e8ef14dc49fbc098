#include "hardware/gpio.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/gpioboard.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

QSet<int> Gpio::outputPins;

namespace {
QMutex s_gpioOutputPinsMutex;
constexpr const char* kGpioClassFolder = "/sys/class/gpio/";
}

QString Gpio::folderNameForPin(int pin)
{
    return QString::fromLatin1(kGpioClassFolder) + QStringLiteral("gpio") + QString::number(pin) + QLatin1Char('/');
}

QString Gpio::gpioValueFileName(int pin)
{
    return folderNameForPin(pin) + QStringLiteral("value");
}

bool Gpio::writeText(const QString& fileName, const QByteArray& text, const char* failureText)
{
    QFile file(BoardPaths::path(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QLOG(Log::Error | Log::Hw).noquote() << QLatin1String(failureText) + QLatin1Char('"') + fileName + QLatin1Char('"');
        return false;
    }
    file.write(text);
    file.close();
    return true;
}

void Gpio::exportPin(int pin)
{
    if (QDir(BoardPaths::path(folderNameForPin(pin))).exists())
        return;
    if (writeText(QString::fromLatin1(kGpioClassFolder) + QStringLiteral("export"), QByteArray::number(pin),
                  "Gpio::exportPin() write failed to "))
        GpioBoard::pinExported(pin);
}

void Gpio::setDirection(int pin, bool output)
{
    writeText(folderNameForPin(pin) + QStringLiteral("direction"), output ? "out" : "in",
              "Gpio::setDirection() write failed to ");
}

bool Gpio::takeOutputPin(int pin)
{
    QMutexLocker lock(&s_gpioOutputPinsMutex);
    return outputPins.remove(pin);
}

int Gpio::readPortPin(int pin)
{
    exportPin(pin);
    if (takeOutputPin(pin))
        setDirection(pin, false);
    GpioBoard::refreshInput(pin);
    QFile file(BoardPaths::path(gpioValueFileName(pin)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QLOG(Log::Error | Log::Hw).noquote() << QStringLiteral("Gpio::readPortPin() valueFile open failed \"")
                                                    + gpioValueFileName(pin) + QLatin1Char('"');
        return 0;
    }
    const QByteArray first = file.read(1);
    return first == "1" ? 1 : 0;
}

void Gpio::writePortPin(int pin, int value)
{
    exportPin(pin);
    bool makeOutput = false;
    {
        QMutexLocker lock(&s_gpioOutputPinsMutex);
        if (!outputPins.contains(pin)) {
            outputPins.insert(pin);
            makeOutput = true;
        }
    }
    if (makeOutput)
        setDirection(pin, true);
    writeText(gpioValueFileName(pin), QByteArray::number(value), "Gpio::writePortPin() write failed to ");
}

void Gpio::setupInterruptInputPin(int pin)
{
    exportPin(pin);
    if (takeOutputPin(pin))
        setDirection(pin, false);
    writeText(folderNameForPin(pin) + QStringLiteral("edge"), "falling", "Gpio::setupInterruptPin() write failed to ");
}
