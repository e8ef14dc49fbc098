/*
 * Keeps a descriptor's bytes and describes it for the managed-objects map; reads return the stored
 * bytes whole and writes replace them, with the options unused in both.
 */
#include "hardware/dbus/implementations/gattdescriptor.h"

const QString GattDescriptor::kDescriptorInterface = QStringLiteral("org.bluez.GattDescriptor1");

GattDescriptor::GattDescriptor(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
{
}

// Covers the descriptor's place, UUID and flags, but not its current value.
QVariantMapMap GattDescriptor::getProperties() const
{
    QVariantMap properties;
    properties.insert(QStringLiteral("Characteristic"), QVariant::fromValue(m_characteristic));
    properties.insert(QStringLiteral("UUID"), m_uuid);
    properties.insert(QStringLiteral("Flags"), m_flags);
    return {{kDescriptorInterface, properties}};
}

QByteArray GattDescriptor::ReadValue(const QVariantMap&)
{
    return m_value;
}

void GattDescriptor::WriteValue(const QByteArray& value, const QVariantMap&)
{
    m_value = value;
}
