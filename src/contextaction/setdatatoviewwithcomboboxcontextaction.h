#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QIcon>
#include <QPointer>
#include <QVariant>

class QAbstractItemView;
class ViewWithComboBoxDelegate;

// A menu entry that writes one list value into the current cell of a table
// through the table's delegate; does nothing once either has gone.
class SetDataToViewWithComboBoxContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    SetDataToViewWithComboBoxContextAction(ViewWithComboBoxDelegate* delegate, QAbstractItemView* view,
                                           const QString& text, const QIcon& icon, const QVariant& data);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_setDataToViewWithComboBoxContextActionTriggered();

private:
    ActionObject* m_action;
    QPointer<ViewWithComboBoxDelegate> m_delegate;
    QPointer<QAbstractItemView> m_view;
    QVariant m_data;
};
