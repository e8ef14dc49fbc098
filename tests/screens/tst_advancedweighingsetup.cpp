// The advanced (Vuda4) weighing page reached from the service pages with
// keys at both panel sizes while its key is offered, and not otherwise: its
// rows, opening that writes nothing, and edits that reach the model and the
// engine at once, floats settling at six significant digits.

#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "mvp/service/serviceloginwidget.h"
#include "mvp/weighingsetup/advancedweighingsetupwdiget.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "mvp/weighingsetup/vuda4weighingsetuppresenter.h"
#include "platform/simulatedeeprom_sim.h"
#include "security/logonthrottle.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <QDomDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

// The fixture constructs the application object, so a ScreensFixture has to be made before the
// first call.
Vuda4WeighingSetupModel* vuda4Model()
{
    return Singleton<QuorvelApp>::instance().vuda4WeighingSetupModel();
}

// The stored flag that offers the page's key.
void offerKey(bool offered)
{
    QDomDocument document;
    QDomElement root = document.createElement(Vuda4WeighingSetupModel::kRootNode);
    QDomElement flag = document.createElement(Vuda4WeighingSetupModel::kShowSettingSoftkey);
    flag.appendChild(document.createTextNode(offered ? QStringLiteral("true") : QStringLiteral("false")));
    root.appendChild(flag);
    document.appendChild(root);
    // The flag goes in through load(), as a stored setting would. Both tests do this before
    // walking to the page whose first soft key depends on it.
    vuda4Model()->load(nullptr, root, false);
}

} // namespace

// Each data row builds its own fixture, walks to the page with keys and drops the fixture in
// cleanup(). reachedByKeys() takes the walk step by step, while edits() goes through openPage().
class TestAdvancedWeighingSetup : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each data row, also after one that failed and returned early.
    void cleanup();
    void reachedByKeys_data();
    void reachedByKeys();
    void edits_data();
    void edits();

private:
    // Settings, Service, the code, Login, Options and "More advanced settings...".
    void openAdvancedSettings();
    // Null when the page did not open; the caller has to check.
    AdvancedWeighingSetupWdiget* openPage();

    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestAdvancedWeighingSetup::cleanup()
{
    // The flag is static and outlives the fixture. The walk types the code on each row, so each
    // row has to start with the code not given.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    // Assigning a new fixture builds it before the old one is dropped, so without this reset two
    // would be alive at once, both constructing the process-wide application object.
    m_fixture.reset();
}

// A failed check in here returns from this helper only, and the caller goes on with its next step.
void TestAdvancedWeighingSetup::openAdvancedSettings()
{
    ServiceLoginScreenLayoutStrategy::throttle().recordSuccess();
    MainWindow* window = m_fixture->window.get();
    // press() looks up the focus widget afresh for each key, so each one goes to whatever the key
    // before it brought up.
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    // With no focus widget keyTarget() falls back to the window, and the code would be typed there
    // instead of into the editor.
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClicks(m_fixture->keyTarget(), ServiceLoginWidget::kDefaultServiceCode);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Status"));
    m_fixture->press(Qt::Key_F8);
    ContextMenuManager* menus = window->contextMenuManager().data();
    QTRY_VERIFY(menus->isContextMenuPresent());
    CustomSingleColumnContextMenu* column = menus->openMenu()->columns().first();
    // The entry is found by its text, not its place, so other entries may come and go. A match
    // stores its row and any other row keeps what was found: with a match in row 3 of 5 the result
    // is 3, and with none it stays -1.
    int entry = -1;
    for (int row = 0; row < column->model()->rowCount(); ++row)
        entry = column->model()->item(row)->text().trimmed() == QLatin1String("More advanced settings...") ? row : entry;
    QVERIFY(entry >= 0);
    // The selection is set directly, so Return acts on the right entry wherever the menu's
    // selection stood.
    column->setCurrentSelectedContextAction(entry);
    m_fixture->press(Qt::Key_Return);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Advanced Settings"));
}

AdvancedWeighingSetupWdiget* TestAdvancedWeighingSetup::openPage()
{
    offerKey(true);
    openAdvancedSettings();
    // F4 is the first of the five soft keys, the place where reachedByKeys() expects "Vuda4 Adv".
    m_fixture->press(Qt::Key_F4);
    AdvancedWeighingSetupWdiget* page = ScreensService::shownPage<AdvancedWeighingSetupWdiget>(m_fixture->window.get());
    // The page's own first focus is let settle before edits() moves it to a row's editor. The
    // result is dropped, as edits() checks the focus it needs itself.
    if (page)
        (void)QTest::qWaitFor([page] { return page->indexBox()->hasFocus(); });
    return page;
}

