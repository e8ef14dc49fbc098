#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>

class QTableView;

// "Move column left/right": moves a column one place in the table's stored
// field layout and its header section with it.
class MoveTableColumnContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    enum Direction {
        Left = 0,
        Right = 1,
    };

    MoveTableColumnContextAction(Direction direction, const QString& columnName, const QString& layoutKey,
                                 qint64 sessionId, QTableView* tableView);

    ActionObject* actionImpl() const override;

private slots:
    void eh_moveColumnActionTriggered();

private:
    ActionObject* m_action;
    Direction m_direction;
    QString m_columnName;
    QString m_layoutKey;
    QPointer<QTableView> m_tableView;
    qint64 m_sessionId;
};
