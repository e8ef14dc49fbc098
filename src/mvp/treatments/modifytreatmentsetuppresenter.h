#pragma once

#include "drugs/drug.h"

#include <QObject>

class ModifyTreatmentSetupWidget;

// The edit page's presenter: every change of an editor is made on its copy
// of the drug and saved at once through the drug catalogue.
class ModifyTreatmentSetupPresenter : public QObject
{
    Q_OBJECT

public:
    explicit ModifyTreatmentSetupPresenter(ModifyTreatmentSetupWidget* view);

    void setTreatmentId(qint64 drugId);
    void refreshView();
    void save();

public slots:
    void setDrugType(const QString& type);
    void setDrugDosage(double dosage);
    void setDrugUnits(const QString& units);
    void setDrugDosageIncrement(double increment);
    void setDomesticSlaughterWithholdingDays(int days);
    void setExportSlaughterWithholdingDays(int days);
    void setRepeat(bool repeat);
    void setDosageAutoCal(bool autoCalculate);
    void setDescription(const QString& description);
    Drug drug() const { return m_drug; }

private:
    ModifyTreatmentSetupWidget* m_view;
    Drug m_drug = Drug::null();
    bool m_repeat = false;
    bool m_autoCalculate = false;
    // Set while a save failed, so that one failed keystroke shows one pop-up.
    bool m_saveFailed = false;
    bool m_loading = false;
};
