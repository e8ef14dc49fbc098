#pragma once

#include "windowwidgets/basepage.h"
#include "windowwidgets/subwindow.h"

#include <QPointer>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class CustomFocusableLabel;

// The page of the information pop-up: an optional icon and the wrapped
// text, with an invisible editor that holds the focus.
class InfoPopupDialogWidget : public BasePage
{
    Q_OBJECT

public:
    InfoPopupDialogWidget(const QString& text, QWidget* parent);

    PageType pageType() const override { return InfoPopupDialogPage; }
    void setChildWidgetFocus() override;
    // The height that shows the whole wrapped text at that width, with the
    // fonts the page has now.
    int neededHeight(int width) const;

    void setInfo(const QString& text);
    void setIcon(const QIcon& icon);
    CustomFocusableLabel* descriptionLabel() const { return m_description; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLineEdit* focusHolder() const { return m_focusHolder; }

private:
    QHBoxLayout* m_layout = nullptr;
    QLineEdit* m_focusHolder = nullptr;
    QLabel* m_iconLabel = nullptr;
    CustomFocusableLabel* m_description = nullptr;
};

// An information pop-up: made with new and forgotten, it shows itself at
// once, closes after autoCloseMs (none for 0 or less), on its OK, Escape or
// Home, or on any key after closeOnKeyPress(), then gives the focus back to
// where it was and deletes itself. One that takes the focus keeps it and
// the keys while it is shown: a page of the screen behind that takes it
// meanwhile gets it when the pop-up closes.
class InfoPopup : public SubWindow
{
    Q_OBJECT

public:
    InfoPopup(const QString& text, int autoCloseMs, bool takeFocus);
    ~InfoPopup() override;

    void setInfo(const QString& text);
    void setIcon(const QIcon& icon);
    void closeOnKeyPress();
    InfoPopupDialogWidget* popupPage() const { return m_page; }

    // Cleared by a caller that handles the focus itself.
    bool restoreFocus = true;

signals:
    // Each time the pop-up is closed; once more if it goes with its screen
    // without having been closed.
    void closed();

public slots:
    void eh_close();

private slots:
    void eh_focusChanged(QWidget* old, QWidget* now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // As wide as a dialog and as tall as its text needs, centred below the
    // top bar; again whenever the text or the icon changes.
    void setupWidgetGeometry();
    bool isOfTheScreenBehind(QWidget* widget) const;

    InfoPopupDialogWidget* m_page = nullptr;
    QPointer<QWidget> m_previousFocusWidget;
    QPointer<SubWindow> m_previousSubWindow;
    bool m_closedEmitted = false;
    bool m_closing = false;
};
