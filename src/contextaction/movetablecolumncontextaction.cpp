/*
 * Moves one table column a place to the left or right, both in the stored field layout and in the
 * header on screen. actionImpl() decides from the visible entries whether the column has room to
 * move; the slot then works on the full layout and shifts the header section. The two changes are
 * independent, so the layout is stored even when the table view is gone.
 */
#include "contextaction/movetablecolumncontextaction.h"

#include "contextaction/actionobject.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

namespace {
IFieldLayoutSetupModel* moveColumnLayouts()
{
    if (!Singleton<QuorvelApp>::exists())
        return nullptr;
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    return fields ? fields->layouts() : nullptr;
}
} // namespace

MoveTableColumnContextAction::MoveTableColumnContextAction(Direction direction, const QString& columnName,
                                                           const QString& layoutKey, qint64 sessionId,
                                                           QTableView* tableView)
    : AbstractContextAction(TableOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QString(), this))
    , m_direction(direction)
    , m_columnName(columnName)
    , m_layoutKey(layoutKey)
    , m_tableView(tableView)
    , m_sessionId(sessionId)
{
    connect(m_action, &QAction::triggered, this, &MoveTableColumnContextAction::eh_moveColumnActionTriggered);
}

ActionObject* MoveTableColumnContextAction::actionImpl() const
{
    if (m_columnName.isEmpty() || m_layoutKey.isEmpty())
        return nullptr;
    if (m_direction != Left && m_direction != Right)
        return nullptr;
    IFieldLayoutSetupModel* layouts = moveColumnLayouts();
    if (!layouts)
        return nullptr;
    FieldList visible = layouts->fieldLayout(m_layoutKey, m_sessionId).onlyVisible();
    const QSharedPointer<LayoutField> entry = visible.field(m_columnName, false);
    if (!entry || visible.isEmpty())
        return nullptr;
    // Hidden columns are no neighbours: the ends are those of the visible ones.
    const QSharedPointer<LayoutField> end = m_direction == Left ? visible.first() : visible.last();
    // With visible columns A, B and C, moving A left or C right is not offered, while B can go
    // both ways.
    if (end->name() == entry->name())
        return nullptr;
    m_action->setText(m_direction == Left ? QCoreApplication::translate("Popups", "Move column left")
                                          : QCoreApplication::translate("Popups", "Move column right"));
    return m_action;
}

void MoveTableColumnContextAction::eh_moveColumnActionTriggered()
{
    IFieldLayoutSetupModel* layouts = moveColumnLayouts();
    if (!layouts)
        return;
    FieldList layout = layouts->fieldLayout(m_layoutKey, m_sessionId);
    const QSharedPointer<LayoutField> entry = layout.field(m_columnName, false);
    QHeaderView* header = m_tableView ? m_tableView->horizontalHeader() : nullptr;
    // Starts as an index that no section has, so an unmatched column leaves the header alone: with
    // 5 sections it stays 5, and neither 5 < 5 nor 5 + 1 < 5 holds.
    int visual = header ? header->count() : 0;
    if (header && m_tableView->model()) {
        for (int logical = 0; logical < header->count(); ++logical) {
            // The model gives the column name under Qt::UserRole of its horizontal header, which
            // is what ties a section to m_columnName.
            if (m_tableView->model()->headerData(logical, Qt::Horizontal, Qt::UserRole).toString() == m_columnName) {
                // moveSection() takes visual positions, which differ from the model's logical ones
                // once sections have been moved.
                visual = header->visualIndex(logical);
                break;
            }
        }
    }
    if (m_direction == Left) {
        if (entry)
            layout.bringForward(entry);
        if (header && visual > 0 && visual < header->count())
            header->moveSection(visual, visual - 1);
    } else {
        if (entry)
            layout.sendBack(entry);
        if (header && visual + 1 < header->count())
            header->moveSection(visual, visual + 1);
    }
    layouts->setFieldLayout(m_layoutKey, layout, m_sessionId);
}
