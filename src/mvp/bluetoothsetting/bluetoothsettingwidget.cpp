/*
 * Builds the Bluetooth settings page and acts as the view of a presenter that it creates itself.
 * User input goes from the combo box or the check box through a slot to the presenter, which works
 * on the manager and calls back through the view methods to change what is shown. The combo box
 * and the stacked pages are kept in step by setBluetoothSettingEnabled(), which is the place where
 * the visible page follows the state. The constructor's order matters: the widgets come first,
 * then the presenter, then its initialiseView(), which already uses those widgets.
 */
#include "mvp/bluetoothsetting/bluetoothsettingwidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customheaderview.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/qprogressindicator.h"
#include "hardware/ibluetoothmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/bluetoothsetting/bluetoothdevicestabledelegate.h"
#include "mvp/bluetoothsetting/bluetoothdevicestableview.h"
#include "mvp/bluetoothsetting/bluetoothsettingpresenter.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {
constexpr int kBluetoothComboTextOffset = 5;
constexpr int kBluetoothComboArrowOffset = 10;
constexpr int kBluetoothPageMargin = 5;
constexpr int kBluetoothIndicatorSide = 20;
// Added to the height of the table font to give the row height: a font 24 pixels high gives rows
// of 30.
constexpr int kBluetoothRowPadding = 6;

// This text both fills the combo box and is compared with its current entry later, so each use has
// to go through the same translation.
QString onText()
{
    return QCoreApplication::translate("Settings_Connections", "On");
}

QString offText()
{
    return QCoreApplication::translate("Settings_Connections", "Off");
}
} // namespace

