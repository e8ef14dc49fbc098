/*
 * Tells the user of an error in a dialog over the main window, or only in the log when there is no
 * main window. The constructor remembers the focus, builds the page, places the dialog and takes
 * the focus; eh_close undoes this in turn.
 */
#include "windowwidgets/errorpopup.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

MainWindow* errorPopupMainWindow()
{
    // Null without an active naming service, and also when the name leads to no MainWindow.
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
}

} // namespace

ErrorPopupDialogWidget::ErrorPopupDialogWidget(const QString& text, QWidget* parent)
    : BasePage(parent)
{
    m_label = new QLabel(text, this);
    m_label->setObjectName(QStringLiteral("ErrorPopupDialogWidget_label"));
    m_label->setFont(FontFactory::current()->addingFieldDialogFieldFont());
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
}

ErrorPopup::ErrorPopup(const QString& text)
    : SubWindow(errorPopupMainWindow() ? errorPopupMainWindow()->parentOfAnyContextMenus() : nullptr, false)
{
    setObjectName(QStringLiteral("ErrorPopup"));
    // What the user was told, for whoever reads the log afterwards.
    QLOG(Log::System | Log::Win) << "ErrorPopup::ErrorPopup - shown:" << text;
    // Read before show() and setOkButtonFocus() move the focus, or the pop-up would remember
    // itself.
    m_previousFocusWidget = MainWindow::findCurrFocusWidget();
    m_previousSubWindow = MainWindow::findSubWindowParentOfCurrFocusWidget();

    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    insertClientAreaChildWidget(new ErrorPopupDialogWidget(text, nullptr));
    setStyleSheet(style->subWindowGrayBackgroundStyleSheet());
    setSubWindowToDialogLike(true);

    const int width = style->dialogWidth();
    const int height = style->dialogHeight();
    // Centred by halving what is left over: a dialog 600 wide on a screen 800 wide starts at x =
    // 100.
    setGeometry((style->screenWidth() - width) / 2, (style->screenHeight() - height) / 2, width, height);

    connect(this, &SubWindow::okButtonClicked, this, &ErrorPopup::eh_close);
    showExitButton(false);
    setOKButtonLabel(QCoreApplication::translate("CommonWidgets", "Continue", "Button"));
    show();
    raise();
    setOkButtonFocus();
}

void ErrorPopup::showIfPossible(const QString& text)
{
    if (!errorPopupMainWindow()) {
        QLOG(Log::Error | Log::Win) << "ErrorPopup::showIfPossible - no screen for the error:" << text;
        return;
    }
    new ErrorPopup(text);
}

void ErrorPopup::eh_close()
{
    // Both are QPointers, so a widget destroyed while the pop-up was open reads as null and its
    // sub-window's page is tried next.
    if (m_previousFocusWidget)
        m_previousFocusWidget->setFocus(Qt::OtherFocusReason);
    else if (m_previousSubWindow)
        m_previousSubWindow->setBasePageFocus();
    hide();
    // Deleted later because this slot runs inside the pop-up's own okButtonClicked signal.
    deleteLater();
}
