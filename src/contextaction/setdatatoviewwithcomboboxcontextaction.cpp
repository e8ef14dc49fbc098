#include "contextaction/setdatatoviewwithcomboboxcontextaction.h"

#include "contextaction/actionobject.h"
#include "customwidgets/viewwithcomboboxdelegate.h"

#include <QAbstractItemView>

SetDataToViewWithComboBoxContextAction::SetDataToViewWithComboBoxContextAction(ViewWithComboBoxDelegate* delegate,
                                                                               QAbstractItemView* view,
                                                                               const QString& text,
                                                                               const QIcon& icon,
                                                                               const QVariant& data)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
    , m_delegate(delegate)
    , m_view(view)
    , m_data(data)
{
    m_action->setIcon(icon);
    connect(m_action, &QAction::triggered, this,
            &SetDataToViewWithComboBoxContextAction::eh_setDataToViewWithComboBoxContextActionTriggered);
}

void SetDataToViewWithComboBoxContextAction::eh_setDataToViewWithComboBoxContextActionTriggered()
{
    if (m_delegate && m_view)
        m_delegate->setModelDataForModelIndexWithPossibleComboBox(m_view->currentIndex(), m_data);
}
