// The shared soft-key lists: five keys always, in place, the shown screen's
// key highlighted; keys that depend on the unit's features or on a state
// passed in; the service pages' menu items.

#include "layoutstrategy/savefavouritelayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"

#include "screens_bluetoothdouble.h"
#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

namespace {

// The full unit with every uploader.
class SoftKeySetsUploaderFeatures : public TestFeatures
{
public:
    // QFlag carries the raw mask into the typed flag set; 0x7 sets the three lowest bits.
    QFlags<IEEPROM::Uploader> uploadersEnabled() const override { return QFlags<IEEPROM::Uploader>(QFlag(0x7)); }
};

} // namespace

class TestSoftKeySets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lists_data();
    void lists();
    void serviceMenuItems();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensWiFiDouble> m_wifi;
    std::unique_ptr<ScreensBluetoothDouble> m_bluetooth;
};

void TestSoftKeySets::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_wifi = std::make_unique<ScreensWiFiDouble>();
    // Only a raw pointer is handed over: m_wifi stays the owner, so the double must outlive its
    // use by the app.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    m_bluetooth = std::make_unique<ScreensBluetoothDouble>();
    m_bluetooth->enabled = true;
    Singleton<QuorvelApp>::instance().replaceBluetoothManager(m_bluetooth.get());
}

void TestSoftKeySets::cleanup()
{
    // The fixture goes first, while both doubles are still alive. Left to the destructor, the
    // members would go in reverse order, doubles before fixture.
    m_fixture.reset();
    m_wifi.reset();
    m_bluetooth.reset();
}

void TestSoftKeySets::lists_data()
{
    // Qt Test runs this function once, before init() has made a fixture for the first row. A row
    // therefore carries only a case number, and lists() builds the keys itself.
    QTest::addColumn<int>("list");
    // Five fields joined by four bars, an empty field being a blank key: "Use|Cancel|||" is two
    // keys and three blanks. A star marks the highlighted key, a tilde a greyed one.
    QTest::addColumn<QString>("keys");
    QTest::newRow("animal keys, none shown") << 0 << "Summary|History|Lifetime|All Animals|Options";
    QTest::newRow("session keys, none shown") << 1 << "Summary|Statistics|Session Animals|All Sessions|Options";
    QTest::newRow("connection keys, Bluetooth, no uploaders") << 2 << "Bluetooth*|Serial Cable|USB||Bluetooth Search";
    // The highlight is on index 3 here too, but without uploaders that key is blank, so no star
    // appears.
    QTest::newRow("connection keys, WiFi scan, no uploaders") << 3 << "Bluetooth|Serial Cable|USB||";
    // (the scan key is greyed while the radio is no station)
    QTest::newRow("connection keys, WiFi scan, uploaders") << 4 << "Bluetooth|Serial Cable|USB|WiFi*|WiFi Scan~";
    // With both scan flags set the last place stays blank: neither search key is offered.
    QTest::newRow("connection keys, both scans") << 5 << "Bluetooth|Serial Cable|USB|WiFi|";
    QTest::newRow("options only") << 6 << "||||Options";
    QTest::newRow("all field setup") << 7 << "|||New|Options";
    QTest::newRow("favourites, nothing selected") << 8 << "Use~|Delete~|Save New||";
    QTest::newRow("favourites, one selected") << 9 << "Use|Delete|Save New||";
    QTest::newRow("favourites for a new session") << 10 << "Use|Cancel|||";
    // The space before the tilde is part of the expected text; the comparison is exact.
    QTest::newRow("save favourite, no name") << 11 << "|||Cancel|Save ~";
    QTest::newRow("save favourite, a name") << 12 << "|||Cancel|Save +";
    // Index 5 is one past the last of the five places (0 to 4), so neither named key gets a star.
    QTest::newRow("recording keys, past the last key") << 13 << "Basic|Advanced|||";
}

void TestSoftKeySets::lists()
{
    QFETCH(int, list);
    QFETCH(QString, keys);
    // Declared before the list, so both feature objects outlive the keys built from them.
    SoftKeySetsUploaderFeatures uploaders;
    TestFeatures none;
    SoftKeyList built;
    switch (list) {
    case 0: built = animalSoftKeys(); break;
    case 1: built = sessionSoftKeys(); break;
    case 2: built = connectionSetupSoftkeys(0, &none, true, false); break;
    case 3: built = connectionSetupSoftkeys(3, &none, false, true); break;
    case 4: built = connectionSetupSoftkeys(3, &uploaders, false, true); break;
    case 5: built = connectionSetupSoftkeys(kNoSoftKeyHighlight, &uploaders, true, true); break;
    case 6: built = optionsOnlySoftKeys(); break;
    case 7: built = allFieldSetupSoftKeys(); break;
    case 8: built = favouritesSoftKeys(false, false); break;
    case 9: built = favouritesSoftKeys(true, true); break;
    case 10: built = favouritesSoftKeysForNewSession(true); break;
    case 11: built = SaveFavouriteLayoutStrategy::softkeys(false); break;
    case 12: built = SaveFavouriteLayoutStrategy::softkeys(true); break;
    case 13: built = RecordingPageSoftkeys(5); break;
    // QFAIL returns at once, so a row added without its case fails here and not on an empty list.
    default: QFAIL("no such list");
    }
    // Blank places count as entries, so even the options-only list must hold five.
    QCOMPARE(built.size(), 5);
    QCOMPARE(screensKeysText(built), keys);
}

void TestSoftKeySets::serviceMenuItems()
{
    // Weights and measures is not offered on this unit.
    const SoftKeyList items = ServicePageOptionsMenuActions();
    QStringList texts;
    for (const QSharedPointer<AbstractContextAction>& item : items)
        texts << screensKeyText(item);
    // Order and number both count: an extra item, such as weights and measures, fails too. The
    // parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(texts, (QStringList{"More advanced settings...", "Reset factory defaults...", "Factory calibration...",
                                 "Start database fixes.."}));
}

QTEST_MAIN(TestSoftKeySets)
#include "tst_softkeysets.moc"
