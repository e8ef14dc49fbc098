#pragma once

#include "drafting/draftrule.h"

#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class DraftingConfiguration;
class DraftRuleTableModel;
class IEditDraftingRuleView;

// Edits one rule of the drafting setup: the direction, the label and the
// conditions. Every change is written into the setup's rule at once; nothing
// is saved or announced here (the drafting summary does that when it is
// left). An index that names no rule shows a fresh rule and writes nothing.
class EditDraftingRulePresenter : public QObject
{
    Q_OBJECT

public:
    EditDraftingRulePresenter(IEditDraftingRuleView* view, DraftingConfiguration& configuration, int ruleIndex,
                              QObject* parent);
    ~EditDraftingRulePresenter() override;

    void initializeView();
    void updateSoftkeys();
    void addCondition();
    void deleteCondition();

    DraftRuleTableModel* tableModel() const { return m_model; }
    QSharedPointer<AbstractContextAction> addAction() const { return m_addAction; }
    QSharedPointer<AbstractContextAction> removeAction() const { return m_removeAction; }

public slots:
    void eh_currentConditionChanged();
    void eh_draftDirectionChanged();
    void eh_draftLabelChanged();
    void eh_draftRuleChanged();

private:
    // The rule being edited in the setup, null when the index names none.
    DraftRule* editedRule() const;

    IEditDraftingRuleView* m_view;
    DraftRule m_rule;
    DraftRuleTableModel* m_model;
    QSharedPointer<AbstractContextAction> m_addAction;
    QSharedPointer<AbstractContextAction> m_removeAction;
    DraftingConfiguration& m_configuration;
    int m_ruleIndex;
};
