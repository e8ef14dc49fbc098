#pragma once

#include "database/abstracttablemodelwithrowsessionid.h"
#include "field/field.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <vector>

class IFieldManager;
class IRegionalSettingsModel;
class ISecurityManager;

// The item model of a list of database records in a table view: one row per
// primary key of the base table, one column per visible field of a named
// field layout, cell values read on demand a window of neighbouring rows at
// a time (with the animal, session and treatment tables joined to weight
// records) and kept for the last few windows read. The keys in display
// order come from one query per select, search, filter or sort and reach
// the model 100 at a time from a 100 ms timer. Edits are checked against
// the field and the user's rights. A list shown in the order of its keys
// with no search or filter may read its keys a page at a time instead (see
// m_keyOrderedCondition), so that the first rows cost the same however long
// the list.
class SqlTableModel : public AbstractTableModelWithRowSessionId
{
    Q_OBJECT

public:
    using BatchLoadedCallback = std::function<void(const QList<QList<qint64>>&)>;

    static constexpr int kDefaultBatchSize = 100;
    static constexpr int kDefaultTimerIntervalMs = 100;
    // Rows read by one value query: a row is read with the others of its
    // window (row / kRowWindowRows), so that a reader going through the rows
    // in order runs one query per window, not one per row. A window is a
    // screenful or two: a table shown afresh (the weighing screen's, at each
    // entry and after each record) reads one, and every row read costs its
    // conversion whether it is shown or not.
    static constexpr int kRowWindowRows = 25;
    // Rows kept: the window in use and those around it, so that a view
    // showing rows on both sides of a window boundary, or going back a few
    // pages, does not read again.
    static constexpr int kRowCacheRows = 12 * kRowWindowRows;

    // The field manager and the security manager must not be null.
    SqlTableModel(const QString& tableName, const QString& primaryKeyColumn, IFieldManager* fieldManager,
                  IRegionalSettingsModel* regionalSettingsModel, ISecurityManager* securityManager,
                  QObject* parent = nullptr);
    ~SqlTableModel() override;

    // AbstractTableModelWithRowSessionId: rows of this model belong to no
    // one session.
    bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const override;

    // The layout whose visible fields are the columns.
    virtual void setFieldOrderKey(const QString& key);
    QString fieldOrderKey() const { return m_fieldOrderKey; }
    // Reloads the keys from the first batch; always true.
    virtual bool select();
    // The columns of the layout for the current session.
    virtual void setColumnNamesAndSql();
    // Rows whose shown values contain the text (case-insensitive, the text
    // taken literally); clears the filter. The rows of the first batch.
    virtual int search(const QString& text);
    // Rows whose shown columns named in the map hold those values; clears
    // the search. The rows of the first batch.
    virtual int filterExact(const QMap<QString, QVariant>& values);
    // The inserter writes one record and returns its key; the table's change
    // announcement puts the key at the row (subclasses). True when every
    // insertion landed where expected.
    virtual bool insertRows(int row, int count, const QModelIndex& parent, std::function<qint64()> inserter);
    // The deleter deletes the record of a key and tells whether it did; only
    // a deleted record's row leaves the model.
    virtual bool removeRows(int row, int count, const QModelIndex& parent, std::function<bool(qint64)> deleter);
    // setRowData for the loaded row of the key; false when it is not loaded.
    virtual bool updateRow(qint64 primaryKey, const QMap<QString, QVariant>& values);

    using AbstractTableModelWithRowSessionId::insertRows;
    using AbstractTableModelWithRowSessionId::removeRows;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The primary key first, then the named fields in their order.
    void setColumnNames(const QStringList& names);
    void setColumnNamesAndSqlAndSelect();
    // A column outside the fields is a programming error.
    FieldPtr fieldAtIndex(int column) const;
    FieldPtr fieldAtIndex(const QModelIndex& index) const { return fieldAtIndex(index.column()); }
    // Column of the first field of that name (case-sensitive), or -1.
    int indexOfField(const QString& name) const;
    bool isValidColumnName(const QString& name) const { return indexOfField(name) >= 0; }
    FieldPtr fieldFromFieldName(const QString& name) const;
    QList<FieldPtr> fieldList() const { return m_fields; }

