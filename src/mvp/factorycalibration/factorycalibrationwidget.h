/*
 * Declares a page that is both the widget on screen and the view its presenter writes to. The
 * presenter calls the three text setters, and the two private slots carry button clicks the other
 * way.
 */
#pragma once

#include "mvp/factorycalibration/ifactorycalibrationview.h"
#include "windowwidgets/basepage.h"

class CustomButton;
class FactoryCalibrationPresenter;
class QLabel;

// The factory calibration page: the engine's calibration status, the
// buttons that take the 0 mV/V and 2 mV/V readings, and the counts in force.
class FactoryCalibrationWidget : public BasePage, public IFactoryCalibrationView
{
    Q_OBJECT

public:
    // Leaves the page fully built and filled, so the accessors below return valid pointers
    // afterwards.
    explicit FactoryCalibrationWidget(QWidget* parent);
    ~FactoryCalibrationWidget() override;

    PageType pageType() const override { return FactoryCalibrationPage; }
    void setChildWidgetFocus() override;

    // This setter and the next two write to labels without checking them, so they may be called
    // only once the labels exist.
    void setCalibrationStatusMessage(const QString& text) override;
    void setZeroCalResult(const QString& text) override;
    void setTwoCalResult(const QString& text) override;

    QLabel* statusLabel() const { return m_status; }
    CustomButton* zeroButton() const { return m_zero; }
    CustomButton* spanButton() const { return m_span; }
    QLabel* zeroResultLabel() const { return m_zeroResult; }
    QLabel* spanResultLabel() const { return m_spanResult; }

private slots:
    void eh_zeroFactoryCalibrationClicked();
    void eh_spanFactoryCalibrationClicked();

private:
    // Static because it needs only the button, whose text and font must already be set.
    static int calButtonWidth(const CustomButton* button);

    // A child of the page, so Qt's parent ownership deletes it.
    FactoryCalibrationPresenter* m_presenter = nullptr;
    QLabel* m_status = nullptr;
    CustomButton* m_zero = nullptr;
    CustomButton* m_span = nullptr;
    QLabel* m_zeroResult = nullptr;
    QLabel* m_spanResult = nullptr;
};