void TestAdvancedWeighingSetup::reachedByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("offered");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480) << true;
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600) << true;
    QTest::newRow("key not offered") << int(LcdDisplay::Screen800by480) << false;
}

void TestAdvancedWeighingSetup::reachedByKeys()
{
    QFETCH(int, panel);
    QFETCH(bool, offered);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window.get();
    offerKey(offered);
    openAdvancedSettings();
    // The bar after the name makes the whole first key count: a greyed key would read "Vuda4
    // Adv~|" and not match. Comparing with the flag checks both the offered and the absent key.
    QCOMPARE(screensShownKeys(window).startsWith(QLatin1String("Vuda4 Adv|")), offered);
    Vuda4WeighingSetupModel* model = vuda4Model();
    // Both spies are set before the page opens, so that a write made while it opens is counted.
    QSignalSpy updates(model, &Vuda4WeighingSetupModel::cutoffWaveLengthUpdated);
    QSignalSpy changes(model, &Vuda4WeighingSetupModel::uncertFactorChanged);
    m_fixture->press(Qt::Key_F4);
    if (!offered) {
        QVERIFY(!ScreensService::shownPage<AdvancedWeighingSetupWdiget>(window));
        return;
    }
    QTRY_VERIFY(ScreensService::shownPage<AdvancedWeighingSetupWdiget>(window));
    AdvancedWeighingSetupWdiget* page = ScreensService::shownPage<AdvancedWeighingSetupWdiget>(window);
    QCOMPARE(screensShownTitle(window),
             QStringLiteral("Settings > Service Info > Advanced Settings > Vuda4 Advanced"));
    // Five empty places joined by four bars; a key the user may not use would show as "!".
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||"));
    QTRY_VERIFY(page->indexBox()->hasFocus());
    // The one parameter set.
    QCOMPARE(page->indexBox()->count(), 1);
    QCOMPARE(page->indexBox()->itemText(0), QStringLiteral("0"));
    // Fourteen rows in order, each editor showing the model's value.
    QStringList labels;
    // Only a label with a buddy names a row, so other labels stay out of the count.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->buddy())
            labels << label->text();
    }
    QCOMPARE(labels.size(), 14);
    QCOMPARE(labels.first(), QStringLiteral("Vuda4Index:"));
    QCOMPARE(labels.last(), QStringLiteral("moveStartTimeBackwardsFlag:"));
    auto* cutoff = qobject_cast<CustomLineEdit*>(page->editor(QStringLiteral("CutoffWaveLength:")));
    QVERIFY(cutoff);
    QCOMPARE(cutoff->text(), QString::number(model->cutoffWaveLength()));
    auto* uncertainty = qobject_cast<CustomLineEdit*>(page->editor(QStringLiteral("UncertaintyFactor:")));
    QVERIFY(uncertainty);
    // The same six significant digits as the page writes; more digits would differ from the
    // editor's text.
    QCOMPARE(uncertainty->text(), QString::number(model->uncertFactor(), 'g', 6));
    auto* sliding = qobject_cast<CustomCheckBox*>(page->editor(QStringLiteral("isSlidingFilter:")));
    QVERIFY(sliding);
    QCOMPARE(sliding->isChecked(), model->isSlidingFilter());
    // Opening writes nothing to the model or the engine.
    QCOMPARE(updates.count(), 0);
    QCOMPARE(changes.count(), 0);
    // Down walks the rows.
    m_fixture->press(Qt::Key_Down);
    QTRY_VERIFY(uncertainty->hasFocus());
    saveShot(window, QStringLiteral("vuda4"));
    // A label's right edge in the page's coordinates is one past its last pixel, so it may equal
    // the page's width: a label at 20 that is 100 wide ends at 120.
    for (QWidget* field : page->findChildren<QWidget*>()) {
        if (field->isVisible() && qobject_cast<QLabel*>(field))
            QVERIFY(field->mapTo(page, QPoint(field->width(), 0)).x() <= page->width());
    }
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!ScreensService::shownPage<AdvancedWeighingSetupWdiget>(window));
}

