#include "hardware/stableled.h"

#include "hardware/gpio.h"
#include "logging/debuglogger.h"

StableLed* StableLed::m_instance = nullptr;

StableLed* StableLed::Initialise(QObject* parent)
{
    QV_ASSERT(StableLed::m_instance == NULL);
    m_instance = new StableLed(parent);
    return m_instance;
}

StableLed::StableLed(QObject* parent)
    : QObject(parent)
{
    Gpio::writePortPin(kPin, 0);
}

StableLed::~StableLed()
{
    m_instance = nullptr;
}

void StableLed::setValue(bool on)
{
    if (on == m_on)
        return;
    // A failed write still counts: the next call with the same state does not retry.
    m_on = on;
    Gpio::writePortPin(kPin, on ? 1 : 0);
}
