/*
 * Builds a scrollable page of fixed instructions with a status line under them, and takes other
 * input out of use for as long as the page object exists. The constructor lays out the labels,
 * closes an open context menu, pauses the port watcher and disables the key listener; the
 * destructor enables the listener and resumes the watcher. The presenter is created after the
 * labels and sends progress texts back through setStatusMessage.
 */
#include "mvp/usbconnected/usbconnectedbasepagewidget.h"

#include "contextaction/contextmenumanager.h"
#include "hardware/usbhostportmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/usbconnected/usbconnectedpresenter.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kUsbConnectedMargin = 15;

// Gives null when the naming service is inactive or the object found is not a T, so callers test
// the result before use.
template <class T>
T* usbConnectedResolve(const QString& name)
{
    return INamingService::isActive() ? qobject_cast<T*>(INamingService::instance()->resolve(name)) : nullptr;
}
} // namespace

UsbConnectedBasePageWidget::UsbConnectedBasePageWidget(QWidget* parent)
    : BasePage(parent)
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kUsbConnectedMargin, kUsbConnectedMargin, kUsbConnectedMargin, kUsbConnectedMargin);

    auto* box = new QFrame(body);
    box->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    auto* boxLayout = new QVBoxLayout(box);
    auto* heading = new QLabel(
        QCoreApplication::translate("USBConnected", "Run Korvath Quaylet<sup>TM</sup> on your PC", "Label"), box);
    // Set outright rather than left to QLabel's detection, so the superscript tag in the text is
    // always taken as markup.
    heading->setTextFormat(Qt::RichText);
    heading->setFont(fonts->defaultPageTitleFont());
    auto* text = new QLabel(QCoreApplication::translate("USBConnected",
                                                        "You can use the Korvath Quaylet<sup>TM</sup> application "
                                                        "on your PC to transfer information on or off your weigh "
                                                        "scale.",
                                                        "Label"),
                            box);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setFont(fonts->defaultDescriptionFont());
    boxLayout->addWidget(heading);
    boxLayout->addWidget(text);
    layout->addWidget(box);

    m_status = new QLabel(body);
    m_status->setFont(fonts->defaultPageTitleFont());
    layout->addWidget(m_status);
    layout->addStretch();
    setWidgetResizable(true);
    setWidget(body);

    // From here on the PC has the unit: nothing else may be used.
    if (auto* window = usbConnectedResolve<MainWindow>(QStringLiteral("MainWindow"))) {
        if (window->contextMenuManager() && window->contextMenuManager()->isContextMenuPresent())
            window->contextMenuManager()->closeContextMenuRequest();
    }
    if (auto* watcher = usbConnectedResolve<UsbHostPortManager>(QStringLiteral("UsbHostPortManager")))
        watcher->pause();
    // Disabling is undone in the destructor; the two must stay paired, or the keys would stay dead
    // after the page has gone.
    if (auto* listener = usbConnectedResolve<KeyListener>(KeyListener::Name())) {
        listener->disable();
        listener->hideSymbolKeypadIfVisible();
    }

    // Must follow the creation of m_status, because the presenter's constructor already calls
    // setStatusMessage. As a child of the page it is deleted by the base class destructors, after
    // this class's own part is gone, so its destructor must not call the view.
    m_presenter = new UsbConnectedPresenter(this, this);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("usb connected screen loaded"));
}

UsbConnectedBasePageWidget::~UsbConnectedBasePageWidget()
{
    // Both objects are looked up again instead of being kept as members, so one that has gone in
    // the meantime is simply skipped.
    if (auto* listener = usbConnectedResolve<KeyListener>(KeyListener::Name()))
        listener->enable();
    if (auto* watcher = usbConnectedResolve<UsbHostPortManager>(QStringLiteral("UsbHostPortManager")))
        watcher->resume();
}

void UsbConnectedBasePageWidget::setStatusMessage(const QString& text)
{
    m_status->setText(text);
    // Shown even while the GUI thread is busy with the step that follows.
    m_status->repaint();
}
