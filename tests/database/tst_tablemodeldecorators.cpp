/*
 * Runs the decorators that pad a table to a minimum number of rows over a small in-memory model
 * and checks the row signals they emit and the rows they then show. A table of cases feeds one
 * test body, which builds source and decorator, makes one change and compares the recorded signals
 * with the expected text. A case changes either the source, whose signals the decorator must
 * translate, or the minimum itself. The remaining tests call a decorator directly for its filler
 * rows, its session lookup and its behaviour with a null source.
 */
#include "database/tablemodeldecoratorwithminrows.h"
#include "database/tablemodeldecoratorwithminrowsandfilledrows.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A source of numbered rows, two columns, whose rows belong to session 5.
class ListSource : public AbstractTableModelWithRowSessionId
{
public:
    // Numbers the rows from 1, leaving m_next at the first unused number: ListSource(2) holds 1
    // and 2, and the next inserted row gets 3.
    explicit ListSource(int rows)
    {
        for (int i = 0; i < rows; ++i)
            m_rows << m_next++;
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return QVariant();
        // The row's number times ten plus the column: a row numbered 3 shows 30 and 31, so a wrong
        // row or column in the decorator's mapping changes the value.
        return m_rows.at(index.row()) * 10 + index.column();
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        // Replaces the row's number, not the shown cell: writing 9 makes the row show 90 and 91,
        // whichever column was addressed.
        m_rows[index.row()] = value.toInt();
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const override
    {
        // A row out of range leaves *sessionId untouched. For a valid row the pointer is written
        // unconditionally, so the caller must supply a variable.
        if (row < 0 || row >= m_rows.size())
            return false;
        *sessionId = 5;
        return true;
    }
    void insert(int first, int count)
    {
        // The last row is inclusive, hence the - 1, and count must be at least 1. The announcement
        // has to come before the list changes.
        beginInsertRows(QModelIndex(), first, first + count - 1);
        // Each number goes in at the same place, so the new rows end up in descending order:
        // insert(1, 3) on 1, 2, 3 gives 1, 6, 5, 4, 2, 3.
        for (int i = 0; i < count; ++i)
            m_rows.insert(first, m_next++);
        endInsertRows();
    }
    void remove(int first, int count)
    {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        // erase() takes an exclusive end where the announcement above takes an inclusive last row:
        // remove(1, 3) announces 1 to 3 and erases up to, but not including, position 4.
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
        endRemoveRows();
    }

private:
    QList<int> m_rows;
    int m_next = 1;
};

// The decorator's announcements as text: "ins 4-5", "rem 1-2", "chg 1-3".
class Recorder : public QObject
{
public:
    explicit Recorder(QAbstractItemModel* model)
    {
        // Passing this as context ends the connection when the recorder is destroyed, so the
        // lambda cannot write to a dead list.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { events << QStringLiteral("ins %1-%2").arg(first).arg(last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { events << QStringLiteral("rem %1-%2").arg(first).arg(last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    // The right-hand column is recorded too: a change reaching the last of the
                    // source's two columns ends in c1.
                    events << QStringLiteral("chg %1-%2 c%3").arg(topLeft.row()).arg(bottomRight.row()).arg(bottomRight.column());
                });
    }
    QStringList events;
};

} // namespace

class TestTableModelDecorators : public QObject
{
    Q_OBJECT

private slots:
    void translatesSourceChanges_data();
    void translatesSourceChanges();
    void fillerRowsShowNothing();
    void answersSessionOfSourceRows();
    void worksWithoutSource();
};

// For a "minimum" case, first holds the new minimum and count is unused; otherwise they give the
// place and number of the source rows changed.
void TestTableModelDecorators::translatesSourceChanges_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("sourceRows");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("rowsAfter");

    // Four rows are shown before and after, so nothing is inserted; row 2 merely turns from filler
    // into content.
    QTest::newRow("2 to 3 rows under minimum 4: content only")
        << false << 2 << 4 << "insert" << 2 << 1 << QStringList{"chg 2-2 c1"} << 4;
    // Shown rows grow from 4 to 6. The two extra ones are announced at the end as 4-5, then rows
    // 1-3, from the insertion point to the old end, are announced as changed.
    QTest::newRow("3 to 6 rows past minimum 4")
        << false << 3 << 4 << "insert" << 1 << 3 << QStringList{"ins 4-5", "chg 1-3 c1"} << 6;
    QTest::newRow("above the minimum: plain insertion")
        << false << 5 << 4 << "insert" << 0 << 2 << QStringList{"ins 0-1"} << 7;
    // Shown rows shrink from 6 to 4, so two removals are announced at the removal point, then the
    // remaining rows 1-3 as changed.
    QTest::newRow("6 to 3 rows under minimum 4")
        << false << 6 << 4 << "remove" << 1 << 3 << QStringList{"rem 1-2", "chg 1-3 c1"} << 4;
    QTest::newRow("10 rows, 3 removed above minimum 4")
        << false << 10 << 4 << "remove" << 5 << 3 << QStringList{"rem 5-7"} << 7;
    QTest::newRow("minimum below 0 counts as 0")
        << false << 2 << 0 << "minimum" << -3 << 0 << QStringList{} << 2;
    QTest::newRow("minimum 4 to 6 with 2 rows")
        << false << 2 << 4 << "minimum" << 6 << 0 << QStringList{"ins 4-5"} << 6;
    // The source's 2 rows are more than the new minimum of 1, so just the fillers 2-3 go.
    QTest::newRow("minimum 4 to 1 with 2 rows")
        << false << 2 << 4 << "minimum" << 1 << 0 << QStringList{"rem 2-3"} << 2;
    QTest::newRow("filled: empty source shows nothing")
        << true << 0 << 4 << "minimum" << 5 << 0 << QStringList{} << 0;
    // One source row brings three fillers with it, so the view sees four rows appear at once.
    QTest::newRow("filled: first row fills up")
        << true << 0 << 4 << "insert" << 0 << 1 << QStringList{"ins 0-3"} << 4;
    QTest::newRow("filled: last row empties")
        << true << 1 << 4 << "remove" << 0 << 1 << QStringList{"rem 0-3"} << 0;
    QTest::newRow("filled: rows above one as plain")
        << true << 2 << 4 << "insert" << 2 << 1 << QStringList{"chg 2-2 c1"} << 4;
}

