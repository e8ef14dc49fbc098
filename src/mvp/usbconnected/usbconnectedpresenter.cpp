/*
 * Relays each status text of the mass-storage gadget to the view unchanged. The constructor binds
 * the presenter by name, connects to the gadget and blanks the status; the destructor takes the
 * binding back.
 */
#include "mvp/usbconnected/usbconnectedpresenter.h"

#include "hardware/massstoragegadget.h"
#include "logging/debuglogger.h"
#include "mvp/usbconnected/iusbconnectedview.h"
#include "namingservice/inamingservice.h"

UsbConnectedPresenter::UsbConnectedPresenter(IUsbConnectedView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    QV_ASSERT(m_view);
    if (INamingService::isActive()) {
        INamingService::instance()->bind(this, QStringLiteral("UsbConnectedPresenter"));
        auto* gadget =
            qobject_cast<MassStorageGadget*>(INamingService::instance()->resolve(QStringLiteral("MassStorageGadget")));
        // Without a gadget the page still opens, but no progress text will reach it.
        if (gadget) {
            const bool ok = connect(gadget, &MassStorageGadget::statusChanged, this,
                                    &UsbConnectedPresenter::eh_statusChanged);
            // The connect stands outside the assertion, so it is made whatever QV_ASSERT expands
            // to.
            QV_ASSERT(ok);
        } else {
            QLOG(Log::Error | Log::Msd) << "UsbConnectedPresenter::UsbConnectedPresenter - no mass-storage gadget";
        }
    }
    m_view->setStatusMessage(QString());
}

UsbConnectedPresenter::~UsbConnectedPresenter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

void UsbConnectedPresenter::eh_statusChanged(const QString& text)
{
    m_view->setStatusMessage(text);
}
