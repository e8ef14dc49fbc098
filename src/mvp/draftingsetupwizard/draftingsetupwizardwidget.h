/*
 * Declares a wizard page that keeps its steps as child widgets of one QStackedWidget and offers
 * them to a presenter through IDraftingSetupWizardView. Control changes have private slots whose
 * names carry the zero-based number of their step, matching the values of the Page enum. The
 * presenter works the page through the overrides, which speak in enums, strings and flags, so no
 * widget type crosses that interface. The step can also be read and written as a plain int, which
 * lets the property system handle it by name.
 */
#pragma once

#include "mvp/draftingsetupwizard/idraftingsetupwizardview.h"
#include "windowwidgets/basepage.h"

#include <QFont>
#include <QString>

// Forward declarations are enough because the header holds these types by pointer only. Code that
// calls into a control returned by an accessor must include that control's own header.
class CustomCheckBox;
class CustomComboBox;
class CustomDirectionComboBox;
class CustomLineEdit;
class DraftingDirectionComboBox;
class DraftingSetupWizardPresenter;
class IRegionalSettingsModel;
class QButtonGroup;
class QFormLayout;
class QLabel;
class QStackedWidget;

// The page of the drafting setup wizard: its six steps in a stack, one
// shown at a time. It shows what the presenter says and hands every change
// the operator makes to it; the drafting rules live in the presenter.
class DraftingSetupWizardWidget : public BasePage, public IDraftingSetupWizardView
{
    Q_OBJECT
    // The step shown, for the screen memento; writing it goes through the
    // presenter, so title and keys follow. The page's own properties are
    // restored after its controls'.
    Q_PROPERTY(int currentPage READ currentPageNumber WRITE setCurrentPageNumber)

public:
    DraftingSetupWizardWidget(IRegionalSettingsModel* regional, QWidget* parent);

    // Identifies the page by its PageType value, so other code can tell the page's kind without a
    // cast to this class.
    PageType pageType() const override { return DraftingSetupWizardPage; }
    void setChildWidgetFocus() override;
    bool processEscKey() override;
    QList<QWidget*> findAllObjectsToSave() const override;
    // Properties are named as strings here, so renaming a Q_PROPERTY still compiles while the name
    // in this list no longer matches.
    QStringList propertiesToSave() const override;

    Page currentPage() const override;
    void switchToPage(Page page) override;
    DraftBy draftBy() const override;
    void setDraftBy(DraftBy draftBy) override;
    void populatePossibleSingleFieldNameList(const QStringList& names) override;
    QString singleFieldName() const override;
    // The flag deals with a name that is not among the choices, so the list has to be filled
    // through populatePossibleSingleFieldNameList before a name is set.
    void setSingleFieldName(const QString& name, bool selectFirstIfMissing) override;
    void showHideSingleFieldNameSelection(bool show) override;
    // This and the next three calls cover four of the five DraftBy values. ByWeight has no such
    // call, so the presenter cannot hide that choice through the interface.
    void showHideDailyWeightCheckBox(bool show) override;
    void showHideSingleCriteriaCheckBox(bool show) override;
    void showHideMultiCriteriaCheckBox(bool show) override;
    void showHideRulesBasedCheckBox(bool show) override;
    int nWayDrafting() const override;
    void setNWayDrafting(int ways) override;
    DraftDirectionOption draftDirectionOption() const override;
    void setDraftDirectionOption(DraftDirectionOption option) override;
    // One value folds together the main choice, the ID option and the time-out. For example,
    // automatic drafting that waits a limited time for an ID is WhenAutoIdTimeout (4), while the
    // same without a limit is WhenAutoWithId (2).
    DraftWhen whenToDraft() const override;
    void setWhenToDraft(DraftWhen when) override;
    bool isNoIdTimeoutEnabled() const override;
    void setNoIdTimeoutEnabled(bool enabled) override;
    QString noIdTimeoutTime() const override;
    // The time-out crosses the interface as text in both directions, so a caller that needs a
    // number must convert it and cope with an empty or half-typed entry.
    void setNoIdTimeoutTime(const QString& text) override;
    // Arrow and pen directions have separate getters and setters, each with its own code string. A
    // caller has to use the pair that matches the draft direction option in force.
    QString noIdSendToDirectionArrow() const override;
    void setNoIdSendToDirectionArrow(const QString& code) override;
    QString noIdSendToDirectionPenNumber() const override;
    void setNoIdSendToDirectionPenNumber(const QString& code) override;
    void showArrowIconsOrPenNumbers(bool arrows) override;
    bool isDraftingEnabledSelected() const override;
    void setDraftingEnabledSelected(bool enabled) override;
    bool isDraftingArrowShownOnWeighScreen() const override;
    // Tick and visibility travel together, so a caller that wants to change one must also pass the
    // current value of the other.
    void enableShowDraftArrowAndSetVisible(bool checked, bool visible) override;
    void setConfirmationMsg(const QString& text) override;
    void setDraftNoIdOptionVisible(bool visible) override;
    void setPage4NoIdTimeoutOptionEditable(bool editable) override;
    void setPage4DraftIdOptionWidgetVisible(bool visible) override;
    void setDraftCriterialLabel(const QString& text) override;
    void setAutoDraftLabel(const QString& text) override;
    void setDraftNoIdLabel(const QString& text) override;
    void setDraftWithIdLabel(const QString& text) override;
    void setDraftWithIdTimeoutFirstPartLabel(const QString& text) override;
    void setDraftWithIdTimeoutSecondPartLabel(const QString& text) override;
    void setDraftWithIdTimeoutDirectionVisible(bool visible) override;

