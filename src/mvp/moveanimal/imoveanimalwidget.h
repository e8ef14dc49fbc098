/*
 * Lets the presenter drive the move screen without knowing its widgets: it shows the parts a move
 * mode needs, fills them, and reads back the new session's name and note.
 */
#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class Field;

// The move screen as its presenter sees it.
class IMoveAnimalWidget
{
public:
    virtual ~IMoveAnimalWidget() = default;
    virtual void _populateFields(const QList<QSharedPointer<Field>>& fields) = 0;
    virtual void setItemValue(const QString& column, const QString& value) = 0;
    virtual void setItemValueVisibility(bool visible) = 0;
    virtual void setNewSessionWidgetsVisibility(bool visible) = 0;
    virtual void setSessionSelectorVisibility(bool visible) = 0;
    // The presenter passes -1 as target while none is chosen, and the source session as the
    // excluded id.
    virtual void setSessionSelector(qint64 target, QList<qint64> excluded) = 0;
    // Called before the name and note are read to make a new session.
    virtual void ensureEndOfEditing() = 0;
    virtual QString sessionName() const = 0;
    virtual QString sessionNote() const = 0;
    virtual void setSummary(const QString& text) = 0;
};
