#include "weighingscreen/liveweightwidget.h"

#include "customwidgets/colouredtextlabel.h"
#include "logging/telemetrylogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupenumutils.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightpresenter.h"
#include "weighscale/weighscalefacade.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {
QString liveWeightWidgetUnitsText()
{
    if (!Singleton<QuorvelApp>::exists())
        return QString();
    return Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
}

// Set once: the page paints its background itself and its labels draw their
// text in the colours of the recorded state, so that a record (and its end)
// repaints the page without polishing it and every label in it again. The
// widgets in it let the page's background show through.
const char* const kLiveWeightPageStyleSheet = "color: black; background-color: transparent;";
} // namespace

LiveWeightWidget::LiveWeightWidget(IRecordingSetupModel* recordingSetup, QWidget* parent)
    : BasePage(parent)
    , m_recordingSetup(recordingSetup)
{
    AbstractFontFactory* fonts = FontFactory::current();
    setStyleSheet(QString::fromLatin1(kLiveWeightPageStyleSheet));
    m_presenter = new LiveWeightPresenter(this, this);
    m_numberPanel = new LiveWeightNumberPanel(this);

    m_unitsLabel = new ColouredTextLabel(this);
    m_unitsLabel->setObjectName(QStringLiteral("m_label_WeightUnits"));
    m_unitsLabel->setFont(fonts->liveWeightOtherLabelFont());
    m_unitsLabel->setText(liveWeightWidgetUnitsText());
    m_unitsLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    m_netLabel = new ColouredTextLabel(QCoreApplication::translate("WeighScreen", "NET", "Weight line"), this);
    m_netLabel->setObjectName(QStringLiteral("m_label_Net"));
    m_netLabel->setFont(fonts->liveWeightOtherLabelFont());
    m_netLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_netLabel->hide();

    m_loggingMessageLabel = new ColouredTextLabel(this);
    m_loggingMessageLabel->setObjectName(QStringLiteral("m_label_LoggingMessage"));
    m_loggingMessageLabel->setFont(fonts->liveWeightOtherLabelFont());
    m_loggingMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    m_weighingTypeLabel = new ColouredTextLabel(this);
    m_weighingTypeLabel->setObjectName(QStringLiteral("m_weightRecordingTypeLabel"));
    m_weighingTypeLabel->setFont(fonts->liveWeightWeighingTypeLabelFont());
    m_weighingTypeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    showRecordedLook();
    // Laid out when it is given its size.
    readSettingsAndModels();
}

void LiveWeightWidget::returnedToScreen()
{
    // What the page shows of the settings is read again: they may have
    // changed while it was kept hidden.
    readSettingsAndModels();
    layoutChildren();
}

void LiveWeightWidget::readSettingsAndModels()
{
    m_showCentreZero = WandMSetupModel::instance() && WandMSetupModel::instance()->isWeightsAndMeasuresOn();
    m_unitsLabel->setText(liveWeightWidgetUnitsText());
    m_presenter->initialiseView();
}

void LiveWeightWidget::hideEvent(QHideEvent* event)
{
    m_hidden = true;
    BasePage::hideEvent(event);
}

void LiveWeightWidget::showEvent(QShowEvent* event)
{
    m_hidden = false;
    // Shown as its screen is placed, whether built for it, ahead of it or
    // kept from a visit.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("weigh screen loaded"));
    if (m_weightWaiting) {
        m_weightWaiting = false;
        setWeight(m_waitingWeight);
    } else {
        // Reports of an unchanged weight while hidden left the marks alone.
        refreshWeightMarks();
    }
    BasePage::showEvent(event);
}

void LiveWeightWidget::setWeight(const QString& text)
{
    // Each weight places and draws the digits again: not for a page kept
    // hidden on another screen.
    if (m_hidden) {
        m_waitingWeight = text;
        m_weightWaiting = true;
        return;
    }
    m_numberPanel->setLiveWeightText(text);
    refreshWeightMarks();
}

