/*
 * Builds a read-only page of caption and value rows once, in the constructor, from build
 * constants, the hardware and the application's models. Sources that may be absent are tested
 * first: their row then stays empty or is left out. The rows go into a form layout and, as pairs
 * of labels, into a list that valueFor() and captions() search later. Nothing updates the labels
 * after construction.
 */
#include "mvp/about/aboutwidget.h"

#include "customwidgets/widgethelper.h"
#include "features/ifeaturesmodel.h"
#include "hardware/am335x_mac_id.h"
#include "hardware/bluetoothmanager.h"
#include "logging/telemetrylogger.h"
#include "misc/buildinfo.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "weighscale/weighscalefacade.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kAboutSpacerSize = 20;
constexpr int kAboutMargin = 10;
} // namespace

AboutWidget::AboutWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    master->setContentsMargins(kAboutMargin, kAboutMargin, kAboutMargin, 0);
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignLeft | Qt::AlignTop);
    master->addLayout(form);
    master->addStretch(1);

    addRow(QCoreApplication::translate("Settings_About", "Software Version:", "Label"),
           softwareVersionText(BuildInfo::kVersion, BuildInfo::kBuildNumber), body, form);
    const QString branch = QString::fromLatin1(BuildInfo::kBranch);
    // With no row for the usual branches, the number of rows varies, so find a value by its
    // caption and not by its position.
    if (showsBranch(branch))
        addRow(QCoreApplication::translate("Settings_About", "Branch:", "Label"), branch, body, form);
    addRow(QCoreApplication::translate("Settings_About", "Build Date:", "Label"),
           QString::fromLatin1(BuildInfo::kBuildDate), body, form);
    addRow(QCoreApplication::translate("Settings_About", "SVN Last Changed Date:", "Label"),
           lastChangedText(QString::fromLatin1(BuildInfo::kRevisionTimeStamp)), body, form);

    // The page can be built without the application object; the model row is then shown with an
    // empty value.
    const IFeaturesModel* features =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    addRow(QCoreApplication::translate("Settings_About", "Model:", "Label"),
           features ? features->modelName() : QString(), body, form);
    addRow(QCoreApplication::translate("Settings_About", "Serial number:", "Label"), AM335X_MAC_ID::readMac().toUpper(),
           body, form);
    _createBluetoothAddressWidgets(body, form);

    // The model may be absent, so every use below tests the pointer first.
    const WandMSetupModel* wandm = WandMSetupModel::instance();
    if (wandm && wandm->isRecordDamaged()) {
        addRow(QCoreApplication::translate("Settings_About", "Weights and Measures:", "Label"),
               QCoreApplication::translate("Settings_About", "Record damaged, trade mode unknown", "Label"), body,
               form);
    }
    const WeighScaleFacade* scale
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    // This row appears only while the scale reports the rules as not in force; without a model or
    // a scale it is left out.
    if (wandm && scale && scale->tradeRulesNotInForce()) {
        addRow(QCoreApplication::translate("Settings_About", "Trade rules:", "Label"),
               QCoreApplication::translate("Settings_About", "Not in force, load cell not span-calibrated", "Label"),
               body, form);
    }
    // A damaged record leaves the trade mode unknown, so the counters are shown then too. The test
    // of wandm also guards the two calls below, which use the instance without testing it again.
    if (wandm && (wandm->isWeightsAndMeasuresOn() || wandm->isRecordDamaged())) {
        createCalibrationCountWidgets(body, form);
        createConfigurationsCountWidgets(body, form);
    }

    form->addItem(new QSpacerItem(kAboutSpacerSize, kAboutSpacerSize, QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Our own notice: the software is the unit's, and so are its rights.
    auto* notice = new QLabel(
        QCoreApplication::translate("Settings_About", "Copyright (C) the makers of this indicator. All rights reserved."),
        body);
    notice->setObjectName(QStringLiteral("aboutNotice"));
    notice->setFont(FontFactory::current()->aboutWidgetLabelFont());
    notice->setWordWrap(true);
    // Added as a single widget, the notice spans both columns. It is not in m_rows, so captions()
    // and valueFor() do not report it.
    form->addRow(notice);

    setWidgetResizable(true);
    // The body is handed over only when its layout is complete; the page owns it from then on, and
    // with it all the labels.
    setWidget(body);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("about screen loaded"));
}

