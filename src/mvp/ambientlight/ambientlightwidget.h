#pragma once

#include "windowwidgets/basepage.h"

#include <QList>

class CustomLineEdit;
class QLabel;
class QLineEdit;
class QwtPlot;
class QwtPlotCurve;

// The light sensor's readings as text and as a plot of the last four
// minutes (raw and filtered illuminance, with marks at 50 and 250), and the
// backlight level now applied.
class AmbientLightWidget : public BasePage
{
    Q_OBJECT

public:
    static constexpr int kMaxSamples = 240;

    explicit AmbientLightWidget(QWidget* parent);

    PageType pageType() const override { return AmbientLightPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    QLabel* lightLabel() const { return m_light; }
    CustomLineEdit* brightnessField() const { return m_brightness; }
    QwtPlot* plot() const { return m_plot; }
    QList<QwtPlotCurve*> curves() const { return m_curves; }

private slots:
    void eh_ambientLightChanged(int raw, int filtered);

private:
    void _plot();

    QLineEdit* m_focusHolder = nullptr;
    QLabel* m_light = nullptr;
    CustomLineEdit* m_brightness = nullptr;
    QwtPlot* m_plot = nullptr;
    QList<QwtPlotCurve*> m_curves;
    QList<int> m_raw;
    QList<int> m_filtered;
};
