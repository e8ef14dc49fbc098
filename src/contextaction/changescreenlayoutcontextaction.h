#pragma once

#include "contextaction/abstractcontextaction.h"
// Complete: the inline accessor converts the guarded pointer.
#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QPointer>

class ILayoutStrategyChangeableWindow;

// A key that opens a screen: it keeps a prototype strategy and pushes a
// fresh clone of it at each press, never the prototype itself, so the key
// can be pressed any number of times.
class ChangeScreenLayoutContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    // Takes ownership of the prototype.
    ChangeScreenLayoutContextAction(const QString& text, ILayoutStrategyChangeableWindow* window,
                                    AbstractLayoutStrategy* prototype, OptionCategory category,
                                    Role::Permission permission);
    ~ChangeScreenLayoutContextAction() override;

    ActionObject* actionImpl() const override { return m_action; }

    // The old prototype is deleted later; null leaves none.
    void setLayoutStrategyPrototype(AbstractLayoutStrategy* prototype);
    AbstractLayoutStrategy* layoutStrategyPrototype() const { return m_prototype; }
    void setActionName(const QString& text);

private slots:
    void eh_changeScreenLayoutActionTriggered();

private:
    ActionObject* m_action;
    ILayoutStrategyChangeableWindow* m_window;
    QPointer<AbstractLayoutStrategy> m_prototype;
};
