#pragma once

#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"

#include <QStandardItemModel>
#include <QStringList>

namespace TestSupport {

// The entries of the open context menu's first column, as shown; empty when
// no menu is open.
inline QStringList openMenuTexts(ContextMenuManager* manager)
{
    QStringList texts;
    CustomMultiColumnContextMenu* menu = manager->openMenu();
    if (!menu || menu->columns().isEmpty())
        return texts;
    const CustomSingleColumnContextMenu* column = menu->columns().first();
    for (int row = 0; row < column->model()->rowCount(); ++row)
        texts << column->model()->item(row)->text().trimmed();
    return texts;
}

} // namespace TestSupport
