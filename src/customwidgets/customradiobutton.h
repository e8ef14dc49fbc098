#pragma once

#include <QRadioButton>

// A radio button that Space, Return and Enter toggle; its indicator images
// come from the application style sheet.
class CustomRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CustomRadioButton(QWidget* parent);
    CustomRadioButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
