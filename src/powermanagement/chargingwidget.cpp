/*
 * Shows a battery icon on an otherwise empty scene while the unit charges, and moves it about so
 * that it does not stay in one spot. The constructor finds its helpers by name, disables the key
 * listener, draws the first icon, starts the timers and forces the screen saver. From then on the
 * timers refresh and move the icon and blank the screen. A key press saves the settings and asks
 * for a restart; loss of external power asks for idle.
 */
#include "powermanagement/chargingwidget.h"

#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "namingservice/inamingservice.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/mainwindow.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// One seed for the whole process, so that successive screens go on with the
// same sequence of positions.
unsigned int s_chargingIconSeed = 0;

// Null when there is no application object, so callers test the result before use.
IPowerSavings* chargingPowerSavings()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().powerSavings() : nullptr;
}

// Null when the naming service is not active or the object found is not a T.
template <class T>
T* chargingResolve(const QString& name)
{
    return INamingService::isActive() ? qobject_cast<T*>(INamingService::instance()->resolve(name)) : nullptr;
}

} // namespace

ChargingWidget::ChargingWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* window = chargingResolve<MainWindow>(QStringLiteral("MainWindow"));
    if (window)
        connect(window, &MainWindow::keyPressed, this, &ChargingWidget::anyKeyPressed);
    else
        QLOG(Log::Error | Log::Hw) << "ChargingWidget::ChargingWidget - no main window, keys do not leave the screen";

    for (int level = 0; level < kLevels; ++level)
        m_levelPixmaps.append(
            QPixmap(QStringLiteral(":/images/battery_charging_icon_37x37_%1of4.png").arg(level)));
    m_plugPixmap = QPixmap(QStringLiteral(":/images/plug_icon_37x37px.png"));

    // Without a window or a parent the size is 0; eh_moveIcon() then returns early, which also
    // spares it a modulo by zero.
    const int width = window ? window->width() : parent ? parent->width() : 0;
    const int height = window ? window->height() : parent ? parent->height() : 0;
    m_halfWidth = width / 2.0;
    m_halfHeight = height / 2.0;

    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(0, 0, width, height);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setStyleSheet(StyleAttributeLibrary::current()->messageBarBgColourStyleSheet());

    // The scene owns the item and this widget owns the scene, so m_icon needs no delete of its
    // own.
    m_icon = m_scene->addPixmap(m_levelPixmaps.at(0));
    const QRectF bounds = m_icon->boundingRect();
    m_icon->setPos(m_halfWidth - bounds.width() / 2.0, m_halfHeight - bounds.height() / 2.0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // Keys still make the main window's keyPressed(), which leaves this
    // screen, but reach neither pages nor soft keys.
    if (auto* listener = chargingResolve<KeyListener>(KeyListener::Name())) {
        listener->disable();
        // Tied to destroyed(), so the listener is enabled again however the widget comes to its
        // end.
        connect(this, &QObject::destroyed, listener, &KeyListener::enable);
    }

    // Comes before the timers, so that the current icon shows at once instead of level 0 until the
    // first kIconUpdateMs has passed.
    updateChargingIcon();

    IPowerSavings* power = chargingPowerSavings();
    connect(&m_iconUpdateTimer, &QTimer::timeout, this, &ChargingWidget::updateChargingIcon);
    // forceScreenBlank() is connected on the concrete class; with another IPowerSavings, or none,
    // the blank timer runs out without effect.
    if (auto* savings = dynamic_cast<PowerSavings*>(power))
        connect(&m_screenBlankTimer, &QTimer::timeout, savings, &PowerSavings::forceScreenBlank);
    connect(&m_screenOffTimer, &QTimer::timeout, this, &ChargingWidget::eh_screenOff);
    connect(&m_iconMoveTimer, &QTimer::timeout, this, &ChargingWidget::eh_moveIcon);
    m_iconUpdateTimer.start(kIconUpdateMs);
    m_screenBlankTimer.setSingleShot(true);
    m_screenBlankTimer.start(power ? power->screenBlankMilliseconds() : PowerSavings::kScreenBlankMs);
    m_iconMoveTimer.start(kIconMoveMs);
    // The screen-off timer is never started: the unit stays on this screen
    // until a key, the power key or unplugging ends it.

    m_view->show();
    if (power)
        power->forceScreenSave();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("charging screen loaded"));
}

// Answers the constructor's forceScreenSave(), so that the next screen does not start under the
// screen saver.
ChargingWidget::~ChargingWidget()
{
    if (IPowerSavings* power = chargingPowerSavings())
        power->forceAwake();
}

QPixmap ChargingWidget::levelPixmap(int level) const
{
    if (level < 0)
        return m_plugPixmap;
    return m_levelPixmaps.value(qMin(level, kLevels - 1));
}

void ChargingWidget::updateChargingIcon()
{
    QLOG(Log::Debug | Log::Hw) << "ChargingWidget::updateChargingIcon";
    auto* monitor = chargingResolve<BatteryMonitor>(QStringLiteral("BatteryMonitor"));
    auto* battery = chargingResolve<Battery>(QStringLiteral("Battery"));
    if (!monitor || !battery) {
        QLOG(Log::Error | Log::Hw) << "ChargingWidget::updateChargingIcon - no battery monitor or charger";
        return;
    }
    // External power is polled here, so unplugging is noticed at the next tick of the update
    // timer, not at once.
    if (!battery->externalPower()) {
        QLOG(Log::Debug | Log::Hw) << "ChargingWidget::updateChargingIcon, No longer plugged in, forcing suspend";
        if (IPowerSavings* power = chargingPowerSavings())
            power->forceIdle();
    }
    const int level = monitor->batteryLevel();
    // Level kLevels - 1 and anything out of range take the last pixmap, which keeps at() within
    // the list. A fully charged battery overrides the level with the plug.
    QPixmap pixmap = level >= 0 && level < kLevels - 1 ? m_levelPixmaps.at(level) : m_levelPixmaps.at(kLevels - 1);
    if (battery->fullyCharged())
        pixmap = m_plugPixmap;
    m_icon->setPixmap(pixmap);
}

void ChargingWidget::eh_moveIcon()
{
    const QRectF scene = m_scene->sceneRect();
    const QRectF bounds = m_icon->boundingRect();
    const int width = int(scene.width());
    const int height = int(scene.height());
    if (width <= 0 || height <= 0)
        return;
    const int r1 = rand_r(&s_chargingIconSeed);
    const int r2 = rand_r(&s_chargingIconSeed);
    // Scales to the room left beside the icon, so that it stays wholly in view: with width 320, an
    // icon 37 wide and r1 % 320 = 319, x is 319 / 320 * 283 = 282.1, and the right edge lies at
    // 319.1.
    const float x = float(r1 % width) / float(width) * float(width - bounds.width());
    const float y = float(r2 % height) / float(height) * float(height - bounds.height());
    m_icon->setPos(x, y);
}

void ChargingWidget::anyKeyPressed()
{
    QLOG(Log::Debug | Log::Hw) << "ChargingWidget::anyKeyPressed";
    // A key event reaches the key filter more than once on its way to the
    // focused widget; the restart is asked for once.
    if (m_leaving)
        return;
    // Set before the calls below, so that a key event arriving while they run is ignored too.
    m_leaving = true;
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
    if (IPowerSavings* power = chargingPowerSavings())
        power->restart();
}

void ChargingWidget::eh_screenOff()
{
    if (IPowerSavings* power = chargingPowerSavings())
        power->suspend();
}
