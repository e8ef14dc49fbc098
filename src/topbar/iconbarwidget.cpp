/*
 * Draws the battery and Bluetooth symbols from pixmaps loaded once in the constructor. The
 * setters, called by the presenter, store a state and ask for a repaint if it changed;
 * paintEvent() then chooses the pictures from the stored states. The presenter is a child of the
 * widget and is made last, since it reports the battery level back at once.
 */
#include "topbar/iconbarwidget.h"

#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "topbar/iconbarpresenter.h"

#include <QPainter>

namespace {
QString iconBarBatteryPath(int level)
{
    return QStringLiteral(":/images/battery_icon_37x37_%1of4.png").arg(level);
}

QString iconBarChargingPath(int level)
{
    return QStringLiteral(":/images/battery_charging_icon_37x37_%1of4.png").arg(level);
}

const QString kIconBarPlugPath = QStringLiteral(":/images/plug_icon_37x37px.png");
const QString kIconBarBluetoothPath = QStringLiteral(":/images/bluetooth_icon_37x37px.png");
} // namespace

IconBarWidget::IconBarWidget(QWidget* parent)
    : QWidget(parent)
{
    // Levels run from 0 to 4, matching \"0of4\" to \"4of4\" in the file names. Appending in that
    // order makes the level the index into both lists.
    for (int level = 0; level < kBatteryLevels; ++level) {
        m_batteryIcons.append(QPixmap(iconBarBatteryPath(level)));
        m_chargingIcons.append(QPixmap(iconBarChargingPath(level)));
    }
    m_plugIcon = QPixmap(kIconBarPlugPath);
    m_bluetoothIcon = QPixmap(kIconBarBluetoothPath);
    setFont(FontFactory::current()->iconBarFont());
    m_presenter = new IconBarPresenter(this, this);
    // Calls back into setBatteryLevel() while the constructor is still running, so the members
    // that method uses must be set by now.
    m_presenter->initialView();
}

void IconBarWidget::requestRepaint()
{
    // Counts requests, not paints: Qt may merge several update() calls into one paintEvent().
    ++m_repaintRequests;
    update();
}

void IconBarWidget::setBluetoothIconVisibility(bool visible)
{
    if (visible == m_bluetoothVisible)
        return;
    m_bluetoothVisible = visible;
    requestRepaint();
}

void IconBarWidget::setBatteryCharging(bool charging)
{
    // Kept for the reporters; the picture does not use it.
    if (charging == m_charging)
        return;
    m_charging = charging;
    requestRepaint();
}

void IconBarWidget::setExternalPower(bool connected)
{
    if (connected == m_externalPower)
        return;
    m_externalPower = connected;
    requestRepaint();
}

void IconBarWidget::setBatteryfullycharged(bool full)
{
    if (full == m_fullyCharged)
        return;
    m_fullyCharged = full;
    requestRepaint();
}

void IconBarWidget::setBatteryLevel(int level)
{
    if (level == m_batteryLevel)
        return;
    // Stored as reported, even out of range; the range is checked where a picture is chosen.
    m_batteryLevel = level;
    requestRepaint();
}

QString IconBarWidget::determineBatteryIconPath() const
{
    // Full takes precedence over both the level and external power.
    if (m_fullyCharged)
        return kIconBarPlugPath;
    // A level outside 0 to 4 shows the \"4of4\" battery, whether or not external power is
    // connected.
    if (m_batteryLevel < 0 || m_batteryLevel >= kBatteryLevels)
        return iconBarBatteryPath(kBatteryLevels - 1);
    return m_externalPower ? iconBarChargingPath(m_batteryLevel) : iconBarBatteryPath(m_batteryLevel);
}

QPixmap IconBarWidget::determineBatteryIcon() const
{
    // Follows the same decisions as determineBatteryIconPath(); change both together, or the
    // reported path no longer matches the drawn picture.
    if (m_fullyCharged)
        return m_plugIcon;
    // This check also keeps the index for at() valid, as at() must not be given one outside the
    // list.
    if (m_batteryLevel < 0 || m_batteryLevel >= kBatteryLevels)
        return m_batteryIcons.at(kBatteryLevels - 1);
    return m_externalPower ? m_chargingIcons.at(m_batteryLevel) : m_batteryIcons.at(m_batteryLevel);
}

void IconBarWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(style->getcolorDarkGray5()));
    // The space still free for icons; drawIcon takes its part from the left each time.
    QRect area(style->iconBarLeftSpace(), 0, width() - style->iconBarLeftSpace(), height());
    const auto drawIcon = [&painter, &area](const QPixmap& pixmap) {
        // Width and height are limited separately, so an icon too tall for the bar is squeezed,
        // not scaled in proportion.
        const QSize size = pixmap.size().boundedTo(area.size());
        // Centred vertically: a 37 pixel icon in a 48 pixel bar starts at (48 - 37) / 2 = 5.
        painter.drawPixmap(QRect(area.left(), area.top() + (area.height() - size.height()) / 2, size.width(),
                                 size.height()),
                           pixmap);
        // setLeft() moves the left edge and keeps the right one, so the next icon follows directly
        // and the free width shrinks.
        area.setLeft(area.left() + size.width());
    };
    drawIcon(determineBatteryIcon());
    if (m_bluetoothVisible)
        drawIcon(m_bluetoothIcon);
}
