#pragma once

#include "drugs/drug.h"
#include "weighingscreen/idataentryview.h"
#include "windowwidgets/basepage.h"

#include <QList>
#include <QMap>

class AbstractDataEntryFormItem;
class Bubble;
class CustomFormFieldLabel;
class DataEntryPresenter;
class QLabel;
class QVBoxLayout;
class TreatmentFieldItem;

// A column of labelled editors on the weighing screen: the main form (page 1)
// or the auxiliary form (page 2). Rows come from its presenter, grouped by
// field category with separation lines; one drug's treatment fields share a
// row. Enter walks the ID and ordinary rows, Up and Down move inside the
// column, and the main form carries the simulation and test shortcuts.
class DataEntryFormWidget : public BasePage, public IDataEntryView
{
    Q_OBJECT

public:
    DataEntryFormWidget(bool isMainForm, QWidget* parent);
    ~DataEntryFormWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool processUpDownArrowKeyForScrolling(bool up) override;
    PageType pageType() const override;
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction> > actionList() const override;
    AbstractBasePageMemento* createMemento() const override;
    void setStatesFromMemento(const AbstractBasePageMemento* memento) override;
    // Kept between visits, unless it holds the weight row, whose editor follows the live weight and may hold a
    // typed weight of its own.
    bool keptBetweenVisits() const override;
    // Attached to the facade again, which brings the rows back to what a form built now shows.
    void returnedToScreen() override;

    // A text that differs whenever a form built now from these fields would differ from one built before: what
    // each row is made from (the field object, its labels, type, units, list, icons, size, drug)
    // and the catalogue's revision, the fonts, style, language and date format. The screen keeps its forms
    // only under an unchanged text.
    static QString builtFrom(const QList<QSharedPointer<Field> >& fields);

    // IDataEntryView
    void setFieldText(const QString& fieldName, const QString& text) override;
    QString fieldText(const QString& fieldName) const override;
    bool hasField(const QString& fieldName) const override;
    void setRhsIconColour(const QString& fieldName, const QColor& colour) override;
    void clearFieldUndoBuffer(const QString& fieldName) override;
    void addField(QSharedPointer<Field> field) override;
    void clearAllFields() override;
    bool isEditing(QSharedPointer<Field> field) const override;
    void changeFocusToTheFirstField() override;
    void changeFocusToFirstIdFieldIfPossible() override;
    void setFieldFocus(QSharedPointer<Field> field, bool* done) override;
    QFont fieldFont() const override;
    int fieldLeftMargin() const override;
    bool isViewMainForm() const override { return m_isMainForm; }
    QSharedPointer<Field> fieldOfCurrFocusField(bool* found) const override;
    // The form has no "top field" of its own to focus.
    void setFocusOnTopField() override {}
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;
    void setFieldIDState(const QString& fieldName, CustomLineEdit::IDState state) override;
    void setFieldPlaceholderText(const QString& fieldName, const QString& text) override;
    bool setFocusToFirstBlankFieldInEnterKeyJumpRegion() override;
    void setSeparateMDOText(int index, const QString& text) override;
    void resetFieldsToBuilt() override;

    DataEntryPresenter* presenter() const { return m_presenter; }
    QList<AbstractDataEntryFormItem*> formItems() const { return m_formItemList; }
    QList<QWidget*> editorWidgets() const { return m_editorWidgetList; }
    QList<QLabel*> labels() const { return m_labelList; }
    QList<CustomLineEdit*> separateMdoEditors() const { return m_separateMdoEditorList; }
    int endOfEnterKeyJumpRegion() const { return m_endOfEnterKeyJumpRegion; }
    int pendingTreatmentRowCount() const;

signals:
    void textChangedForField(QString fieldName, QString text);
    void textChangedForColumn(QString fieldName, QString isoDate);

private slots:
    void changeFocusToNextWidget();
    void f3key();
    void f5key();
    void ctrl_f6key();
    void f6key();
    void f7key();
    void f8key();
    void f9key();
    void emitRR();
    void emitRH();
    void emitRD();
    void emitRIO();
    void emitRIOx();
    void eh_fieldEditComplete();
    void eh_editStarted(QString text);
    void eh_selectionMade(QString text);
    void eh_selectionIndexChanged(int index);
    void eh_textChanged(QString text);
    void eh_dateChanged();

private:
    void createShortcuts();
    QWidget* createEditor(const QSharedPointer<Field>& field, CustomFormFieldLabel* label, const QFont& font);
    void setUpLineEditor(CustomLineEdit* editor, CustomFormFieldLabel* label);
    // False when the row is refused; its widgets are then deleted.
    bool _addFieldToLayout(const QSharedPointer<Field>& field, const QString& shortLabel, CustomFormFieldLabel* label,
                           QWidget* editor, QLabel* iconLabel, QLabel* unitsLabel, QWidget* parent);
    void _addItemToLayout(AbstractDataEntryFormItem* item);
    void addSeparateMdoLines(const QSharedPointer<Field>& field, const QFont& font);
    void _removeLastField();
    QWidget* _findFieldEditorWidget(const QString& column) const;
    int _nextEditorWidgetIndexInEnterKeyJumpRegion(int from) const;
    bool editorRowHasUnskippedField(QWidget* editor) const;
    // The editor as it was made: no edit open, nothing shown, the first entry of a list, no ID state.
    static void resetEditorToBuilt(QWidget* editor, const QSharedPointer<Field>& field);
    // The form label's column of a line editor or combo box sending a signal.
    QString senderColumn() const;

    QList<CustomLineEdit*> m_separateMdoEditorList;
    DataEntryPresenter* m_presenter = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QList<QWidget*> m_editorWidgetList;
    QList<QLabel*> m_labelList;
    QList<AbstractDataEntryFormItem*> m_formItemList;
    bool m_isMainForm;
    QWidget* m_widgetInsideScrollArea = nullptr;
    int m_endOfEnterKeyJumpRegion = -1;
    Bubble* m_bubble = nullptr;
    QMap<Drug, TreatmentFieldItem*> m_treatmentItemMap;
};
