#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread, so that the
// launcher (or Ctrl-C) stops the program through its orderly shutdown.
// One watcher at a time; the default handling returns when it is destroyed.
class TerminationSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignalWatcher(QObject* parent);
    ~TerminationSignalWatcher() override;

    bool isValid() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private slots:
    void eh_signalReceived();

private:
    static void handleSignal(int signalNumber);
    void restoreDefaults();

    QSocketNotifier* m_notifier = nullptr;
};
