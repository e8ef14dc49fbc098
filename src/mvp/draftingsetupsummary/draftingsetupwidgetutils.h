#pragma once

#include "customwidgets/customcombobox.h"

#include <QMargins>

class QComboBox;

// The standard direction chooser: the digit keys "1" to "9" pick the entries
// before the last one, "0" picks the last entry (stop).
class CustomDirectionComboBox : public CustomComboBox
{
    Q_OBJECT

public:
    CustomDirectionComboBox();

    // Public so that the key mapping can be read without a key event.
    int mapKeyPressToIndex(Qt::Key key) override;
};

// Fills and builds the direction choosers of the drafting screens: the five
// arrows and stop, or the pens 1 to 9 and stop, the stored codes as item data.
class DraftingSetupWidgetUtils
{
public:
    DraftingSetupWidgetUtils() = delete;

    // The text margins of the range summary's limit editors.
    static inline const QMargins kTextMargins{4, -2, 0, 0};

    // Appends the arrow or pen list; entries already in the box stay in front.
    static void populateDraftDirectionComboBox(QComboBox* box, int iconSize, bool arrows);
    // A new chooser without parent; the caller places and owns it.
    static CustomDirectionComboBox* createDirectionComboBox(bool arrows);
};
