/*
 * Declares the range editor of the drafting summary as a view interface, a presenter and a widget,
 * plus the scroll area around the lines. The presenter reaches the widget only through
 * IBasicDraftingSetupSummaryView, which speaks in line numbers and text and exposes no editor
 * types. The scroll area likewise holds the widget as an IScrollableSummaryWidget. The widget's
 * list of lines is the central state, and the way count is read from it. QWidget has to stay the
 * widget's first base, because moc requires the QObject base to come first.
 */
#pragma once

#include "customwidgets/customabstractscrollarea.h"
#include "mvp/draftingsetupsummary/iscrollablesummarywidget.h"

#include <QList>
#include <QObject>
#include <QWidget>

class BasicDraftingSetupSummaryPresenter;
class CustomComboBox;
class CustomLineEdit;
class DraftLimitsEditor;
class QGridLayout;
class QLabel;

// The range summary as its presenter sees it.
class IBasicDraftingSetupSummaryView
{
public:
    // Has the same names and values as the enum in DraftingSetupSummaryHelpers but is a separate
    // type, so a value from there needs a cast, and the cast is right only while the numbers
    // match.
    enum DraftingLimitsWidgetType { NumberLimits = 0, DateLimits = 1 };
    enum DirectionDisplayType { Arrows = 0, PenNumbers = 1 };

    virtual ~IBasicDraftingSetupSummaryView() = default;
    virtual void setNWayDrafting(int ways) = 0;
    virtual void setDirectionDisplayType(DirectionDisplayType type) = 0;
    virtual void setDraftingLimitsWidgetType(DraftingLimitsWidgetType type) = 0;
    virtual int basicDraftingNWays() const = 0;
    // Limits cross this interface as text for numbers and dates alike, so a caller has to convert
    // them before comparing: as text, "100" sorts before "20".
    virtual QString basicDraftingLowerLimit(int line) const = 0;
    virtual QString basicDraftingUpperLimit(int line) const = 0;
    virtual void setBasicDraftingDirection(int line, const QString& code) = 0;
    virtual QString basicDraftingDirection(int line) const = 0;
    virtual QString basicDraftingPenNumber(int line) const = 0;
    virtual void setBasicDraftingLowerLimit(int line, const QString& text) = 0;
    virtual void setBasicDraftingUpperLimit(int line, const QString& text) = 0;
    virtual void setBasicDraftingPenNumber(int line, const QString& code) = 0;
    virtual void setBasicDraftingUnit(const QString& unit) = 0;
    virtual void setDraftingLabel(int line, const QString& label) = 0;
};

// The scroll area of a drafting summary: the up and down keys move between
// the summary's editors and scroll the one reached into view.
class DraftingSetupRulesContainer : public CustomAbstractScrollArea
{
    Q_OBJECT

public:
    explicit DraftingSetupRulesContainer(IScrollableSummaryWidget* summary, QWidget* parent = nullptr);

    bool processUpDownArrowKeyForScrolling(bool up) override;

private:
    // A plain pointer to an interface that is not a QObject: Qt does not clear it when the summary
    // is destroyed, so the summary must outlive any key handling.
    IScrollableSummaryWidget* m_summary;
};

// Edits the n-way ranges of the live setup: each limit, direction and label
// goes into the live rules at once.
class BasicDraftingSetupSummaryPresenter : public QObject
{
    Q_OBJECT

public:
    // The view and the parent are separate arguments because the view interface is not a QObject
    // and cannot serve as a Qt parent.
    BasicDraftingSetupSummaryPresenter(IBasicDraftingSetupSummaryView* view, QObject* parent);

    void initialiseView();
    QString findDraftByUnit() const;
    void sanitizeRules();
    void draftLabelChanged(int line, const QString& text);
    void basicDraftRuleDirectionChanged(int line, const QString& code);
    void basicDraftRulePenNumberEditFinished(int line, const QString& code);
    void basicDraftRuleUpperRangeLimitEditFinished(int line, const QString& text);
    void basicDraftRuleLowerRangeLimitEditFinished(int line, const QString& text);

private:
    IBasicDraftingSetupSummaryView* m_view;
};

