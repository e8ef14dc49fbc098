#pragma once

#include <QLabel>
#include <QPointer>

// A label that hands keyboard focus on to a buddy widget, so that moving the
// focus can stop on a form row's label and end in its editor.
class CustomFocusableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CustomFocusableLabel(QWidget* parent);
    CustomFocusableLabel(const QString& text, QWidget* parent);

    // A null buddy is ignored; otherwise the label takes strong focus.
    void setBuddyWidgetToReceiveFocus(QWidget* buddy);
    QWidget* buddyWidget() const { return m_buddy.data(); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QPointer<QWidget> m_buddy;
};
