#pragma once

#include <QObject>

// A header with CRLF line ends: its directives and declarations read as
// with LF ones.
class MocProbeCrlf : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

#if !defined(QUORVEL_MOC_PROBE_NEVER_DEFINED)
    Q_INVOKABLE int afterCrlfDirective() const { return 4; }
#endif
    Q_INVOKABLE int plain(int value) const { return value + 5; }

public slots:
    int slotAfterCrlf() { return 6; }

signals:
    void crlfSignal(const QString& text);
};
