/*
 * Builds the warning page from a fixed heading and a description that is filled in later, and
 * registers it under a name so that other screens can find it. It also supplies the two warning
 * texts. The page only shows text; it neither counts nor decides anything when the warning is
 * answered.
 */
#include "mvp/wandmsetup/wandmdialogwidget.h"

#include "logging/telemetrylogger.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "windowwidgets/subwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kWAndMDialogName = QStringLiteral("WAndMDialogWidget");
}

WAndMDialogWidget::WAndMDialogWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* heading = new QLabel(QCoreApplication::translate("Settings_WeightsAndMeasures", "Warning:", "Label"), body);
    heading->setFont(FontFactory::current()->addingFieldDialogBoldFieldFont());
    heading->setWordWrap(true);
    m_description = new QLabel(body);
    m_description->setObjectName(QStringLiteral("wandmDescription"));
    m_description->setFont(FontFactory::current()->addingFieldDialogFieldFont());
    m_description->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(m_description);
    layout->addStretch(1);
    setWidgetResizable(true);
    setWidget(body);
    if (INamingService::isActive())
        INamingService::instance()->bind(this, kWAndMDialogName);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("weights and measures dialog screen loaded"));
}

WAndMDialogWidget::~WAndMDialogWidget()
{
    // The entry is removed only if it still leads to this page. If a newer dialog has been bound
    // under the same name, destroying the older one must not make the newer one unfindable.
    if (INamingService::isActive() && INamingService::instance()->resolve(kWAndMDialogName) == this)
        INamingService::instance()->unbind(kWAndMDialogName);
}

void WAndMDialogWidget::setChildWidgetFocus()
{
    if (auto* sub = qobject_cast<SubWindow*>(parentWidget()))
        sub->setExitButtonFocus();
    else
        BasePage::setChildWidgetFocus();
}

void WAndMDialogWidget::setDescriptionText(const QString& text)
{
    m_description->setText(text);
    // Paints at once instead of waiting for the event loop to come round.
    m_description->repaint();
}

QString WAndMDialogWidget::descriptionText() const
{
    return m_description->text();
}

// The text does not decide which counter is raised: WandMSetupModel works that out for itself when
// the answer arrives, so the screen must choose the text that fits.
QString WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg()
{
    return QCoreApplication::translate(
               "Settings_WeightsAndMeasures",
               "This will increment the Weights and Measures inspection configuration event counter.",
               "Warning message")
           + QLatin1Char('\n')
           + QCoreApplication::translate("Settings_WeightsAndMeasures", "Do you want to continue?", "Warning message");
}

QString WAndMDialogWidget::weighsAndMeasuresCaliWarningMsg()
{
    return QCoreApplication::translate(
               "Settings_WeightsAndMeasures",
               "This will increment the Weights and Measures inspection calibration event counter.",
               "Warning message")
           + QLatin1Char('\n')
           + QCoreApplication::translate("Settings_WeightsAndMeasures", "Do you want to continue?", "Warning message");
}
