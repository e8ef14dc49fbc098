#pragma once

#include "drugs/drug.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Field;

// The drug catalogue over "DrugAttributeTable" with each drug's five data
// fields. Drugs are never removed: deletion marks them and hides their fields.
class IDrugManager
{
public:
    // The drug a per-drug field belongs to; Drug::null() for any other field.
    virtual Drug getDrug(QSharedPointer<Field> field) = 0;
    // Drug::null() for -1; an id without a row gives a drug of defaults.
    virtual Drug getDrug(long long id) = 0;
    // Exact name, deleted drugs included; Drug::null() when none.
    virtual Drug getDrug(const QString& name) = 0;
    virtual bool drugExists(const QString& name) = 0;
    // False, with nothing else changed, when the row is not written.
    virtual bool saveDrug(const Drug& drug) = 0;
    // A new drug "New Treatment n" with its fields; Drug::null() when no row
    // could be made.
    virtual Drug newDrug() = 0;
    virtual void markDrugAsDeleted(Drug* drug, bool deleted) = 0;
    // In the table's key order; with excludeDeleted, live drugs only.
    virtual QList<Drug> allDrugs(bool excludeDeleted) = 0;
    virtual void setDrugVisibity(const Drug& drug, bool visible) = 0;
    // Whether the dosage field is shown on the data-entry form.
    virtual bool drugVisible(const Drug& drug) = 0;
    // The live drugs whose dosage field is shown on the data-entry form.
    virtual QList<Drug> visibleDrugs()
    {
        QList<Drug> visible;
        for (const Drug& drug : allDrugs(true)) {
            if (drugVisible(drug))
                visible << drug;
        }
        return visible;
    }
    virtual void setDrugRepeat(const Drug& drug, bool repeat) = 0;
    virtual bool drugRepeat(const Drug& drug) = 0;
    virtual void setDrugAutoCalculation(const Drug& drug, bool autoCalculation) = 0;
    virtual bool drugAutoCalculation(const Drug& drug) = 0;
    // The description, or the generated summary when it is empty.
    virtual QString generateTreatmentDescription(Drug drug) const = 0;
    virtual QSharedPointer<Field> descriptionField() const = 0;
    virtual QSharedPointer<Field> domesticSlaughterWithholdingDaysField() const = 0;
    virtual QSharedPointer<Field> dosageField() const = 0;
    virtual QSharedPointer<Field> exportSlaughterWithholdingDaysField() const = 0;
    virtual QSharedPointer<Field> isProRataField() const = 0;
    virtual QSharedPointer<Field> nameField() const = 0;
    virtual QSharedPointer<Field> typeField() const = 0;
    // Forgets every cached drug; for writers that bypass the catalogue.
    virtual void refresh() = 0;
    // A document of many drugs, written in one transaction: from
    // beginDocument() to endDocument(true) the drugs' fields are shown and
    // hidden, and the settings saved, once for the whole document, in
    // endDocument(true) (inside the transaction, before its commit), not once
    // for each drug; meanwhile drugVisible() and visibleDrugs() answer as if
    // each had been done at once. endDocument(false) drops them: the document
    // was refused and its transaction is rolled back. Nested pairs count as
    // the outermost one.
    virtual void beginDocument() {}
    virtual void endDocument(bool /*apply*/) {}
    // A document written in slices, each a transaction with its own
    // beginDocument()/endDocument() pair: the settings, which no transaction
    // holds, are saved once, by endSlicedDocument() after the last slice,
    // not again at the end of every slice. A sliced document written while
    // the loop turns between another's slices leaves the save to the
    // outermost.
    virtual void beginSlicedDocument() {}
    virtual void endSlicedDocument() {}
    // How many fields the open document will show or hide at its end.
    virtual int fieldsToShowOrHide() const { return 0; }

protected:
    ~IDrugManager() = default;
};
