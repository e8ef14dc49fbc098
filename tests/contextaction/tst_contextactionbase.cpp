// The command base of soft keys and menu entries: the permission filter on
// every action() call against the real security manager (security off and
// on, roles by their bits, nobody logged on), the menu headings of the
// categories, and the inert actions that fill or grey out a slot.

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/backcontextaction.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "contextaction/nullcontextaction.h"
#include "contextaction/placeholdercontextaction.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"

#include "../security/security_fixture.h"

#include <QtTest>

#include <memory>

namespace {

const QString kPackerPassword = QStringLiteral("Shears-48");
const QString kMasterPassword = QStringLiteral("CorrectHorse1");

// The simulated board's EEPROM with a model record and the security record.
bool writeSecurityFlags(bool enabled)
{
    // Every byte starts as 0xFF, the way an erased EEPROM reads, so the places between the records
    // hold no stray text.
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    // Overwrites as many bytes as it inserts, so the image keeps its size and later offsets stay
    // right. The closing zero counts too: "security=1,1" is 12 characters and takes 13 bytes.
    const auto put = [&image](int offset, const QByteArray& record) {
        const QByteArray terminated = record + '\0';
        image.replace(offset, terminated.size(), terminated);
    };
    put(Eeprom::kModelOffset, "model=LW7300,1");
    put(Eeprom::kSecurityOffset, QByteArray("security=1,") + (enabled ? "1" : "0"));
    const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    // The device file may lie in a directory that does not exist yet on a new board, and opening a
    // file for writing does not create one.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile device(file);
    // A write cut short counts as a failure as well, so true means the whole image was handed to
    // the file.
    return device.open(QIODevice::WriteOnly | QIODevice::Truncate) && device.write(image) == image.size();
}

// A command that applies, or not, as the test says.
class TestAction : public AbstractContextAction
{
public:
    TestAction(OptionCategory category, Role::Permission permission)
        : AbstractContextAction(category, permission)
        , m_action(new ActionObject(QStringLiteral("Test"), this))
    {
    }
    // Looks at the flag on every call, so a test can withdraw the action between two calls to
    // action(). Null means the command does not apply now.
    ActionObject* actionImpl() const override { return applies ? m_action : nullptr; }

    bool applies = true;

private:
    ActionObject* m_action;
};

// A field action: its heading is the field's name.
class FieldAction : public TestAction
{
public:
    using TestAction::TestAction;
    // Shows up as the heading for category 2 alone; for the other categories the test expects the
    // same heading as without a field name.
    QString fieldNameOptionCategoryStr() const override { return QStringLiteral("Birth weight"); }
};

} // namespace

class TestContextActionBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void permissionFilter_data();
    void permissionFilter();
    void filterRunsOnEveryCall();
    void categoryHeadings_data();
    void categoryHeadings();
    void inertActions();
    void extraDescriptionIsReplaced();

private:
    // Security on or off, the application object and its security manager.
    ISecurityManager* startApplication(bool securityOn);

    std::unique_ptr<SecurityFixture> m_fixture;
    std::unique_ptr<QObject> m_parent;
};

// Prepares two accounts: Packer48 with a limited role, and user 1, the Master, whose password is
// set here so that a test can log on with it.
void TestContextActionBase::init()
{
    m_fixture = std::make_unique<SecurityFixture>();
    QVERIFY(m_fixture->isOpen());
    // The role's bits are 16 for AddData and 32 for EditData, together 48, which is the number in
    // the user's name and in the row names.
    QVERIFY(m_fixture->model->saveRole(Role(200, Role::AddData | Role::EditData)));
    QVERIFY(m_fixture->addUser(QStringLiteral("Packer48"), 200, kPackerPassword) > 0);
    User master = m_fixture->model->getUser(1);
    master.setPassword(kMasterPassword);
    QVERIFY(m_fixture->model->saveUser(master));
}

void TestContextActionBase::cleanup()
{
    // The application object hangs on this parent and goes first, while the fixture with its
    // security data is still there.
    m_parent.reset();
    m_fixture.reset();
}

