#pragma once

#include "mvp/usbconnected/iusbconnectedview.h"
#include "windowwidgets/basepage.h"

class QLabel;
class UsbConnectedPresenter;

// The whole-window page shown while a PC uses the unit's disk: what to run
// on the PC and the progress of the connection. While it lives no key
// reaches a page or soft key, the power key is ignored on mains and memory
// sticks are not watched.
class UsbConnectedBasePageWidget : public BasePage, private IUsbConnectedView
{
    Q_OBJECT

public:
    explicit UsbConnectedBasePageWidget(QWidget* parent);
    ~UsbConnectedBasePageWidget() override;

    PageType pageType() const override { return UsbConnectedPage; }
    bool prohibitPowerDownWhenOnCharger() const override { return true; }
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    QLabel* statusLabel() const { return m_status; }

private:
    void setStatusMessage(const QString& text) override;

    QLabel* m_status = nullptr;
    UsbConnectedPresenter* m_presenter = nullptr;
};