BluetoothSettingWidget::BluetoothSettingWidget(IBluetoothManager* manager, bool startScan, QWidget* parent)
    : BasePage(parent)
    , m_bluetoothManager(manager)
{
    setObjectName(QStringLiteral("BluetoothSettingWidget"));
    QV_ASSERT(m_bluetoothManager && "m_bluetoothManager");
    AbstractFontFactory* fonts = FontFactory::current();
    const QFont labelFont = fonts->defaultSetupScreenLabelFont();
    const QFont fieldFont = fonts->defaultSetupScreenFieldFont();

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kBluetoothPageMargin, kBluetoothPageMargin, kBluetoothPageMargin, kBluetoothPageMargin);

    // On or off.
    auto* onOffForm = new QFormLayout;
    auto* onOffLabel = new QLabel(QCoreApplication::translate("Settings_Connections", "Bluetooth:", "Label"), body);
    onOffLabel->setFont(labelFont);
    // Made without a parent; adding its form layout to the layout of body below makes body the
    // owner.
    m_bluetoothOnOffComboBox = new CustomComboBox(nullptr, nullptr, kBluetoothComboTextOffset, false, false, false,
                                                  true, kBluetoothComboArrowOffset);
    QV_ASSERT(m_bluetoothOnOffComboBox != nullptr);
    // Filled before currentIndexChanged is connected, since a signal sent now would reach the slot
    // while m_presenter is still null.
    m_bluetoothOnOffComboBox->addItems({offText(), onText()}, fieldFont);
    m_bluetoothOnOffComboBox->setFont(fieldFont);
    m_bluetoothOnOffComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_bluetoothOnOffComboBox->setToolTip(QCoreApplication::translate("Popups", "BlueTooth Settings:Enable"));
    onOffForm->addRow(onOffLabel, m_bluetoothOnOffComboBox);
    layout->addLayout(onOffForm);

    // The on page: auto-connect, the devices; the off page is empty.
    m_pages = new QStackedWidget(body);
    m_onPage = new QWidget(m_pages);
    m_offPage = new QWidget(m_pages);
    m_pages->addWidget(m_onPage);
    m_pages->addWidget(m_offPage);
    auto* onLayout = new QVBoxLayout(m_onPage);
    onLayout->setContentsMargins(0, 0, 0, 0);

    auto* autoConnectForm = new QFormLayout;
    // This text only holds the place: setAutoConnectSecondsLeft() replaces it, first during
    // initialiseView().
    m_autoConnectLabel =
        new QLabel(QCoreApplication::translate("Settings_Connections", "Auto connecting (%1:%2) left"), m_onPage);
    m_autoConnectLabel->setFont(labelFont);
    // As tall as its picture: sized from the page's default font, far
    // smaller than the setup fonts, the box showed only the picture's sides.
    m_autoConnectCheckBox = new CustomCheckBox(m_onPage, true);
    m_autoConnectCheckBox->setFont(fieldFont);
    m_autoConnectLabel->setBuddy(m_autoConnectCheckBox);
    connect(m_autoConnectCheckBox, &QAbstractButton::toggled, this,
            &BluetoothSettingWidget::eh_bluetoothAutoConnectChanged);
    autoConnectForm->addRow(m_autoConnectLabel, m_autoConnectCheckBox);
    onLayout->addLayout(autoConnectForm);

    auto* devicesRow = new QHBoxLayout;
    auto* devicesLabel = new QLabel(QCoreApplication::translate("Settings_Connections", "Devices", "Label"), m_onPage);
    devicesLabel->setFont(labelFont);
    m_scanIndicator = new QProgressIndicator(m_onPage);
    m_scanIndicator->setFixedSize(kBluetoothIndicatorSide, kBluetoothIndicatorSide);
    devicesRow->addWidget(devicesLabel);
    devicesRow->addWidget(m_scanIndicator);
    devicesRow->addStretch();
    onLayout->addLayout(devicesRow);

    auto* hint = new QLabel(
        QCoreApplication::translate("Settings_Connections", "Select a device and press <b>ENTER</b> for options.",
                                    "Label"),
        m_onPage);
    // Rich text makes the <b> tags in the translated hint show as bold type.
    hint->setTextFormat(Qt::RichText);
    hint->setFont(labelFont);
    onLayout->addWidget(hint);

    m_tableView = new BluetoothDevicesTableView(m_onPage);
    m_tableView->setObjectName(QStringLiteral("BluetoothSettingWidget.m_tableView"));
    m_tableView->setShowGrid(true);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setAutoResizeColumns(false);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view takes ownership of the new scroll bar and deletes the one it had.
    m_tableView->setVerticalScrollBar(new CustomScrollBar(m_tableView));
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFont tableFont = fonts->bluetoothDevicesListPageTableFont();
    m_tableView->setFont(tableFont);
    // Rows as tall as the panel's table font needs.
    m_tableView->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + kBluetoothRowPadding);
    auto* header = new CustomHeaderView(Qt::Horizontal, Qt::AlignLeft | Qt::AlignVCenter, m_tableView);
    header->setFont(tableFont);
    // The custom header has to be in place before setBluetoothDevicesModel() runs, because the
    // column resize modes are set on whichever header the table has then.
    m_tableView->setHorizontalHeader(header);
    m_tableView->verticalHeader()->hide();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setToolTip(QCoreApplication::translate("Popups", "Bluetooth devices, Column:%1", "Popups"));
    // The stretch of 1 gives the table the height left over by the rows above it, and the pages
    // get the same treatment within the body.
    onLayout->addWidget(m_tableView, 1);
    layout->addWidget(m_pages, 1);

    // Names from outside (devices) never reach this text; the PIN is a setting.
    m_troubleTip = new QLabel(
        QCoreApplication::translate(
            "Settings_Connections",
            "If you are experiencing Bluetooth connection issues, please press and hold the Power key until the "
            "power off screen appears, press \"Shutdown\" soft-key to restart your indicator. Bluetooth PIN is %1",
            "Label")
            .arg(m_bluetoothManager ? m_bluetoothManager->indicatorPin()
                                    : QLatin1String(IBluetoothManager::kDefaultIndicatorPin)),
        body);
    // Plain text shows the PIN character by character, without reading markup in it. The PIN is
    // read once, when the page is built; without a manager the default one is shown.
    m_troubleTip->setTextFormat(Qt::PlainText);
    m_troubleTip->setFont(fonts->bluetoothDevicesListPageTroubleTipFont());
    m_troubleTip->setWordWrap(true);
    layout->addWidget(m_troubleTip);

    setWidgetResizable(true);
    setWidget(body);

    connect(m_bluetoothOnOffComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BluetoothSettingWidget::eh_bluetoothOnOffComboBoxIndexChanged);
    m_focusWidget = m_bluetoothOnOffComboBox;

    // The presenter is a child of this widget and goes with it. The member must be set before
    // initialiseView() is called, since the slots of this page use it unchecked.
    m_presenter = new BluetoothSettingPresenter(this, m_bluetoothManager, this);
    QV_ASSERT(m_presenter != nullptr);
    // Starts on the off page, which stays if initialiseView() returns early for want of a manager.
    m_pages->setCurrentWidget(m_offPage);
    m_presenter->initialiseView(startScan);

    // Telemetry is optional: without a logger the page opens just the same.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("bluetooth settings screen loaded"));
}

