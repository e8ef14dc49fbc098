/*
 * Declares a Qt page that is both a BasePage and an implementation of the field setup view
 * interface, so calling code can read and write the field's settings as plain values without
 * touching widgets. User edits come in the other way, through the private eh_ slots. The
 * type-specific controls live on pages of one QStackedWidget, and the saved page indexes tell
 * which page belongs to which kind of field. BasePage has to stay first in the base list, because
 * moc expects the QObject base there.
 */
#pragma once

#include "mvp/fieldsetup/iindividualfieldsetupview.h"
#include "windowwidgets/basepage.h"

// Forward declarations are enough because this header uses these classes only through pointers;
// code that calls into them must include their own headers.
class Bubble;
class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class CustomTableView;
class IndividualFieldSetupPresenter;
class NotesEditorWidget;
class QFormLayout;
class QLabel;
class HistoricFieldWidget;
class QStackedWidget;
class QStandardItemModel;

// The page of one field's setup: name and type (editable only for a custom
// field of the animal or weight table), description, display size, and the
// page of the field's type (repeat, the list of values, the ID settings).
class IndividualFieldSetupWidget : public BasePage, public IIndividualFieldSetupView
{
    Q_OBJECT

public:
    static constexpr int kListOfValuesRows = 30;

    IndividualFieldSetupWidget(BasePage::PageType type, const QVariant& argument, QWidget* parent);

    // Fixed answer: the type passed to the constructor has no influence on it.
    PageType pageType() const override { return IndividualFieldSetupPage; }
    bool widgetsShowModel() const override { return true; }
    void setChildWidgetFocus() override;

