#pragma once

#include "database/idatabasetable.h"

#include <QObject>
#include <QTimer>

// Knows whether the weighing screen shows a recorded weight, and for which
// record: beeps for each recording, keeps the record's values and whether it
// overwrote an earlier one, and re-announces a recording on request by
// lowering the indication for a second.
class RecordAnnunciatorModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kToggleMs = 1000;

    // The one instance; null until Initialise().
    static QObject* _instance;
    static RecordAnnunciatorModel* instance();
    // Makes the one instance; a second call is a programming error.
    static void Initialise(QObject* parent);

    explicit RecordAnnunciatorModel(QObject* parent);
    ~RecordAnnunciatorModel() override;

    bool status() const { return m_status; }
    AVMap recordData() const { return m_recordData; }
    bool isOverwritten() const { return m_overwritten; }
    bool isToggling() const { return m_toggling; }

    // Whether the annunciator exists and its indication is raised.
    static bool isRaised();

signals:
    void recordAnnunicatorRecordStatusChanged(bool recorded, AVMap values);

public slots:
    void eh_weightRecordingStatusChangedFromStateMachine(bool recorded, AVMap values, bool toggle);
    void eh_toggleTimeout();
    void eh_overwrittenRecord();
    void eh_EOA();

private:
    bool m_status = false;
    AVMap m_recordData;
    QTimer m_toggleTimer;
    bool m_toggling = false;
    bool m_overwritten = false;
};
