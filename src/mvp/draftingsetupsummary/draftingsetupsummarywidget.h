/*
 * Declares the settings page that joins three roles: a page of the window system, the view its
 * presenter drives, and a container that passes up/down navigation on to its current form. The
 * presenter calls the view overrides to set text, title, form and soft key state, while the page
 * overrides answer the window's focus, record key and action requests from that same state. The
 * plain getters expose the inner widgets and transfer no ownership.
 */
#pragma once

#include "mvp/draftingsetupsummary/idraftingsetupsummaryview.h"
#include "mvp/draftingsetupsummary/iscrollablesummarywidget.h"
#include "windowwidgets/basepage.h"

class BasicDraftingSetupSummaryWidget;
class DraftingSetupSummaryPresenter;
class MultiCriteriaDraftingSetupSummaryWidget;
class QLabel;
class RulesDraftingSetupSummaryWidget;
class RecalculateDraftContextAction;
class SingleFieldDraftingSetupSummaryWidget;
class QStackedWidget;
class QVBoxLayout;

// The drafting entry of the settings: the setup in words, and below it the
// part of the setup that can be changed in place. Its keys lead to the setup
// wizard and to the recalculation of the current session's drafts.
class DraftingSetupSummaryWidget : public BasePage, public IDraftingSetupSummaryView, public IScrollableSummaryWidget
{
    Q_OBJECT

public:
    explicit DraftingSetupSummaryWidget(QWidget* parent);

    PageType pageType() const override { return DraftingSetupSummaryPage; }
    void setChildWidgetFocus() override;
    bool processRecordKey() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // The page names no widgets or properties of its own to be saved.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }
    QStringList propertiesToSave() const override { return {}; }

    void setSummaryMsg(const QString& text) override;
    void showArrowOrPenNumber(bool arrows) override;
    void showDraftingRules(DraftingRules kind) override;
    void showSoftKeys(bool shown) override;
    void setTitle(const QString& title) override;
    QWidget* nextWidgetUp(QWidget* widget) override;
    QWidget* nextWidgetDown(QWidget* widget) override;

    QLabel* summaryMessage() const { return m_summaryMsg; }
    QWidget* rulesPanel() const { return m_rulesPanel; }
    QWidget* summaryPanel() const { return m_summaryPanel; }
    QStackedWidget* pageStack() const { return m_stack; }
    BasicDraftingSetupSummaryWidget* rangeSummary() const { return m_rangeSummary; }
    MultiCriteriaDraftingSetupSummaryWidget* multiCriteriaSummary() const { return m_multiCriteriaSummary; }
    SingleFieldDraftingSetupSummaryWidget* singleFieldSummary() const { return m_singleFieldSummary; }
    // Null when the page was built without a drafting setup, so callers have to test it.
    RulesDraftingSetupSummaryWidget* rulesSummary() const { return m_rulesList; }
    // Five entries in key order; the last is the recalculation or a placeholder.
    QList<QSharedPointer<AbstractContextAction>> secondarySoftKeys() const { return m_secondarySoftKeys; }
    bool softKeysShown() const { return m_softKeysShown; }

protected:
    bool event(QEvent* event) override;

private:
    // Needs a main window and a style library, and does nothing without them.
    void applySoftKeyArrangement();

    QVBoxLayout* m_mainLayout;
    QLabel* m_summaryMsg;
    QLabel* m_rulesTitle;
    QWidget* m_summaryPanel;
    QWidget* m_rulesPanel;
    QStackedWidget* m_stack;
    BasicDraftingSetupSummaryWidget* m_rangeSummary;
    MultiCriteriaDraftingSetupSummaryWidget* m_multiCriteriaSummary;
    SingleFieldDraftingSetupSummaryWidget* m_singleFieldSummary;
    // The fourth page of the stack: the same object as m_rulesList, or an empty widget when that
    // is null.
    QWidget* m_rulesSummary;
    // The null set here matters, since the constructor assigns the member only when there is a
    // setup and tests it right afterwards.
    RulesDraftingSetupSummaryWidget* m_rulesList = nullptr;
    DraftingSetupSummaryPresenter* m_presenter;
    // Read when the page is shown, which may be long after showSoftKeys() set it.
    bool m_softKeysShown = false;
    QList<QSharedPointer<AbstractContextAction>> m_secondarySoftKeys;
    // Runs m_recalcStep and then m_statisticsStep. The two are also held separately because the
    // record key triggers them one by one.
    QSharedPointer<AbstractContextAction> m_recalcAction;
    QSharedPointer<RecalculateDraftContextAction> m_recalcStep;
    QSharedPointer<AbstractContextAction> m_statisticsStep;
};
