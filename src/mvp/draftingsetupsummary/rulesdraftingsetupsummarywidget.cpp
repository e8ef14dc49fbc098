/*
 * Shows the drafting rules as a table and keeps the commands that edit, move and delete a rule
 * pointed at the selected row. The widget builds the presenter, which hands its table model back
 * through setModel; that call also fills the soft keys, so the widget must have stored its
 * presenter pointer before initializeView runs. Later, a change of the current index, or a row
 * moved or removed in the model, leads to eh_currentRuleChanged, which copies the selected row
 * number into the commands and enables or disables them. The row number is -1 when nothing is
 * selected.
 */
#include "mvp/draftingsetupsummary/rulesdraftingsetupsummarywidget.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/draftingrulecontextactions.h"
#include "contextaction/showcontextmenucontextaction.h"
#include "drafting/draftingrules.h"
#include "layoutstrategy/draftingsetupwizardlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetupsummary/ruledraftingsetuptablemodel.h"
#include "mvp/draftingsetupsummary/ruletableview.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

constexpr int kRulesSoftKeyCount = 5;
constexpr int kRulesWideSoftKey = 4;

// The text arrives in a variable, which lupdate cannot extract, so callers mark the literal with
// QT_TRANSLATE_NOOP under the same context.
QString rulesSoftkeyTr(const char* text)
{
    return QCoreApplication::translate("Settings_Drafting", text, "softkey");
}

} // namespace

RulesDraftingSetupSummaryPresenter::RulesDraftingSetupSummaryPresenter(DraftingRules& rules,
                                                                       IRulesDraftingSetupSummaryView* view,
                                                                       IRegionalSettingsModel* regional,
                                                                       QObject* parent)
    : QObject(parent)
    , m_rules(&rules)
    , m_model(new RuleDraftingSetupTableModel(rules, regional, this))
    , m_view(view)
{
    const bool ok = connect(m_model, &QAbstractItemModel::rowsRemoved, this,
                            &RulesDraftingSetupSummaryPresenter::eh_rowDeleted);
    QV_ASSERT(ok);
    m_newRule = QSharedPointer<AddDraftingRuleContextAction>::create(m_model);
    m_delete = QSharedPointer<DeleteDraftingRuleContextAction>::create(m_model);
    m_modify = QSharedPointer<EditDraftingRuleContextAction>::create(m_model);
    m_moveMenu = QSharedPointer<ShowContextMenuContextAction>::create(
        QCoreApplication::translate("Settings_Drafting", "Move Rule"), false);
    m_moveUp = QSharedPointer<MoveDraftRuleContextAction>::create(m_model, true);
    m_moveDown = QSharedPointer<MoveDraftRuleContextAction>::create(m_model, false);
    // The commands store a row number, which a move can make stale, so it is loaded again.
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &RulesDraftingSetupSummaryPresenter::eh_currentRuleChanged);
}

void RulesDraftingSetupSummaryPresenter::initializeView()
{
    if (m_view)
        m_view->setModel(m_model);
    // The widget connects its table to the presenter only after this call, so the selection made
    // in setModel is picked up here.
    eh_currentRuleChanged();
}

// Without a main window nothing is set; without a style library the keys get their actions but no
// new widths.
void RulesDraftingSetupSummaryPresenter::updateSoftkeys()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return;
    window->setSoftKeyActions(
        {m_newRule, m_modify, m_moveMenu, m_delete,
         changeScreenAction(QStringLiteral("<") + rulesSoftkeyTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Other draft settings")), rulesSoftkeyTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Step by step options")),
                            new DraftingSetupWizardLayoutStrategy(nullptr, nullptr))},
        true);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    if (!style)
        return;
    for (int key = 0; key < kRulesWideSoftKey; ++key)
        window->setSoftKeyWidth(key, style->softKeyMenuNormalWidth(), true);
    // The last key takes about two key shares: on a screen 1000 wide, 1000 / 5 = 200, times 2,
    // plus 10, gives 410. The division drops its remainder before the doubling.
    const int wide = (style->screenWidth() / kRulesSoftKeyCount) * 2 + 10;
    window->setSoftKeyWidth(kRulesWideSoftKey, wide, true);
    window->setSoftKeyWidth(kRulesWideSoftKey, wide, false);
}

QList<QSharedPointer<AbstractContextAction>> RulesDraftingSetupSummaryPresenter::actionList() const
{
    return {m_moveUp, m_moveDown};
}

