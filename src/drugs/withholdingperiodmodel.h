#pragma once

#include "topbar/itopbarmessage.h"

#include <QObject>
#include <QString>
#include <QTimer>

// The flashing top-bar warning of the weighing screen while the animal whose
// record is open is within a slaughter withholding period: shown for two
// seconds, hidden for two, until the animal ends. One timer drives the
// flashing and starts again for every animal, so no step of an earlier
// animal runs on.
class WithHoldingPeriodModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFlashIntervalMs = 2000;
    static WithHoldingPeriodModel* m_instance;

    explicit WithHoldingPeriodModel(QObject* parent);
    ~WithHoldingPeriodModel() override;

    // The warning for the open animal; empty when there is none.
    QString messageText() const { return m_text; }
    qint64 openAnimalId() const { return m_animalId; }
    bool isFlashing() const { return m_timer.isActive(); }

public slots:
    void eh_messageTimeout();
    void eh_startFlashingMessage();
    void eh_animalRecordOpened(qint64 animalId);
    void eh_endOfAnimal(qint64);

private:
    void updateMessageBar(const QString& text);

    QString m_text;
    int m_port = -1;
    qint64 m_animalId = -1;
    QTimer m_timer;
    // Whether the next timeout hides the warning (or shows it again).
    bool m_shown = false;
};

// The warning as the top bar sees it: red, visible only on the weighing
// screen and only with a text.
class WithHoldingPeriodMsg : public TopBarMessage<WithHoldingPeriodMsg>
{
public:
    explicit WithHoldingPeriodMsg(const QString& text);
    bool isVisible() const;
};
