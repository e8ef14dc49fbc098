#pragma once

#include "windowwidgets/basepage.h"

class CustomButton;
class CustomLineEdit;
class QTimer;

// The display test: fills the panel with solid colours, static or cycling
// red, green, blue, black and white at a chosen interval. The next key
// press after a pattern is shown rebuilds the screen.
class LcdTestingWidget : public BasePage
{
    Q_OBJECT

public:
    static constexpr int kDefaultIntervalMs = 1000;
    static constexpr int kFallbackIntervalMs = 2000;

    explicit LcdTestingWidget(QWidget* parent);

    PageType pageType() const override { return LcdTestingPage; }
    void setChildWidgetFocus() override;

    CustomButton* cyclingButton() const { return m_cycling; }
    CustomButton* blackButton() const { return m_black; }
    CustomButton* whiteButton() const { return m_white; }
    CustomLineEdit* intervalEdit() const { return m_interval; }
    QTimer* timer() const { return m_timer; }
    bool patternShowing() const { return m_patternShowing; }

private slots:
    void eh_blackButtonClicked();
    void eh_whiteButtonClicked();
    void eh_cyclingButtonClicked();
    void eh_cyclingIntervalChanged();
    void eh_timerTimeout();
    void eh_refreshScreen();

private:
    CustomButton* _createButton(const QString& text);

    CustomButton* m_cycling = nullptr;
    CustomButton* m_black = nullptr;
    CustomButton* m_white = nullptr;
    CustomLineEdit* m_interval = nullptr;
    QTimer* m_timer = nullptr;
    int m_cyclePosition = 0;
    int m_intervalMs = kDefaultIntervalMs;
    bool m_patternShowing = false;
    bool m_closing = false;
};
