#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class InfoPopup;

// Tells the user that a weight was not recorded, and why: a warning that
// stays until it is acknowledged (OK, Escape or Home) or the next weight is
// recorded. A second refusal while it is shown changes its text rather than
// stacking another.
class WeightNotRecordedWarning : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The warning's text for a reason as StorageSpace::refusalReason() gives it.
    static QString text(const QString& reason);
    // The warning shown now; null when none is.
    InfoPopup* popup() const;

public slots:
    void eh_weightNotRecorded(QString reason);
    // The refusal no longer holds: its warning goes.
    void eh_weightRecorded();

private:
    QPointer<InfoPopup> m_popup;
};
