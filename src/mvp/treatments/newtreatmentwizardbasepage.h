/*
 * Serves as the view side of the wizard: the presenter reads the user's input through the
 * INewTreatmentWizardView getters and tells the page which step to show. A softkey goes to the
 * presenter, which calls switchToPage() here and then renews the title and keys. The presenter
 * keeps no copy of the input between steps; it reads the details together at Finish. The view base
 * is private, so outside code uses the page's own public overrides or qobject_cast, which
 * Q_INTERFACES enables.
 */
#pragma once

#include "mvp/treatments/inewtreatmentwizardview.h"
#include "windowwidgets/basepage.h"

class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class NewTreatmentWizardPresenter;
class NotesEditorWidget;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class Field;
// A forward declaration is enough because numberEditor() takes the pointer by reference; code that
// calls it needs the full QSharedPointer header.
template <class T> class QSharedPointer;

// The page of the new-treatment wizard: its six steps in a stack, one shown
// at a time.
class NewTreatmentWizardBasePage : public BasePage, private INewTreatmentWizardView
{
    Q_OBJECT
    Q_INTERFACES(INewTreatmentWizardView)
    // The step shown, for the screen memento; writing it goes through the
    // presenter, so title and keys follow.
    Q_PROPERTY(int currentPage READ currentPageNumber WRITE setCurrentPageNumber)

public:
    // The two styles share one background, so switching between them changes only the text colour.
    static inline const QString kPage0MsgDefaultStyleSheet = QStringLiteral("color: black; background: #F6F6C6");
    static inline const QString kPage0MsgWarningStyleSheet = QStringLiteral("color: red; background: #F6F6C6");
    static QString Page0DefaultWarningMsg();

    explicit NewTreatmentWizardBasePage(QWidget* parent);

    PageType pageType() const override { return NewTreatmentWizardPage; }
    void setChildWidgetFocus() override;
    bool processEscKey() override;
    QList<QWidget*> findAllObjectsToSave() const override;
    QStringList propertiesToSave() const override;

    Page currentPage() const override { return m_currentPage; }
    // Meant to be called by the presenter, whose switchToPage() then renews the title and softkeys
    // for the same step.
    void switchToPage(Page page) override;
    QString drugName() const override;
    void setDrugNameWarningMsg(const QString& text) override;
    QString drugDescription() const override;
    QString treatmentType() const override;
    double treatmentDosage() const override;
    // The presenter takes a slash as the sign of a pro rata dosage: "mL/kg" is stored as units
    // "mL" with the pro rata flag set, "mL" as "mL" without it.
    QString drugUnits() const override;
    double treatmentDosageIncrement() const override;
    // These two decide whether the day counts below are read at all. False stores the absence of a
    // period, which is not the same as a period of 0 days.
    bool hasDomesticSlaughterWithholdingDays() const override;
    bool hasExportSlaughterWithholdingDays() const override;
    int domesticSlaughterWithholdingDays() const override;
    int exportSlaughterWithholdingDays() const override;
    // This flag and the next are stored by separate calls after the drug itself is saved, so a
    // failed save leaves them unwritten.
    bool isAutoRepeat() const override;
    bool isCalculatedDosage() const override;

    NewTreatmentWizardPresenter* presenter() const { return m_presenter; }
    int currentPageNumber() const { return int(m_currentPage); }
    void setCurrentPageNumber(int page);
    // The widget of the step shown.
    QWidget* shownStep() const;

private slots:
    void eh_drugNameTextChanged();
    void eh_repeatToggled(bool checked);
    void eh_calculateDosageToggled(bool checked);
    void eh_dosageIncrementVisible();

private:
    QWidget* createPageFrame(QWidget** inner, QVBoxLayout** innerLayout);
    QWidget* createPage0NameAndDescription();
    QWidget* createPage1TreatmentType();
    QWidget* createPage2Dosage();
    QWidget* createPage3WithHoldingPeriod();
    QWidget* createPage4DataOptions();
    QWidget* createPage5Confirm();
    void refreshTreatmentLabelsText();
    void generateConfirmationPageText();
    QLabel* rowLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) const;
    CustomLineEdit* numberEditor(QWidget* parent, const QSharedPointer<Field>& field) const;
    CustomComboBox* comboBox(QWidget* parent) const;

    NewTreatmentWizardPresenter* m_presenter = nullptr;
    // Matches the step that initialiseView() shows first.
    Page m_currentPage = NameAndDescription;
    QStackedWidget* m_stack = nullptr;
    int m_rowHeight = 40;
    int m_rowLabelWidth = 200;
    bool m_warningShown = false;
    QLabel* m_message = nullptr;
    CustomLineEdit* m_name = nullptr;
    NotesEditorWidget* m_description = nullptr;
    QLabel* m_typeHeading = nullptr;
    CustomComboBox* m_type = nullptr;
    QLabel* m_dosageHeading = nullptr;
    CustomLineEdit* m_dosage = nullptr;
    CustomComboBox* m_units = nullptr;
    QLabel* m_withholdingHeading = nullptr;
    CustomLineEdit* m_whp = nullptr;
    CustomLineEdit* m_esi = nullptr;
    QLabel* m_optionsHeading = nullptr;
    CustomCheckBox* m_repeat = nullptr;
    CustomCheckBox* m_calculate = nullptr;
    QWidget* m_incrementRow = nullptr;
    CustomComboBox* m_increment = nullptr;
    QLabel* m_incrementUnit = nullptr;
    QLabel* m_confirmation = nullptr;
};
