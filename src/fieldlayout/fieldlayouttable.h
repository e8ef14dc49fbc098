#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class FieldList;
class QObject;
class LayoutField;

// The field layouts of "FieldLayoutTable": one row per shown entry of one
// layout of one session (session NULL for the layouts kept for all sessions,
// -1 in the operations), in field order. The readers and writers work on a
// whole layout at a time, except setLayoutField.
class FieldLayoutTable
{
public:
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kColumnNameColumnName = QStringLiteral("columnname");
    static inline const QString kLayoutKeyColumnName = QStringLiteral("layoutkey");
    static inline const QString kIsVisibleColumnName = QStringLiteral("isvisible");
    static inline const QString kFieldOrderColumnName = QStringLiteral("fieldorder");

    class Reader
    {
    public:
        Reader() = delete;
        // The key of every row of the session, one per stored entry.
        static QStringList keys(qint64 sessionId);
        // The stored layout in field order; empty when nothing is stored.
        static FieldList fieldList(qint64 sessionId, const QString& key);
    };

    class Writer
    {
    public:
        Writer() = delete;
        // Replaces the stored layout by the list's shown entries, writing
        // only the rows that differ. What it stored of a layout is known
        // until any statement changes the table again (or a rollback undoes
        // it): a layout written again meanwhile is not read back. Each
        // returns false when a statement failed (logged); what succeeded is
        // kept.
        static bool setFieldList(qint64 sessionId, const QString& key, const FieldList& list);
        // Updates the visibility of one stored entry.
        static bool setLayoutField(qint64 sessionId, const FieldList& list, const QSharedPointer<LayoutField>& field);
        static bool removeFieldList(qint64 sessionId, const QString& key);
        // How many rows were written, and read back by setFieldList, since
        // the start, for the tests.
        static quint64 rowsWritten();
        static quint64 rowsRead();
        // How many widths the writes looked up in the field catalogue, for
        // the tests.
        static quint64 widthsLookedUp();
    };

    // The widest value of a general field never measured is found by reading
    // every record of its table (up to a million rows). From deferWidths()
    // until measureDeferredWidths() has recorded them, a write does not read
    // them: it records the widths already known and notes the others. Start-up
    // defers them until its first screen is shown.
    static void deferWidths();
    static bool widthsDeferred();
    // Measures the noted widths: each table slice by slice of about
    // sliceValues values (rows times the table's noted columns, at least a
    // row), one slice per turn of the event loop (context's), never inside an
    // open transaction; rows added meanwhile are read too, and a wider width
    // recorded meanwhile is kept. Widths noted meanwhile are measured after
    // them; once none is left, writes measure again (see
    // measureLaterWidthsInSlices()) and done runs.
    // A slice of the default size reads in about 3 ms at a PC's speed.
    static constexpr qint64 kDefaultSliceValues = 8000;
    static void measureDeferredWidths(QObject* context, qint64 sliceValues = kDefaultSliceValues,
                                      std::function<void()> done = {});
    // From now on, while context lives, a write that finds a width not known
    // notes it and starts measureDeferredWidths() for it, instead of reading
    // the whole table in its own turn: on a full database a layout written
    // after start-up (a web client's first read of a session) held the event
    // loop for seconds. Start-up switches it on after its first screen.
    static void measureLaterWidthsInSlices(QObject* context);

    FieldLayoutTable() = delete;
};