    DraftingSetupWizardPresenter* presenter() const { return m_presenter; }
    int currentPageNumber() const { return int(currentPage()); }
    // Takes any int because a restored property carries no enum type. The interface ignores pages
    // outside the six, so valid values run from 0 to kPageCount - 1, which is 5.
    void setCurrentPageNumber(int page);
    QWidget* shownStep() const;
    // Controls the tests drive and read.
    CustomComboBox* enabledComboBox() const { return m_enabledComboBox; }
    CustomCheckBox* showArrowCheckBox() const { return m_showArrowCheckBox; }
    CustomComboBox* singleFieldComboBox() const { return m_singleFieldComboBox; }
    DraftingDirectionComboBox* waysComboBox() const { return m_waysComboBox; }
    CustomLineEdit* noIdTimeoutEditor() const { return m_timeoutEditor; }
    CustomDirectionComboBox* noIdArrowComboBox() const { return m_noIdArrowComboBox; }
    CustomDirectionComboBox* noIdPenComboBox() const { return m_noIdPenComboBox; }
    QLabel* whenHeading() const { return m_whenHeading; }
    QLabel* confirmationLabel() const { return m_confirmationLabel; }
    QWidget* idOptionsPanel() const { return m_idOptionsPanel; }

private slots:
    void eh_page0DraftingEnabledChanged();
    void eh_page1SortByButtonGroupStateChanged();
    void eh_page1SingleCriterionFieldNameChanged();
    void eh_page2NWayDraftingChanged();
    void eh_page3DraftDirectionOptionChanged();
    // This slot and the next take the checked state, unlike the others. When a tick moves within
    // an exclusive group, Qt's toggled signal fires for both boxes, false for the old and true for
    // the new, and the flag tells the two apart.
    void eh_page4DraftingModeChanged(bool checked);
    void eh_page4DraftingIdOptionsChanged(bool checked);
    void eh_page4NoIdTimeoutEnabledChanged();
    void eh_page4NoIdTimeoutTimeTextChanged();
    void eh_page4NoIdSendToDirectionArrowChanged();
    void eh_page4NoIdSendToDirectionPenNumberChanged();

private:
    QWidget* createPage0();
    QWidget* createPage1();
    QWidget* createPage2();
    QWidget* createPage3();
    QWidget* createPage4();
    QWidget* createPage5();
    QWidget* greyPanel(QWidget* parent) const;
    CustomComboBox* createComboBox(QWidget* parent) const;
    QLabel* createLabel(const QString& text, const QFont& font, QWidget* parent) const;
    // Takes a ready-made label, which suits rows whose label must be retitled or hidden later:
    // both overloads return only the check box, so the caller has to keep the label pointer
    // itself.
    CustomCheckBox* createCheckBoxAndAddToFormLayout(QFormLayout* form, QWidget* labelWidget, QButtonGroup* group);
    CustomCheckBox* createCheckBoxAndAddToFormLayout(QFormLayout* form, const QString& text, QButtonGroup* group);
    void applyMinHeightToEachRowOfFormLayout(QFormLayout* form) const;
    // Being static, it cannot read the page's font members; it has only the box it is given to
    // work with.
    static void setComboBoxItemFontAndResizeToContents(CustomComboBox* box);
    // Box and label go together so that no label is left without its box. An exclusive
    // QButtonGroup refuses to untick its checked button, which matters when a ticked choice is to
    // be hidden.
    void showHideDraftByChoice(CustomCheckBox* box, QWidget* label, bool show);
    void focusFirstControl();

