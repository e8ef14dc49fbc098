#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;

// Wakes its owner when a key of an input device may have changed state, so
// that the state (InputKeyState) is read only then instead of by sampling:
// on the unit the device's event queue becoming readable (the events are
// drained); on the simulated board a change of the power key's state file.
// A device that cannot be opened never wakes.
class InputKeyWatcher : public QObject
{
    Q_OBJECT
public:
    InputKeyWatcher(const QString& device, QObject* parent);
    ~InputKeyWatcher() override;

signals:
    void activity();

private:
    void eh_changed();

    QSocketNotifier* m_notifier = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    int m_fd = -1;
};
