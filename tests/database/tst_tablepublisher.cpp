/*
 * Checks that raising an event on the table publisher emits the matching signal with its row id
 * and column names, and that an insertion is logged with the table's name. Delivery is tested
 * through text-based connections to a subscriber and through signal spies. The log test switches
 * debug output on just around one raise call and then searches the log text.
 */
#include "database/databasetableeventpublisher.h"
#include "logging/debuglogger.h"
#include "testboard.h"

#include <QSignalSpy>
#include <QtTest>

// Receives the publisher's events through signature-based connections, as the
// subscribers of other components connect.
class Subscriber : public QObject
{
    Q_OBJECT

public:
    // The five slots share this list, so it also shows the order between different signals.
    QStringList events;

public slots:
    void eh_rowInserted(qint64 id) { events << QStringLiteral("inserted %1").arg(id); }
    void eh_rowAboutToDelete(qint64 id) { events << QStringLiteral("aboutToDelete %1").arg(id); }
    void eh_rowDeleted(qint64 id) { events << QStringLiteral("deleted %1").arg(id); }
    // Text-based connections match parameter types by their normalized spelling, so the type is
    // written here as in the SIGNAL text used to connect.
    void eh_rowAboutToUpdate(qint64 id, QList<QString> columns)
    {
        events << QStringLiteral("aboutToUpdate %1 %2").arg(id).arg(QStringList(columns).join(QLatin1Char(',')));
    }
    void eh_rowUpdated(qint64 id, QList<QString> columns)
    {
        events << QStringLiteral("updated %1 %2").arg(id).arg(QStringList(columns).join(QLatin1Char(',')));
    }
};

class TestTablePublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deliversEveryEventInOrder();
    void signalsCarryIdsAndColumns();
    void raiseWithoutSubscriberIsHarmless();
    void insertMessageNamesTable_data();
    void insertMessageNamesTable();

private:
    QString logText() const;

    // Created once in initTestCase() and kept for the whole run, until the test object is
    // destroyed.
    std::unique_ptr<TestBoard> m_board;
};

void TestTablePublisher::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    // A failure here keeps QtTest from running the test functions.
    QVERIFY(m_board->isValid());
}

QString TestTablePublisher::logText() const
{
    return TestSupport::logText();
}

void TestTablePublisher::deliversEveryEventInOrder()
{
    DatabaseTableEventPublisher publisher(nullptr);
    Subscriber subscriber;
    // SIGNAL and SLOT produce plain strings, which lets the pairs sit in a table. A misspelt
    // signature still compiles and shows up only when connect() fails.
    const std::pair<const char*, const char*> connections[] = {
        {SIGNAL(rowInserted(qint64)), SLOT(eh_rowInserted(qint64))},
        {SIGNAL(rowAboutToDelete(qint64)), SLOT(eh_rowAboutToDelete(qint64))},
        {SIGNAL(rowDeleted(qint64)), SLOT(eh_rowDeleted(qint64))},
        {SIGNAL(rowAboutToUpdate(qint64, QList<QString>)), SLOT(eh_rowAboutToUpdate(qint64, QList<QString>))},
        {SIGNAL(rowUpdated(qint64, QList<QString>)), SLOT(eh_rowUpdated(qint64, QList<QString>))},
    };
    // The signal's text is the failure message, so a refused connection can be identified.
    for (const auto& c : connections)
        QVERIFY2(QObject::connect(&publisher, c.first, &subscriber, c.second), c.first);

    const QList<QString> columns{QStringLiteral("weight"), QStringLiteral("modified")};
    publisher.raiseRowInserted(7);
    publisher.raiseRowAboutToUpdate(7, columns);
    publisher.raiseRowUpdated(7, columns);
    publisher.raiseRowAboutToDelete(7);
    publisher.raiseRowDeleted(7);

    // Delivered synchronously, inside each raise call.
    QCOMPARE(subscriber.events, (QStringList{"inserted 7", "aboutToUpdate 7 weight,modified",
                                             "updated 7 weight,modified", "aboutToDelete 7", "deleted 7"}));
}

