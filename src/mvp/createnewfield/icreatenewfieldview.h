#pragma once

#include "field/historicfield.h"

#include <QDate>
#include <QList>
#include <QString>

// What the new-field wizard's presenter reads from and shows on its page.
class ICreateNewFieldView
{
public:
    enum Page {
        Page1 = 0,  // name and description
        Page2 = 1,  // weighing field, animal field or history view
        Page3 = 2,  // kind of value and list of values
        Page3H = 3, // history view settings
        Page4 = 4,  // confirmation
    };

    enum FieldKind {
        KindNumber = 0,
        KindDate = 1,
        KindAnimalId = 2,
        KindText = 3,
        KindList = 4,
        KindHistoric = 5,
    };

    virtual ~ICreateNewFieldView() = default;

    virtual QString labelName() const = 0;
    virtual void setLabelNameInstructionText(const QString& text) = 0;
    virtual void restoreOldLabelName() = 0;
    virtual QString description() const = 0;
    virtual void setDescriptionInstructionText(const QString& text) = 0;
    virtual void setLabelNameWarningMsg(const QString& message) = 0;
    virtual bool isWeighingField() const = 0;
    virtual bool isHistoricField() const = 0;
    virtual FieldKind fieldType() const = 0;
    virtual QList<QString> listOfValues() const = 0;
    virtual void setConfirmationMsg(const QString& message) = 0;
    virtual void switchToPage(Page page) = 0;
    virtual QString getHistoryDataField() const = 0;
    virtual HistoricField::BASEFIELD_SOURCE getHistoricFieldSearchType() const = 0;
    virtual qint64 getHistorySearchSessionId() const = 0;
    virtual QDate getHistoryStartDate() const = 0;
    virtual QDate getHistoryEndDate() const = 0;
    virtual void disableStep1Input() const = 0;
};
