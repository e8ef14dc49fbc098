// Editing the data-entry form layout from a focused field: moves within a
// form and across the two forms, not across a group edge or past the ends;
// removal (never the weight) hides the field on the form, and in the session
// table only when its column is empty; the change is stored and saved in the
// settings document, and the cursor follows.

#include "contextaction/actionobject.h"
#include "contextaction/idataentrypresenterfacadeforfocusinfo.h"
#include "contextaction/movedataentryformfieldcontextaction.h"
#include "contextaction/removedataentryformfieldcontextaction.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"

#include "../tables/tablepage_fixture.h"

#include <QtTest>

#include <memory>

namespace {

// The two forms: fields by name, one of them focused.
class FormLayoutTestForms : public IDataEntryPresenterFacadeForFocusInfo
{
public:
    // Both lists follow the order in which init() fills the stored layout, so the neighbour of a
    // field here is its neighbour in the settings too.
    QList<FieldPtr> first;
    QList<FieldPtr> second;
    FieldPtr focused;
    // Holds the last field handed to setFocusToField() and stays null until an action moves the
    // cursor, so a test can tell "not moved" from "moved".
    FieldPtr focusGivenTo;

    // Either pointer may be null, so a caller can ask for one form without the other.
    void fieldLists(QList<FieldPtr>* firstList, QList<FieldPtr>* secondList) const override
    {
        if (firstList)
            *firstList = first;
        if (secondList)
            *secondList = second;
    }
    // A null focused field is reported through found as false and comes back as a null pointer;
    // the caller may pass null for found.
    FieldPtr fieldOfCurrFocusEditor(bool* found) const override
    {
        if (found)
            *found = !focused.isNull();
        return focused;
    }
    void setFocusToField(FieldPtr field) override { focusGivenTo = field; }
};

} // namespace

class TestFormLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void moveOffered_data();
    void moveOffered();
    void moveAcrossForms();
    void removal_data();
    void removal();

private:
    FieldPtr field(const QString& name) const { return m_fixture->models->fieldManager()->getField(name, true); }
    QStringList visibleNames(const QString& key) const;
    QString settingsDocument() const;

    std::unique_ptr<TablePageFixture> m_fixture;
    FormLayoutTestForms m_forms;
};

void TestFormLayout::init()
{
    // The fixture comes first because field() and the layouts below are reached through its
    // models.
    m_fixture = std::make_unique<TablePageFixture>();
    Singleton<QuorvelApp>::instance().initialise();
    const QStringList firstForm{"eid", "dob", "breed"};
    const QStringList secondForm{"weight", "fleeceweight", "animalnotes"};
    IFieldLayoutSetupModel* layouts = m_fixture->models->fieldManager()->layouts();
    // Form and table start with the same six visible fields, so any later difference between the
    // two comes from the action under test.
    for (const QString& key : {FieldLayoutSetupModel::kDataEntryFormFieldLayout,
                               FieldLayoutSetupModel::kDataTableFieldLayout}) {
        FieldList layout(key, -1);
        for (const QString& name : firstForm + secondForm)
            layout.field(name, true)->setVisible(true);
        layouts->setFieldLayout(key, layout, -1);
    }
    // The test object lives through all rows, so a fresh value is needed to drop the focus and
    // focusGivenTo left by the row before.
    m_forms = FormLayoutTestForms();
    for (const QString& name : firstForm)
        m_forms.first << field(name);
    for (const QString& name : secondForm)
        m_forms.second << field(name);
}

void TestFormLayout::cleanup()
{
    m_fixture.reset();
}

// Returns the names in layout order without hidden fields, so a move shows as a changed order and
// a removal as a missing name.
QStringList TestFormLayout::visibleNames(const QString& key) const
{
    QStringList names;
    IFieldLayoutSetupModel* layouts = m_fixture->models->fieldManager()->layouts();
    for (const auto& entry : layouts->fieldLayout(key, -1).onlyVisible())
        names << entry->name();
    return names;
}

