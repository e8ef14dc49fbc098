// The show/hide list of "Information to display and record" on a real
// database, reached with keys from the settings menu: the fixed row order
// with custom fields of every group, Show and Hide writing the layout, the
// telemetry and the settings file, the greyed keys and the tool tips, Delete
// through its confirmation, Modify and New opening their screens.

#include "contextaction/confirmationlayoutstrategy.h"
#include "customwidgets/customrowselectabletableview.h"
#include "layoutstrategy/createnewfieldscreenlayoutstrategy.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "namingservice/inamingservice.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "security/isecuritymanager.h"
#include "security/passwordhash.h"
#include "security/usermodel.h"

#include "../security/security_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "screens_fieldunit.h"

namespace {

// The built-in rows with no custom field and no fleece or velvet weight.
const QStringList kShowHideFixedRows = {
    "vid", "eid", "breed", "dob", "dofstartdate", "offspringcount", "damvid", "dameid",
    "dailyweightgain", "overalldailyweightgain", "weightgain", "overallweightgain", "gaindays", "totaldays", "age",
    "recalcdraftdirection", "carcassweight", "daysonforage", "earliestdomesticslaughterdate",
    "earliestexportslaughterdate", "targetweight", "targetweightdifference", "targetweightpercentage",
    "daystoweight", "weightondate", "sessionname", "Session animals", "sessioncount", "sessionaverage",
    "sessiontotal", "sessionmin", "sessionmax", "previousweight", "previousweightgain", "previousdailyweightgain",
    "groupcount"};

// The "config" records of the telemetry file: action and field.
QStringList showHideTelemetry()
{
    QFile file(TelemetryLogger::instance().currentFilePath());
    QStringList records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record.value(QStringLiteral("type")).toString() != QLatin1String("config"))
            continue;
        records << record.value(QStringLiteral("action")).toString() + QStringLiteral(" / ")
                       + record.value(QStringLiteral("data")).toObject().value(QStringLiteral("field")).toString();
    }
    return records;
}

QString showHideSettingsFile()
{
    return QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile);
}

} // namespace

class TestShowHideFields : public QObject
{
    Q_OBJECT

private slots:
    void fixedRows();
    void customFieldGroups();
    void previousFleeceWeightWhenRecorded();
    void reachedByKeys_data();
    void reachedByKeys();
    void showAndHide();
    void sessionAnimalsWhileDrafting();
    void deleteOffered_data();
    void deleteOffered();
    void deleteByKeys();
    void modifyAndNew();
    void keysByRole_data();
    void keysByRole();
    void changeFocusToRow();
    void draftingCriteria();
};