// The order matters: the flags are written, read into the cache, and only then is the application
// built, so its security manager starts with the setting the test asked for. Returns null when the
// flags could not be written, which the callers check before going on.
ISecurityManager* TestContextActionBase::startApplication(bool securityOn)
{
    if (!writeSecurityFlags(securityOn))
        return nullptr;
    // A new accessor reads the security record into the process-wide cache.
    const Eeprom reread;
    // A new parent for each start, owned by the test object, so cleanup() takes the application
    // down with it.
    m_parent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_parent.get());
    return Singleton<QuorvelApp>::instance().securityManager();
}

// The rows go through security off, a limited role, the Master and nobody logged on. The numbers
// in the row names are the permission bits.
void TestContextActionBase::permissionFilter_data()
{
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<QString>("user"); // empty: nobody logged on
    QTest::addColumn<uint>("required");
    QTest::addColumn<bool>("offered");

    // With security off nobody has to log on, and even settings and protected data are offered.
    QTest::newRow("security off, settings") << false << "" << uint(Role::ChangeSetup) << true;
    QTest::newRow("security off, protected data") << false << "" << uint(Role::EditProtectedData) << true;
    QTest::newRow("role 48, editing cells (32)") << true << "Packer48" << uint(Role::EditData) << true;
    QTest::newRow("role 48, new session (16)") << true << "Packer48" << uint(Role::AddData) << true;
    // 48 is 16 + 32, exactly what the role holds, so a command that needs both bits is offered.
    QTest::newRow("role 48, both its bits") << true << "Packer48" << uint(48) << true;
    QTest::newRow("role 48, settings (4)") << true << "Packer48" << uint(Role::ChangeSetup) << false;
    // 36 is 32 + 4. The role has the 32 but not the 4, and the command is refused: every required
    // bit must be held, one in common is not enough.
    QTest::newRow("role 48, settings and a bit it has") << true << "Packer48" << uint(36) << false;
    QTest::newRow("role 48, nothing required") << true << "Packer48" << uint(0) << true;
    QTest::newRow("master, protected data") << true << "Master" << uint(Role::EditProtectedData) << true;
    // A command that requires nothing is offered even without a logon, unlike the two rows that
    // follow.
    QTest::newRow("nobody, nothing required") << true << "" << uint(0) << true;
    QTest::newRow("nobody, new session") << true << "" << uint(Role::AddData) << false;
    QTest::newRow("nobody, settings") << true << "" << uint(Role::ChangeSetup) << false;
}

void TestContextActionBase::permissionFilter()
{
    QFETCH(bool, securityOn);
    QFETCH(QString, user);
    QFETCH(uint, required);
    QFETCH(bool, offered);
    ISecurityManager* security = startApplication(securityOn);
    QVERIFY(security);
    // Confirms that the flag written to the EEPROM reached the security manager. Otherwise a row
    // could pass under the wrong setting.
    QCOMPARE(security->isSecurityEnabled(), securityOn);
    if (!user.isEmpty())
        QVERIFY(security->logon(user, user == QLatin1String("Master") ? kMasterPassword : kPackerPassword));

    TestAction action(AbstractContextAction::TableOptionCategory, Role::Permission(required));
    // The filter either gives null or hands on the very object that actionImpl() returns, not a
    // copy or a wrapper.
    QCOMPARE(action.action() != nullptr, offered);
    if (offered)
        QCOMPARE(action.action(), action.actionImpl());
    // An action that does not apply is withdrawn whatever the permission.
    action.applies = false;
    QCOMPARE(action.action(), nullptr);
}

// Keeps one action through a logon, two permission changes and a logoff. Each result must follow
// the state at that moment, so an answer remembered from an earlier call would fail here.
void TestContextActionBase::filterRunsOnEveryCall()
{
    ISecurityManager* security = startApplication(true);
    QVERIFY(security);
    TestAction action(AbstractContextAction::OtherOptionCategory, Role::EditData);
    QCOMPARE(action.action(), nullptr);
    QVERIFY(security->logon(QStringLiteral("Packer48"), kPackerPassword));
    QVERIFY(action.action());
    // Packer48 is still logged on but holds 48, which lacks the 4 for settings, so the change of
    // permission alone withdraws the action.
    action.setPermission(Role::ChangeSetup);
    QCOMPARE(action.action(), nullptr);
    // Put back before the logoff, so that the null that follows can come only from nobody being
    // logged on.
    action.setPermission(Role::EditData);
    security->logOff();
    QCOMPARE(action.action(), nullptr);
}

