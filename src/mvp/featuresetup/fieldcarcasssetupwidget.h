#pragma once

#include "mvp/featuresetup/ifieldcarcasssetupview.h"
#include "windowwidgets/basepage.h"

class CustomLineEdit;
class FieldCarcassWeightPresenter;

// The carcass weight setup page: the percentage of the live weight that the
// carcass weight feature takes, stored as soon as an edit ends.
class FieldCarcassSetupWidget : public BasePage, public IFieldCarcassSetupView
{
    Q_OBJECT

public:
    explicit FieldCarcassSetupWidget(QWidget* parent);

    PageType pageType() const override { return FieldCarcassSetupPage; }
    void setChildWidgetFocus() override;

    double getCarcassWeightPercent() const override;
    void setCarcassWeightPercent(double percent) override;

    CustomLineEdit* percentEditor() const { return m_percent; }

public slots:
    void eh_percentageChanged();

private:
    CustomLineEdit* m_percent = nullptr;
    FieldCarcassWeightPresenter* m_presenter = nullptr;
};
