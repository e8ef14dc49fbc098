#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class FieldList;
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
        // Replaces the stored layout by the list's shown entries. Each returns
        // false when a statement failed (logged); what succeeded is kept.
        static bool setFieldList(qint64 sessionId, const QString& key, const FieldList& list);
        // Updates the visibility of one stored entry.
        static bool setLayoutField(qint64 sessionId, const FieldList& list, const QSharedPointer<LayoutField>& field);
        static bool removeFieldList(qint64 sessionId, const QString& key);
    };

    // While one exists, a write that must first find the widest values of
    // general fields (a record table holds up to a million rows) reads them
    // in slices of rows before its transaction begins, and runs betweenSlices
    // after each slice but the last; rows added meanwhile are read too, and a
    // width recorded meanwhile is kept when it is wider. Without one, each
    // table is read in one statement. Not nested: a write that betweenSlices
    // runs reads in one statement.
    class SlicedWidthScan
    {
    public:
        static constexpr qint64 kDefaultSliceRows = 10000;

        explicit SlicedWidthScan(std::function<void()> betweenSlices, qint64 sliceRows = kDefaultSliceRows);
        ~SlicedWidthScan();
        SlicedWidthScan(const SlicedWidthScan&) = delete;
        SlicedWidthScan& operator=(const SlicedWidthScan&) = delete;
    };

    FieldLayoutTable() = delete;
};
