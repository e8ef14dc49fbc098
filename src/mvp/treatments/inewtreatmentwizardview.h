/*
 * An abstract page interface through which the presenter reads the wizard's entries, moves between
 * its steps and shows a warning about the name, without knowing the widgets.
 */
#pragma once

#include <QObject>
#include <QString>

// What the new-treatment wizard's presenter asks of its page.
class INewTreatmentWizardView
{
public:
    // The values run from 0 without gaps and kPageCount is the last one plus 1 (5 + 1 = 6), so a
    // new page must change both.
    enum Page { NameAndDescription = 0, TreatmentType = 1, Dosage = 2, WithholdingPeriod = 3, DataOptions = 4,
                Confirm = 5 };
    static constexpr int kPageCount = 6;

    virtual ~INewTreatmentWizardView() = default;

    virtual Page currentPage() const = 0;
    virtual void switchToPage(Page page) = 0;
    // Trimmed.
    virtual QString drugName() const = 0;
    virtual void setDrugNameWarningMsg(const QString& text) = 0;
    virtual QString drugDescription() const = 0;
    virtual QString treatmentType() const = 0;
    virtual double treatmentDosage() const = 0;
    virtual QString drugUnits() const = 0;
    virtual double treatmentDosageIncrement() const = 0;
    // Ask these two before reading the days: a plain int cannot tell a period of 0 days from no
    // period.
    virtual bool hasDomesticSlaughterWithholdingDays() const = 0;
    virtual bool hasExportSlaughterWithholdingDays() const = 0;
    virtual int domesticSlaughterWithholdingDays() const = 0;
    virtual int exportSlaughterWithholdingDays() const = 0;
    virtual bool isAutoRepeat() const = 0;
    virtual bool isCalculatedDosage() const = 0;
};

// Lets qobject_cast find this interface, which is not a QObject; the implementing class must also
// name it in Q_INTERFACES.
Q_DECLARE_INTERFACE(INewTreatmentWizardView, "quorvel.INewTreatmentWizardView")
