#pragma once

#include <QObject>

// Waits, with the event loop running, until release() is called.
class SignalBlocker : public QObject
{
    Q_OBJECT
public:
    SignalBlocker();

    // Returns once release() has been called; needs a QCoreApplication.
    void block();
    bool isBlocking() const { return m_blocking; }

public slots:
    void release();

private:
    bool m_blocking = true;
};
