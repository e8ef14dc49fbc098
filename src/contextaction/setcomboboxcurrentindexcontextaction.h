#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>

class QComboBox;

// A menu entry that picks one entry of a combo box; withdrawn once the
// combo box has gone.
class SetComboBoxCurrentIndexContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    SetComboBoxCurrentIndexContextAction(QComboBox* combo, int index);

    ActionObject* actionImpl() const override { return m_combo ? m_action : nullptr; }

private slots:
    void eh_setComboBoxCurrentIndexTriggered();

private:
    ActionObject* m_action = nullptr;
    QPointer<QComboBox> m_combo;
    int m_index;
};
