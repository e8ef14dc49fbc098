/*
 * Declares the widget that shows what the summary presenter computes. The presenter calls the
 * overridden view methods, and the accessors give other code the presenter, the notes editor, the
 * rows and the curve. Row setters work on the list that createFormFieldList last built.
 */
#pragma once

#include "animals/headingwidgetcontainer.h"
#include "animals/ianimalsummaryview.h"

#include <vector>

class AnimalSummaryPresenter;
class Bubble;
class CustomFormFieldLabel;
class NotesLineEditWidget;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class WeightCurvePlot;

// The animal summary under the ID heading: a notes editor added to the
// heading and five read-only rows of weight values.
class AnimalSummaryWidget : public HeadingWidgetContainer, public IAnimalSummaryView
{
    Q_OBJECT

public:
    // The widgets of one row. The pointers do not own them: they are children of the field list
    // widget and go when the list is rebuilt.
    struct FieldWidgets
    {
        QLabel* label;
        CustomLineEdit* value;
        QLabel* units;
    };

    explicit AnimalSummaryWidget(QWidget* parent);

    void createFormFieldList(const QList<QString>& columns, int count) override;
    void setNotes(const QString& text) override;
    void clearNotes() override;
    void enableNotes() override;
    void disableNotes() override;
    void setFieldValue(int index, const QString& text) override;
    void setFieldLabel(int index, const QString& text) override;
    void setFieldUnits(int index, const QString& text) override;
    void resizeFieldLabels() override;
    void setPlot(qint64 animalId) override;
    void setInitialFocus() override;
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // Not called by the constructor, so the creator calls it separately.
    void initializeView();

    AnimalSummaryPresenter* summaryPresenter() const { return m_presenter; }
    NotesLineEditWidget* notesEditor() const { return m_animalNotes; }
    // The reference stays valid with the widget, but its entries are replaced by
    // createFormFieldList, so do not keep row pointers across that call.
    const std::vector<FieldWidgets>& fieldWidgets() const { return m_fieldWidgetsList; }
    QWidget* fieldListWidget() const { return m_fieldListWidget; }
    // Null on a unit without statistics graphs, or before an animal is shown.
    WeightCurvePlot* weightCurve() const { return m_weightCurve; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void eh_notesTextChanged();

private:
    NotesLineEditWidget* m_animalNotes = nullptr;
    CustomFormFieldLabel* m_notesLabel = nullptr;
    QVBoxLayout* m_masterLayout = nullptr;
    // Holds the row list first and the weight curve, if there is one, after it.
    QHBoxLayout* m_hBox = nullptr;
    // Null until the first createFormFieldList call.
    QWidget* m_fieldListWidget = nullptr;
    QVBoxLayout* m_fieldListLayout = nullptr;
    std::vector<FieldWidgets> m_fieldWidgetsList;
    int m_lastWidth = 0;
    AnimalSummaryPresenter* m_presenter = nullptr;
    Bubble* m_bubble = nullptr;
    WeightCurvePlot* m_weightCurve = nullptr;
};
