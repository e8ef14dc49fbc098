#pragma once

#include "contextaction/actionobject.h"

#include <QFont>
#include <QFrame>
#include <QPointer>

class ElidedLabel;
class QLabel;

// One soft key, bound to one action object: its icon, text and optional
// description, painted in the colours of its highlight. A text too wide or
// too tall for the key is shown in a smaller font rather than cut off.
class SoftKeyWidget : public QFrame
{
    Q_OBJECT

public:
    // Made in its column: a key given its parent after its style sheet and
    // labels would have all of them restyled again.
    SoftKeyWidget(const ActionObject* action, const QString& extraDescription, bool onRHS, QWidget* parent = nullptr);

    void setKeyColor(ActionObject::ColorHighlight highlight, bool enabled);
    ActionObject::ColorHighlight highlight() const { return m_highlight; }
    QString text() const;
    // Whether this key, made for another action object, looks as a key made
    // for `action` would once it has taken the action's text and colours:
    // the parts it was built with (icon, the icon's side, description, side
    // of the screen) are the same.
    bool canShow(const ActionObject* action, const QString& extraDescription, bool onRHS) const;
    // Shows `action` from now on, in place of the key's old action object.
    void showAction(const ActionObject* action);
    // Follows no action object until showAction() gives it one.
    void setAside();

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
    ElidedLabel* m_description = nullptr;
    // The width the icon and its spacing take beside the text.
    int m_besideText = 0;
    // What the key was built with.
    qint64 m_iconKey = 0;
    int m_iconSide = ActionObject::IconBeforeText;
    QString m_extraDescription;
    bool m_onRHS = false;
    // What the text was last fitted for.
    struct FittedFor
    {
        bool valid = false;
        QString text;
        QRect contents;
        QMargins margins;
        QFont font;
        int besideText = 0;
    };
    FittedFor m_fitted;
};