void BluetoothSettingWidget::setBluetoothSettingEnabled(bool on)
{
    // A change from here must not call the presenter back.
    const bool blocked = m_bluetoothOnOffComboBox->blockSignals(true);
    // The entry is found by its text and not by a fixed index, so the order of the entries may
    // change. If the text is not found the result is -1, and the guard below keeps the current
    // entry, where setCurrentIndex(-1) would clear it.
    const int entry = m_bluetoothOnOffComboBox->findText(on ? onText() : offText(),
                                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        m_bluetoothOnOffComboBox->setCurrentIndex(entry);
    // Puts back the earlier blocking state instead of plain false, so that a caller who had
    // already blocked the signals keeps them blocked.
    m_bluetoothOnOffComboBox->blockSignals(blocked);
    m_pages->setCurrentWidget(on ? m_onPage : m_offPage);
}

bool BluetoothSettingWidget::isBluetoothSettingEnabled() const
{
    // Answers from the combo box, so it tells what the page shows and does not ask the manager.
    return m_bluetoothOnOffComboBox->currentText() == onText();
}

void BluetoothSettingWidget::scanStarted()
{
    m_scanIndicator->startAnimation();
}

void BluetoothSettingWidget::scanFinished()
{
    m_scanIndicator->stopAnimation();
}

void BluetoothSettingWidget::setBluetoothDevicesModel(QAbstractTableModel* model)
{
    // The model must be set before the resize modes, because a header has sections only once it
    // has a model; the model needs at least two columns for the calls below. Column 0 keeps its
    // width and column 1 takes the rest.
    m_tableView->setModel(model);
    m_tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The old delegate may still be painting or building a menu: it goes later.
    if (m_delegate)
        m_delegate->deleteLater();
    // A view does not own its delegate, so the table is made its parent to have it deleted in the
    // end. The old delegate is deleted from the event loop, by which time the view already uses
    // this one.
    m_delegate = new BluetoothDevicesTableDelegate(m_tableView);
    m_delegate->setTableView(m_tableView);
    m_delegate->setLeftAligned(true);
    m_tableView->setItemDelegate(m_delegate);
}

void BluetoothSettingWidget::setAutoConnectSecondsLeft(int seconds)
{
    // Countdown and check box exclude each other: while seconds are left the label counts down and
    // the box is hidden, and at 0 the box returns to offer a restart.
    if (seconds != 0) {
        m_autoConnectCheckBox->hide();
        // Adds the seconds to midnight and prints minutes and seconds: 95 becomes 0:01:35 and
        // shows as "1:35", and 5 shows as "0:05".
        const QString left = QTime(0, 0, 0).addSecs(seconds).toString(QStringLiteral("m:ss"));
        m_autoConnectLabel->setText(
            QCoreApplication::translate("Settings_Connections", "Auto connecting (%1 left)").arg(left));
        return;
    }
    m_autoConnectLabel->setText(QCoreApplication::translate("Settings_Connections", "Auto connect:"));
    m_autoConnectCheckBox->setChecked(false);
    m_autoConnectCheckBox->show();
}

void BluetoothSettingWidget::eh_bluetoothOnOffComboBoxIndexChanged()
{
    // The presenter answers with setBluetoothSettingEnabled(), which switches the page; the
    // signals are blocked there, so the round ends after one pass.
    m_presenter->enableBluetooth(m_bluetoothOnOffComboBox->currentText() == onText());
}

void BluetoothSettingWidget::eh_bluetoothAutoConnectChanged()
{
    // The new check state is not passed on. The display follows with the presenter's next
    // countdown refresh, which hides the box once seconds are left again.
    m_presenter->restartAutoConnect();
}

void BluetoothSettingWidget::setChildWidgetFocus()
{
    if (m_focusWidget)
        m_focusWidget->setFocus(Qt::OtherFocusReason);
}
