#pragma once

#include "customwidgets/customtableviewdelegatewithmenu.h"

// Paints the rows of connected devices in bold, as the manager knows them
// now, and offers the current row's device menu on Return or Enter.
class BluetoothDevicesTableDelegate : public CustomTableViewDelegateWithMenu
{
    Q_OBJECT

public:
    // The parent is the devices table.
    explicit BluetoothDevicesTableDelegate(QWidget* parent);

    bool shouldBeBold(const QModelIndex& index) const override;
    QList<QSharedPointer<AbstractContextAction>> contextActions() override;
};
