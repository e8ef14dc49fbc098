#include "fieldsetup/fieldsettingsmodel.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QPointer>

FieldSettingsModel* FieldSettingsModel::instance()
{
    // Goes with the application; a later application gets a new one.
    static QPointer<FieldSettingsModel> model;
    if (!model)
        model = new FieldSettingsModel(QCoreApplication::instance());
    return model;
}

FieldSettingsModel::FieldSettingsModel(QObject* parent)
    : QObject(parent)
{
}

QString FieldSettingsModel::fieldDisplaySizeToString(DisplaySize size) const
{
    switch (size) {
    case Normal:
        return QCoreApplication::translate("Settings_Field", "Normal", "Dropdown");
    case Large:
        return QCoreApplication::translate("Settings_Field", "Large", "Dropdown");
    case ExtraLarge:
        return QCoreApplication::translate("Settings_Field", "Extra Large", "Dropdown");
    }
    QV_ASSERT(false);
    return QString();
}

void FieldSettingsModel::setFieldDisplaySize(const QString& fieldName, DisplaySize size)
{
    const QString text = size == Large ? k_largeSizeString : size == ExtraLarge ? k_extraLargeSizeString
                                                                                  : k_normalSizeString;
    m_displaySizes.insert(fieldName, text);
}

FieldSettingsModel::DisplaySize FieldSettingsModel::getFieldDisplaySize(const QString& fieldName) const
{
    const QString text = m_displaySizes.value(fieldName).toString();
    if (text == k_largeSizeString)
        return Large;
    if (text == k_extraLargeSizeString)
        return ExtraLarge;
    return Normal;
}