void TestTablePublisher::signalsCarryIdsAndColumns()
{
    DatabaseTableEventPublisher publisher(nullptr);
    QSignalSpy inserted(&publisher, &DatabaseTableEventPublisher::rowInserted);
    QSignalSpy aboutToDelete(&publisher, &DatabaseTableEventPublisher::rowAboutToDelete);
    QSignalSpy deleted(&publisher, &DatabaseTableEventPublisher::rowDeleted);
    QSignalSpy aboutToUpdate(&publisher, &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(&publisher, &DatabaseTableEventPublisher::rowUpdated);

    // Too large for 32 bits: cut down to them it would arrive as 705032704.
    const qint64 bigId = Q_INT64_C(5000000000);
    QList<QString> columns{QStringLiteral("eid")};
    publisher.raiseRowInserted(bigId);
    // Each event from here on has an id of its own, 3 to 6, so a raise call that emitted the wrong
    // signal or id would be noticed.
    publisher.raiseRowAboutToDelete(3);
    publisher.raiseRowDeleted(4);
    publisher.raiseRowAboutToUpdate(5, columns);
    columns.append(QStringLiteral("vid")); // the signal got a copy
    publisher.raiseRowUpdated(6, columns);

    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toLongLong(), bigId);
    QCOMPARE(aboutToDelete.at(0).at(0).toLongLong(), qint64(3));
    QCOMPARE(deleted.at(0).at(0).toLongLong(), qint64(4));
    QCOMPARE(aboutToUpdate.at(0).at(0).toLongLong(), qint64(5));
    QCOMPARE(aboutToUpdate.at(0).at(1).value<QList<QString>>(), QList<QString>{QStringLiteral("eid")});
    QCOMPARE(updated.at(0).at(0).toLongLong(), qint64(6));
    QCOMPARE(updated.at(0).at(1).value<QList<QString>>(), (QList<QString>{"eid", "vid"}));
}

void TestTablePublisher::raiseWithoutSubscriberIsHarmless()
{
    QObject parent;
    // Owned by parent, which deletes it at the end of the test; hence no delete here.
    auto* publisher = new DatabaseTableEventPublisher(&parent);
    QVERIFY(publisher->tableName().isEmpty());
    publisher->raiseRowInserted(1);
    publisher->raiseRowAboutToDelete(1);
    publisher->raiseRowDeleted(1);
    // An empty column list is accepted, like the absence of subscribers.
    publisher->raiseRowAboutToUpdate(1, {});
    publisher->raiseRowUpdated(1, {});
    QCOMPARE(publisher->parent(), &parent);
}

// expected holds the end of the logged line, including its doubled space and quotes, which must
// match exactly. The ids differ so that one case's line cannot satisfy the other.
void TestTablePublisher::insertMessageNamesTable_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("named") << "WeightTable" << qint64(42) << " 42 ) for  \"WeightTable\"";
    QTest::newRow("never named") << QString() << qint64(43) << " 43 ) for  \"\"";
}

void TestTablePublisher::insertMessageNamesTable()
{
    QFETCH(QString, tableName);
    QFETCH(qint64, id);
    QFETCH(QString, expected);

    DebugLogger& logger = Singleton<DebugLogger>::instance();
    logger.enableSeverity(Log::Debug, true);
    DatabaseTableEventPublisher publisher(nullptr);
    // A null name stands for a publisher whose setTableName() is never called, which is not the
    // same as setting an empty name.
    if (!tableName.isNull())
        publisher.setTableName(tableName);
    publisher.raiseRowInserted(id);
    // Switched off before the check, because a failing QVERIFY2 returns at once and would leave
    // debug output on for later tests.
    logger.enableSeverity(Log::Debug, false);

    const QString text = logText();
    // On failure the last 300 characters of the log are printed, where the newest entries are.
    QVERIFY2(text.contains(QStringLiteral("DatabaseTableEventPublisher::eh_RowInserted(") + expected), qPrintable(text.right(300)));
}

QTEST_GUILESS_MAIN(TestTablePublisher)
#include "tst_tablepublisher.moc"
