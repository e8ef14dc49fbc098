#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>

#include <memory>

#include "mvp/draftingsetupsummary/editdraftingrulepresenter.h"
#include "mvp/draftingsetupsummary/ruledraftingsetuptablemodel.h"

class EditDraftingRuleLayoutStrategy;

// The commands of the drafting rule list and the rule editor. They change
// the live rules in place; saving is left to the drafting summary.

// "New Rule": appends a rule and opens the editor on it.
class AddDraftingRuleContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit AddDraftingRuleContextAction(RuleDraftingSetupTableModel* model);
    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_addRowTriggered();

private:
    QPointer<RuleDraftingSetupTableModel> m_model;
    ActionObject* m_action;
};

// "Delete": removes the held rule at once.
class DeleteDraftingRuleContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit DeleteDraftingRuleContextAction(RuleDraftingSetupTableModel* model);
    ActionObject* actionImpl() const override;
    // An index outside the list keeps the held one; an empty list holds -1.
    void setRuleIndex(int index);
    int ruleIndex() const { return m_ruleIndex; }

private slots:
    void eh_deleteRowTriggered();

private:
    QPointer<RuleDraftingSetupTableModel> m_model;
    ActionObject* m_action;
    int m_ruleIndex;
};

// "Modify": opens the editor on the held rule.
class EditDraftingRuleContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit EditDraftingRuleContextAction(RuleDraftingSetupTableModel* model);
    ~EditDraftingRuleContextAction() override;
    ActionObject* actionImpl() const override { return m_action; }
    void setRuleIndex(int index) { m_ruleIndex = index; }
    int ruleIndex() const { return m_ruleIndex; }

private slots:
    void eh_editRowTriggered();

private:
    QPointer<RuleDraftingSetupTableModel> m_model;
    ActionObject* m_action;
    int m_ruleIndex = -1;
    std::unique_ptr<EditDraftingRuleLayoutStrategy> m_prototype;
};

// "Up" or "Down" under "Move Rule": moves the held rule one place.
class MoveDraftRuleContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    MoveDraftRuleContextAction(RuleDraftingSetupTableModel* model, bool up);
    ActionObject* actionImpl() const override;
    QString optionCategoryStr() const override;
    void setRuleIndex(int index) { m_ruleIndex = index; }
    int ruleIndex() const { return m_ruleIndex; }

private slots:
    void eh_moveRowTriggered();

private:
    QPointer<RuleDraftingSetupTableModel> m_model;
    ActionObject* m_action;
    int m_ruleIndex = -1;
    bool m_up;
};

// "Add Row" on the rule editor: a new empty condition.
class AddConditionContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit AddConditionContextAction(EditDraftingRulePresenter* presenter);
    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<EditDraftingRulePresenter> m_presenter;
    ActionObject* m_action;
};

// "Remove" on the rule editor: removes the current condition.
class RemoveConditionContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit RemoveConditionContextAction(EditDraftingRulePresenter* presenter);
    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<EditDraftingRulePresenter> m_presenter;
    ActionObject* m_action;
};
