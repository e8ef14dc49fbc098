/*
 * Declares the single-field drafting view: an interface that speaks in line numbers and strings, a
 * presenter that turns these into table cells, and the widget that holds the editors. The
 * presenter reaches the editors only through the interface, and the widget reports a change by
 * line number. Both sides rely on line numbers starting at 0 and following the order in which
 * addSingleFieldDraftingRule was called.
 */
#pragma once

#include "mvp/draftingsetupsummary/iscrollablesummarywidget.h"

#include <QList>
#include <QObject>
#include <QWidget>

class AdvancedDraftingSetupTableModel;
class CustomComboBox;
class CustomDateEdit;
class CustomLineEdit;
class DraftingSetupRulesContainer;
class QComboBox;
class QVBoxLayout;

// Single-field drafting as its presenter sees it.
class ISingleFieldDraftingSetupSummaryView
{
public:
    enum DirectionDisplayType { Arrows = 0, PenNumbers = 1 };

    virtual ~ISingleFieldDraftingSetupSummaryView() = default;
    virtual void setDirectionDisplayType(DirectionDisplayType type) = 0;
    virtual void setNWayDrafting(int ways) = 0;
    virtual void setDraftingLabel(int line, const QString& label) = 0;
    virtual void addSingleFieldDraftingRule(const QString& fieldName, const QString& threshold, bool arrows,
                                            const QString& direction) = 0;
    // Gives the value to store, which can differ from the text on screen.
    virtual QString singleFieldDraftingThreshold(int line) const = 0;
    virtual QString singleFieldDraftingDirection(int line) const = 0;
};

// Keeps a table model of the live setup's rules, edits it line by line and
// gives every change back to the live setup whole.
class SingleFieldDraftingSetupSummaryPresenter : public QObject
{
    Q_OBJECT

public:
    SingleFieldDraftingSetupSummaryPresenter(ISingleFieldDraftingSetupSummaryView* view, QObject* parent);

    void initialiseView();
    QString singleFieldDraftingCriterionName() const;
    QStringList singleFieldDraftingCriterionThresholdList() const;
    QStringList singleFieldDraftingCriterionDirectionList() const;
    void setSingleFieldDraftingCriterionThreshold(int line, const QString& text);
    void setSingleFieldDraftingDirection(int line, const QString& code);
    void singleFieldDraftingThresholdChanged(int line);
    void singleFieldDraftingDirectionChanged(int line);
    void draftLabelChanged(int line, const QString& text);
    AdvancedDraftingSetupTableModel* model() const { return m_model; }

private slots:
    void eh_draftingSetupTableModelDataChanged();

private:
    // Replaces the code or the label of a way's direction cell.
    void replaceDirectionPart(int line, int part, const QString& text);

    // Child of the presenter; null when there was no live setup at construction.
    AdvancedDraftingSetupTableModel* m_model = nullptr;
    // Not owned. initialiseView accepts null, while the threshold and direction change methods
    // need a view.
    ISingleFieldDraftingSetupSummaryView* m_view;
};

// One line per way: "If" the field's value "draft to" the direction, and a
// label.
class SingleFieldDraftingSetupSummaryWidget : public QWidget,
                                              public ISingleFieldDraftingSetupSummaryView,
                                              public IScrollableSummaryWidget
{
    Q_OBJECT

public:
    // The editors of one line. At most one threshold pointer is set, according to the type of
    // editor the field yields. The widgets belong to the line's parent widget, so copying this
    // struct copies pointers only.
    struct SingleFieldEditorLine
    {
        CustomComboBox* thresholdComboBox = nullptr;
        CustomLineEdit* thresholdLineEdit = nullptr;
        CustomDateEdit* thresholdDateEdit = nullptr;
        QComboBox* direction = nullptr;
        // Stays null in the lines addSingleFieldDraftingRule builds; it keeps place 4 in placesOf,
        // between direction and label.
        QWidget* unused = nullptr;
        CustomLineEdit* label = nullptr;
    };

    explicit SingleFieldDraftingSetupSummaryWidget(QWidget* parent);

    void setDirectionDisplayType(DirectionDisplayType type) override;
    void setNWayDrafting(int ways) override;
    void addSingleFieldDraftingRule(const QString& fieldName, const QString& threshold, bool arrows,
                                    const QString& direction) override;
    QString singleFieldDraftingThreshold(int line) const override;
    QString singleFieldDraftingDirection(int line) const override;
    void setDraftingLabel(int line, const QString& label) override;
    QWidget* nextWidgetUp(QWidget* widget) override;
    QWidget* nextWidgetDown(QWidget* widget) override;

    const QList<SingleFieldEditorLine>& lines() const { return m_lines; }
    SingleFieldDraftingSetupSummaryPresenter* presenter() const { return m_presenter; }

protected:
    bool event(QEvent* event) override;

private slots:
    void eh_draftLabelChanged();
    void eh_singleFieldDraftingThresholdChanged();
    void eh_singleFieldDraftingDirectionChanged();

private:
    // Returns -1 for a widget that is in no line, null included.
    int lineOf(const QObject* widget) const;
    // The order of the places is the column order used for moving up and down.
    static QList<QWidget*> placesOf(const SingleFieldEditorLine& line);

    DraftingSetupRulesContainer* m_container;
    QWidget* m_linesWidget;
    QVBoxLayout* m_linesLayout;
    // The index is the line number, equal to the rule index.
    QList<SingleFieldEditorLine> m_lines;
    // Child of this widget; set before its initialiseView fills m_lines.
    SingleFieldDraftingSetupSummaryPresenter* m_presenter;
};
