#pragma once

#include "windowwidgets/basepage.h"

class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class ModifyTreatmentSetupPresenter;
class NotesEditorWidget;
class QLabel;

// The page of "Settings > Modify Treatment": one drug's description, type,
// dosage, units, increment, withholding periods and its repeat and
// calculate options; every change is saved at once.
class ModifyTreatmentSetupWidget : public BasePage
{
    Q_OBJECT

public:
    ModifyTreatmentSetupWidget(const QVariant& drugId, QWidget* parent);

    PageType pageType() const override { return ModifyTreatmentSetupPage; }
    void setChildWidgetFocus() override;

    void setTreatmentName(const QString& name);
    void setDescription(const QString& description);
    void setTreatmentType(const QString& type);
    void setTreatmentDosage(double dosage);
    void setTreatmentDosageIncrement(double increment);
    void setTreatmentUnits(const QString& units);
    void setDomesticWithHoldingPeriod(int days);
    void setHasNoDomesticWithholdingPeriod();
    void setExportSlaughterInterval(int days);
    void setHasNoExportWithholdingPeriod();
    void setTreatmentRepeat(bool repeat);
    void setTreatmentAutoCalculate(bool autoCalculate);
    void associateEditControlsWithDrugFields();
    // The regional weight unit as shown after the "/" of a per-weight unit.
    QString weightUnitText() const;

    ModifyTreatmentSetupPresenter* presenter() const { return m_presenter; }

    QList<QWidget*> findAllObjectsToSave() const override;
    QList<QWidget*> findAllObjectsToRestore() const override;

private slots:
    void eh_descriptionTextChanged();
    void dosageToPresenter(const QString& text);
    void withholdingPeriodToPresenter(const QString& text);
    void exportSlaughtIntervalToPresenter(const QString& text);
    void repeatToPresenter(bool checked);
    void dosageCalToPresenter(bool checked);
    void dosageIncrementToPresenter(const QString& text);
    void dosageIncrementVisible();

private:
    QWidget* createBox(QWidget* parent);
    QLabel* createCaption(const QString& text, QWidget* parent) const;

    ModifyTreatmentSetupPresenter* m_presenter = nullptr;
    int m_rowHeight = 40;
    int m_captionWidth = 300;
    QLabel* m_nameCaption = nullptr;
    QLabel* m_name = nullptr;
    NotesEditorWidget* m_description = nullptr;
    CustomCheckBox* m_repeat = nullptr;
    CustomCheckBox* m_calculate = nullptr;
    CustomComboBox* m_type = nullptr;
    CustomLineEdit* m_dosage = nullptr;
    CustomComboBox* m_units = nullptr;
    QLabel* m_incrementCaption = nullptr;
    CustomComboBox* m_increment = nullptr;
    QLabel* m_perUnit = nullptr;
    CustomLineEdit* m_whp = nullptr;
    CustomLineEdit* m_esi = nullptr;
};

namespace TreatmentScreens {
// The seven units entries: each unit word per weight unit and per head,
// then "each".
QStringList unitsEntries(const QString& weightUnit);
} // namespace TreatmentScreens
