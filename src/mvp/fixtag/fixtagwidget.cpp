/*
 * Builds the page that lists the animals in question and answers the presenter's questions about
 * its table. The constructor first cuts off tag and serial input, then lays out the heading and
 * table, and only then creates the presenter, which searches at once and may call back into the
 * table. The table calls work through tableView() or the container, and give neutral answers or do
 * nothing while there is no table.
 */
#include "mvp/fixtag/fixtagwidget.h"

#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/widgethelper.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/scopedeidandserialdisconnector.h"
#include "mvp/animallist/animallisttabledelegate.h"
#include "mvp/fixtag/fixtagpresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QVBoxLayout>

FixTagWidget::FixTagWidget(QWidget* parent)
    : BasePage(parent)
    , m_disconnector(new ScopedEidAndSerialDisconnector(this))
{
    setObjectName(QStringLiteral("FixTagWidget"));
    // While the operator picks the animal, a tag read must not start another.
    m_disconnector->disconnect();

    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    m_heading = SessionWidgetHelper::createHeadingWidget(body);
    master->addWidget(m_heading);
    master->addSpacing(StyleAttributeLibrary::current()->dataTableFullScreenVerticalSpacing());

    m_container = new SlidingTableViewContainer(StyleAttributeLibrary::current()->animalListTableRowHeight(),
                                                FontFactory::current()->dataTableHeaderFont(),
                                                FontFactory::current()->animalListPageTableFont(), body);
    m_container->setObjectName(QStringLiteral("table"));
    m_container->table()->setToolTip(QCoreApplication::translate("Popups", "All Animals: Table, Column:%1", "Popups"));
    master->addWidget(m_container, 1);
    setWidgetResizable(true);
    setWidget(body);

    m_presenter = new FixTagPresenter(this, this);
    m_presenter->setObjectName(QStringLiteral("FixTagWidget.FixTagPresenter"));
    // Kept apart from the presenter's constructor because it calls back into setTableModel(),
    // which hands m_presenter to the delegate. That member is assigned only after the constructor
    // has returned.
    m_presenter->initialiseView();
    setFocusProxy(m_container->table());
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("fix id tag screen loaded"));
}

FixTagWidget::~FixTagWidget() = default;

SlidingTableView* FixTagWidget::tableView() const
{
    return m_container ? m_container->table() : nullptr;
}

// Each call builds new action objects through the presenter, and like the soft keys it may select
// the first row if none is current.
QList<QSharedPointer<AbstractContextAction>> FixTagWidget::actionList() const
{
    return m_presenter ? m_presenter->createSoftKeyActionsForPage() : QList<QSharedPointer<AbstractContextAction>>();
}

void FixTagWidget::setTableModel(QAbstractTableModel* model)
{
    if (!m_container)
        return;
    // The delegate returned is stored and passed in again at the next call, so install() is told
    // which one is in use.
    m_delegate = AnimalListTableDelegate::install(this, m_container, model, m_presenter, m_delegate);
}

bool FixTagWidget::tableHasFocus() const
{
    return tableView() != nullptr;
}

int FixTagWidget::tableCurrentColumn() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.column() : -1;
}

// The -1 for no current row is what the presenter tests before it selects a row or looks up an
// animal.
int FixTagWidget::tableCurrentRow() const
{
    const QModelIndex current = tableView() ? tableView()->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

QString FixTagWidget::tableCurrentIndexHeading() const
{
    return m_container ? m_container->currentColumnKey() : QString();
}

void FixTagWidget::setTableCurrentIndex(int row, int column)
{
    // Without a model the request is dropped. This can happen when the presenter's first search
    // reports a result before initialiseView() has set the model.
    if (tableView() && tableView()->model())
        tableView()->setCurrentIndex(tableView()->model()->index(row, column < 0 ? 1 : column));
}

void FixTagWidget::setTableFocus()
{
    if (tableView())
        tableView()->setFocus(Qt::OtherFocusReason);
}