void LiveWeightWidget::refreshWeightMarks()
{
    if (m_hidden)
        return;
    const WeighScaleFacade* facade
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    // The mark belongs to a weight shown at gross zero, never to a message
    // shown in its place.
    const LiveWeightModel* model = LiveWeightModel::_instance;
    const bool weightShown = !model || model->liveWeightMessage() == WeighScaleFacade::WeightValid;
    const bool centreZero = m_showCentreZero && facade && weightShown && facade->CenterOfZero();
    m_numberPanel->setShowCenterZero(centreZero);
    // A trade display never lets a net weight pass for a gross one.
    const bool net = m_showCentreZero && facade && facade->isTareHeld();
    if (net != m_netLabel->isVisibleTo(this)) {
        m_netLabel->setVisible(net);
        layoutChildren();
    }
}

void LiveWeightWidget::setWeightUnits(const QString& text)
{
    m_unitsLabel->setText(text);
}

void LiveWeightWidget::setLoggingMessage(const QString& text)
{
    m_loggingMessageLabel->setText(text);
}

void LiveWeightWidget::setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(int digits, bool withDecimalPlace)
{
    m_numberPanel->setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(digits, withDecimalPlace);
}

void LiveWeightWidget::setBackgroundToRecordedStatus(bool recorded)
{
    if (recorded == m_recorded)
        return;
    m_recorded = recorded;
    showRecordedLook();
    viewport()->update();
}

QBrush LiveWeightWidget::backgroundBrush() const
{
    return m_recorded ? StyleAttributeLibrary::current()->messageBarBackgroundBrush(MessageCategory::Green)
                      : QBrush(Qt::white);
}

void LiveWeightWidget::showRecordedLook()
{
    const QColor text
        = m_recorded ? StyleAttributeLibrary::current()->messageBarTextColour(MessageCategory::Green) : QColor(Qt::black);
    m_numberPanel->setTextColour(text);
    m_unitsLabel->setTextColour(text);
    m_netLabel->setTextColour(text);
    m_loggingMessageLabel->setTextColour(text);
    m_weighingTypeLabel->setTextColour(text);
}

void LiveWeightWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // The viewport's paint: it covers the whole page.
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), backgroundBrush());
}

void LiveWeightWidget::eh_zeroKeyPressed()
{
    m_presenter->zeroKeyPressed();
}

void LiveWeightWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    layoutChildren();
}

void LiveWeightWidget::layoutChildren()
{
    const int w = width();
    const int h = height();
    const int margin = StyleAttributeLibrary::current()->liveWeightPageBorderMargins();

    int topBand = margin;
    int typeWidth = 0;
    const IRecordingSetupModel::WeightRecordingType type
        = m_recordingSetup ? m_recordingSetup->weightRecordingType() : IRecordingSetupModel::LiveWeight;
    if (type != IRecordingSetupModel::LiveWeight) {
        m_weighingTypeLabel->setText(RecordingSetupEnumUtils::weightRecordingTypeEnumToStr(type));
        const QFontMetrics metrics(m_weighingTypeLabel->font());
        typeWidth = metrics.horizontalAdvance(m_weighingTypeLabel->text());
        topBand = margin + metrics.height();
    }
    m_weighingTypeLabel->setGeometry(w - margin - typeWidth, margin, typeWidth, topBand - margin);

    const QFontMetrics unitsMetrics(m_unitsLabel->font());
    const int unitsWidth = unitsMetrics.horizontalAdvance(liveWeightWidgetUnitsText());
    const int fontHeight = unitsMetrics.height();
    const int bottomLine = h - margin - fontHeight;
    m_unitsLabel->setGeometry(w - margin - unitsWidth, bottomLine, unitsWidth, fontHeight);
    // The net mark stands before the units, a space's width apart.
    int unitsAndNetWidth = unitsWidth;
    if (m_netLabel->isVisibleTo(this)) {
        const int netWidth = unitsMetrics.horizontalAdvance(m_netLabel->text() + QLatin1Char(' '));
        unitsAndNetWidth += netWidth;
        m_netLabel->setGeometry(w - margin - unitsAndNetWidth, bottomLine, netWidth, fontHeight);
    }
    m_numberPanel->setGeometry(margin, topBand, w - 2 * margin, bottomLine - topBand);
    m_loggingMessageLabel->setGeometry(margin, bottomLine, w - 2 * margin - unitsAndNetWidth, fontHeight);
}