// Gives an empty string when the file cannot be opened; the search for the layout key then yields
// -1 and moveAcrossForms() fails at its first check of the document.
QString TestFormLayout::settingsDocument() const
{
    QFile file(QuorvelApp::kCurrentSettingsFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Rows carry field names, not fields, because QtTest calls a data function before init() has built
// the field manager.
void TestFormLayout::moveOffered_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("offered");
    QTest::newRow("first field up") << "eid" << true << false;
    QTest::newRow("last field down") << "animalnotes" << false << false;
    // There is a field above "dob", but it is "eid", which belongs to the ID group, so the move is
    // refused although the list has room.
    QTest::newRow("first data field up past the IDs") << "dob" << true << false;
    QTest::newRow("data field up") << "breed" << true << true;
    // "breed" ends the first form, yet "weight" follows it in the second, so moving down is still
    // possible.
    QTest::newRow("last of the first form down") << "breed" << false << true;
}

void TestFormLayout::moveOffered()
{
    QFETCH(QString, focused);
    QFETCH(bool, up);
    QFETCH(bool, offered);
    m_forms.focused = field(focused);
    MoveDataEntryFormFieldContextAction move(up, &m_forms);
    // A move that is not possible shows as a null action, which is why the text is compared for
    // offered rows alone.
    QCOMPARE(move.action() != nullptr, offered);
    if (offered)
        QCOMPARE(move.action()->text(), QStringLiteral("Move \"%1\" %2").arg(m_forms.focused->longLabel(),
                                                                            up ? QStringLiteral("up")
                                                                               : QStringLiteral("down")));
}

void TestFormLayout::moveAcrossForms()
{
    m_forms.focused = field(QStringLiteral("breed"));
    MoveDataEntryFormFieldContextAction down(false, &m_forms);
    QVERIFY(down.action());
    down.action()->trigger();
    // "breed" at index 2 changes places with "weight" at index 3; the other four fields keep their
    // positions.
    QCOMPARE(visibleNames(FieldLayoutSetupModel::kDataEntryFormFieldLayout),
             (QStringList{"eid", "dob", "weight", "breed", "fleeceweight", "animalnotes"}));
    QCOMPARE(m_forms.focusGivenTo, m_forms.focused);
    // Saved at once: the settings document holds the new order.
    const QString document = settingsDocument();
    // The searches for the names below start at the layout's key, because the same field names may
    // also occur earlier in the document.
    const int form = document.indexOf(FieldLayoutSetupModel::kDataEntryFormFieldLayout);
    QVERIFY2(form >= 0, qPrintable(document.left(400)));
    QVERIFY(document.indexOf(QStringLiteral("\"weight\""), form) < document.indexOf(QStringLiteral("\"breed\""), form));
}

void TestFormLayout::removal_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("withValues");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("keptInTable");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("weight cannot go") << "weight" << false << false << true << "";
    // "animalnotes" is the last field, so with nothing after it the cursor goes back to
    // "fleeceweight".
    QTest::newRow("empty column goes everywhere") << "animalnotes" << false << true << false << "fleeceweight";
    // "fleeceweight" has a field after it, so the cursor goes on to "animalnotes" and not back to
    // "weight".
    QTest::newRow("column with values stays in the table") << "fleeceweight" << true << true << true << "animalnotes";
}

void TestFormLayout::removal()
{
    QFETCH(QString, focused);
    QFETCH(bool, withValues);
    QFETCH(bool, offered);
    QFETCH(bool, keptInTable);
    QFETCH(QString, focusAfter);
    if (withValues) {
        const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
        const qint64 record = ModelsFixture::addRecord(animal, 1, 50);
        // A column name cannot be bound as a parameter, so it is put into the statement text while
        // the record id is bound.
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET %1 = 3 WHERE weightid = ?").arg(focused), {record}));
    }
    m_forms.focused = field(focused);
    RemoveDataEntryFormFieldContextAction remove(&m_forms);
    QCOMPARE(remove.action() != nullptr, offered);
    // Without an action there is nothing to trigger, so keptInTable and focusAfter are not looked
    // at for the weight row.
    if (!offered)
        return;
    QCOMPARE(remove.permission(), Role::DeleteData);
    remove.action()->trigger();
    // The form loses the field whether or not the column holds values; just the table check below
    // depends on the row.
    QVERIFY(!visibleNames(FieldLayoutSetupModel::kDataEntryFormFieldLayout).contains(focused));
    QCOMPARE(visibleNames(FieldLayoutSetupModel::kDataTableFieldLayout).contains(focused), keptInTable);
    QCOMPARE(m_forms.focusGivenTo ? m_forms.focusGivenTo->name() : QString(), focusAfter);
}

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
