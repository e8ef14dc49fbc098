#include "mvp/wifisetup/wifiaccesspointstabledelegate.h"

#include "contextaction/chainingcontextaction.h"
#include "contextaction/configurewifiapcontextaction.h"
#include "contextaction/forgetwifiapcontextaction.h"
#include "contextaction/signalemittercontextaction.h"
#include "contextaction/actionobject.h"
#include "mvp/wifisetup/wifiaccesspointsmodel.h"
#include "mvp/wifisetup/wifisetuppresenter.h"

#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace {
constexpr int kApSignalFull = 75;
constexpr int kApSignalThreeQuarters = 50;
constexpr int kApSignalHalf = 25;
constexpr int kApSignalIconWidthTrim = 2;
constexpr int kApSizeHintExtraWidth = 2;
constexpr int kApSizeHintExtraHeight = 20;
const QString kApForgetText = QStringLiteral("Forget");
} // namespace

WiFiAccessPointsTableDelegate::WiFiAccessPointsTableDelegate(IWiFiManager* wifiManager, WiFiSetupPresenter* presenter,
                                                             QWidget* parent)
    : CustomTableViewDelegateWithMenu(parent)
    , m_wifiManager(wifiManager)
    , m_presenter(presenter)
{
}

QString WiFiAccessPointsTableDelegate::signalImage(int strength)
{
    if (strength > kApSignalFull)
        return QStringLiteral(":/images/wifi_100.png");
    if (strength > kApSignalThreeQuarters)
        return QStringLiteral(":/images/wifi_75.png");
    if (strength > kApSignalHalf)
        return QStringLiteral(":/images/wifi_50.png");
    if (strength > 0)
        return QStringLiteral(":/images/wifi_25.png");
    return QStringLiteral(":/images/wifi_0.png");
}

WiFiAccessPointsTableDelegate::CurrentNetwork WiFiAccessPointsTableDelegate::currentNetwork() const
{
    CurrentNetwork network;
    QTableView* table = tableView();
    if (!table || !table->model())
        return network;
    const QModelIndex current = table->currentIndex();
    const QModelIndex index = table->model()->index(current.row(), 0);
    if (!current.isValid() || !index.isValid())
        return network;
    network.valid = true;
    network.name = index.data(WiFiAccessPointsModel::SsidRole).toString();
    network.strength = index.data(WiFiAccessPointsModel::StrengthRole).toInt();
    network.configured = index.data(WiFiAccessPointsModel::ConfiguredRole).toBool();
    return network;
}

QList<QSharedPointer<AbstractContextAction>> WiFiAccessPointsTableDelegate::contextActions()
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    const CurrentNetwork network = currentNetwork();
    if (!network.valid)
        return actions;
    if (network.strength > 0 || network.name.isEmpty())
        actions << QSharedPointer<ConfigureWiFiAPContextAction>::create(network.name, m_wifiManager);
    if (network.configured) {
        auto rebuild = QSharedPointer<SignalEmitterContextAction>::create(kApForgetText);
        connect(rebuild.data(), &SignalEmitterContextAction::triggered, this,
                &WiFiAccessPointsTableDelegate::eh_updateAPs);
        const QList<QSharedPointer<AbstractContextAction>> chain{
            QSharedPointer<ForgetWiFiAPContextAction>::create(network.name, m_wifiManager), rebuild};
        actions << QSharedPointer<ChainingContextAction>::create(chain, kApForgetText);
    }
    return actions;
}

bool WiFiAccessPointsTableDelegate::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || isMenuShowing())
        return CustomTableViewDelegateWithMenu::keyPressEvent(event);
    const CurrentNetwork network = currentNetwork();
    if (network.valid && (network.strength > 0 || network.name.isEmpty()) && !network.configured) {
        ConfigureWiFiAPContextAction configure(network.name, m_wifiManager);
        if (ActionObject* action = configure.action()) {
            action->trigger();
            return true;
        }
    }
    return CustomTableViewDelegateWithMenu::keyPressEvent(event);
}

void WiFiAccessPointsTableDelegate::eh_updateAPs()
{
    if (m_presenter)
        m_presenter->initialiseView();
}

void WiFiAccessPointsTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    painter->save();
    painter->setPen(Qt::white);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawRect(option.rect);

    QColor background;
    QColor text;
    QTableView* table = tableView();
    const bool rowSelected = table && table->selectionBehavior() == QAbstractItemView::SelectRows
                             && table->selectionModel() && table->selectionModel()->isRowSelected(index.row(), index.parent());
    if (rowSelected) {
        const bool focused = table->hasFocus();
        background = focused ? focusedColour() : rowBgColour(index);
        text = focused ? QColor(Qt::white) : QColor(Qt::black);
    } else {
        const bool focused = option.state & QStyle::State_HasFocus;
        background = focused ? focusedColour() : rowBgColour(index);
        text = focused ? QColor(Qt::white) : QColor(Qt::black);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(background, Qt::SolidPattern));
    painter->drawRect(option.rect);
    painter->setPen(text);
    painter->setFont(option.font);

    const QString cell = index.data(Qt::DisplayRole).toString();
    const int height = option.rect.height();
    if (index.column() == 0) {
        QImage image(signalImage(index.data(WiFiAccessPointsModel::StrengthRole).toInt()));
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            image.invertPixels(QImage::InvertRgb);
        const QIcon icon(QPixmap::fromImage(image));
        const QPixmap pixmap = icon.pixmap(QSize(height - kApSignalIconWidthTrim, height),
                                           selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
        QRect textRect = option.rect;
        if (index.data(WiFiAccessPointsModel::StrengthRole).isValid()) {
            painter->drawPixmap(QRect(option.rect.left(), option.rect.top() - 1, height - kApSignalIconWidthTrim, height),
                                pixmap);
            textRect.moveLeft(option.rect.left() + height);
        }
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, cell);
    } else if (index.column() == 1) {
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, cell);
    }
    painter->restore();
}

QSize WiFiAccessPointsTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(kApSizeHintExtraWidth, kApSizeHintExtraHeight);
}
