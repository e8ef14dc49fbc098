/*
 * Provides the commands for working on drafting rules and on the conditions of one rule. Each
 * makes its own action and connects the trigger to a slot, which passes the work to the table
 * model, the edit screen or the presenter. The delete, edit and move commands act on a stored rule
 * index, where -1 stands for no rule. Delete and move derive their enabled state from that index
 * whenever their action is asked for.
 */
#include "contextaction/draftingrulecontextactions.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/editdraftingrulelayoutstrategy.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

QString ruleTr(const char* text)
{
    // Literals passed in are marked with QT_TRANSLATE_NOOP by the callers, under this same context
    // name.
    return QCoreApplication::translate("Settings_Drafting", text);
}

QString conditionTr(const char* text)
{
    return QCoreApplication::translate("Settings_Weigh_NewField", text, "Softkey");
}

} // namespace

AddDraftingRuleContextAction::AddDraftingRuleContextAction(RuleDraftingSetupTableModel* model)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_model(model)
    , m_action(new ActionObject(ruleTr(QT_TRANSLATE_NOOP("Settings_Drafting", "New Rule")), this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &AddDraftingRuleContextAction::eh_addRowTriggered);
}

void AddDraftingRuleContextAction::eh_addRowTriggered()
{
    if (!m_model)
        return;
    // The rule is made first because the edit screen is opened by its row number.
    const int row = m_model->newRule();
    if (MainWindow* window = contextActionMainWindow())
        window->pushNewLayoutStrategy(new EditDraftingRuleLayoutStrategy(window, row));
}

DeleteDraftingRuleContextAction::DeleteDraftingRuleContextAction(RuleDraftingSetupTableModel* model)
    : AbstractContextAction(OtherOptionCategory, Role::DeleteData)
    , m_model(model)
    , m_action(new ActionObject(ruleTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Delete")), this))
    , m_ruleIndex(model && model->rowCount() > 0 ? 0 : -1)
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &DeleteDraftingRuleContextAction::eh_deleteRowTriggered);
}

ActionObject* DeleteDraftingRuleContextAction::actionImpl() const
{
    // The enabled state is refreshed here and not in setRuleIndex(), so a new index shows the next
    // time the action is fetched.
    m_action->setEnabled(m_ruleIndex != -1);
    return m_action;
}

void DeleteDraftingRuleContextAction::setRuleIndex(int index)
{
    // With three rows, index 1 is taken over, while 3 or -1 leaves the previous choice in place.
    // An empty or missing model resets the choice to -1.
    const int rows = m_model ? m_model->rowCount() : 0;
    if (rows == 0)
        m_ruleIndex = -1;
    else if (index >= 0 && index < rows)
        m_ruleIndex = index;
}

void DeleteDraftingRuleContextAction::eh_deleteRowTriggered()
{
    if (m_model)
        m_model->deleteRule(m_ruleIndex);
}

EditDraftingRuleContextAction::EditDraftingRuleContextAction(RuleDraftingSetupTableModel* model)
    : AbstractContextAction(UntitledOptionCategory, Role::ChangeSetup)
    , m_model(model)
    , m_action(new ActionObject(ruleTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Modify")), this))
    , m_prototype(std::make_unique<EditDraftingRuleLayoutStrategy>(contextActionMainWindow(), -1))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &EditDraftingRuleContextAction::eh_editRowTriggered);
}

// Defined here, where the strategy's full type is known, because the unique_ptr needs it to delete
// the prototype.
EditDraftingRuleContextAction::~EditDraftingRuleContextAction() = default;

void EditDraftingRuleContextAction::eh_editRowTriggered()
{
    // The index must be set before cloning, since the clone is what goes on screen.
    m_prototype->setRuleIndex(m_ruleIndex);
    const QSharedPointer<AbstractContextAction> change = changeScreenAction(QString(), m_prototype->cloneStrategy());
    // Triggers the screen change directly; when no command or action comes back, nothing happens.
    if (ActionObject* action = change ? change->action() : nullptr)
        action->activate(QAction::Trigger);
}

MoveDraftRuleContextAction::MoveDraftRuleContextAction(RuleDraftingSetupTableModel* model, bool up)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_model(model)
    , m_action(new ActionObject(up ? ruleTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Up")) : ruleTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Down")), this))
    , m_up(up)
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &MoveDraftRuleContextAction::eh_moveRowTriggered);
}

ActionObject* MoveDraftRuleContextAction::actionImpl() const
{
    // With three rules, "Up" is off at index 0 and "Down" at index 2, because 2 + 1 equals the row
    // count. Without a chosen rule both are off.
    bool enabled = m_ruleIndex != -1;
    if (m_up && m_ruleIndex == 0)
        enabled = false;
    if (!m_up && m_model && m_ruleIndex + 1 == m_model->rowCount())
        enabled = false;
    m_action->setEnabled(enabled);
    return m_action;
}

QString MoveDraftRuleContextAction::optionCategoryStr() const
{
    // Gives both directions the same category text, so "Up" and "Down" need not name what they
    // move.
    return ruleTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Move Rule"));
}

void MoveDraftRuleContextAction::eh_moveRowTriggered()
{
    // Relies on the enabled state that actionImpl() last set, which keeps the first rule from
    // moving up and the last from moving down.
    if (!m_model || !m_action->isEnabled())
        return;
    if (m_up)
        m_model->moveUp(m_ruleIndex);
    else
        m_model->moveDown(m_ruleIndex);
}

AddConditionContextAction::AddConditionContextAction(EditDraftingRulePresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_presenter(presenter)
    , m_action(new ActionObject(conditionTr(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Add Row")), this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &AddConditionContextAction::eh_actionTriggered);
}

void AddConditionContextAction::eh_actionTriggered()
{
    // The presenter decides where the condition goes; the command holds no position of its own.
    if (m_presenter)
        m_presenter->addCondition();
}

RemoveConditionContextAction::RemoveConditionContextAction(EditDraftingRulePresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::DeleteData)
    , m_presenter(presenter)
    , m_action(new ActionObject(conditionTr(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Remove")), this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &RemoveConditionContextAction::eh_actionTriggered);
}

void RemoveConditionContextAction::eh_actionTriggered()
{
    // No index is passed, so which condition goes is up to the presenter.
    if (m_presenter)
        m_presenter->deleteCondition();
}
