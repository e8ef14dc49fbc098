#pragma once

#include "customwidgets/customcombobox.h"

// The ways box of the drafting setup wizard. Its entries are the numbers of
// ways from 2 upwards, so the digit pressed is the number of ways: "2" to
// "9" pick the first eight entries and "0" the ninth (10 ways); "1" picks
// nothing.
class DraftingDirectionComboBox : public CustomComboBox
{
    Q_OBJECT

public:
    DraftingDirectionComboBox();

    // Public so that the key mapping can be read without a key event.
    int mapKeyPressToIndex(Qt::Key key) override;
};
