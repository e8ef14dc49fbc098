#include "windowwidgets/infopopup.h"

#include "customwidgets/customfocusablelabel.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

MainWindow* infoPopupMainWindow()
{
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
}

} // namespace

InfoPopupDialogWidget::InfoPopupDialogWidget(const QString& text, QWidget* parent)
    : BasePage(parent)
{
    m_description = new CustomFocusableLabel(text, this);
    m_description->setObjectName(QStringLiteral("InfoPopupDialogWidget__description"));
    m_description->setFont(FontFactory::current()->infoDialogLabelFont());
    m_description->setWordWrap(true);
    m_focusHolder = new QLineEdit(this);
    m_focusHolder->setObjectName(QStringLiteral("InfoPopupDialogWidget_dummyFocusCustomLineEidt"));
    m_focusHolder->setMaximumSize(0, 0);
    m_iconLabel = new QLabel(this);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(5);
    m_layout->addStretch(10);
    m_layout->addWidget(m_iconLabel);
    m_layout->addWidget(m_description);
    m_layout->addWidget(m_focusHolder);
    m_layout->addStretch(15);
}

void InfoPopupDialogWidget::setChildWidgetFocus()
{
    m_focusHolder->setFocus(Qt::OtherFocusReason);
}

int InfoPopupDialogWidget::neededHeight(int width) const
{
    if (m_layout->hasHeightForWidth())
        return m_layout->totalHeightForWidth(width);
    return m_layout->totalMinimumSize().height();
}

void InfoPopupDialogWidget::setInfo(const QString& text)
{
    m_description->setText(text);
    m_layout->invalidate();
    updateGeometry();
    update();
}

void InfoPopupDialogWidget::setIcon(const QIcon& icon)
{
    if (icon.isNull())
        return;
    // The largest of the icon's sizes that fits the page; never enlarged.
    m_iconLabel->setPixmap(icon.pixmap(size()));
    m_iconLabel->raise();
}

InfoPopup::InfoPopup(const QString& text, int autoCloseMs, bool takeFocus)
    : SubWindow(infoPopupMainWindow() ? infoPopupMainWindow()->parentOfAnyContextMenus() : nullptr, true)
{
    setObjectName(QStringLiteral("InfoPopup"));
    m_previousFocusWidget = MainWindow::findCurrFocusWidget();
    m_previousSubWindow = MainWindow::findSubWindowParentOfCurrFocusWidget();

    // The pop-up's look first: the page is styled as it is shown, and a
    // style sheet set on the pop-up after that would not reach the page's
    // own children (its text and icon), which kept the white of the screen.
    setStyleSheet(StyleAttributeLibrary::current()->infoPopupDialogStyleSheet());
    m_page = new InfoPopupDialogWidget(text, this);
    insertClientAreaChildWidget(m_page);
    setSubWindowToDialogLike(false);

    setupWidgetGeometry();
    showExitButton(false);

    connect(this, &SubWindow::okButtonClicked, this, &InfoPopup::eh_close);
    connect(this, &SubWindow::closeThisSubWindowRequest, this, &InfoPopup::eh_close);

    if (autoCloseMs > 0)
        QTimer::singleShot(autoCloseMs, this, &InfoPopup::eh_close);
    show();
    raise();
    if (takeFocus) {
        setBasePageFocus();
        connect(qApp, &QApplication::focusChanged, this, &InfoPopup::eh_focusChanged);
        // The focus comes back a turn of the loop after the screen behind
        // took it; a key already queued behind that change must not reach
        // the screen meanwhile.
        qApp->installEventFilter(this);
    }
}

InfoPopup::~InfoPopup()
{
    // A pop-up that goes with its screen still reports its end: a warning
    // whose end powers the unit off must not be lost with it.
    if (!m_closedEmitted)
        emit closed();
}

void InfoPopup::setInfo(const QString& text)
{
    m_page->setInfo(text);
    setupWidgetGeometry();
}

void InfoPopup::setIcon(const QIcon& icon)
{
    m_page->setIcon(icon);
    // The icon takes from the text's width.
    setupWidgetGeometry();
}

void InfoPopup::closeOnKeyPress()
{
    if (MainWindow* window = infoPopupMainWindow())
        connect(window, &MainWindow::keyPressed, this, &InfoPopup::eh_close);
}

void InfoPopup::eh_close()
{
    m_closing = true;
    qApp->removeEventFilter(this);
    if (restoreFocus) {
        if (m_previousFocusWidget)
            m_previousFocusWidget->setFocus(Qt::OtherFocusReason);
        else if (m_previousSubWindow)
            m_previousSubWindow->setBasePageFocus();
    }
    hide();
    deleteLater();
    m_closedEmitted = true;
    emit closed();
}

bool InfoPopup::isOfTheScreenBehind(QWidget* widget) const
{
    // A dialog or pop-up over this one keeps the focus and its keys, and so
    // does another window.
    if (m_closing || !isVisible() || !isEnabled() || !widget || isAncestorOf(widget) || widget->window() != window())
        return false;
    SubWindow* holder = findEnclosingParent<SubWindow>(widget);
    return !(holder && holder->isDialogLike());
}

bool InfoPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return SubWindow::eventFilter(watched, event);
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target != QApplication::focusWidget() || !isOfTheScreenBehind(target))
        return SubWindow::eventFilter(watched, event);
    setBasePageFocus();
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return SubWindow::eventFilter(watched, event);
    QCoreApplication::sendEvent(focused, event);
    return true;
}

void InfoPopup::eh_focusChanged(QWidget* /*old*/, QWidget* now)
{
    if (!isOfTheScreenBehind(now))
        return;
    // The screen behind has readied that widget for after the pop-up (the
    // weighing screen's form its first ID field once a new session is
    // saved): it gets the focus when the pop-up closes; until then the keys
    // come here.
    QLOG(Log::Debug | Log::Win).noquote() << QStringLiteral("InfoPopup::eh_focusChanged - \"%1\" kept for later")
                                                 .arg(now->objectName());
    m_previousFocusWidget = now;
    m_previousSubWindow = findEnclosingParent<SubWindow>(now);
    // Not from within the focus change that is still being delivered, but
    // ahead of any key posted after it.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (!m_closing && isVisible())
                setBasePageFocus();
        },
        Qt::QueuedConnection);
}

void InfoPopup::setupWidgetGeometry()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int width = style->dialogWidth();
    const QMargins frame = pageMargins();
    const int top = style->topMessageBarHeight();
    const int height = qMin(style->screenHeight() - top,
                            m_page->neededHeight(width - frame.left() - frame.right()) + frame.top() + frame.bottom());
    setGeometry((style->screenWidth() - width) / 2, top + (style->screenHeight() - top - height) / 2, width, height);
}
