#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include "windowwidgets/basepage.h"

// One cloud-upload page of the Wi-Fi link; Bluetooth is off while it shows.
class UploadLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    UploadLayoutStrategy(IMainLayoutWindow* window, QObject* parent, BasePage::PageType uploadPage);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    BasePage::PageType uploadPage() const { return m_uploadPage; }

private:
    BasePage::PageType m_uploadPage;
};
