/*
 * Connects the rule page with the drafting setup. The constructor copies the rule to start from,
 * initializeView() shows it, and edits come back through the slots. Conditions are held by the
 * table model, whose change signals lead to eh_draftRuleChanged(); direction and label are held by
 * the view and have a slot each. The slots that write reach the setup through editedRule() and
 * skip the write when it finds no rule.
 */
#include "mvp/draftingsetupsummary/editdraftingrulepresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/draftingrulecontextactions.h"
#include "drafting/draftingconfiguration.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetupsummary/draftruletablemodel.h"
#include "mvp/draftingsetupsummary/ieditdraftingruleview.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

namespace {
// Equals the number of actions passed in updateSoftkeys(), two real ones and three placeholders;
// change both together.
constexpr int kEditRuleSoftKeyCount = 5;
} // namespace

EditDraftingRulePresenter::EditDraftingRulePresenter(IEditDraftingRuleView* view,
                                                     DraftingConfiguration& configuration, int ruleIndex,
                                                     QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_rule(configuration.draftingRules().newDraftRule())
    , m_model(nullptr)
    , m_configuration(configuration)
    , m_ruleIndex(ruleIndex)
{
    const QList<DraftRule>& rules = configuration.draftingRules().rules();
    // A negative index keeps the fresh rule silently, while one past the end keeps it and is
    // logged.
    if (ruleIndex >= 0 && ruleIndex < rules.size())
        m_rule = rules.at(ruleIndex);
    else if (ruleIndex >= rules.size())
        QLOG(Log::Debug | Log::Win) << "EditDraftingRulePresenter::EditDraftingRulePresenter - Rule index out of range"
                                    << ruleIndex;
    // The model copies the rule here, so m_rule must have its final content by now.
    m_model = new DraftRuleTableModel(m_rule, this);
    // Every change of the conditions goes into the setup's rule at once.
    bool ok = connect(m_model, &QAbstractItemModel::rowsInserted, this, &EditDraftingRulePresenter::eh_draftRuleChanged);
    // The connect stands to the left of && so that it runs even after an earlier failure; the
    // other way round, one failure would skip the remaining connections.
    ok = connect(m_model, &QAbstractItemModel::rowsRemoved, this, &EditDraftingRulePresenter::eh_draftRuleChanged)
         && ok;
    ok = connect(m_model, &QAbstractItemModel::dataChanged, this, &EditDraftingRulePresenter::eh_draftRuleChanged)
         && ok;
    QV_ASSERT(ok);
    m_addAction = QSharedPointer<AddConditionContextAction>::create(this);
    m_removeAction = QSharedPointer<RemoveConditionContextAction>::create(this);
}

EditDraftingRulePresenter::~EditDraftingRulePresenter() = default;

DraftRule* EditDraftingRulePresenter::editedRule() const
{
    // The rule is looked up again on each call, because a pointer kept from earlier could dangle
    // once the list of rules changes.
    QList<DraftRule>& rules = m_configuration.draftingRules().rules();
    return m_ruleIndex >= 0 && m_ruleIndex < rules.size() ? &rules[m_ruleIndex] : nullptr;
}

void EditDraftingRulePresenter::initializeView()
{
    // The soft keys do not depend on the view, so they are set before the check for one.
    updateSoftkeys();
    if (!m_view)
        return;
    m_view->setDraftDirection(m_rule.direction());
    m_view->setDraftLabel(m_rule.label());
    m_view->setTableModel(m_model);
    m_view->setUsesArrows(m_configuration.usesArrows());
    // Gives the remove action its first state, as no row change has been reported yet.
    eh_currentConditionChanged();
}

void EditDraftingRulePresenter::updateSoftkeys()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return;
    window->setSoftKeyActions({m_addAction, m_removeAction, placeholderAction(), placeholderAction(),
                               placeholderAction()},
                              true);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        for (int key = 0; key < kEditRuleSoftKeyCount; ++key)
            window->setSoftKeyWidth(key, style->softKeyMenuNormalWidth(), true);
    }
}

void EditDraftingRulePresenter::addCondition()
{
    // With 2 conditions the new one goes in at row 2. The insertion signal writes it into the
    // setup before the view is asked to focus row 2.
    const int rows = m_model->rowCount();
    m_model->insertRows(rows, 1);
    if (m_view)
        m_view->focusRule(m_model->rowCount() - 1);
}

void EditDraftingRulePresenter::deleteCondition()
{
    // Without a current row the view returns -1, which removeRows() refuses, so nothing is
    // deleted.
    if (m_view)
        m_model->removeRows(m_view->currentCondition(), 1);
}

void EditDraftingRulePresenter::eh_currentConditionChanged()
{
    if (ActionObject* action = m_removeAction->action())
        action->setEnabled(m_view && m_view->currentCondition() != -1);
}

void EditDraftingRulePresenter::eh_draftDirectionChanged()
{
    DraftRule* rule = editedRule();
    if (!rule || !m_view)
        return;
    // A chooser without a chosen entry never blanks the stored direction.
    const QString direction = m_view->draftDirection();
    if (!direction.isEmpty())
        rule->setDirection(direction);
}

void EditDraftingRulePresenter::eh_draftLabelChanged()
{
    if (DraftRule* rule = editedRule())
        rule->setLabel(m_view ? m_view->draftLabel() : QString());
}

void EditDraftingRulePresenter::eh_draftRuleChanged()
{
    DraftRule* rule = editedRule();
    if (!rule || !m_view)
        return;
    // The stored direction stays when the shown chooser does not hold it
    // (a pen number while arrows are in use, say).
    const QString stored = rule->direction();
    *rule = m_model->rule();
    // The model's copy still carries the label and direction from when the page opened. Copying it
    // over the rule would undo later edits of both, so they are set again from the view.
    rule->setLabel(m_view->draftLabel());
    const QString direction = m_view->draftDirection();
    rule->setDirection(direction.isEmpty() ? stored : direction);
}
