/*
 * Shows one drafting rule for editing and gives its presenter the IEditDraftingRuleView interface,
 * so that the presenter deals in direction codes, label text and condition rows, not in widgets.
 * The direction has two choosers, one for arrows and one for pen numbers; setUsesArrows says which
 * applies. The accessors hand out the live child widgets, so a change made through them shows on
 * the screen.
 */
#pragma once

#include "mvp/draftingsetupsummary/ieditdraftingruleview.h"
#include "windowwidgets/basepage.h"

#include <QPointer>

class ConditionTableView;
class CustomDirectionComboBox;
class CustomLineEdit;
class DraftingConfiguration;
class DraftRuleTableDelegate;
class EditDraftingRulePresenter;
class IFieldManager;
class IRegionalSettingsModel;
class QLabel;

// The editor of one drafting rule: "Draft <direction> <label> when" above
// the table of its conditions. Every change goes into the rule at once.
class EditDraftingRuleWidget : public BasePage, public IEditDraftingRuleView
{
    Q_OBJECT

public:
    EditDraftingRuleWidget(IFieldManager* fieldManager, IRegionalSettingsModel* regional,
                           DraftingConfiguration* configuration, const QVariant& pageData, QWidget* parent);

    PageType pageType() const override { return EditDraftingRulePage; }
    void setChildWidgetFocus() override;

    void setDraftDirection(const QString& code) override;
    QString draftDirection() const override;
    void setDraftLabel(const QString& label) override;
    QString draftLabel() const override;
    void setUsesArrows(bool arrows) override;
    int currentCondition() const override;
    void setTableModel(DraftRuleTableModel* model) override;
    void focusRule(int row) override;

    CustomDirectionComboBox* arrowsBox() const { return m_arrows; }
    CustomDirectionComboBox* pensBox() const { return m_pens; }
    CustomLineEdit* labelEdit() const { return m_label; }
    QLabel* followingLabel() const { return m_afterLabel; }
    ConditionTableView* table() const { return m_table; }
    EditDraftingRulePresenter* presenter() const { return m_presenter; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void eh_tableContentsChanged();

private:
    // The widget pointers have no default value, so the constructor must set each before anything
    // reads it.
    CustomDirectionComboBox* m_arrows;
    CustomDirectionComboBox* m_pens;
    CustomLineEdit* m_label;
    QLabel* m_afterLabel;
    EditDraftingRulePresenter* m_presenter = nullptr;
    ConditionTableView* m_table;
    // A QPointer becomes null by itself when the delegate is destroyed, so test it before use.
    QPointer<DraftRuleTableDelegate> m_delegate;
    IFieldManager* m_fieldManager;
    IRegionalSettingsModel* m_regional;
};
