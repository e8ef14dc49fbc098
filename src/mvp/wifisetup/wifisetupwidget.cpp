#include "mvp/wifisetup/wifisetupwidget.h"

#include "customwidgets/customheaderview.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/qprogressindicator.h"
#include "logging/telemetrylogger.h"
#include "mvp/wifisetup/wifiaccesspointstabledelegate.h"
#include "mvp/wifisetup/wifiaccesspointstableview.h"
#include "mvp/wifisetup/wifisetuppresenter.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kWiFiSetupMargin = 5;
constexpr int kWiFiSetupSpacing = 5;

QLabel* wifiSetupLabel(const char* text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(QCoreApplication::translate("Settings_Connections", text, "Label"), parent);
    label->setFont(font);
    return label;
}
} // namespace

WiFiSetupWidget::WiFiSetupWidget(IWiFiManager* wifiManager, QWidget* parent)
    : BasePage(parent)
    , m_wifiManager(wifiManager)
{
    AbstractFontFactory* fonts = FontFactory::current();
    QV_ASSERT(fonts);
    const QFont labelFont = fonts->defaultSetupScreenLabelFont();
    const QFont tableFont = fonts->wifiDevicesListPageTableFont();

    auto* body = new QWidget(this);
    auto* page = new QVBoxLayout(body);
    page->setContentsMargins(kWiFiSetupMargin, kWiFiSetupMargin, kWiFiSetupMargin, kWiFiSetupMargin);
    page->setSpacing(kWiFiSetupSpacing);
    QLabel* instruction = wifiSetupLabel(QT_TRANSLATE_NOOP("Settings_Connections", "Select and press \"ENTER\" to configure"), labelFont, body);
    QLabel* available = wifiSetupLabel(QT_TRANSLATE_NOOP("Settings_Connections", "Available Wi-Fi networks"), labelFont, body);
    m_progressIndicator = new QProgressIndicator();

    m_tableView = new WiFiAccessPointsTableView(body);
    m_tableView->setObjectName(QStringLiteral("WifiAccessPointsTableView.m_tableView"));
    m_tableView->setShowGrid(true);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setAutoResizeColumns(false);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setFont(tableFont);
    auto* header = new CustomHeaderView(Qt::Horizontal, Qt::AlignLeft, body);
    header->setFont(tableFont);
    m_tableView->setHorizontalHeader(header);
    m_tableView->verticalHeader()->hide();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setVerticalScrollBar(new CustomScrollBar(m_tableView));
    m_tableView->setToolTip(QCoreApplication::translate("Popups", "WiFi devices, Column:%1", "Popups"));

    auto* heading = new QHBoxLayout();
    heading->addWidget(available);
    heading->addWidget(m_progressIndicator);
    heading->addStretch(1);
    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(kWiFiSetupSpacing);
    inner->addLayout(heading);
    inner->addWidget(m_tableView);
    page->addWidget(instruction);
    page->addLayout(inner);

    setWidgetResizable(true);
    setWidget(body);

    m_presenter = new WiFiSetupPresenter(this, m_wifiManager, this);
    m_presenter->initialiseView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("wifi setup screen loaded"));
}

void WiFiSetupWidget::setChildWidgetFocus()
{
    m_tableView->setFocus(Qt::OtherFocusReason);
}

void WiFiSetupWidget::startScanningProgressIndicator()
{
    m_progressIndicator->startAnimation();
}

void WiFiSetupWidget::stopScanningProgressIndicator()
{
    m_progressIndicator->stopAnimation();
    m_tableView->resizeRowsToContents();
    QItemSelectionModel* selection = m_tableView->selectionModel();
    if (!selection || !m_tableView->model() || selection->hasSelection())
        return;
    const QModelIndex first = m_tableView->model()->index(0, 0);
    selection->setCurrentIndex(first, QItemSelectionModel::Rows);
    m_tableView->setCurrentIndex(first);
}

void WiFiSetupWidget::setAccessPointModel(QAbstractTableModel* model)
{
    m_tableView->setModel(model);
    m_tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto* delegate = new WiFiAccessPointsTableDelegate(m_wifiManager, m_presenter, m_tableView);
    delegate->setTableView(m_tableView);
    m_tableView->setItemDelegate(delegate);
    if (m_delegate)
        m_delegate->deleteLater();
    m_delegate = delegate;
    m_tableView->resizeRowsToContents();
}
