#pragma once

#include <QString>
#include <QStringList>

// What the drafting setup wizard's presenter reads from and shows on its
// page: six steps, the operator's choices on each, and the texts that
// follow those choices.
class IDraftingSetupWizardView
{
public:
    enum Page {
        EnablePage = 0,    // drafting on or off, draft direction on the weigh screen
        DraftByPage = 1,   // what the animals are sorted by
        WaysPage = 2,      // into how many ways
        DirectionPage = 3, // pens or arrows
        WhenPage = 4,      // when to draft, ID options, no-ID time-out and direction
        ConfirmPage = 5,
    };
    static constexpr int kPageCount = 6;

    enum DraftBy {
        ByWeight = 0,
        ByDailyGain = 1,
        BySingleCriterion = 2,
        ByMultipleCriteria = 3,
        ByRules = 4,
    };

    enum DraftDirectionOption {
        ToPens = 0,
        ToArrows = 1,
    };

    enum DraftWhen {
        WhenUnset = 0,         // automatic without an ID option, or nothing chosen
        WhenAutoNoId = 1,      // automatic, ID optional
        WhenAutoWithId = 2,    // automatic, wait until an ID arrives
        WhenRecordKey = 3,     // on the record key
        WhenAutoIdTimeout = 4, // automatic, wait up to the time-out for an ID
    };

    virtual ~IDraftingSetupWizardView() = default;

    virtual Page currentPage() const = 0;
    // Pages outside the six are ignored.
    virtual void switchToPage(Page page) = 0;
    virtual DraftBy draftBy() const = 0;
    virtual void setDraftBy(DraftBy draftBy) = 0;
    virtual void populatePossibleSingleFieldNameList(const QStringList& names) = 0;
    // Empty when there is no field to choose.
    virtual QString singleFieldName() const = 0;
    virtual void setSingleFieldName(const QString& name, bool selectFirstIfMissing) = 0;
    virtual void showHideSingleFieldNameSelection(bool show) = 0;
    // Hiding a choice first unticks it.
    virtual void showHideDailyWeightCheckBox(bool show) = 0;
    virtual void showHideSingleCriteriaCheckBox(bool show) = 0;
    virtual void showHideMultiCriteriaCheckBox(bool show) = 0;
    virtual void showHideRulesBasedCheckBox(bool show) = 0;
    virtual int nWayDrafting() const = 0;
    virtual void setNWayDrafting(int ways) = 0;
    virtual DraftDirectionOption draftDirectionOption() const = 0;
    virtual void setDraftDirectionOption(DraftDirectionOption option) = 0;
    virtual DraftWhen whenToDraft() const = 0;
    virtual void setWhenToDraft(DraftWhen when) = 0;
    virtual bool isNoIdTimeoutEnabled() const = 0;
    // Announces nothing.
    virtual void setNoIdTimeoutEnabled(bool enabled) = 0;
    virtual QString noIdTimeoutTime() const = 0;
    virtual void setNoIdTimeoutTime(const QString& text) = 0;
    virtual QString noIdSendToDirectionArrow() const = 0;
    virtual void setNoIdSendToDirectionArrow(const QString& code) = 0;
    virtual QString noIdSendToDirectionPenNumber() const = 0;
    virtual void setNoIdSendToDirectionPenNumber(const QString& code) = 0;
    virtual void showArrowIconsOrPenNumbers(bool arrows) = 0;
    virtual bool isDraftingEnabledSelected() const = 0;
    virtual void setDraftingEnabledSelected(bool enabled) = 0;
    virtual bool isDraftingArrowShownOnWeighScreen() const = 0;
    virtual void enableShowDraftArrowAndSetVisible(bool checked, bool visible) = 0;
    virtual void setConfirmationMsg(const QString& text) = 0;
    virtual void setDraftNoIdOptionVisible(bool visible) = 0;
    virtual void setPage4NoIdTimeoutOptionEditable(bool editable) = 0;
    virtual void setPage4DraftIdOptionWidgetVisible(bool visible) = 0;
    virtual void setDraftCriterialLabel(const QString& text) = 0;
    virtual void setAutoDraftLabel(const QString& text) = 0;
    virtual void setDraftNoIdLabel(const QString& text) = 0;
    virtual void setDraftWithIdLabel(const QString& text) = 0;
    virtual void setDraftWithIdTimeoutFirstPartLabel(const QString& text) = 0;
    virtual void setDraftWithIdTimeoutSecondPartLabel(const QString& text) = 0;
    virtual void setDraftWithIdTimeoutDirectionVisible(bool visible) = 0;
};