void TestAdvancedWeighingSetup::edits_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The model's value afterwards as the page writes it; "" when it keeps
    // the value it had.
    QTest::addColumn<QString>("stored");
    // The values the engine was sent, one per keystroke that changed the value.
    QTest::addColumn<QStringList>("sent");
    // Each keystroke is read at once: "2" sends 2, then "28" sends 28.
    QTest::newRow("cutoff 28") << "CutoffWaveLength:" << "28" << "28" << "28" << QStringList{"2", "28"};
    // The editor keeps the typed 0, but nothing is sent and the model keeps its value.
    QTest::newRow("cutoff 0 ignored") << "CutoffWaveLength:" << "0" << "0" << "" << QStringList{};
    // "1." still reads as 1, so it adds no entry; the seventh digit rounds 1.234567 to 1.23457.
    QTest::newRow("six significant digits") << "UncertaintyFactor:" << "1.234567" << "1.23457" << "1.23457"
                                            << QStringList{"1", "1.2", "1.23", "1.234", "1.2345", "1.23456",
                                                           "1.23457"};
    // Each text from "0" to "0.0000" reads as 0, and only the last digit makes it 1e-05.
    QTest::newRow("small float") << "prefilterBeta:" << "0.00001" << "1e-05" << "1e-05"
                                 << QStringList{"0", "1e-05"};
    QTest::newRow("a letter reads as 0") << "prefilterLength:" << "x" << "0" << "0" << QStringList{"0"};
}

void TestAdvancedWeighingSetup::edits()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QStringList, sent);
    m_fixture = std::make_unique<ScreensFixture>();
    Vuda4WeighingSetupModel* model = vuda4Model();
    // Away from 0, so that a text read as 0 is a change.
    model->setPrefilterLength(7);
    AdvancedWeighingSetupWdiget* page = openPage();
    QVERIFY(page);
    // The place in the presenter's rows serves both to read the model and to ask the page for its
    // value.
    const int index = [&row] {
        const auto& rows = Vuda4WeighingSetupPresenter::rows();
        for (int at = 0; at < rows.size(); ++at) {
            if (rows.at(at).label == row)
                return at;
        }
        return -1;
    }();
    QVERIFY(index >= 0);
    const auto modelText = [&] {
        const QVariant value = Vuda4WeighingSetupPresenter::rows().at(index).read(*model);
        return value.userType() == QMetaType::Float ? QString::number(value.value<float>(), 'g', 6)
                                                    : value.toString();
    };
    // Taken before typing, for the row whose value must stay as it was.
    const QString before = modelText();
    // Every value the model hands on to the engine, as the page would write it.
    QStringList engine;
    const auto whole = [&engine](ushort, ushort value) { engine << QString::number(value); };
    const auto real = [&engine](ushort, float value) { engine << QString::number(double(value), 'g', 6); };
    // All four signals are connected on each row, so a value sent for a field other than the
    // edited one would also show up in the list.
    connect(model, &Vuda4WeighingSetupModel::cutoffWaveLengthUpdated, this, whole);
    connect(model, &Vuda4WeighingSetupModel::uncertFactorUpdated, this, real);
    connect(model, &Vuda4WeighingSetupModel::prefilterBetaUpdated, this, real);
    connect(model, &Vuda4WeighingSetupModel::prefilterLengthUpdated, this, whole);

    auto* edit = qobject_cast<CustomLineEdit*>(page->editor(row));
    QVERIFY(edit);
    edit->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    // The first character starts the editing over the old text.
    QTest::keyClicks(m_fixture->keyTarget(), typed);
    m_fixture->press(Qt::Key_Return);
    // The lambdas refer to the local list while the receiver outlives this function, so they are
    // cut off before the list goes.
    disconnect(model, nullptr, this, nullptr);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(modelText(), stored.isEmpty() ? before : stored);
    // Exactly the value the editor shows, not the longer one typed.
    if (!stored.isEmpty())
        QCOMPARE(Vuda4WeighingSetupPresenter::rows().at(index).read(*model), page->value(index));
    // A repeated value is passed on again, harmlessly: compare the distinct ones.
    engine.removeDuplicates();
    // Removing duplicates keeps the first of each value, so the order of sending is still
    // compared.
    QCOMPARE(engine, sent);
}

QTEST_MAIN(TestAdvancedWeighingSetup)
#include "tst_advancedweighingsetup.moc"