    // Loads batches until at least n rows are there; false when the keys
    // ran out first.
    bool ensureLoaded(int n);
    // The shown value at the loaded row of the key and the column of the field.
    QVariant dataAtThisPrimaryKeyAndColumnName(qint64 key, const QString& name) const;
    // Keys of the loaded rows first to last; empty for a range outside them.
    QVector<qint64> primaryKeysOfRows(int first, int last) const;
    // Writes the named columns of the row's record in one statement. Every
    // name must be a writable column of the base table that the user may
    // edit, otherwise nothing is written.
    bool setRowData(const QModelIndex& index, const QMap<QString, QVariant>& values);
    // The header of a column: long label, for a drug field the drug on its
    // own line, and the units on a line of their own in brackets.
    QString formattedFieldName(int column) const;
    // The units a column's header names: the field's own, in force now.
    virtual QString headerUnits(const FieldPtr& field) const;

    // Keys per batch; -1 loads every key at once (exports).
    void setBatchSize(int size) { m_batchSize = size; }
    void setSortOrder(Qt::SortOrder order) { m_sortOrder = order; }

signals:
    // After each batch while a search or filter loads, with the rows so far.
    void searchResultChanged(int rows);
    // When the keys have run out.
    void finishedLoading();

protected:
    void timerEvent(QTimerEvent* event) override;

    // The columns of the layout for the session (-1: the current one).
    void _setColumnNamesAndSql(qint64 sessionId);
    // The row's value for the display role, as stored (dates as ISO text).
    QVariant baseData(const QModelIndex& index) const;
    // Whether the column can be written by this model (the base writes its
    // own table only).
    virtual bool isWritableField(const FieldPtr& field) const;
    // The field is user-editable and, with log-on in force, the user's role
    // may edit it (bit 64 for the weight, 32 for the other data).
    bool hasEditRight(const FieldPtr& field) const;
    // The row of a loaded key, or -1.
    int rowOfKey(qint64 key) const;
    // The column qualified with its table for the row-order query; empty
    // when it is no column of a table that query can join.
    QString qualifiedColumn(const FieldPtr& field) const;
    QString qualifiedColumnName(const QString& column) const;
    // True when the column is one of the table's columns (exact match).
    bool isTableColumn(const QString& table, const QString& column) const;
    // Stops the batch timer.
    void stopLoading();
    // Takes the other model's rows and the keys its last select has still to
    // hand out, and goes on loading them where it was: a copy of a model
    // without a select of its own. The columns, the search and the order
    // are the other's too.
    void copyRowsOf(const SqlTableModel& other);
    void removeCachedRow(int row) const { m_rowCache.remove(row); }
    // Puts a key in at the row, announced, and forgets the cached rows.
    void insertKeyAt(int row, qint64 key);
    // Takes the row out of the model (not the database), announced.
    void removeRowAt(int row);
    // Takes rows first to last out of the model in one announcement.
    void removeRowRange(int first, int last);
    // Takes the loaded rows of the keys out of the model, one announcement
    // per run of neighbouring rows.
    void removeKeys(const QSet<qint64>& keys);
    // The same for the rows first to last only; returns how many of them
    // stay.
    int removeKeysInRows(const QSet<qint64>& keys, int first, int last);
    // Called inside a removal, after the key left: for rows data of subclasses.
    virtual void keyRemovedAt(int row) { Q_UNUSED(row) }
    // After the keys were changed directly.
    void invalidateRowIndex()
    {
        m_rowIndexValid = false;
        ++m_keyChanges;
    }
    // Whether the loaded keys stand in the order of their values (1 rising,
    // -1 falling, 0 in no such order): a row is then found by a binary search,
    // with no index of every key made again after each insertion. Called
    // after a key was put in at the row.
    void checkKeyOrderAt(int row);
    void clearRowCache() const { m_rowCache.clear(); }

    // An expression of the list's condition column that an index orders
    // together with the key (empty: none). A select in the order of the keys,
    // with no search or filter, then reads its keys a page at a time as the
    // batches need them: each page is one statement over that index from the
    // last key handed out on, a page's rows and no more, wherever the list's
    // rows lie among the table's. Only for a list whose condition is on a
    // column of its own table.
    QString m_keyOrderedCondition;
    BatchLoadedCallback m_batchLoadedCallback;
    QString m_tableName;
    QString m_primaryKeyColumn;
    QStringList m_selectColumns;
    QString m_searchPattern;
    QMap<QString, QVariant> m_exactFilter;
    bool m_searching = false;
    QString m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    QString m_whereClause;
    QVariant m_whereValue;
    int m_rowCount = 0;
    QList<FieldPtr> m_fields;
    QVector<qint64> m_primaryKeys;
    int m_insertRow = -1;
    mutable QCache<int, QList<QVariant>> m_rowCache;
    int m_timerInterval = kDefaultTimerIntervalMs;
    int m_batchSize = kDefaultBatchSize;
    QString m_fieldOrderKey;
    QString m_sql;
    int m_timerId = -1;
    IFieldManager* m_fieldManager;
    IRegionalSettingsModel* m_regionalSettingsModel;
    ISecurityManager* m_securityManager;

