/*
 * Maps a digit key to a list index by its distance from key 2, so 5 gives 3.
 */
#include "mvp/draftingsetupwizard/draftingdirectioncombobox.h"

DraftingDirectionComboBox::DraftingDirectionComboBox()
    : CustomComboBox(nullptr, nullptr, 5, false, false, false, true, 10)
{
}

int DraftingDirectionComboBox::mapKeyPressToIndex(Qt::Key key)
{
    if (key == Qt::Key_0)
        return 8;
    if (key >= Qt::Key_2 && key <= Qt::Key_9)
        return key - Qt::Key_2;
    return -1;
}
