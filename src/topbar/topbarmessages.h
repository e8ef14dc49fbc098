#pragma once

#include "topbar/itopbarmessage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// The weighing hints and the recorded-weight confirmation of the top bar.
// Each answers visible() from the program's live state when the bar asks.

// "Load platform": the weighing screen with an empty platform.
class LoadPlatformMsg : public TopBarMessage<LoadPlatformMsg>
{
public:
    LoadPlatformMsg();
    bool isVisible() const;
};

// "Weight stable - Press record": manual recording with a stable weight
// that is not yet recorded.
class PressRecordMsg : public TopBarMessage<PressRecordMsg>
{
public:
    PressRecordMsg();
    bool isVisible() const;
    // The weight is recorded without the record key (modes 1, 2, 3 and 5).
    static bool isAWR();
};

// "Weighing Paused" while the engine's weighing is paused.
class WeighingPausedMsg : public TopBarMessage<WeighingPausedMsg>
{
public:
    WeighingPausedMsg(const QString& text, int priority, MessageCategory::Category category, HAlign align,
                      const QIcon& icon);
    bool isVisible() const;
};

// What automatic recording still waits for, as the state machine reports it.
class AWRMsg : public QObject, public TopBarMessage<AWRMsg>
{
    Q_OBJECT

public:
    AWRMsg();
    QString text() const override;
    bool isVisible() const;

public slots:
    void eh_awaitingForAWR(QList<QString> items);

private:
    QList<QString> m_awaited;
};

// The recorded-weight confirmation, naming the recorded animal. Bound as
// "RecordedMsg".
class RecordedMsg : public QObject, public TopBarMessage<RecordedMsg>
{
    Q_OBJECT

public:
    RecordedMsg();
    ~RecordedMsg() override;
    QString text() const override;
    bool isVisible() const;
};

// "Not recorded: <reason>" for a while after a record key press that the
// state machine did not take, unless a weight is recorded meanwhile.
class RecordRefusedMsg : public QObject, public TopBarMessage<RecordRefusedMsg>
{
    Q_OBJECT

public:
    static constexpr int kShownMs = 5000;

    RecordRefusedMsg();
    QString text() const override;
    bool isVisible() const;

public slots:
    void eh_recordKeyRefused(QString reason);
    void eh_shownTimeout();
    // The refusal no longer holds: it is not shown again once the recorded
    // weight's confirmation goes.
    void eh_weightRecorded();

private:
    QString m_reason;
    QTimer m_shownTimer;
};

// "Weight not stable" once the weight has stayed unstable, away from zero,
// for the waiting time; it also drives the stable-weight lamp.
class UnstableMsg : public QObject, public TopBarMessage<UnstableMsg>
{
    Q_OBJECT

public:
    static constexpr int kWaitingForStableMs = 5000;

    UnstableMsg();
    QString text() const override;
    MessageCategory::Category cat() const override;
    bool isVisible() const;
    bool shouldMaskUnstableWeightMsg() const;
    bool shouldTurnOnLED(bool stable) const;

    bool isShowFlagSet() const { return m_show; }
    bool isWaiting() const { return m_waitingForStableTimer.isActive(); }

public slots:
    void eh_waitingForStableTimeout();
    void eh_stableChanged(double weight, bool stable);
    void eh_leftZero();
    void eh_returnToZero();
    void eh_weighScreenActivated(bool activated);

private:
    QTimer m_waitingForStableTimer;
    bool m_show = false;
};

// "Storage almost full" on the home and weighing screens while the NAND's
// free space is below its margin (StorageSpace), with the room left.
class LowStorageMsg : public QObject, public TopBarMessage<LowStorageMsg>
{
    Q_OBJECT

public:
    LowStorageMsg();
    QString text() const override;
    bool isVisible() const;

public slots:
    void eh_lowChanged(bool low);
};