void RulesDraftingSetupSummaryPresenter::eh_currentRuleChanged()
{
    const int current = m_view ? m_view->currentRuleIndex() : -1;
    // These casts are unchecked, so each member has to keep the command type the constructor gave
    // it.
    qSharedPointerCast<DeleteDraftingRuleContextAction>(m_delete)->setRuleIndex(current);
    qSharedPointerCast<EditDraftingRuleContextAction>(m_modify)->setRuleIndex(current);
    qSharedPointerCast<MoveDraftRuleContextAction>(m_moveUp)->setRuleIndex(current);
    qSharedPointerCast<MoveDraftRuleContextAction>(m_moveDown)->setRuleIndex(current);
    // action() is null for a command the logged-on user is not offered: such
    // a command is left as it is.
    for (const QSharedPointer<AbstractContextAction>& command : {m_delete, m_modify, m_moveUp, m_moveDown}) {
        if (ActionObject* action = command->action())
            action->setEnabled(current != -1);
    }
    // Moving needs a second rule to change places with: when the only rule is selected, rowCount()
    // is 1 and the menu is disabled.
    if (ActionObject* action = m_moveMenu->action())
        action->setEnabled(current != -1 && m_model->rowCount() > 1);
}

// Runs on rowsRemoved, when the rows behind the deleted one have moved up: once row 1 of rows 0 to
// 2 is gone, the former row 2 is row 1.
void RulesDraftingSetupSummaryPresenter::eh_rowDeleted()
{
    if (m_view)
        qSharedPointerCast<DeleteDraftingRuleContextAction>(m_delete)->setRuleIndex(m_view->currentRuleIndex());
    eh_currentRuleChanged();
}

RulesDraftingSetupSummaryWidget::RulesDraftingSetupSummaryWidget(DraftingRules& rules,
                                                                 IRegionalSettingsModel* regional, QWidget* parent)
    : QWidget(parent)
    , m_table(new RuleTableView(this, false))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_presenter = new RulesDraftingSetupSummaryPresenter(rules, this, regional, this);
    m_presenter->initializeView();
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_table, &CustomRowSelectableTableView::currentIndexChanged, m_presenter,
            &RulesDraftingSetupSummaryPresenter::eh_currentRuleChanged);
    setFocusProxy(m_table);
}

void RulesDraftingSetupSummaryWidget::setModel(QAbstractTableModel* model)
{
    m_table->setModel(model);
    // The resize mode is set for one column, which must already exist, so the model has to be in
    // place first.
    m_table->horizontalHeader()->setSectionResizeMode(RuleDraftingSetupTableModel::DescriptionColumn,
                                                      QHeaderView::Stretch);
    m_presenter->updateSoftkeys();
    QAbstractItemDelegate* old = m_table->itemDelegate();
    m_table->setItemDelegate(new RuleDraftingSetupTableModelDelegate(this));
    // setItemDelegate does not take ownership. A delegate from an earlier call belongs to this
    // widget and would otherwise stay until the widget dies, while one parented to the table is
    // left for the table to delete.
    if (old && old->parent() != m_table)
        old->deleteLater();
    // Columns come before rows, because a column's width can decide how its text wraps and so how
    // high the row must be.
    m_table->resizeColumnToContents(RuleDraftingSetupTableModel::NumberColumn);
    m_table->resizeColumnToContents(RuleDraftingSetupTableModel::DirectionColumn);
    m_table->resizeRowsToContents();
    // An empty model returns an invalid index here, so no rule becomes current.
    m_table->setCurrentIndex(model->index(0, 0));
}

QWidget* RulesDraftingSetupSummaryWidget::nextWidgetUp(QWidget* widget)
{
    Q_UNUSED(widget)
    return nullptr;
}

QWidget* RulesDraftingSetupSummaryWidget::nextWidgetDown(QWidget* widget)
{
    Q_UNUSED(widget)
    return nullptr;
}

int RulesDraftingSetupSummaryWidget::currentRuleIndex() const
{
    return m_table->selectedRow();
}

void RulesDraftingSetupSummaryWidget::setCurrentRuleIndex(int index)
{
    m_table->setFocus(Qt::OtherFocusReason);
    if (m_table->model())
        m_table->setCurrentIndex(m_table->model()->index(index, 0));
}

QList<QSharedPointer<AbstractContextAction>> RulesDraftingSetupSummaryWidget::actionList() const
{
    return m_presenter->actionList();
}
