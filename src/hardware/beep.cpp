#include "hardware/beep.h"

#include "hardware/keypad.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QDebug>
#include <QTimer>

Beep* Beep::m_instance = nullptr;

Beep* Beep::Initialise(KeyPad* keypad)
{
    QV_ASSERT(Beep::m_instance == NULL);
    m_instance = new Beep(keypad);
    return m_instance;
}

Beep::Beep(KeyPad* keypad)
    : QObject(keypad)
    , m_keypad(keypad)
{
    if (m_keypad)
        m_keypad->eh_beepStop();
}

Beep::~Beep()
{
    qDebug() << "Beep::~Beep()";
    if (m_instance == this)
        m_instance = nullptr;
}

int Beep::soundLevel()
{
    if (!Singleton<QuorvelApp>::exists())
        return IGeneralSetupModel::SOUND_OFF;
    return Singleton<QuorvelApp>::instance().generalSetupModel()->sound();
}

void Beep::recordWeight()
{
    int frequencyHz = 0;
    switch (soundLevel()) {
    case IGeneralSetupModel::SOUND_LOW:
        frequencyHz = kRecordLowHz;
        break;
    case IGeneralSetupModel::SOUND_MID:
        frequencyHz = kRecordMidHz;
        break;
    case IGeneralSetupModel::SOUND_HIGH:
        frequencyHz = kRecordHighHz;
        break;
    default:
        return;
    }
    if (m_keypad)
        m_keypad->beepStart(kToneMs, frequencyHz);
}

void Beep::play(bool force, int durationMs, int frequencyHz)
{
    if (!force && soundLevel() == IGeneralSetupModel::SOUND_OFF)
        return;
    if (m_keypad)
        m_keypad->beepStart(durationMs, frequencyHz);
}

void Beep::eh_draftedToStop()
{
    QLOG(Log::Debug) << "Drafted to Stop. Beep twice now.";
    play(false, kToneMs, kStopHz);
    QTimer::singleShot(kStopSecondToneAfterMs, this, &Beep::draftedToStopSingle);
    emit beeped();
}

void Beep::draftedToStopSingle()
{
    play(false, kToneMs, kStopHz);
}

void Beep::eh_invalidData()
{
    if (soundLevel() == IGeneralSetupModel::SOUND_OFF)
        return;
    play(false, kToneMs, kErrorHz);
    QLOG(Log::Debug | Log::Hw) << "Beep::eh_invalidData()";
}