    // A piece of SQL text with the values its "?" take, in order.
    struct SqlPiece
    {
        QString text;
        QList<QVariant> values;
    };
    // The search or filter conditions over the shown columns; empty text
    // when there are none.
    SqlPiece _genSearchConditionsSql() const;
    QString joiningConditionsForSqlSortQuery(const QStringList& tables) const;

private:
    void _prepareSqlQuery();
    // Runs the row-order query; its key rows wait to be handed out.
    void _runRowOrderQuery();
    // The row-order query without its order, sorted here; false when a
    // value has no order here and SQLite must sort.
    bool runRowOrderQuerySortedInMemory();
    // Weight records sorted by a value of their animals; false when SQLite
    // had better join the records to their animals (or a statement failed,
    // logged).
    bool runRecordsByAnimalValue();
    // Hands out the rows (columns keys each) in the order of their positions.
    void appendRowsInOrder(const std::vector<qint64>& rows, int columns, const std::vector<quint32>& order);
    bool _loadBatchOfPrimaryKeys();
    // Paged reading (m_keyOrderedCondition): the first and last keys of the
    // table bound the pages; false when they could not be read (logged).
    bool startPages();
    // Reads up to rows more rows into the rows waiting to be handed out.
    void readKeyPage(size_t rows);
    // Reads every row after the last one read, in one statement.
    void readRestOfKeys();
    // Drops the rows already handed out from the waiting ones.
    void dropHandedOutKeyRows();
    QList<SqlPiece> _searchExpressions() const;
    // The search or filter conditions; keyRange, when it has text, is the
    // condition that reads the list's own rows as a range of keys.
    SqlPiece searchConditionsSql(const SqlPiece& keyRange) const;
    // The list's own rows (those of its condition on a column of its table)
    // as a range of keys with the condition kept on each row in it, for a
    // statement run at once that reads the table without its indexes; empty
    // text when the range would hold too many other rows or there are none.
    SqlPiece ownRowsByKeyRange() const;
    bool isJoinableTable(const QString& table) const;
    QString valueSql() const;
    // Reads the rows of the row's window that are not cached into the cache;
    // a failed read caches nothing.
    void readRowWindow(int row) const;
    // Whether the keys of rows first to first + count - 1 stand on those
    // rows only, each on one.
    bool keysStandOnlyInRows(int first, int count) const;

    // Values bound to the row-order query, in the order of its "?".
    QList<QVariant> m_sqlValues;
    // Whether the rows are sorted by value in memory, and the statement
    // that reads them with the value last, in no order.
    bool m_sortValueInMemory = false;
    QString m_unorderedSql;
    // For weight records sorted by their animals' values: the records with
    // their animals, and every animal with its value.
    QString m_recordsSql;
    QString m_animalValuesSql;
    // The rows of the last row-order query not yet handed out, flattened
    // (one entry per select column).
    std::vector<qint64> m_pendingKeyRows;
    size_t m_pendingRowIndex = 0;
    mutable QString m_valueSql;
    // The columns of the tables as the database has them, read once per
    // select or change of columns.
    mutable QHash<QString, QStringList> m_tableColumns;
    // Row of each loaded key, rebuilt after rows moved.
    mutable QHash<qint64, int> m_rowOfKey;
    mutable bool m_rowIndexValid = false;
    // Counts the changes that may have moved loaded keys to other rows
    // (appended rows move none).
    quint64 m_keyChanges = 0;
    // See checkKeyOrderAt().
    int m_keyOrder = 0;
    // Paged reading of the current select: whether it reads pages, the
    // statement of a page (the key to start after, for a rising order the
    // last key, the condition's value, the most rows), the statement of the
    // rest (the same without the most rows), the key the next page starts
    // after, the last key that existed at the select in the order, and
    // whether every page is read.
    bool m_paging = false;
    QString m_pageSql;
    QString m_restSql;
    qint64 m_pageCursor = 0;
    qint64 m_pageEnd = 0;
    bool m_pagesDone = true;
};