    // Comes from the stored member, not from an editor. The interface has a setter for the label
    // but none for the column name, so relabelling a field leaves its column name alone.
    QString dbColumnName() const override { return m_columnName; }
    QString labelName() const override;
    void setLabelName(const QString& label) override;
    FieldSetupType fieldType() const override;
    void setFieldType(FieldSetupType type) override;
    QList<QString> listOfValues() const override;
    void setListOfValues(const QList<QString>& values) override;
    // Takes one flag although there are four repeat boxes (general, numeric, list and date), so
    // the caller does not say which box is meant.
    void setRepeat(bool on) override;
    void setAutoInc(bool on) override;
    void setDuplicatesAllowed(bool on) override;
    void setMandatory(bool on) override;
    void setAffixValue(const QString& text) override;
    AffixType affixType() override;
    void setAffixType(AffixType type) override;
    QString description() const override;
    void setDescription(const QString& text) override;
    IFieldSettingsModel::DisplaySize displaySize() override;
    void setDisplaySize(IFieldSettingsModel::DisplaySize size) override;
    QSharedPointer<Field> historicBaseField() override;
    void setHistoricBaseField(QSharedPointer<Field> field) override;
    HistoricField::BASEFIELD_SOURCE historicBaseFieldSource() override;
    void setHistoricBaseFieldSource(HistoricField::BASEFIELD_SOURCE source) override;
    qint64 historicSessionId() override;
    void setHistoricSessionId(qint64 sessionId) override;
    QDate historicFromDate() override;
    void setHistoricFromDate(QDate date) override;
    QDate historicToDate() override;
    void setHistoricToDate(QDate date) override;
    QString autoIncrementBaseValue() override;
    void setAutoIncrementBaseValue(const QString& text) override;
    void showBubble(const QString& title, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    // For tests: the controls as built (null when not built).
    CustomLineEdit* nameEditor() const { return m_nameEditor; }
    // May return null, as may the other accessors here, so check the result before using it.
    NotesEditorWidget* descriptionEditor() const { return m_descriptionEditor; }
    CustomComboBox* typeSelector() const { return m_typeSelector; }
    CustomComboBox* displaySizeSelector() const { return m_displaySizeSelector; }
    QStackedWidget* typePages() const { return m_typePages; }
    CustomTableView* listTable() const { return m_listTable; }
    QStandardItemModel* listModel() const { return m_listModel; }
    CustomCheckBox* autoIncBox() const { return m_autoIncBox; }
    CustomLineEdit* baseValueEditor() const { return m_baseValueEditor; }
    CustomComboBox* affixSelector() const { return m_affixSelector; }
    CustomLineEdit* affixEditor() const { return m_affixEditor; }
    CustomCheckBox* generalRepeatBox() const { return m_generalRepeatBox; }
    IndividualFieldSetupPresenter* presenter() const { return m_presenter; }
    HistoricFieldWidget* historicFieldWidget() const { return m_historicWidget; }

private slots:
    // The eh_ names do not follow Qt's on_object_signal pattern, so connectSlotsByName will not
    // find these slots; each needs an explicit connect.
    void eh_dataTypeComboBoxIndexChanged(int index);
    void eh_fieldNameEditingFinished();
    // Carries no argument, so the handler has to fetch the new values itself instead of receiving
    // them from the signal.
    void eh_listOfValuesModelDataChanged();
    void eh_repeatBoxChanged(bool on);
    void eh_autoIncBoxChanged(bool on);
    void eh_mandatoryBoxChanged(bool on);
    void eh_affixValueChanged();
    void eh_affixTypeComboBoxIndexChanged();
    void eh_descriptionTextChanged();
    void eh_displaySizeComboBoxIndexChanged();
    void eh_autoIncBaseValueChanged();
    void eh_duplicatesAllowedBoxChanged(bool on);

private:
    QLabel* rowLabel(const QString& text, QWidget* parent) const;
    CustomComboBox* selector(QLabel* label, QWidget* parent) const;
    QLabel* readOnlyText(const QString& text, QWidget* parent) const;
    // Returns the new box so that the caller can keep it in the member for its own page.
    CustomCheckBox* addRepeatRow(QFormLayout* form, QWidget* parent);
    QWidget* buildIdPage(QWidget* parent);
    void showTypePage();
    void showBaseValue(bool on);
    void showAffixEditor();

    QString m_columnName;
    IndividualFieldSetupPresenter* m_presenter = nullptr;
    CustomLineEdit* m_nameEditor = nullptr;
    NotesEditorWidget* m_descriptionEditor = nullptr;
    CustomComboBox* m_typeSelector = nullptr;
    CustomCheckBox* m_mandatoryBox = nullptr;
    CustomComboBox* m_displaySizeSelector = nullptr;
    QStackedWidget* m_typePages = nullptr;
    HistoricFieldWidget* m_historicWidget = nullptr;
    CustomCheckBox* m_generalRepeatBox = nullptr;
    // QStackedWidget numbers pages from 0, so -1 means no page yet. With two pages added, at 0 and
    // 1, an index still at -1 matches neither.
    int m_generalPageIndex = -1;
    CustomCheckBox* m_numericRepeatBox = nullptr;
    int m_numericPageIndex = -1;
    CustomTableView* m_listTable = nullptr;
    CustomCheckBox* m_listRepeatBox = nullptr;
    int m_listPageIndex = -1;
    QLabel* m_affixValueLabel = nullptr;
    CustomLineEdit* m_affixEditor = nullptr;
    CustomCheckBox* m_autoIncBox = nullptr;
    CustomCheckBox* m_duplicatesBox = nullptr;
    CustomLineEdit* m_baseValueEditor = nullptr;
    CustomComboBox* m_affixSelector = nullptr;
    QLabel* m_baseValueLabel = nullptr;
    int m_idPageIndex = -1;
    CustomCheckBox* m_dateRepeatBox = nullptr;
    int m_datePageIndex = -1;
    // Also starts at -1, which equals the index of any page not yet added; a comparison between
    // the two would then succeed without a real page behind it.
    int m_previousPageIndex = -1;
    // Qt item views do not take ownership of the model set on them, so its lifetime must be
    // arranged separately from the table's.
    QStandardItemModel* m_listModel = nullptr;
    Bubble* m_bubble = nullptr;
    // Shared ownership: the field stays alive at least as long as this pointer refers to it. It is
    // null until assigned.
    QSharedPointer<Field> m_field;
    int m_labelWidth = 0;
};
