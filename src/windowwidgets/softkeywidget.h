#pragma once

#include "contextaction/actionobject.h"

#include <QFrame>
#include <QPointer>

class QLabel;

// One soft key, bound to one action object: its icon, text and optional
// description, painted in the colours of its highlight.
class SoftKeyWidget : public QFrame
{
    Q_OBJECT

public:
    SoftKeyWidget(const ActionObject* action, const QString& extraDescription, bool onRHS);

    void setKeyColor(ActionObject::ColorHighlight highlight, bool enabled);
    ActionObject::ColorHighlight highlight() const { return m_highlight; }
    QString text() const;

protected slots:
    void eh_actionChanged();

private:
    ActionObject::ColorHighlight m_highlight = ActionObject::NoColorHighlight;
    QPointer<ActionObject> m_action;
    QLabel* m_textLabel = nullptr;
};