    QString m_onText;
    QString m_offText;
    QFont m_titleFont;
    QFont m_fieldFont;
    QFont m_labelFont;
    // The stack index and the Page enum both count from zero, so the steps must be added in enum
    // order for the two to agree.
    QStackedWidget* m_stack = nullptr;
    QWidget* m_page0 = nullptr;
    CustomComboBox* m_enabledComboBox = nullptr;
    QLabel* m_showArrowLabel = nullptr;
    CustomCheckBox* m_showArrowCheckBox = nullptr;
    QWidget* m_page1 = nullptr;
    CustomCheckBox* m_byWeightCheckBox = nullptr;
    CustomCheckBox* m_byDailyGainCheckBox = nullptr;
    CustomCheckBox* m_bySingleCriterionCheckBox = nullptr;
    CustomCheckBox* m_byMultipleCriteriaCheckBox = nullptr;
    CustomCheckBox* m_byRulesCheckBox = nullptr;
    QLabel* m_singleCriterionLabel = nullptr;
    QLabel* m_dailyGainLabel = nullptr;
    QLabel* m_multipleCriteriaLabel = nullptr;
    QLabel* m_rulesLabel = nullptr;
    QButtonGroup* m_draftByGroup = nullptr;
    CustomComboBox* m_singleFieldComboBox = nullptr;
    QWidget* m_page2 = nullptr;
    DraftingDirectionComboBox* m_waysComboBox = nullptr;
    QWidget* m_page3 = nullptr;
    QButtonGroup* m_directionGroup = nullptr;
    CustomCheckBox* m_pensCheckBox = nullptr;
    CustomCheckBox* m_arrowsCheckBox = nullptr;
    QWidget* m_page4 = nullptr;
    // Has its own visibility call, setPage4DraftIdOptionWidgetVisible, apart from the rest of the
    // step.
    QWidget* m_idOptionsPanel = nullptr;
    QLabel* m_whenHeading = nullptr;
    QButtonGroup* m_whenGroup = nullptr;
    CustomCheckBox* m_recordKeyCheckBox = nullptr;
    QLabel* m_autoLabel = nullptr;
    CustomCheckBox* m_autoCheckBox = nullptr;
    QLabel* m_noIdLabel = nullptr;
    CustomCheckBox* m_noIdCheckBox = nullptr;
    QLabel* m_timeoutFirstLabel = nullptr;
    QLabel* m_timeoutSecondLabel = nullptr;
    CustomCheckBox* m_timeoutCheckBox = nullptr;
    CustomLineEdit* m_timeoutEditor = nullptr;
    // Two boxes serve the one no-ID direction; showArrowIconsOrPenNumbers takes a single flag to
    // choose between them.
    CustomDirectionComboBox* m_noIdArrowComboBox = nullptr;
    CustomDirectionComboBox* m_noIdPenComboBox = nullptr;
    QLabel* m_withIdLabel = nullptr;
    CustomCheckBox* m_withIdCheckBox = nullptr;
    QWidget* m_page5 = nullptr;
    QLabel* m_confirmationLabel = nullptr;
    // The one pointer without a default value, so the constructor must set it from its argument.
    IRegionalSettingsModel* m_regional;
    DraftingSetupWizardPresenter* m_presenter = nullptr;
    // Separate from m_whenGroup, because an ID option is chosen in addition to automatic drafting
    // and must not untick it.
    QButtonGroup* m_idOptionsGroup = nullptr;
    bool m_timeoutEditable = true;
};