// Each number is tried with two actions, one without a field name and one that has it. The two
// headings differ only in row 2.
void TestContextActionBase::categoryHeadings_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("fieldHeading");

    QTest::newRow("0: none") << 0 << "" << "";
    QTest::newRow("1: untitled") << 1 << "" << "";
    QTest::newRow("2: the field") << 2 << "Options for selected item" << "Birth weight";
    QTest::newRow("3: table") << 3 << "Table options" << "Table options";
    QTest::newRow("4: animal column") << 4 << "Column options" << "Column options";
    QTest::newRow("5: animal row") << 5 << "Animal (row) options" << "Animal (row) options";
    QTest::newRow("6: session column") << 6 << "Column options" << "Column options";
    QTest::newRow("7: session row") << 7 << "Session (row) options" << "Session (row) options";
    QTest::newRow("8: shortcuts") << 8 << "Shortcuts" << "Shortcuts";
    // A number past the known categories gives an empty heading, the same as categories 0 and 1.
    QTest::newRow("9: unknown") << 9 << "" << "";
}

void TestContextActionBase::categoryHeadings()
{
    QFETCH(int, category);
    QFETCH(QString, heading);
    QFETCH(QString, fieldHeading);
    // The cast lets the rows use plain numbers, among them the 9 that has no heading.
    TestAction plain(AbstractContextAction::OptionCategory(category), Role::NoPermission);
    FieldAction field(AbstractContextAction::OptionCategory(category), Role::NoPermission);
    QCOMPARE(plain.optionCategoryStr(), heading);
    QCOMPARE(field.optionCategoryStr(), fieldHeading);
    QCOMPARE(AbstractContextAction::kSessionColumnOptionCategoryStr(),
             AbstractContextAction::kAnimalColumnOptionCategoryStr());
}

// The actions here look alike in code and differ in what the user sees: a hidden slot, a greyed
// label, and a label that looks live.
void TestContextActionBase::inertActions()
{
    // Without an application object: what needs no permission asks nobody.
    PlaceholderContextAction placeholder;
    // The action exists although it is invisible. A null here would mean the command is not
    // offered, which is something else than an empty slot.
    QVERIFY(placeholder.action());
    QVERIFY(!placeholder.action()->isVisible());
    QVERIFY(placeholder.action()->text().isEmpty());
    QCOMPARE(placeholder.optionCategory(), AbstractContextAction::OtherOptionCategory);

    GreyoutPlaceholderContextAction greyed(QStringLiteral("Print"));
    // Visible but disabled, so the label stays readable in its place and cannot be pressed.
    QVERIFY(greyed.action()->isVisible());
    QVERIFY(!greyed.action()->isEnabled());
    QCOMPARE(greyed.action()->text(), QStringLiteral("Print"));

    NullContextAction null(QStringLiteral("Weighing"), ActionObject::PrimaryColorHighlight);
    QVERIFY(null.action()->isVisible());
    // Enabled, in contrast to the greyed one, so it keeps its normal look and the highlight passed
    // to it.
    QVERIFY(null.action()->isEnabled());
    QCOMPARE(null.action()->colorHighlight(), ActionObject::PrimaryColorHighlight);
    QCOMPARE(null.optionCategory(), AbstractContextAction::OtherOptionCategory);

    BackContextAction back;
    QCOMPARE(back.action()->text(), QStringLiteral("Back"));
    QCOMPARE(back.optionCategory(), AbstractContextAction::NoOptionCategory);
    QCOMPARE(back.permission(), Role::NoPermission);
    QVERIFY(!back.isMomentary());
    QCOMPARE(back.action()->iconSide(), int(ActionObject::IconBeforeText));
    // The action object goes with its command.
    QCOMPARE(back.action()->parent(), &back);
}

// The function returns the action it was given, so it can wrap a command where it is created.
// After two calls the description is "second" alone, not the two joined.
void TestContextActionBase::extraDescriptionIsReplaced()
{
    TestAction action(AbstractContextAction::OtherOptionCategory, Role::NoPermission);
    QCOMPARE(AbstractContextAction::appendExtraDesc(QStringLiteral("first"), &action), &action);
    AbstractContextAction::appendExtraDesc(QStringLiteral("second"), &action);
    QCOMPARE(action.extraDescription(), QStringLiteral("second"));
}

QTEST_MAIN(TestContextActionBase)
#include "tst_contextactionbase.moc"
