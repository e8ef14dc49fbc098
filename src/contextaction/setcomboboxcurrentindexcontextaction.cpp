#include "contextaction/setcomboboxcurrentindexcontextaction.h"

#include "contextaction/actionobject.h"

#include <QComboBox>

SetComboBoxCurrentIndexContextAction::SetComboBoxCurrentIndexContextAction(QComboBox* combo, int index)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_combo(combo)
    , m_index(index)
{
    if (!combo)
        return;
    m_action = new ActionObject(combo->itemText(index), this);
    m_action->setIcon(combo->itemIcon(index));
    connect(m_action, &QAction::triggered, this,
            &SetComboBoxCurrentIndexContextAction::eh_setComboBoxCurrentIndexTriggered);
}

void SetComboBoxCurrentIndexContextAction::eh_setComboBoxCurrentIndexTriggered()
{
    if (m_combo && m_index >= 0 && m_index < m_combo->count())
        m_combo->setCurrentIndex(m_index);
}
