#pragma once

#include <QListView>

// A list whose arrow keys stop at its ends instead of leaving it; Left and
// Right do nothing.
class CustomListView : public QListView
{
    Q_OBJECT

public:
    explicit CustomListView(QWidget* parent);

signals:
    void focusLost();
    void focusGained();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
