#include "customwidgets/customselectableheaderview.h"

#include "customwidgets/pushbuttonwithtooltip.h"
#include "customwidgets/widgethelper.h"
#include "style/fontfactory.h"

#include <QCoreApplication>

namespace {
QString selectableHeaderButtonName(int column)
{
    return QStringLiteral("section%1Header").arg(column);
}
} // namespace

CustomSelectableHeaderView::CustomSelectableHeaderView(QWidget* parent)
    : CustomWidgetHeaderView(parent)
{
    WidgetHelper::applyAppStyleSheet(this);
}

void CustomSelectableHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (model()) {
        disconnect(model(), &QAbstractItemModel::rowsInserted, this, &CustomSelectableHeaderView::eh_rowsInserted);
        disconnect(model(), &QAbstractItemModel::modelReset, this, &CustomSelectableHeaderView::resetHeader);
    }
    if (newModel) {
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &CustomSelectableHeaderView::eh_rowsInserted);
        connect(newModel, &QAbstractItemModel::modelReset, this, &CustomSelectableHeaderView::resetHeader);
    }
    CustomWidgetHeaderView::setModel(newModel);
    resetHeader();
}

void CustomSelectableHeaderView::setSectionFocusable(int section, bool focusable)
{
    if (focusable)
        m_unfocusableSections.remove(section);
    else
        m_unfocusableSections.insert(section);
    if (QWidget* widget = widgetForSection(section))
        widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

bool CustomSelectableHeaderView::buttonsMatchModel() const
{
    if (count() != model()->columnCount())
        return false;
    for (int i = 0; i < model()->columnCount(); ++i) {
        QWidget* widget = widgetForSection(i);
        if (!widget)
            return false;
        auto* button = qobject_cast<PushButtonWithToolTip*>(widget);
        if (!button)
            continue;
        if (button->text() != model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() ||
            button->objectName() != selectableHeaderButtonName(i))
            return false;
    }
    return true;
}

void CustomSelectableHeaderView::eh_rowsInserted(const QModelIndex& parent, int first, int last)
{
    // Rows added to rows already there (a record on top, a long table read
    // in batches) bring no column and no heading; a table's first rows may.
    if (model() && model()->rowCount(parent) > last - first + 1)
        return;
    resetHeader();
}

void CustomSelectableHeaderView::resetHeader()
{
    if (!model())
        return;
    const int focused = focusedColumn();
    if (buttonsMatchModel()) {
        fixWidgetPositions();
        return;
    }
    clearManagedWidgets();
    for (int i = 0; i < model()->columnCount(); ++i) {
        moveSection(visualIndex(i), i);
        if (widgetForSection(i))
            continue;
        auto* button =
            new PushButtonWithToolTip(model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), this);
        button->setFont(FontFactory::current()->dataTableHeaderFont());
        button->setObjectName(selectableHeaderButtonName(i));
        button->setToolTip(QCoreApplication::translate("Popups", "Bring up the menu to sort the column"));
        if (m_unfocusableSections.contains(i))
            button->setFocusPolicy(Qt::NoFocus);
        setWidgetForSection(button, i, true, false);
    }
    // Placed before it is shown, a button is not first sized to its own
    // text, and one over a hidden column is never polished.
    fixWidgetPositions();
    if (QWidget* widget = focused != -1 ? widgetForSection(focused) : nullptr)
        widget->setFocus(Qt::OtherFocusReason);
}
