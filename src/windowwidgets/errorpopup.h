#pragma once

#include "windowwidgets/basepage.h"
#include "windowwidgets/subwindow.h"

#include <QPointer>

class QLabel;

// The page of the error pop-up: the wrapped text.
class ErrorPopupDialogWidget : public BasePage
{
    Q_OBJECT

public:
    ErrorPopupDialogWidget(const QString& text, QWidget* parent);

    PageType pageType() const override { return ErrorPopupDialogPage; }
    QLabel* label() const { return m_label; }
    // The height the wrapped text needs at that width.
    int neededHeight(int width) const;
    // The text broken inside any word wider than the page of that width
    // leaves it.
    void fitWordsTo(int width);

private:
    QLabel* m_label = nullptr;
    // As given, without the breaks put into its long words.
    QString m_text;
};

// An error pop-up: made with new and forgotten, it shows itself at once at
// the dialog size, centred, and stays until its "Continue" button is
// pressed; then it gives the focus back to where it was and deletes itself.
class ErrorPopup : public SubWindow
{
    Q_OBJECT

public:
    explicit ErrorPopup(const QString& text);

    // Shows an error pop-up when the main window exists; logs the text
    // otherwise. For callers that may run without a screen.
    static void showIfPossible(const QString& text);

private slots:
    void eh_close();

private:
    QPointer<QWidget> m_previousFocusWidget;
    QPointer<SubWindow> m_previousSubWindow;
};
