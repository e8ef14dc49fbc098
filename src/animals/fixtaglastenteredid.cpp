/*
 * Keeps the latest column and value pair. Clearing before the insert keeps the map at one entry;
 * otherwise an older column could remain and be returned first.
 */
#include "animals/fixtaglastenteredid.h"

FixTagLastEnteredId::FixTagLastEnteredId(QObject* parent)
    : QObject(parent)
{
}

FixTagLastEnteredId::~FixTagLastEnteredId() = default;

void FixTagLastEnteredId::setLastId(const QString& column, const QVariant& value)
{
    m_idData.clear();
    m_idData.insert(column, value);
}

QString FixTagLastEnteredId::getColumnName() const
{
    return m_idData.isEmpty() ? QString() : m_idData.firstKey();
}

QVariant FixTagLastEnteredId::getValue() const
{
    return m_idData.isEmpty() ? QVariant() : m_idData.first();
}
