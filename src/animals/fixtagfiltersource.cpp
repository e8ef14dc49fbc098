/*
 * Holds a filter that each setter replaces as a whole. The readers test for an empty map first,
 * because firstKey() and first() need at least one entry.
 */
#include "animals/fixtagfiltersource.h"

FixTagFilterSource::FixTagFilterSource(QObject* parent)
    : QObject(parent)
{
}

FixTagFilterSource::~FixTagFilterSource() = default;

void FixTagFilterSource::setFilter(const QString& column, const QVariant& value)
{
    m_idData.clear();
    m_idData.insert(column, value);
}

QString FixTagFilterSource::getColumnName() const
{
    return m_idData.isEmpty() ? QString() : m_idData.firstKey();
}

QVariant FixTagFilterSource::getValue() const
{
    return m_idData.isEmpty() ? QVariant() : m_idData.first();
}
