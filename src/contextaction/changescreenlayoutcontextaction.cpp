/*
 * Keeps a prototype of a screen and, at each press, pushes a clone of it onto a window. The
 * prototype and the label can be exchanged, so one command and one action object can serve a
 * changing target.
 */
#include "contextaction/changescreenlayoutcontextaction.h"

#include "contextaction/actionobject.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "windowwidgets/ilayoutstrategychangeablewindow.h"

ChangeScreenLayoutContextAction::ChangeScreenLayoutContextAction(const QString& text,
                                                                 ILayoutStrategyChangeableWindow* window,
                                                                 AbstractLayoutStrategy* prototype,
                                                                 OptionCategory category,
                                                                 Role::Permission permission)
    : AbstractContextAction(category, permission)
    , m_action(new ActionObject(text, this))
    , m_window(window)
{
    setLayoutStrategyPrototype(prototype);
    m_action->setVisible(true);
    connect(m_action, &QAction::triggered, this,
            &ChangeScreenLayoutContextAction::eh_changeScreenLayoutActionTriggered);
}

ChangeScreenLayoutContextAction::~ChangeScreenLayoutContextAction() = default;

void ChangeScreenLayoutContextAction::setLayoutStrategyPrototype(AbstractLayoutStrategy* prototype)
{
    // On the constructor's call nothing is held yet. Later, the old prototype stays alive until
    // the event loop deletes it, so pass a different object from the one held.
    if (m_prototype)
        m_prototype->deleteLater();
    m_prototype = prototype;
    // As a child of the command, the prototype is deleted with it.
    if (prototype)
        prototype->setParent(this);
}

void ChangeScreenLayoutContextAction::setActionName(const QString& text)
{
    m_action->setText(text);
}

void ChangeScreenLayoutContextAction::eh_changeScreenLayoutActionTriggered()
{
    // A command built with a null prototype does nothing until one is set.
    if (!m_window || !m_prototype)
        return;
    m_window->pushNewLayoutStrategy(m_prototype->cloneStrategy());
}
