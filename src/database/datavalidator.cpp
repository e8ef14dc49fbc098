/*
 * Chooses a text filter for a data field, from the field's own type and name or from a limits type
 * alone, and supplies the pass-through filter that derived validators can override. A null result
 * is an ordinary answer, so callers test for it. Rejections signalled through invalidData are
 * passed on to the beeper, if there is one by then.
 */
#include "database/datavalidator.h"

#include "database/animaltablemodel.h"
#include "database/eidvalidator.h"
#include "database/namevalidator.h"
#include "database/numbervalidator.h"
#include "database/sessiontablemodel.h"
#include "field/field.h"
#include "hardware/beep.h"
#include "logging/debuglogger.h"

DataValidator::DataValidator(QObject* parent)
    : QObject(parent)
{
    // The database, and with it the first validators, exist before the
    // beeper: a rejected value finds the beeper when it beeps.
    connect(this, &DataValidator::invalidData, this, [] {
        if (Beep::m_instance)
            Beep::m_instance->eh_invalidData();
    });
}

DataValidator::~DataValidator() = default;

QString DataValidator::validate(const QString& text, bool typing)
{
    Q_UNUSED(typing)
    return text;
}

DataValidator* DataValidator::create(QSharedPointer<Field> field, QObject* parent)
{
    // Has to come before the type is read through the pointer.
    if (field.isNull())
        return nullptr;
    const FieldType type = field->type();
    switch (type) {
    case FieldType::Numeric:
        return new NumberValidator(false, parent);
    case FieldType::NumericPositive:
        return new NumberValidator(true, parent);
    case FieldType::General:
        // General fields differ only by column name here. One that matches neither name returns
        // null without the log line, which is kept for types the switch does not list.
        if (field->name() == SessionTableModel::kSessionNameColumnName)
            return new NameValidator(parent);
        if (field->name() == AnimalTableModel::kEIDColumnName)
            return new EIDValidator(parent);
        return nullptr;
    default:
        break;
    }
    QLOG(Log::Debug | Log::Data) << "DataValidation::create(QString): validator not implemented for type "
                                 << static_cast<int>(type);
    return nullptr;
}

DataValidator* DataValidator::create(IFieldAttributeTable::LimitsType type, QObject* parent)
{
    // A limits type carries no column name, so this overload cannot single out the EID field.
    switch (type) {
    case IFieldAttributeTable::NumericLimits:
        return new NumberValidator(false, parent);
    case IFieldAttributeTable::NameLimits:
        return new NameValidator(parent);
    default:
        break;
    }
    QLOG(Log::Debug | Log::Data) << "DataValidation::create(LimitsType): validator not implemented for type "
                                 << static_cast<int>(type);
    return nullptr;
}