void TestShowHideFields::fixedRows()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    DataFieldShowHideSetupModel model(nullptr);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.fieldName(row);
    QCOMPARE(names, kShowHideFixedRows);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
    QVERIFY(!model.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
    // Out of range.
    QCOMPARE(model.fieldName(-1), QString());
    QCOMPARE(model.fieldName(model.rowCount()), QString());
    QVERIFY(!model.fieldIsShown(model.rowCount()));
    QCOMPARE(model.rowIndex(QStringLiteral("nosuchfield")), -1);
    // Only the Show column is editable, and only with the edit role.
    QVERIFY(!model.setData(model.index(0, 1), true, Qt::EditRole));
    QVERIFY(!model.setData(model.index(0, 0), !model.fieldIsShown(0), Qt::DisplayRole));
    QCOMPARE(int(model.flags(model.index(0, 1))), int(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

void TestShowHideFields::customFieldGroups()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("coat"));
    const FieldPtr lowerB = unit.addField(FieldLocation::AnimalTable, QStringLiteral("b"));
    const FieldPtr upperA = unit.addField(FieldLocation::AnimalTable, QStringLiteral("A"));
    const FieldPtr score = unit.addField(FieldLocation::WeightTable, QStringLiteral("Body score"));
    const FieldPtr tag = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Ear tag"));
    const FieldPtr sire = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Sire"));
    const FieldPtr history = unit.addField(FieldLocation::WeightTable, QStringLiteral("Scanning"));
    QVERIFY(colour && lowerB && upperA && score && tag && sire && history);
    tag->setIDType(true);
    IFieldManager* manager = unit.db->app()->fieldManager();
    const FieldPtr relational = manager->changeFieldType(sire, FieldType::Relational);
    const FieldPtr historic = manager->changeFieldType(history, FieldType::Historic);
    QVERIFY(relational && historic);

    DataFieldShowHideSetupModel model(nullptr);
    QStringList labels;
    for (int row = 0; row < model.rowCount(); ++row)
        labels << model.fieldLabel(row);
    const int eid = model.rowIndex(QStringLiteral("eid"));
    // ID fields after "eid"; animal fields then weight fields after
    // "dofstartdate" (each group sorted by label, so "Body score" after the
    // animal fields); relational and historic fields after "dameid".
    QCOMPARE(labels.mid(eid, 3).join(QLatin1Char('|')), (QStringList{"eid", "Ear tag", "breed"}).join(QLatin1Char('|')));
    const int start = model.rowIndex(QStringLiteral("dofstartdate"));
    QCOMPARE(labels.mid(start, 6).join(QLatin1Char('|')), (QStringList{"dofstartdate", "A", "b", "coat", "Body score", "offspringcount"}).join(QLatin1Char('|')));
    const int dam = model.rowIndex(QStringLiteral("dameid"));
    QCOMPARE(model.fieldName(dam + 1), relational->name());
    QCOMPARE(model.fieldName(dam + 2), historic->name());
    QCOMPARE(model.fieldName(dam + 3), QStringLiteral("dailyweightgain"));
    QCOMPARE(model.rowCount(), kShowHideFixedRows.size() + 7);
}

void TestShowHideFields::previousFleeceWeightWhenRecorded()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    {
        DataFieldShowHideSetupModel model(nullptr);
        QCOMPARE(model.rowIndex(QStringLiteral("previousfleeceweight")), -1);
    }
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, weight, fleeceweight) VALUES (1, 50, 4)"),
                          {}));
    DataFieldShowHideSetupModel model(nullptr);
    QCOMPARE(model.rowIndex(QStringLiteral("previousfleeceweight")), model.rowIndex(QStringLiteral("groupcount")) - 1);
    QCOMPARE(model.rowIndex(QStringLiteral("previousvelvetweight")), -1);
}

void TestShowHideFields::reachedByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestShowHideFields::reachedByKeys()
{
    QFETCH(int, panel);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    unit.openShowHide();
    DataFieldShowHideSetupWidget* page = unit.page();
    QCOMPARE(page->objectName(), DataFieldShowHideSetupWidget::kWidgetName);
    QCOMPARE(screensShownTitle(unit.window.get()), QStringLiteral("Settings > Information to record and display"));
    // The table, or the check box of its current row, has the focus.
    QTRY_VERIFY(page->tableView()->hasFocus() || page->tableView()->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(page->currentTableRowIndex(), 0);
    // "vid" is shown on a new unit's form and has a setup screen.
    QCOMPARE(unit.model()->fieldName(0), QStringLiteral("vid"));
    const QString shown = unit.formShows(QStringLiteral("vid")) ? QStringLiteral("Hide") : QStringLiteral("Show");
    QCOMPARE(unit.keys(), QStringLiteral("New|%1|Modify|Delete~|").arg(shown));
    QCOMPARE(page->tableView()->toolTip(), QStringLiteral("Table of fields to display"));
    // The table fills the page below the instruction.
    QVERIFY(page->tableView()->width() > page->width() / 2);
    QVERIFY(page->tableView()->isVisible());
    unit.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
}

void TestShowHideFields::showAndHide()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    TelemetryLogger::instance().setEnabled(false);
    TelemetryLogger::instance().setEnabled(true);
    unit.openShowHide();
    QVERIFY(unit.goToRow(QStringLiteral("breed")));
    const bool before = unit.formShows(QStringLiteral("breed"));
    QVERIFY(QFile::remove(showHideSettingsFile()) || !QFile::exists(showHideSettingsFile()));
    unit.press(Qt::Key_F5);
    QCOMPARE(unit.formShows(QStringLiteral("breed")), !before);
    QCOMPARE(unit.model()->fieldIsShown(unit.model()->rowIndex(QStringLiteral("breed"))), !before);
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 1, 1), before ? QStringLiteral("Show") : QStringLiteral("Hide"));
    QVERIFY2(QFile::exists(showHideSettingsFile()), "the settings were not saved");
    const QString first = before ? QStringLiteral("field disabled / breed") : QStringLiteral("field enabled / breed");
    QCOMPARE(showHideTelemetry(), QStringList{first});
    // And back.
    unit.press(Qt::Key_F5);
    QCOMPARE(unit.formShows(QStringLiteral("breed")), before);
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 1, 1), before ? QStringLiteral("Hide") : QStringLiteral("Show"));
    QCOMPARE(showHideTelemetry().size(), 2);
}

