#pragma once

#include <QObject>
#include <QString>

class IUsbConnectedView;

// Passes the mass-storage gadget's progress texts to the USB-connected page.
// Bound as "UsbConnectedPresenter" while it lives: the gadget knows by it
// that the page is shown.
class UsbConnectedPresenter : public QObject
{
    Q_OBJECT

public:
    UsbConnectedPresenter(IUsbConnectedView* view, QObject* parent);
    ~UsbConnectedPresenter() override;

public slots:
    void eh_statusChanged(const QString& text);

private:
    IUsbConnectedView* m_view;
};
