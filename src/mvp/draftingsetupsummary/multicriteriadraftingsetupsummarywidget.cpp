/*
 * Shows the multi-criteria drafting table and keeps the live setup in step with edits made in it.
 * The widget builds its table first and then its presenter, which makes a table model from the
 * live setup and hands it back through the view interface. An edit returns as dataChanged, on
 * which the presenter copies the table into the setup. The presenter saves the current settings
 * when it is destroyed.
 */
#include "mvp/draftingsetupsummary/multicriteriadraftingsetupsummarywidget.h"

#include "customwidgets/customscrollbar.h"
#include "mvp/draftingsetup/advanceddraftingsetuptabledelegate.h"
#include "mvp/draftingsetup/advanceddraftingsetuptableview.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QDebug>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {
constexpr int kDirectionColumnWidth = 100;

// Gives null when the application singleton does not exist, so callers test the result. It is
// looked up at each use and not stored.
DraftingSetupModel* liveDraftingSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}
} // namespace

MultiCriteriaDraftingSetupSummaryPresenter::MultiCriteriaDraftingSetupSummaryPresenter(
    IMultiCriteriaDraftingSetupSummaryView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (DraftingSetupModel* setup = liveDraftingSetup()) {
        m_model = DraftingPresenterHelper::createDraftingSetupTableModel(setup, this);
        // The copy back to the setup hangs on dataChanged alone; inserted rows or a model reset
        // would not start it.
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                &MultiCriteriaDraftingSetupSummaryPresenter::eh_draftingSetupTableModelDataChanged);
    }
}

MultiCriteriaDraftingSetupSummaryPresenter::~MultiCriteriaDraftingSetupSummaryPresenter()
{
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

void MultiCriteriaDraftingSetupSummaryPresenter::initialiseView()
{
    if (!m_view)
        return;
    DraftingSetupModel* setup = liveDraftingSetup();
    // The model goes in before the display type, because setDirectionDisplayType passes the
    // table's current model to the delegate. Without a live setup the directions show as arrows.
    m_view->setMultiCriteriaDraftingTableModel(m_model);
    m_view->setDirectionDisplayType(!setup || setup->usesArrows() ? IMultiCriteriaDraftingSetupSummaryView::Arrows
                                                                 : IMultiCriteriaDraftingSetupSummaryView::PenNumbers);
}

void MultiCriteriaDraftingSetupSummaryPresenter::eh_draftingSetupTableModelDataChanged()
{
    DraftingSetupModel* setup = liveDraftingSetup();
    if (!setup || !m_model)
        return;
    // The slot takes no cell range from the signal, so the whole table is read out and written
    // back.
    QVector<QVector<QString>> table;
    QAbstractItemModelToVVS(*m_model, table);
    setup->fromVectorVector(table);
}

MultiCriteriaDraftingSetupSummaryWidget::MultiCriteriaDraftingSetupSummaryWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = _createMultiCriteriaDraftingTable(&m_delegate);
    layout->addWidget(m_table);
    setFocusProxy(m_table);
    // The table and delegate must exist by now, as initialiseView calls straight back into this
    // widget. The presenter is also a child object, destroyed after the widget's own destructor
    // has run, so its destructor must not use the view.
    m_presenter = new MultiCriteriaDraftingSetupSummaryPresenter(this, this);
    m_presenter->initialiseView();
}

AdvancedDraftingSetupTableView* MultiCriteriaDraftingSetupSummaryWidget::_createMultiCriteriaDraftingTable(
    AdvancedDraftingSetupTableDelegate** delegate)
{
    auto* table = new AdvancedDraftingSetupTableView(this);
    table->setObjectName(QStringLiteral("advancedDraftingSetupTableView"));
    table->setFrameShape(QFrame::NoFrame);
    table->setFont(FontFactory::current()->draftingSetupFieldFont());
    table->setShowGrid(false);
    *delegate = new AdvancedDraftingSetupTableDelegate(table);
    table->setItemDelegate(*delegate);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(StyleAttributeLibrary::current()->draftingSetupFieldHeight());
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBar(new CustomScrollBar(table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    return table;
}

void MultiCriteriaDraftingSetupSummaryWidget::setNWayDrafting(int ways)
{
    // The number of ways changes nothing in this table.
    Q_UNUSED(ways)
}

void MultiCriteriaDraftingSetupSummaryWidget::setMultiCriteriaDraftingTableModel(AdvancedDraftingSetupTableModel* model)
{
    if (!m_table) {
        qDebug() << "DraftingSetupSummaryWidget::setMultiCriteriaDraftingTableModel - NULL m_multiCriteriaDraftingTable";
        return;
    }
    m_table->setModel(model);
    if (!model)
        return;
    // Header sections exist only once the model is set, so the widths follow setModel. With four
    // columns, 0 to 2 share the free width and column 3 keeps its fixed 100 pixels.
    const int last = model->columnCount() - 1;
    for (int column = 0; column < last; ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(last, QHeaderView::Fixed);
    m_table->setColumnWidth(last, kDirectionColumnWidth);
    m_table->setCurrentIndex(model->index(0, 0));
}

void MultiCriteriaDraftingSetupSummaryWidget::setDirectionDisplayType(DirectionDisplayType type)
{
    const bool pens = type != Arrows;
    // The delegate and the view each keep their own display type, so both are changed together.
    m_delegate->setArrowOrPenNumberDisplayType(
        pens ? AdvancedDraftingSetupTableDelegate::PenNumbers : AdvancedDraftingSetupTableDelegate::Arrows,
        m_table->model());
    m_table->setArrowOrPenNumberDisplayType(pens ? AdvancedDraftingSetupTableView::PenNumbers
                                                 : AdvancedDraftingSetupTableView::Arrows);
}