void TestShowHideFields::sessionAnimalsWhileDrafting()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.db->layouts()->setFieldVisible(fieldnames::kDraftArrow, true);
    QVERIFY(unit.formShows(fieldnames::kDraftArrow));
    unit.openShowHide();
    QVERIFY(unit.goToRow(fieldnames::kSessionAnimalDataTable));
    DataFieldShowHideSetupModel* model = unit.model();
    const int row = model->rowIndex(fieldnames::kSessionAnimalDataTable);
    QVERIFY(!(model->flags(model->index(row, 0)) & Qt::ItemIsUserCheckable));
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 1, 1), QStringLiteral("Show~"));
    QCOMPARE(unit.page()->tableView()->toolTip(),
             QStringLiteral("Session animals cannot be enabled while drafting is enabled"));
    unit.press(Qt::Key_F5);
    QVERIFY(!unit.formShows(fieldnames::kSessionAnimalDataTable));
    unit.press(Qt::Key_Down);
    QCOMPARE(unit.page()->tableView()->toolTip(), QStringLiteral("Table of fields to display"));
    QVERIFY(!unit.keys().section(QLatin1Char('|'), 1, 1).endsWith(QLatin1Char('~')));
}

void TestShowHideFields::deleteOffered_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("offered");
    QTest::newRow("custom text field") << "Colour" << int(FieldType::General) << true;
    QTest::newRow("custom relational field") << "Sire" << int(FieldType::Relational) << false;
    QTest::newRow("relational copy by label") << "Sire_dup_1" << int(FieldType::Relational) << true;
    QTest::newRow("built-in field") << "breed" << -1 << false;
}

void TestShowHideFields::deleteOffered()
{
    QFETCH(QString, label);
    QFETCH(int, type);
    QFETCH(bool, offered);
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    QString name = label;
    if (type >= 0) {
        FieldPtr field = unit.addField(FieldLocation::AnimalTable, label);
        QVERIFY(field);
        if (FieldType(type) != FieldType::General)
            field = unit.db->app()->fieldManager()->changeFieldType(field, FieldType(type));
        name = field->name();
    }
    unit.openShowHide();
    QVERIFY(unit.goToRow(name));
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 3, 3), offered ? QStringLiteral("Delete") : QStringLiteral("Delete~"));
}

void TestShowHideFields::deleteByKeys()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    QVERIFY(colour);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, %1) VALUES (5, 'Red')").arg(colour->name()),
                          {}));
    unit.openShowHide();
    QVERIFY(unit.goToRow(colour->name()));
    // Cancel keeps it.
    unit.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    QCOMPARE(screensShownTitle(unit.window.get()), QStringLiteral("Delete \"Colour\""));
    QCOMPARE(unit.keys(), QStringLiteral("|||Cancel|Yes, I want to delete \"Colour\"."));
    unit.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    QVERIFY(!unit.db->fat()->isDeletedField(colour->name()));
    // OK deletes it; its values stay.
    QVERIFY(unit.goToRow(colour->name()));
    unit.press(Qt::Key_F7);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    QVERIFY(unit.db->fat()->isDeletedField(colour->name()));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = 5").arg(colour->name()), {})
                 .toString(),
             QStringLiteral("Red"));
    QTRY_VERIFY(unit.page());
    QCOMPARE(unit.model()->rowIndex(colour->name()), -1);
}

