// QUORVEL_TEST_TIMEZONES
#include "customwidgets/custombutton.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/fieldeditdialog.h"
#include "database/weightrecordinghistorymodel.h"

#include "tablepage_fixture.h"

#include <QDateTime>
#include <QLabel>
#include <QtTest>

namespace {

// Enters a value in the edit dialog, presses Save, answers the confirmation and then reads
// AnimalTable to see which animals were changed. All tests go through saveValue(), which returns
// the edit dialog; a confirmation, if one came up, is looked for under the main window. Both
// dialogs are deleted by the test itself, before cleanup() takes down the model and the window.
// Buttons are found by their exact caption among all descendants, with null for a caption that is
// not there.
CustomButton* fieldEditTestButton(QWidget* dialog, const QString& text)
{
    const QList<CustomButton*> buttons = dialog->findChildren<CustomButton*>();
    for (CustomButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void fieldEditTestEnter(FieldEditDialog* dialog, const QString& value)
{
    if (auto* date = qobject_cast<CustomDateEdit*>(dialog->editor())) {
        // An empty value leaves the date editor as it was created, and the "no date" row expects
        // that untouched state to be refused.
        if (!value.isEmpty())
            date->setISODate(value);
    } else if (auto* line = qobject_cast<CustomLineEdit*>(dialog->editor())) {
        line->setText(value);
    }
}

} // namespace

class TestFieldEditDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, not just once per test, so each row starts with empty columns
    // and sees no value written by another.
    void init();
    void cleanup();

    void refusesEmptyOrInvalid_data();
    void refusesEmptyOrInvalid();
    void noWritesNothing();
    void yesWritesTheSession_data();
    void yesWritesTheSession();

private:
    // The edit dialog for the field, shown, with the value entered and Save
    // pressed.
    FieldEditDialog* saveValue(const QString& fieldName, const QString& value);
    QStringList storedValues(const QString& column) const;

    std::unique_ptr<TablePageFixture> m_fixture;
    QSharedPointer<QAbstractTableModel> m_history;
};

void TestFieldEditDialog::init()
{
    // The rows only describe the two extra fields; the columns themselves are added to the table
    // below. The time field is an INTEGER column because times are stored as seconds.
    m_fixture = std::make_unique<TablePageFixture>(
        LcdDisplay::Screen800by480, QList<LayoutTestDb::Row>{{"atf0001", "AnimalTable", "generaltype", false},
                                                             {"atf0002", "AnimalTable", "timetype", false}});
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0001 TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0002 INTEGER")));
    for (int i = 0; i < 3; ++i)
        ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("E%1").arg(i)), 1);
    // The outsider: its record has number 2, while the history below is opened for 1. A write that
    // reached it would have gone beyond the session.
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("X1")), 2);
    m_history.reset(new WeightRecordingHistoryModel(1, m_fixture->models->fieldManager(),
                                                    m_fixture->models->regional(), &m_fixture->models->security));
}

void TestFieldEditDialog::cleanup()
{
    // The history was built on the fixture's field manager and security object, so it goes before
    // them.
    m_history.reset();
    m_fixture.reset();
}

FieldEditDialog* TestFieldEditDialog::saveValue(const QString& fieldName, const QString& value)
{
    const FieldPtr field = m_fixture->models->fieldManager()->getField(fieldName, false);
    // The dialog is left to the caller to delete. It is hidden, not destroyed, after a successful
    // Save, as the tests still ask whether it is visible.
    auto* dialog = new FieldEditDialog(field, m_history);
    dialog->show();
    fieldEditTestEnter(dialog, value);
    CustomButton* save = fieldEditTestButton(dialog, QStringLiteral("Save"));
    if (save)
        save->click();
    return dialog;
}

QStringList TestFieldEditDialog::storedValues(const QString& column) const
{
    QStringList values;
    for (const char* eid : {"E0", "E1", "E2", "X1"}) {
        // A column name cannot be bound as a parameter, so it is put into the text; the eid is
        // bound.
        const QVariant value =
            TestSql::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE eid = ?").arg(column), {QString::fromLatin1(eid)});
        // NULL gets a word of its own, so that an untouched cell differs from one holding an empty
        // text.
        values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    }
    return values;
}

