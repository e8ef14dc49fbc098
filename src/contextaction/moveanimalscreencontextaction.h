#pragma once

#include "contextaction/abstractcontextaction.h"
#include "mvp/moveanimal/imoveanimalmodel.h"

class ActionObject;

// Opens the move screen for the records of the viewed session that hold
// the column's value: one record (by its weight id) or a group.
class MoveAnimalScreenContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    MoveAnimalScreenContextAction(const QString& text, IMoveAnimalModel::MoveMode mode, const QString& column,
                                  const QString& value);

    ActionObject* actionImpl() const override;

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    IMoveAnimalModel::MoveMode m_mode;
    QString m_column;
    QString m_value;
};