// One line per way, lowest range first: its limits, direction and label.
class BasicDraftingSetupSummaryWidget : public QWidget,
                                        public IBasicDraftingSetupSummaryView,
                                        public IScrollableSummaryWidget
{
    Q_OBJECT

public:
    // Copying a line, as QList does, copies pointers and no widgets. Each pointer starts as null,
    // so test an editor before using it on a line that may be partly filled.
    struct RuleEditorLine
    {
        DraftLimitsEditor* lowerLimit = nullptr;
        DraftLimitsEditor* upperLimit = nullptr;
        CustomComboBox* direction = nullptr;
        CustomComboBox* penNumber = nullptr;
        CustomLineEdit* label = nullptr;
        QWidget* limits = nullptr;
        QWidget* directions = nullptr;
    };

    explicit BasicDraftingSetupSummaryWidget(QWidget* parent);

    void setNWayDrafting(int ways) override;
    void setDirectionDisplayType(DirectionDisplayType type) override;
    void setDraftingLimitsWidgetType(DraftingLimitsWidgetType type) override;
    QWidget* nextWidgetUp(QWidget* widget) override;
    QWidget* nextWidgetDown(QWidget* widget) override;
    void setBasicDraftingLowerLimit(int line, const QString& text) override;
    void setBasicDraftingUpperLimit(int line, const QString& text) override;
    // The linked flag exists on the widget only and cannot be passed through the view interface.
    // Giving it a default value would make every two-argument call ambiguous with the override
    // above.
    void setBasicDraftingLowerLimit(int line, const QString& text, bool linked);
    void setBasicDraftingUpperLimit(int line, const QString& text, bool linked);
    QString basicDraftingLowerLimit(int line) const override;
    QString basicDraftingUpperLimit(int line) const override;
    QString basicDraftingDirection(int line) const override;
    void setBasicDraftingDirection(int line, const QString& code) override;
    QString basicDraftingPenNumber(int line) const override;
    void setBasicDraftingPenNumber(int line, const QString& code) override;
    void setBasicDraftingUnit(const QString& unit) override;
    // Counted from the list instead of stored, so it cannot drift from the lines: three entries
    // give 3, an empty list gives 0.
    int basicDraftingNWays() const override { return m_lines.size(); }
    void setDraftingLabel(int line, const QString& label) override;

    // Returns the live list, not a copy, so iterators into it do not survive a change of the
    // lines.
    const QList<RuleEditorLine>& lines() const { return m_lines; }
    DraftingSetupRulesContainer* container() const { return m_container; }
    BasicDraftingSetupSummaryPresenter* presenter() const { return m_presenter; }

protected slots:
    // These slots receive neither a line nor a value, while the presenter's handlers need both;
    // lineOf() turns a widget into its line number.
    void eh_basicDraftRuleRangeLowerLimitEditFinished();
    void eh_basicDraftRuleRangeUpperLimitEditFinished();
    void eh_basicDraftRuleDirectionChanged();
    void eh_basicDraftRulePenNumberChanged();
    void eh_draftLabelChanged();

private:
    void createDraftingRuleEditor(int row, bool hasLowerLimit, bool hasUpperLimit, bool dates);
    // Taking a QObject lets the result of sender() be passed in without a cast.
    int lineOf(const QObject* widget) const;

    BasicDraftingSetupSummaryPresenter* m_presenter = nullptr;
    // Unlike m_presenter, this pointer and the two below have no default and are indeterminate
    // until the constructor sets them.
    DraftingSetupRulesContainer* m_container;
    QWidget* m_linesWidget;
    QGridLayout* m_grid;
    // Clearing this list deletes no widgets. The unit labels are kept in a list of their own, so
    // code that removes lines has to keep both in step.
    QList<RuleEditorLine> m_lines;
    QList<QLabel*> m_unitLabels;
};
