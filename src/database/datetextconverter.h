#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Turns dates kept as text in date fields (by older program versions,
// imports and session creation) into the stored form of record dates: the
// Unix time of local midnight. Shared by the start-up repair and the schema
// upgrade that first made dates numbers. A value that does not read as a date
// stays as it is; nothing is ever set to NULL.
class DateTextConverter
{
public:
    DateTextConverter() = delete;

    // The table and column of a date field's attribute row, when the database
    // has them: only record tables, only columns the table really holds (a
    // per-drug treatment field "ttf0004_drugexpiry" names the column
    // "drugexpiry"). False for anything else, which is then left alone.
    static bool resolveColumn(const QString& fieldName, const QString& location, QString* table, QString* column);

    // "d/MM/yyyy" and "dd/MM/yyyy" texts become ISO dates; a value holding
    // "1970-01-01" among them becomes empty. False when a statement failed.
    static bool convertSlashedDates(const QString& table, const QString& column);

    // Texts that start with a four-digit year and read as a date ("2015-03-01",
    // "2015-03-01 10:30:00") become the Unix time of local midnight of that
    // date. False when a statement failed.
    static bool convertIsoDates(const QString& table, const QString& column);

    // The (table, column) of every "datetype" attribute row that resolves;
    // the others are logged and passed over.
    static QList<QPair<QString, QString> > dateColumns(const char* caller, bool* ok);

    // Whether a row of the column whose rowid lies in [fromRowId, toRowId]
    // holds a text that the conversions above would change (the slashed one
    // only when asked). Reads only those rows, so that a large table can be
    // looked through in slices.
    static bool hasTextDates(const QString& table, const QString& column, bool slashedDates, qint64 fromRowId,
                             qint64 toRowId, bool* ok);

    // Every column of a "datetype" attribute row that resolves: the ISO
    // conversion, preceded by the slashed one when asked. Unknown rows are
    // logged and passed over. False when a statement failed.
    static bool convertAllDateFields(bool slashedDates, const char* caller);
};
