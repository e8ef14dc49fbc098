#pragma once

#include <QWidget>

class IMainWindowForSettingDefaultFocus;
class MessageBarWidget;

// The top bar of the main window: the message bar, kept over its whole area.
class TopBarWidget : public QWidget
{
    Q_OBJECT

public:
    TopBarWidget(IMainWindowForSettingDefaultFocus* mainWindow, QWidget* parent);
    MessageBarWidget* messageBar() const { return m_messageBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MessageBarWidget* m_messageBar;
};
