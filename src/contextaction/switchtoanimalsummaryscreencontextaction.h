#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QMap>
#include <QSharedPointer>
#include <QVariant>

class MainWindow;

// "View information for this animal...": opens the animal details screen and
// makes the row's animal the current one, as if its first non-empty ID had
// been scanned.
class SwitchToAnimalSummaryScreenContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    SwitchToAnimalSummaryScreenContextAction(QMap<QString, QVariant> idMap, MainWindow* window, QObject* parent);

    ActionObject* actionImpl() const override;

private slots:
    void eh_encapActionObjectTriggered();

private:
    QSharedPointer<AbstractContextAction> m_inner;
    QMap<QString, QVariant> m_idMap;
};
