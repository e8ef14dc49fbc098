/*
 * Shows a live page with the ambient light reading, the back-light level and a plot of recent raw
 * and filtered samples against two fixed marks. The constructor builds the widgets and connects to
 * the light sensor found through the naming service. From then on each sensor signal drives the
 * page: the handler stores the samples, refreshes the two texts and redraws the plot. The order in
 * which the constructor creates the curves is shared with the drawing code.
 */
#include "mvp/ambientlight/ambientlightwidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "hardware/displaybacklight.h"
#include "hardware/lightsensor.h"
#include "logging/telemetrylogger.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QVBoxLayout>

namespace {
constexpr int kAmbientBrightnessWidth = 100;
constexpr int kAmbientBrightnessLength = 3;
constexpr int kAmbientStretch = 100;
// Heights of the two horizontal reference lines, on the same axis as the samples; they are only
// drawn, and no reading is compared with them.
constexpr double kAmbientLowMark = 50.0;
constexpr double kAmbientHighMark = 250.0;

// Gives null when the naming service is not active or the resolved object is not a LightSensor, so
// callers check the result. The sensor is looked up at each use and no pointer to it is kept.
LightSensor* ambientLightSensor()
{
    return INamingService::isActive()
        ? qobject_cast<LightSensor*>(INamingService::instance()->resolve(QStringLiteral("LightSensor")))
        : nullptr;
}
} // namespace

AmbientLightWidget::AmbientLightWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    m_focusHolder = new QLineEdit(body);
    // Zero size keeps the edit out of sight while it can still take the focus, which a hidden
    // widget could not.
    m_focusHolder->setMaximumSize(0, 0);
    master->addWidget(m_focusHolder);

    auto* form = new QFormLayout();
    auto* lightCaption =
        new QLabel(QCoreApplication::translate("Settings_Service", "Ambient Light:", "Label"), body);
    lightCaption->setFont(FontFactory::current()->defaultLabelFont());
    m_light = new QLabel(QCoreApplication::translate("Common", "---"), body);
    m_light->setObjectName(QStringLiteral("ambientLight"));
    m_light->setFont(FontFactory::current()->defaultFieldFont());
    form->addRow(lightCaption, m_light);
    auto* brightnessCaption =
        new QLabel(QCoreApplication::translate("Settings_Service", "Brightness(%):", "Label"), body);
    brightnessCaption->setFont(FontFactory::current()->defaultLabelFont());
    m_brightness = new CustomLineEdit(body, QString());
    m_brightness->setObjectName(QStringLiteral("brightness"));
    WidgetHelper::initCtrlProperties(m_brightness, QSizePolicy::Fixed, FontFactory::current()->defaultFieldFont());
    m_brightness->setMaxInputLength(kAmbientBrightnessLength);
    m_brightness->setMaximumWidth(kAmbientBrightnessWidth);
    m_brightness->disable(true);
    form->addRow(brightnessCaption, m_brightness);
    master->addLayout(form);

    m_plot = new QwtPlot(body);
    m_plot->setObjectName(QStringLiteral("ambientPlot"));
    // The order is a contract with _plot(), which addresses curves by index: 0 blue raw, 1 red
    // filtered, 2 dark grey low mark, 3 yellow high mark.
    for (const Qt::GlobalColor colour : {Qt::blue, Qt::red, Qt::darkGray, Qt::yellow}) {
        auto* curve = new QwtPlotCurve();
        curve->setPen(QPen(QColor(colour)));
        // An attached curve is by default deleted by its plot, so m_curves only refers to the
        // curves and must not delete them.
        curve->attach(m_plot);
        curve->show();
        m_curves.append(curve);
    }
    m_plot->replot();
    master->addWidget(m_plot);
    master->addStretch(kAmbientStretch);

    // Makes the body follow the size of the page's viewport instead of keeping its own.
    setWidgetResizable(true);
    setWidget(body);

    // The connection is tried only here, so the sensor has to be registered before the page is
    // built; otherwise the "---" placeholder stays. Qt drops the connection when either object is
    // destroyed.
    if (LightSensor* sensor = ambientLightSensor())
        connect(sensor, &LightSensor::lightLevelChanged, this, &AmbientLightWidget::eh_ambientLightChanged);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("ambient light screen loaded"));
}

// Puts the focus on the invisible edit, so that no visible control takes it.
void AmbientLightWidget::setChildWidgetFocus()
{
    m_focusHolder->setFocus(Qt::OtherFocusReason);
}

void AmbientLightWidget::eh_ambientLightChanged(int raw, int filtered)
{
    m_raw.append(raw);
    m_filtered.append(filtered);
    // Drops the oldest samples first, leaving a sliding window of at most kMaxSamples. Both lists
    // grow and shrink together, so equal indexes belong to the same signal.
    while (m_raw.size() > kMaxSamples)
        m_raw.removeFirst();
    while (m_filtered.size() > kMaxSamples)
        m_filtered.removeFirst();
    // The text comes from the sensor itself, not from the raw or filtered argument.
    if (LightSensor* sensor = ambientLightSensor())
        m_light->setText(sensor->getLightLevel());
    _plot();
    // Without a back-light object the field keeps its former text.
    if (DisplayBackLight* backlight = DisplayBackLight::m_instance)
        m_brightness->setText(QString::number(backlight->getActualBackLightLevel()));
}

void AmbientLightWidget::_plot()
{
    QVector<QPointF> raw;
    QVector<QPointF> filtered;
    QVector<QPointF> low;
    QVector<QPointF> high;
    // The x value is the position in the window, with the oldest sample at 0. Raw samples 120 and
    // 130 give (0,120) and (1,130), and the low mark (0,50) and (1,50), so the mark lines are as
    // long as the raw curve.
    for (int index = 0; index < m_raw.size(); ++index) {
        raw.append(QPointF(index, m_raw.at(index)));
        if (index < m_filtered.size())
            filtered.append(QPointF(index, m_filtered.at(index)));
        low.append(QPointF(index, kAmbientLowMark));
        high.append(QPointF(index, kAmbientHighMark));
    }
    m_curves.at(0)->setSamples(raw);
    m_curves.at(1)->setSamples(filtered);
    m_curves.at(2)->setSamples(low);
    m_curves.at(3)->setSamples(high);
    m_plot->setFooter(QCoreApplication::translate("Settings_Service", "Time (seconds)", "Label"));
    // Setting samples does not by itself redraw a plot whose auto-replot is left off, the Qwt
    // default.
    m_plot->replot();
}
