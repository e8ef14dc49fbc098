#pragma once

#include "misc/disconnector.h"

#include <QObject>
#include <QPointer>

// Keeps EIDs and scanned values away from the session state machine while a
// screen that takes IDs for itself is open: disconnect() cuts the two input
// connections of the machine's signaller, and when the last object that cut
// them goes, they are made again, once each. Nested screens each hold one.
class ScopedEidAndSerialDisconnector : public QObject
{
public:
    explicit ScopedEidAndSerialDisconnector(QObject* parent);
    ~ScopedEidAndSerialDisconnector() override;

    // Cuts the EID relay's and the serial port manager's connections to the
    // signaller. Counts only when a machine exists to cut them from, and only
    // once per object.
    void disconnect();

    // How many objects have disconnected and are not yet destroyed.
    static int disconnectionDepth() { return m_disconnectionDepth; }

private:
    // Cuts the inputs however they were connected (by signature or by
    // member pointer); the Disconnectors keep the signatures to restore.
    void cutInputs();

    Disconnector m_eidDisconnector;
    Disconnector m_scannedDataDisconnector;
    // The objects of the connections, to skip a reconnect to one that is gone.
    QPointer<QObject> m_eidSource;
    QPointer<QObject> m_scannedDataSource;
    QPointer<QObject> m_signaller;
    bool m_counted = false;

    static int m_disconnectionDepth;
};
