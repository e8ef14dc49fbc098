#pragma once

#include "contextaction/abstractcontextaction.h"

// Deletes a user-defined field: drafting on it stops, serial ports that fed
// it feed the EID field, it leaves the entry form (and the session table when
// its column is empty) and is flagged deleted; its data stay.
class DeleteFieldContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit DeleteFieldContextAction(const QString& fieldName);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_deleteFieldActionTriggered();

private:
    QString m_fieldName;
    ActionObject* m_action;
};