void TestShowHideFields::modifyAndNew()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.openShowHide();
    QVERIFY(unit.goToRow(QStringLiteral("breed")));
    unit.press(Qt::Key_F6);
    const QSharedPointer<FieldSetupLayoutStrategy> setup = GetCurrentLayoutStrategy<FieldSetupLayoutStrategy>();
    QVERIFY(setup);
    QCOMPARE(setup->columnName(), QStringLiteral("breed"));
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());

    // A field with a setup screen but no catalogue row stays here.
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM FieldAttributeTable WHERE fieldname = 'age'"), {}));
    unit.db->fat()->clearCache();
    QTRY_VERIFY(unit.page());
    QVERIFY(unit.goToRow(QStringLiteral("age")));
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 2, 2), QStringLiteral("Modify"));
    unit.press(Qt::Key_F6);
    QVERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());

    unit.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<CreateNewFieldScreenLayoutStrategy>());
}

void TestShowHideFields::keysByRole_data()
{
    QTest::addColumn<uint>("permissions");
    QTest::addColumn<QString>("keys");
    QTest::newRow("may change the setup and delete")
        << uint(Role::ChangeSetup | Role::DeleteData) << QStringLiteral("New|Hide|Modify|Delete|");
    QTest::newRow("may change the setup") << uint(Role::ChangeSetup) << QStringLiteral("New|Hide|Modify|Delete~|");
}

void TestShowHideFields::keysByRole()
{
    QFETCH(uint, permissions);
    QFETCH(QString, keys);
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    unit.db->layouts()->setFieldVisible(colour, true);
    QVERIFY(LayoutTestDb::setSecurity(true));
    PasswordHash::setCost(SecurityFixture::kTestCost);
    UserModel accounts(unit.users, unit.roles);
    QVERIFY(accounts.saveRole(Role(300, permissions)));
    const QString password = QStringLiteral("Field-Key-7");
    User user = accounts.newUser();
    user.setUserAccount(QStringLiteral("Operator"), password);
    user.setRole(accounts.getRole(300));
    QVERIFY(accounts.saveUser(user));
    // Security runs only on a unit whose master account has a password set;
    // without one the unit starts on the master-password step.
    User master = accounts.getUser(QStringLiteral("Master"));
    master.setPassword(QStringLiteral("Field-Master-7"));
    QVERIFY(accounts.saveUser(master));
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    QVERIFY(security->logon(QStringLiteral("Operator"), password));
    unit.openShowHide();
    QVERIFY(unit.goToRow(colour->name()));
    QCOMPARE(unit.keys(), keys);
}

void TestShowHideFields::changeFocusToRow()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.openShowHide();
    QObject* presenter = INamingService::instance()->resolve(QStringLiteral("DataFieldShowHideSetupPresenter"));
    QCOMPARE(presenter, static_cast<QObject*>(unit.page()->presenter()));
    QVERIFY(QMetaObject::invokeMethod(presenter, "changeFocusToRow", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("age"))));
    QCOMPARE(unit.page()->currentTableRowIndex(), unit.model()->rowIndex(QStringLiteral("age")));
    // Leaving the screen takes the presenter out of the naming service.
    unit.press(Qt::Key_Escape);
    QTRY_COMPARE(INamingService::instance()->resolve(QStringLiteral("DataFieldShowHideSetupPresenter")),
                 static_cast<QObject*>(nullptr));
}

void TestShowHideFields::draftingCriteria()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    ISecurityManager* manager = unit.db->app()->securityManager();
    const QStringList criteria
        = DraftingSetupModel::draftingRuleTablePossibleCriteriaList(manager, unit.db->app()->fieldManager());
    // "weight" first, then the record rows of the show/hide list in order,
    // without session fields, the group count and "Session animals".
    QCOMPARE(criteria.mid(0, 9), (QStringList{"weight", "vid", "eid", "breed", "dob", "dofstartdate", colour->name(),
                                              "offspringcount", "damvid"}));
    QVERIFY(!criteria.contains(QStringLiteral("sessionname")));
    QVERIFY(!criteria.contains(QStringLiteral("sessioncount")));
    QVERIFY(!criteria.contains(QStringLiteral("groupcount")));
    QVERIFY(!criteria.contains(fieldnames::kSessionAnimalDataTable));
    QCOMPARE(criteria.last(), QStringLiteral("previousdailyweightgain"));
}

QTEST_MAIN(TestShowHideFields)
#include "tst_showhidefields.moc"
