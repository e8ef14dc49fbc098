#pragma once

#include "windowwidgets/basepage.h"

class IFeaturesModel;

// The "Wi-Fi Send Data" menu: shows nothing itself; its soft keys lead to
// the phone link and to each enabled cloud upload, and "Cancel" home.
class WiFiLinkWidget : public BasePage
{
    Q_OBJECT

public:
    WiFiLinkWidget(IFeaturesModel* features, QWidget* parent);

    PageType pageType() const override { return WiFiLinkPage; }
};