void TestTableModelDecorators::translatesSourceChanges()
{
    QFETCH(bool, filled);
    QFETCH(int, sourceRows);
    QFETCH(int, minimum);
    QFETCH(QString, change);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QStringList, events);
    QFETCH(int, rowsAfter);
    ListSource source(sourceRows);
    // Declared after the source and before the recorder, so destruction runs recorder, decorator,
    // source and no object outlives the one it refers to.
    std::unique_ptr<TableModelDecoratorWithMinRows> decorator;
    if (filled)
        decorator = std::make_unique<TableModelDecoratorWithMinRowsAndFilledRows>(&source);
    else
        decorator = std::make_unique<TableModelDecoratorWithMinRows>(&source);
    decorator->setMinRows(minimum);
    // Attached after the starting minimum is set, otherwise the rows added by that call would be
    // recorded as well.
    Recorder recorder(decorator.get());
    if (change == QLatin1String("insert"))
        source.insert(first, count);
    else if (change == QLatin1String("remove"))
        source.remove(first, count);
    else
        decorator->setMinRows(first);
    QCOMPARE(recorder.events, events);
    QCOMPARE(decorator->rowCount(), rowsAfter);
    // What the decorator shows is always the source's rows, then filler rows.
    for (int row = 0; row < decorator->rowCount(); ++row) {
        const QVariant shown = decorator->data(decorator->index(row, 1));
        QCOMPARE(shown, row < source.rowCount() ? source.data(source.index(row, 1), Qt::DisplayRole) : QVariant());
    }
}

void TestTableModelDecorators::fillerRowsShowNothing()
{
    ListSource source(2);
    TableModelDecoratorWithMinRows decorator(&source);
    decorator.setMinRows(4);
    QCOMPARE(decorator.rowCount(), 4);
    QCOMPARE(decorator.columnCount(), 2);
    QVERIFY(!decorator.data(decorator.index(3, 0)).isValid());
    // A filler row is enabled but neither selectable nor editable.
    QCOMPARE(decorator.flags(decorator.index(3, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QVERIFY(!decorator.setData(decorator.index(3, 0), 9));
    QVERIFY(decorator.flags(decorator.index(1, 0)) & Qt::ItemIsEditable);
    QVERIFY(decorator.setData(decorator.index(1, 0), 9));
    // Reading 90 rather than 9 proves that the write went through to the source, which multiplies
    // by ten.
    QCOMPARE(decorator.data(decorator.index(1, 0)).toInt(), 90);
}

void TestTableModelDecorators::answersSessionOfSourceRows()
{
    ListSource source(2);
    TableModelDecoratorWithMinRows decorator(&source);
    decorator.setMinRows(4);
    qint64 session = -1;
    QVERIFY(decorator.hasSessionIdDefinedForEachRow(1, &session));
    QCOMPARE(session, qint64(5));
    session = -1;
    // Row 2 is the first filler. The lookup must fail and also leave the variable at the -1 set
    // just before.
    QVERIFY(!decorator.hasSessionIdDefinedForEachRow(2, &session));
    QCOMPARE(session, qint64(-1));
    // A caller that just wants the yes or no may pass nullptr, although the source itself writes
    // through its pointer.
    QVERIFY(decorator.hasSessionIdDefinedForEachRow(0, nullptr));
}

void TestTableModelDecorators::worksWithoutSource()
{
    // With no source the minimum still holds: three filler rows, but no columns, nothing to remove
    // and no session.
    TableModelDecoratorWithMinRows decorator(nullptr);
    decorator.setMinRows(3);
    QCOMPARE(decorator.rowCount(), 3);
    QCOMPARE(decorator.columnCount(), 0);
    QVERIFY(!decorator.removeRows(0, 1));
    QVERIFY(!decorator.hasSessionIdDefinedForEachRow(0, nullptr));
}

QTEST_GUILESS_MAIN(TestTableModelDecorators)
#include "tst_tablemodeldecorators.moc"
