#pragma once

#include "customwidgets/customtableview.h"

// The table of Wi-Fi networks: the row delegate sees Return and Enter
// first, and the name column takes half of the width left by the scroll bar.
class WiFiAccessPointsTableView : public CustomTableView
{
    Q_OBJECT

public:
    explicit WiFiAccessPointsTableView(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
