/*
 * Lets the soft-key manager fill a column of soft keys, set or clear a highlight, and read or
 * adjust its layout without knowing the widget behind it; a concrete view must implement each pure
 * virtual call.
 */
#pragma once

#include "contextaction/actionobject.h"

#include <QList>
#include <QRect>
#include <QSharedPointer>

class AbstractContextAction;

// A soft-key column as the soft-key manager sees it.
class ISoftKeyMenuView
{
public:
    virtual ~ISoftKeyMenuView() = default;
    virtual void updateSoftKeyMenuList(const QList<QSharedPointer<AbstractContextAction>>& actions) = 0;
    virtual void setSoftKeyHighlight(const QString& text, ActionObject::ColorHighlight highlight) = 0;
    virtual void clearSoftKeyHighlight() = 0;
    virtual QRect geometry() const = 0;
    virtual void setSoftKeyWidth(int index, int width) = 0;
    virtual void setOnRHSOfScreen(bool onRHS) = 0;
};
