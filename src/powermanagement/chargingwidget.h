#pragma once

#include "windowwidgets/basepage.h"

#include <QPixmap>
#include <QTimer>
#include <QVector>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;

// What a unit that is off for the user shows on the charger: one battery
// icon telling the charge level (a plug when full) on an empty screen, moved
// now and then so that the panel shows no fixed image, with the backlight
// off after a few seconds. No key reaches a page or soft key while it lives:
// any key restarts the application, and pulling the charger puts the unit to
// standby.
class ChargingWidget : public BasePage
{
    Q_OBJECT

public:
    static constexpr int kIconUpdateMs = 2500;
    static constexpr int kIconMoveMs = 60000;
    static constexpr int kLevels = 5;

    explicit ChargingWidget(QWidget* parent);
    ~ChargingWidget() override;

    PageType pageType() const override { return ChargingPage; }
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    // For tests: the icon shown, where it is, and the timers.
    QGraphicsPixmapItem* iconItem() const { return m_icon; }
    QGraphicsView* view() const { return m_view; }
    // The resource pixmap of a bar level 0..4, or of the plug for -1.
    QPixmap levelPixmap(int level) const;
    QTimer& iconUpdateTimer() { return m_iconUpdateTimer; }
    QTimer& iconMoveTimer() { return m_iconMoveTimer; }
    QTimer& screenBlankTimer() { return m_screenBlankTimer; }
    QTimer& screenOffTimer() { return m_screenOffTimer; }

public slots:
    void anyKeyPressed();

private slots:
    void updateChargingIcon();
    void eh_screenOff();
    void eh_moveIcon();

private:
    QVector<QPixmap> m_levelPixmaps;
    QPixmap m_plugPixmap;
    QTimer m_iconUpdateTimer;
    QTimer m_iconMoveTimer;
    QTimer m_screenBlankTimer;
    QTimer m_screenOffTimer;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    QGraphicsPixmapItem* m_icon = nullptr;
    double m_halfWidth = 0.0;
    double m_halfHeight = 0.0;
    bool m_leaving = false;
};
