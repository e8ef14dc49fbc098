/*
 * Declares the rule list widget, the presenter behind it and the narrow interface through which
 * the presenter sees the widget. The widget owns the table and the presenter as Qt children; the
 * presenter creates the table model and the commands, and reaches the table only through the
 * interface. Rules are addressed by row number, and the commands are shared pointers because the
 * main window's soft keys are given them too.
 */
#pragma once

#include "mvp/draftingsetupsummary/iscrollablesummarywidget.h"

#include <QObject>
#include <QSharedPointer>
#include <QWidget>

class AbstractContextAction;
class AddDraftingRuleContextAction;
class DeleteDraftingRuleContextAction;
class DraftingRules;
class EditDraftingRuleContextAction;
class IRegionalSettingsModel;
class MoveDraftRuleContextAction;
class QAbstractTableModel;
class RuleDraftingSetupTableModel;
class RuleTableView;

// The rule list summary as its presenter sees it.
class IRulesDraftingSetupSummaryView
{
public:
    virtual void setModel(QAbstractTableModel* model) = 0;
    // The selected rule, -1 for none.
    virtual int currentRuleIndex() const = 0;
    virtual void setCurrentRuleIndex(int index) = 0;

protected:
    // Protected and not virtual: a view cannot be deleted through this interface, so its owner has
    // to do it.
    ~IRulesDraftingSetupSummaryView() = default;
};

// Keeps the rule commands in step with the current rule and puts them on the
// soft keys.
class RulesDraftingSetupSummaryPresenter : public QObject
{
    Q_OBJECT

public:
    RulesDraftingSetupSummaryPresenter(DraftingRules& rules, IRulesDraftingSetupSummaryView* view,
                                       IRegionalSettingsModel* regional, QObject* parent);

    // Separate from the constructor because the view calls updateSoftkeys while it receives the
    // model and needs its presenter pointer by then.
    void initializeView();
    void updateSoftkeys();
    // The context menu: move up, move down.
    QList<QSharedPointer<AbstractContextAction>> actionList() const;

    RuleDraftingSetupTableModel* model() const { return m_model; }
    QSharedPointer<AbstractContextAction> newRuleAction() const { return m_newRule; }
    QSharedPointer<AbstractContextAction> deleteAction() const { return m_delete; }
    QSharedPointer<AbstractContextAction> modifyAction() const { return m_modify; }
    QSharedPointer<AbstractContextAction> moveMenuAction() const { return m_moveMenu; }
    QSharedPointer<AbstractContextAction> moveUpAction() const { return m_moveUp; }
    QSharedPointer<AbstractContextAction> moveDownAction() const { return m_moveDown; }

public slots:
    void eh_currentRuleChanged();
    void eh_rowDeleted();

private:
    DraftingRules* m_rules;
    // Child of this presenter; the view only borrows it.
    RuleDraftingSetupTableModel* m_model;
    // Not owned; may be null, which counts as no rule selected.
    IRulesDraftingSetupSummaryView* m_view;
    // Held by the base type, so a command has to be cast back before setRuleIndex can be called.
    QSharedPointer<AbstractContextAction> m_newRule;
    QSharedPointer<AbstractContextAction> m_delete;
    QSharedPointer<AbstractContextAction> m_modify;
    QSharedPointer<AbstractContextAction> m_moveMenu;
    QSharedPointer<AbstractContextAction> m_moveUp;
    QSharedPointer<AbstractContextAction> m_moveDown;
};

// The ordered list of free drafting rules on the drafting summary, with the
// keys that make, change, move and delete rules.
class RulesDraftingSetupSummaryWidget : public QWidget,
                                        public IRulesDraftingSetupSummaryView,
                                        public IScrollableSummaryWidget
{
    Q_OBJECT

public:
    RulesDraftingSetupSummaryWidget(DraftingRules& rules, IRegionalSettingsModel* regional, QWidget* parent);

    void setModel(QAbstractTableModel* model) override;
    QWidget* nextWidgetUp(QWidget* widget) override;
    QWidget* nextWidgetDown(QWidget* widget) override;
    int currentRuleIndex() const override;
    void setCurrentRuleIndex(int index) override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const;
    RuleTableView* tableView() const { return m_table; }
    RulesDraftingSetupSummaryPresenter* presenter() const { return m_presenter; }

private:
    RuleTableView* m_table;
    // Child of this widget, created after m_table because its initialisation already uses the
    // table.
    RulesDraftingSetupSummaryPresenter* m_presenter;
};