// Joins the two texts with a dot: "2.4" and "137" give "2.4.137".
QString AboutWidget::softwareVersionText(const char* version, const char* buildNumber)
{
    return QStringLiteral("%1.%2").arg(QString::fromLatin1(version), QString::fromLatin1(buildNumber));
}

// The comparison is exact and case-sensitive: "Main" or an empty name would get a row.
bool AboutWidget::showsBranch(const QString& branch)
{
    return branch != QLatin1String("master") && branch != QLatin1String("main");
}

// "10:20:30+0200" becomes "10:20:30". A text without a "+", such as one with a zone behind a minus
// sign, is returned whole.
QString AboutWidget::lastChangedText(const QString& timeStamp)
{
    const int plus = timeStamp.indexOf(QLatin1Char('+'));
    return plus < 0 ? timeStamp : timeStamp.left(plus);
}

// Compares with the label's text as shown, so the caption must be in the language the page was
// built in. The first match wins. A row may itself have an empty value; captions() tells that from
// a missing row.
QString AboutWidget::valueFor(const QString& caption) const
{
    for (const auto& row : m_rows) {
        if (row.first->text() == caption)
            return row.second->text();
    }
    return QString();
}

QStringList AboutWidget::captions() const
{
    QStringList list;
    for (const auto& row : m_rows)
        list.append(row.first->text());
    return list;
}

// The labels belong to body; m_rows only points at them, so they must not be deleted while the
// page lives.
void AboutWidget::addRow(const QString& caption, const QString& value, QWidget* body, QFormLayout* form)
{
    auto* label = new QLabel(caption, body);
    label->setFont(FontFactory::current()->aboutWidgetLabelFont());
    auto* field = new QLabel(value, body);
    field->setFont(FontFactory::current()->aboutWidgetFieldFont());
    field->setTextInteractionFlags(Qt::NoTextInteraction);
    // A long value (a sentence in a long language) takes a second line
    // rather than running past the screen's edge.
    field->setWordWrap(true);
    form->addRow(label, field);
    m_rows.append(qMakePair(label, field));
}

void AboutWidget::_createBluetoothAddressWidgets(QWidget* body, QFormLayout* form)
{
    const BluetoothManager* bluetooth =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().existingBluetoothManager() : nullptr;
    // The context differs from the other rows here. Qt looks a translation up by context, text and
    // disambiguation together, so changing one of them loses the translated caption.
    addRow(QCoreApplication::translate("Settings_Connections", "Bluetooth Address:", "Label"),
           bluetooth ? bluetooth->localMACAddress().toUpper() : QString(), body, form);
}

// Needs an existing WandMSetupModel; the constructor calls this only after testing for one.
void AboutWidget::createCalibrationCountWidgets(QWidget* body, QFormLayout* form)
{
    addCounterRow(QCoreApplication::translate("Settings_WeightsAndMeasures", "Calibrations:", "Label"),
                  QCoreApplication::translate("Popups", "Weights and Measures Calbration counter.", "Popups"),
                  WandMSetupModel::instance()->calibrationCounter(), body, form);
}

void AboutWidget::createConfigurationsCountWidgets(QWidget* body, QFormLayout* form)
{
    addCounterRow(QCoreApplication::translate("Settings_WeightsAndMeasures", "Configurations:", "Label"),
                  QCoreApplication::translate("Popups", "Weights and Measures Configurations counter.", "Popups"),
                  WandMSetupModel::instance()->configurationCounter(), body, form);
}

// Differs from addRow() in its setup screen fonts and in the tool tip, which is set on both labels
// so that it shows over the caption and the number.
void AboutWidget::addCounterRow(const QString& caption, const QString& toolTip, qint32 count, QWidget* body,
                                QFormLayout* form)
{
    auto* label = new QLabel(caption, body);
    label->setFont(FontFactory::current()->defaultSetupScreenLabelFont());
    label->setToolTip(toolTip);
    auto* field = new QLabel(QString::number(count), body);
    field->setFont(FontFactory::current()->defaultSetupScreenFieldFont());
    field->setToolTip(toolTip);
    // The stretch takes the spare width, so the number's label, and with it the tool tip's area,
    // does not fill the whole column.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    row->addStretch(1);
    form->addRow(label, row);
    // Recorded like the plain rows, so valueFor() finds the counters too.
    m_rows.append(qMakePair(label, field));
}
