#pragma once

#include <QSet>
#include <QString>

// The processor's I/O pins through the Linux GPIO class interface
// ("/sys/class/gpio/"). Every access exports the pin first when its folder is
// missing. Used from the GUI thread and, once at its start, from the keypad's
// interrupt thread: the set of output pins is guarded.
class Gpio
{
public:
    Gpio() = default;

    static void exportPin(int pin);
    static void setDirection(int pin, bool output);
    // 1 when the value file starts with "1"; 0 otherwise, also when it cannot be read.
    static int readPortPin(int pin);
    static void writePortPin(int pin, int value);
    // Makes the pin an input (when this process made it an output) and arms
    // its falling edge.
    static void setupInterruptInputPin(int pin);

    static QString folderNameForPin(int pin);
    static QString gpioValueFileName(int pin);

    // The pins this process made outputs; a read or an edge set-up turns them
    // back into inputs.
    static QSet<int> outputPins;

private:
    // True when the pin was an output of this process (and is no longer).
    static bool takeOutputPin(int pin);
    static bool writeText(const QString& fileName, const QByteArray& text, const char* failureText);
};
