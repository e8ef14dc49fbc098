#pragma once

#include "customwidgets/customtableview.h"

// The devices table: Return and Enter go to the delegate's device menu first;
// the device column takes half of the width beside the scroll bar.
class BluetoothDevicesTableView : public CustomTableView
{
    Q_OBJECT

public:
    explicit BluetoothDevicesTableView(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
