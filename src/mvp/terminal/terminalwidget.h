#pragma once

#include "mvp/terminal/iterminalview.h"
#include "windowwidgets/basepage.h"

class CustomTextEdit;
class TerminalPresenter;

// The service menu's terminal: a read-only view of the newest serial
// traffic that always shows its last line.
class TerminalWidget : public BasePage, public ITerminalView
{
    Q_OBJECT

public:
    explicit TerminalWidget(QWidget* parent);

    PageType pageType() const override { return TerminalPage; }
    void setChildWidgetFocus() override {}
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;

    void setTerminalText(const QString& text) override;
    void moveCursorToBottom() override;

    CustomTextEdit* textView() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomTextEdit* m_text;
    TerminalPresenter* m_presenter;
};
