#pragma once

#include "field/field.h"
#include "field/historicfield.h"
#include "fieldsetup/ifieldsettingsmodel.h"
#include "windowwidgets/ishowbubble.h"

#include <QDate>
#include <QList>
#include <QSharedPointer>
#include <QString>

// What the field setup presenter reads from and shows on a view of one
// field's settings: the setup page, or the new-field wizard's own view.
class IIndividualFieldSetupView : public IShowBubble
{
public:
    // The types a field can be given here; also the order of the type pages.
    enum FieldSetupType {
        General = 0,
        NumericOnly = 1,
        ListOfValues = 2,
        Date = 3,
        ID = 4,
        Previous = 5,
    };

    // The fixed text the state machine puts before or after an ID value.
    enum AffixType {
        None = 0,
        Prefix = 1,
        Suffix = 2,
    };

    virtual QString dbColumnName() const = 0;
    virtual QString labelName() const = 0;
    virtual void setLabelName(const QString& label) = 0;
    virtual FieldSetupType fieldType() const = 0;
    virtual void setFieldType(FieldSetupType type) = 0;
    virtual QList<QString> listOfValues() const = 0;
    virtual void setListOfValues(const QList<QString>& values) = 0;
    virtual void setRepeat(bool on) = 0;
    virtual void setAutoInc(bool on) = 0;
    virtual void setDuplicatesAllowed(bool on) = 0;
    virtual void setMandatory(bool on) = 0;
    virtual void setAffixValue(const QString& text) = 0;
    virtual AffixType affixType() = 0;
    virtual void setAffixType(AffixType type) = 0;
    virtual QString description() const = 0;
    virtual void setDescription(const QString& text) = 0;
    virtual IFieldSettingsModel::DisplaySize displaySize() = 0;
    virtual void setDisplaySize(IFieldSettingsModel::DisplaySize size) = 0;
    virtual QSharedPointer<Field> historicBaseField() = 0;
    virtual void setHistoricBaseField(QSharedPointer<Field> field) = 0;
    virtual HistoricField::BASEFIELD_SOURCE historicBaseFieldSource() = 0;
    virtual void setHistoricBaseFieldSource(HistoricField::BASEFIELD_SOURCE source) = 0;
    virtual qint64 historicSessionId() = 0;
    virtual void setHistoricSessionId(qint64 sessionId) = 0;
    virtual QDate historicFromDate() = 0;
    virtual void setHistoricFromDate(QDate date) = 0;
    virtual QDate historicToDate() = 0;
    virtual void setHistoricToDate(QDate date) = 0;
    virtual QString autoIncrementBaseValue() = 0;
    virtual void setAutoIncrementBaseValue(const QString& text) = 0;
};
