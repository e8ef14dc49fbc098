#pragma once

#include "contextaction/actionobject.h"

#include <QFrame>
#include <QPointer>

class QLabel;

// One soft key, bound to one action object: its icon, text and optional
// description, painted in the colours of its highlight. A word of the text
// too wide for the key is shown in a smaller font rather than cut off.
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitTextToWidth();

    ActionObject::ColorHighlight m_highlight = ActionObject::NoColorHighlight;
    QPointer<ActionObject> m_action;
    QLabel* m_textLabel = nullptr;
    // The width the icon and its spacing take beside the text.
    int m_besideText = 0;
};
