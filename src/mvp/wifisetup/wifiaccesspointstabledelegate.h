#pragma once

#include "customwidgets/customtableviewdelegatewithmenu.h"

class IWiFiManager;
class WiFiSetupPresenter;

// Paints a network row with its signal icon, and turns Enter into the
// network's configuration (a network to be joined) or a menu of
// "Configuration..." and "Forget" (a configured one).
class WiFiAccessPointsTableDelegate : public CustomTableViewDelegateWithMenu
{
    Q_OBJECT

public:
    WiFiAccessPointsTableDelegate(IWiFiManager* wifiManager, WiFiSetupPresenter* presenter, QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool keyPressEvent(QKeyEvent* event) override;
    QList<QSharedPointer<AbstractContextAction>> contextActions() override;

    // The signal image of a strength from 0 to 100.
    static QString signalImage(int strength);

private slots:
    void eh_updateAPs();

private:
    struct CurrentNetwork
    {
        bool valid = false;
        QString name;
        int strength = 0;
        bool configured = false;
    };
    CurrentNetwork currentNetwork() const;

    IWiFiManager* m_wifiManager;
    WiFiSetupPresenter* m_presenter;
};
