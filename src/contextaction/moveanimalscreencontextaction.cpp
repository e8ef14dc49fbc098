#include "contextaction/moveanimalscreencontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "database/sessiontablemodel.h"
#include "layoutstrategy/moveanimalscreenlayoutstrategy.h"
#include "mvp/moveanimal/moveanimalmodel.h"
#include "windowwidgets/mainwindow.h"

MoveAnimalScreenContextAction::MoveAnimalScreenContextAction(const QString& text, IMoveAnimalModel::MoveMode mode,
                                                             const QString& column, const QString& value)
    : AbstractContextAction(UntitledOptionCategory, Role::EditProtectedData)
    , m_action(new ActionObject(text, this))
    , m_mode(mode)
    , m_column(column)
    , m_value(value)
{
    connect(m_action, &QAction::triggered, this, &MoveAnimalScreenContextAction::eh_actionTriggered);
}

ActionObject* MoveAnimalScreenContextAction::actionImpl() const
{
    return m_column.isEmpty() ? nullptr : m_action;
}

void MoveAnimalScreenContextAction::eh_actionTriggered()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return;
    IMoveAnimalModel* model = MoveAnimalModel::instance();
    model->setSourceSessionID(SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1);
    model->setMoveMode(m_mode);
    model->setConditons({{m_column, QVariant(m_value)}});
    window->pushNewLayoutStrategy(new MoveAnimalScreenLayoutStrategy(window, nullptr));
}
