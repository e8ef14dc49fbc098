#pragma once

#include <QPushButton>

// A push button that answers the help key with its tool-tip shown over itself.
class PushButtonWithToolTip : public QPushButton
{
    Q_OBJECT

public:
    PushButtonWithToolTip(const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