void TestFieldEditDialog::refusesEmptyOrInvalid_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty text") << "atf0001" << QString() << "Please input a value!";
    QTest::newRow("no date") << "dob" << QString() << "Please input a valid date!";
    QTest::newRow("no such time") << "atf0002" << "25:70" << "Please input a valid time!";
}

void TestFieldEditDialog::refusesEmptyOrInvalid()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    FieldEditDialog* dialog = saveValue(field, value);
    QCOMPARE(dialog->errorLabel()->text(), message);
    QVERIFY(dialog->isVisible());
    // The value is checked before any question is asked: a refused one must not even create the
    // confirmation.
    QVERIFY(!m_fixture->window->findChild<ConfirmFieldEditDialog*>());
    // Escape normally closes a QDialog; this one has to stay open.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    delete dialog;
}

void TestFieldEditDialog::noWritesNothing()
{
    FieldEditDialog* dialog = saveValue(QStringLiteral("atf0001"), QStringLiteral("Red"));
    QVERIFY(!dialog->isVisible());
    auto* confirm = m_fixture->window->findChild<ConfirmFieldEditDialog*>();
    QVERIFY(confirm && confirm->isVisible());
    QCOMPARE(confirm->title(), QStringLiteral("Are you sure?"));
    // Focus arrives through the event loop, hence the waiting check. With No focused, confirming
    // takes a deliberate step.
    QTRY_VERIFY(confirm->noButton()->hasFocus());
    // Escape does not count as an answer either; the question stays until a button is chosen.
    QTest::keyClick(confirm, Qt::Key_Escape);
    QVERIFY(confirm->isVisible());
    fieldEditTestButton(confirm, QStringLiteral("No"))->click();
    QVERIFY(!confirm->isVisible());
    QCOMPARE(storedValues(QStringLiteral("atf0001")), (QStringList{"NULL", "NULL", "NULL", "NULL"}));
    delete confirm;
    delete dialog;
}

// Expected seconds are computed in the zone the test runs in. Midnight on 2024-03-01 is 1709251200
// in UTC and 1709247600 one hour east of it. The 1970 time is 23400 in UTC but -19800 twelve hours
// east, so a negative number has to be stored like any other.
void TestFieldEditDialog::yesWritesTheSession_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("text") << "atf0001" << "Red" << "Red";
    QTest::newRow("date at local midnight")
        << "dob" << "2024-03-01"
        << QString::number(QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());
    // Local 06:30 on the first day of 1970 lies before the epoch east of UTC.
    QTest::newRow("time on the first day of 1970")
        << "atf0002" << "06:30"
        << QString::number(QDateTime(QDate(1970, 1, 1), QTime(6, 30), Qt::LocalTime).toSecsSinceEpoch());
}

void TestFieldEditDialog::yesWritesTheSession()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    // The pointer's type is the plain Qt table model, which has no such signal, so it is named as
    // text and looked up on the real object. The spy must exist before Yes is clicked.
    QSignalSpy progress(m_history.data(), SIGNAL(massUpdateProgress()));
    FieldEditDialog* dialog = saveValue(field, value);
    auto* confirm = m_fixture->window->findChild<ConfirmFieldEditDialog*>();
    QVERIFY(confirm);
    // The confirmation already holds the value in its stored form, seconds for dates and times,
    // not the text that was typed.
    QCOMPARE(confirm->value().toString(), stored);
    fieldEditTestButton(confirm, QStringLiteral("Yes"))->click();
    QVERIFY(!confirm->isVisible());
    QVERIFY(progress.count() > 0);
    // The three animals of the session get the value; X1 keeps its NULL.
    QCOMPARE(storedValues(field), (QStringList{stored, stored, stored, "NULL"}));
    delete confirm;
    delete dialog;
}

QTEST_MAIN(TestFieldEditDialog)
#include "tst_fieldeditdialog.moc"
