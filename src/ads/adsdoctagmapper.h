#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Translates between the element names of animal data documents and the
// column names of one database table. Lookups are exact: element names carry
// their "ads:" prefix and letter case counts.
class ADSDocTagNameTableColumnNameMapper
{
public:
    // tableName is one of the table-name constants of Database for the
    // animal, session, weight, drug attribute or field attribute table.
    explicit ADSDocTagNameTableColumnNameMapper(const QString& tableName);

    // Empty when the element is not one of the table's.
    QString tag2column(const QString& tag) const;
    // Empty when the column is not one of the table's.
    QString column2tag(const QString& column) const;

    // The pairs, position by position; each list is built once per process.
    static const QStringList& _animalTagNames();
    static const QStringList& _animalColumnNames();
    static const QStringList& _sessionTagNames();
    static const QStringList& _sessionColumnNames();
    static const QStringList& _weightTagNames();
    static const QStringList& _weightColumnNames();
    static const QStringList& _drugTagNames();
    static const QStringList& _drugColumnNames();
    static const QStringList& _fieldAttributeTagNames();
    static const QStringList& _fieldAttributeColumnNames();

private:
    QHash<QString, QString> m_tagToColumn;
    QHash<QString, QString> m_columnToTag;
};
