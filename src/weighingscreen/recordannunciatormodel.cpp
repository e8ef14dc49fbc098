/*
 * Holds the raised or lowered state of the record indication and emits one signal when it is set.
 * A plain recording raises it at once; one with toggle lowers it first, and the timer raises it
 * again from the values kept in m_recordData.
 */
#include "weighingscreen/recordannunciatormodel.h"

#include "hardware/beep.h"
#include "logging/debuglogger.h"

QObject* RecordAnnunciatorModel::_instance = nullptr;

RecordAnnunciatorModel* RecordAnnunciatorModel::instance()
{
    return static_cast<RecordAnnunciatorModel*>(_instance);
}

void RecordAnnunciatorModel::Initialise(QObject* parent)
{
    QV_ASSERT(RecordAnnunciatorModel::_instance == NULL);
    _instance = new RecordAnnunciatorModel(parent);
}

bool RecordAnnunciatorModel::isRaised()
{
    return instance() && instance()->status();
}

RecordAnnunciatorModel::RecordAnnunciatorModel(QObject* parent)
    : QObject(parent)
    , m_toggleTimer(this)
{
    const bool ok = bool(connect(&m_toggleTimer, &QTimer::timeout, this, &RecordAnnunciatorModel::eh_toggleTimeout));
    QV_ASSERT(ok);
}

RecordAnnunciatorModel::~RecordAnnunciatorModel()
{
    // Clearing the pointer lets Initialise() run again after the parent has deleted the instance.
    if (_instance == this)
        _instance = nullptr;
}

void RecordAnnunciatorModel::eh_weightRecordingStatusChangedFromStateMachine(bool recorded, AVMap values, bool toggle)
{
    if (toggle) {
        m_toggling = true;
        // Starting a running timer restarts it: toggles at 0 and 600 ms give one raise, at 1600
        // ms.
        m_toggleTimer.start(kToggleMs);
    }
    m_status = recorded;
    if (recorded) {
        if (Beep::m_instance)
            Beep::m_instance->recordWeight();
        m_recordData = values;
    } else {
        m_recordData.clear();
    }
    // While a re-announcement is pending the indication stays lowered; the
    // timer raises it with the values kept by then.
    if (m_toggling) {
        m_status = false;
        emit recordAnnunicatorRecordStatusChanged(false, values);
    } else {
        emit recordAnnunicatorRecordStatusChanged(recorded, values);
    }
}

void RecordAnnunciatorModel::eh_toggleTimeout()
{
    m_status = true;
    // The timer repeats by default, so without the stop the raise would be emitted again each
    // second.
    m_toggleTimer.stop();
    m_toggling = false;
    emit recordAnnunicatorRecordStatusChanged(true, m_recordData);
}

void RecordAnnunciatorModel::eh_overwrittenRecord()
{
    m_overwritten = true;
}

void RecordAnnunciatorModel::eh_EOA()
{
    m_overwritten = false;
}
