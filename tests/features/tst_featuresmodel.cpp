/*
 * Checks how the model, its options and its limits are derived from text records in a board's
 * EEPROM. Chip images are written into the file tree of a TestBoard, Eeprom reads them through the
 * device path, and FeaturesModel interprets the records when it is constructed. The order
 * therefore matters: board, image, Eeprom, FeaturesModel. An existing FeaturesModel takes in a
 * later image through checkAndInitModel. The board is rebuilt for each test row, so no image
 * carries over to the next.
 */
#include "features/featuresmodel.h"
#include "platform/eeprom.h"
#ifdef QUORVEL_BOARD_SIM
#include "platform/simulatedeeprom_sim.h"
#endif
#include "settings/favouritecontainer.h"

#include "testboard.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Linux names I2C devices by bus and address, so this is bus 0, address 0x50. It has to name the
// device that Eeprom opens, or the tests would write a file that is never read.
const QString kEepromPath = QStringLiteral("/sys/bus/i2c/devices/0-0050/eeprom");

// An erased chip with text records at their offsets, each ended by 0x00.
QByteArray eepromImage(const QMap<int, QByteArray>& records)
{
    // 0xFF is the erased state, and it ends a text just as 0x00 does, so the space between records
    // reads as empty.
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // The terminator is added to an empty record too, so such a record still turns the byte at
        // its offset from 0xFF into 0x00.
        const QByteArray record = it.value() + '\0';
        // The replaced span is as long as the record, which keeps the image at kDeviceSize as long
        // as the record ends inside the chip.
        image.replace(it.key(), record.size(), record);
    }
    return image;
}

} // namespace

// The capability set read from the simulated board's EEPROM.
class TestFeaturesModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void identifiesModel_data();
    void identifiesModel();
    void fullModelLimitsAndOptions_data();
    void fullModelLimitsAndOptions();
    void missingDeviceGivesUnknownModel();
    void recordsAreCutAtTerminatorOrErasedByte();
    void securityAndUploaders_data();
    void securityAndUploaders();
    void rereadsAfterNewRecord();
    void settingsElementRecordsButNeverLoadsModel();
    void simulatedBoardImage();

private:
    void writeEeprom(const QMap<int, QByteArray>& records);

    std::unique_ptr<TestBoard> m_board;
};

void TestFeaturesModel::init()
{
    // Qt Test calls this before every test function and every data row, so each starts on a board
    // without an EEPROM file. missingDeviceGivesUnknownModel depends on that.
    m_board = std::make_unique<TestBoard>();
}

void TestFeaturesModel::cleanup()
{
    m_board.reset();
}

void TestFeaturesModel::writeEeprom(const QMap<int, QByteArray>& records)
{
    // The complete image is written, so records from an earlier call are gone rather than merged.
    QVERIFY(m_board->writeFile(kEepromPath, eepromImage(records)));
}

void TestFeaturesModel::identifiesModel_data()
{
    // A bare string literal in a row would be stored as a QString and not match this column, hence
    // the explicit QByteArray in the rows. The enum is cast to int to match its column as well.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("pcTool");

    // The text after the label splits at commas: the first part names the model, the second is the
    // serial number, and the third, here "batch 7", appears in none of the compared values.
    QTest::newRow("top model with serial") << QByteArray("model=LW7300,123456,batch 7") << int(IFeaturesModel::MODEL_LW7300)
                                           << "LW7300" << "lw73" << "123456" << "5.0.0.0907";
    QTest::newRow("top model alone") << QByteArray("model=LW7300") << int(IFeaturesModel::MODEL_LW7300) << "LW7300"
                                     << "lw73" << "" << "5.0.0.0907";
    // The name is matched by its beginning, so the extra X is ignored and modelName still gives
    // the plain name.
    QTest::newRow("name followed by letters") << QByteArray("model=LW7300X,9") << int(IFeaturesModel::MODEL_LW7300)
                                              << "LW7300" << "lw73" << "9" << "5.0.0.0907";
    QTest::newRow("middle model") << QByteArray("model=LW7200,77") << int(IFeaturesModel::MODEL_LW7200) << "LW7200"
                                  << "lw72" << "77" << "5.15.0.0000";
    QTest::newRow("small model") << QByteArray("model=LW7100,5") << int(IFeaturesModel::MODEL_LW7100) << "LW7100"
                                 << "lw71" << "5" << "5.0.0.0907";
    // Blanks before the name and after the serial number are dropped; without that the name would
    // not match at its beginning.
    QTest::newRow("blanks around the text") << QByteArray("model=  LW7300,42  ") << int(IFeaturesModel::MODEL_LW7300)
                                            << "LW7300" << "lw73" << "42" << "5.0.0.0907";
    // Matching is case-sensitive. An unknown model takes the prefix lw71 and still reports the
    // serial number from the record.
    QTest::newRow("lower-case name") << QByteArray("model=lw7300,1") << int(IFeaturesModel::MODEL_UNKNOWN)
                                     << "Unknown Model Number" << "lw71" << "1" << "5.0.0.0907";
    QTest::newRow("declared unknown") << QByteArray("model=UNKNOWN7000") << int(IFeaturesModel::MODEL_UNKNOWN)
                                      << "Unknown Model Number" << "lw71" << "" << "5.0.0.0907";
    QTest::newRow("erased record") << QByteArray() << int(IFeaturesModel::MODEL_UNKNOWN) << "Unknown Model Number"
                                   << "lw71" << "" << "5.0.0.0907";
    // The label is optional: text without it is parsed from its first character.
    QTest::newRow("record without label") << QByteArray("LW7200,3") << int(IFeaturesModel::MODEL_LW7200) << "LW7200"
                                          << "lw72" << "3" << "5.15.0.0000";
}

void TestFeaturesModel::identifiesModel()
{
    QFETCH(QByteArray, record);
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, serial);
    QFETCH(QString, pcTool);

    writeEeprom({{Eeprom::kModelOffset, record}});
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    QCOMPARE(int(features.model()), model);
    QCOMPARE(features.modelName(), name);
    QCOMPARE(features.modelNamePrefix(), prefix);
    QCOMPARE(features.serialNumber(), serial);
    QCOMPARE(features.minimumRequiredQuayletVersion(), pcTool);
}

void TestFeaturesModel::fullModelLimitsAndOptions_data()
{
    // Three different records share one set of expectations, because limits and options do not
    // depend on the model, not even when it is unrecognised.
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("top model") << QByteArray("model=LW7300,1");
    QTest::newRow("small model") << QByteArray("model=LW7100,1");
    QTest::newRow("unknown model") << QByteArray("model=XX1");
}

void TestFeaturesModel::fullModelLimitsAndOptions()
{
    QFETCH(QByteArray, record);

    writeEeprom({{Eeprom::kModelOffset, record}});
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    const IFeaturesModel& model = features;
    QCOMPARE(model.getMaxAnimalRecords(), 100000);
    QCOMPARE(model.getMaxWeightRecords(), 1000000);
    QCOMPARE(model.getMaxSessions(), 1000);
    QCOMPARE(model.getMaxCustomFields(), 100);
    QCOMPARE(model.getMaxDraftingWays(), 10);
    QVERIFY(!model.weightOnlyDrafting());
    QVERIFY(model.canDoComplexDraft());
    QVERIFY(model.canDoRecalcDraft());
    QVERIFY(model.canCreateDataFields());
    QVERIFY(model.canCreateFavourites());
    QVERIFY(model.canCreateTreatments());
    QVERIFY(model.hasAnimalSummary());
    QVERIFY(model.offspringPairingAvailable());
    QVERIFY(model.multipleWeighingType());
    QVERIFY(model.canGraphStatistics());
    // No uploaders record is written for these rows, yet the Farlo and custom uploaders are on and
    // the lic one is off.
    QVERIFY(!model.licUploaderEnabled());
    QVERIFY(model.farLoUploaderEnabled());
    QVERIFY(model.customUploaderEnabled());
}

void TestFeaturesModel::missingDeviceGivesUnknownModel()
{
    Eeprom eeprom;
    // A failed open does not give an empty record but the text of the error. That text matches no
    // model name, so the model becomes MODEL_UNKNOWN while the limits keep their full size.
    const QString record = eeprom.readModel();
    QVERIFY2(!record.isEmpty(), "the open error's text stands in the record");
    FeaturesModel features(&eeprom, nullptr);
    QCOMPARE(features.model(), IFeaturesModel::MODEL_UNKNOWN);
    QCOMPARE(features.modelName(), QStringLiteral("Unknown Model Number"));
    QCOMPARE(features.getMaxDraftingWays(), 10);
    QVERIFY(!features.securityFeatureEnabled());
    // The Farlo flag is present even without a chip, because it does not depend on the uploaders
    // record.
    QCOMPARE(int(features.uploadersEnabled()), int(IEEPROM::FarloUploader));
}

void TestFeaturesModel::recordsAreCutAtTerminatorOrErasedByte()
{
    QByteArray image = eepromImage({{Eeprom::kModelOffset, "model=LW7300,1"}});
    // The tail of an older, longer record stays behind the terminator.
    image.replace(Eeprom::kModelOffset + 15, 6, "OLDTXT");
    QVERIFY(m_board->writeFile(kEepromPath, image));
    // One Eeprom serves all the images below, since each call reads the chip anew.
    Eeprom eeprom;
    QCOMPARE(eeprom.readModel(), QStringLiteral("LW7300,1"));

    // A record longer than the model's read length is cut at 100 bytes.
    const QByteArray longRecord = "model=LW7300," + QByteArray(200, '7');
    writeEeprom({{Eeprom::kModelOffset, longRecord}});
    // The read length includes the label, which is stripped afterwards, so the remaining text is
    // shorter than the limit by the label's size.
    QCOMPARE(eeprom.readModel().size(), Eeprom::kModelReadLength - Eeprom::kModelLabel.size());
    // With a limit of 1000 the same record comes back whole, 13 + 200 = 213 bytes. The terminator
    // ends it, and the label stays because readData does not strip it.
    QCOMPARE(eeprom.readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kModelOffset, 1000).size(), longRecord.size());

    // A chip shorter than the offset: the read fails with the offset's error text.
    QVERIFY(m_board->writeFile(kEepromPath, QByteArray(16, '\xFF')));
    QCOMPARE(eeprom.readModel(), QStringLiteral("Error: offset parameter incorrect."));
}

void TestFeaturesModel::securityAndUploaders_data()
{
    QTest::addColumn<QByteArray>("security");
    QTest::addColumn<QByteArray>("uploaders");
    QTest::addColumn<bool>("featureAvailable");
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<int>("flags");

    // The expected flags contain 2, the Farlo flag, in every row, as it is added to whatever the
    // record holds: 0 gives 2, and 5 | 2 gives 7.
    QTest::newRow("erased") << QByteArray() << QByteArray() << false << false << 2;
    QTest::newRow("feature available, off") << QByteArray("security=1,0") << QByteArray("uploaders=0") << true << false
                                            << 2;
    QTest::newRow("both on, custom and lic") << QByteArray("security=1,1") << QByteArray("uploaders=5") << true << true
                                             << 7;
    // A third part invalidates the whole security record, so both results are off although every
    // part is 1.
    QTest::newRow("three parts") << QByteArray("security=1,1,1") << QByteArray("uploaders=2") << false << false << 2;
    // The two security parts are converted separately: x turns the first off and leaves the second
    // on. An uploaders text that is not a number adds no flags.
    QTest::newRow("not a number") << QByteArray("security=x,1") << QByteArray("uploaders=zz") << false << true << 2;
}

void TestFeaturesModel::securityAndUploaders()
{
    QFETCH(QByteArray, security);
    QFETCH(QByteArray, uploaders);
    QFETCH(bool, featureAvailable);
    QFETCH(bool, securityOn);
    QFETCH(int, flags);

    writeEeprom({{Eeprom::kModelOffset, "model=LW7300,1"},
                 {Eeprom::kSecurityOffset, security},
                 {Eeprom::kUploadersOffset, uploaders}});
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    QCOMPARE(features.securityFeatureEnabled(), featureAvailable);
    QCOMPARE(features.securityEnabled(), securityOn);
    QCOMPARE(int(features.uploadersEnabled()), flags);
    // The lic uploader stays off whatever the flags say, also in the row that gives 7.
    QVERIFY(!features.licUploaderEnabled());
    // Adding the Farlo flag here lets the comparison hold whether or not Eeprom already includes
    // it.
    QCOMPARE(int(eeprom.uploadedsEnabled() | IEEPROM::FarloUploader), flags);
}

void TestFeaturesModel::rereadsAfterNewRecord()
{
    writeEeprom({{Eeprom::kModelOffset, "model=LW7100,11"}});
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    QCOMPARE(features.model(), IFeaturesModel::MODEL_LW7100);

    writeEeprom({{Eeprom::kModelOffset, "model=LW7300,22"}});
    // The spy is made after construction, so the one signal counted comes from checkAndInitModel.
    QSignalSpy changed(&features, &FeaturesModel::modelChanged);
    // Reads through the same Eeprom and replaces model, name, prefix and serial number together,
    // so nothing of the LW7100 remains.
    features.checkAndInitModel();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(features.model(), IFeaturesModel::MODEL_LW7300);
    QCOMPARE(features.modelName(), QStringLiteral("LW7300"));
    QCOMPARE(features.modelNamePrefix(), QStringLiteral("lw73"));
    QCOMPARE(features.serialNumber(), QStringLiteral("22"));
}

void TestFeaturesModel::settingsElementRecordsButNeverLoadsModel()
{
    writeEeprom({{Eeprom::kModelOffset, "model=LW7300,1"}});
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);

    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    QVERIFY(features.save(settings, document, false));
    const QDomElement element = settings.firstChildElement(QStringLiteral("features"));
    QVERIFY(!element.isNull());
    QVERIFY(!element.hasAttribute(QStringLiteral("version")));
    QCOMPARE(element.childNodes().size(), 1);
    QCOMPARE(element.firstChildElement(QStringLiteral("model")).text(), QStringLiteral("LW7300"));

    QDomDocument other;
    QVERIFY(other.setContent(QStringLiteral("<Settings><features><model>LW7200</model></features></Settings>")));
    // Braces keep this a variable; with parentheses around QString() it would declare a function.
    FavouriteContainer scratch{QString()};
    // The element is accepted and load returns true, but the model stays the one read from the
    // chip: settings saved on an LW7200 must not turn an LW7300 into one.
    QVERIFY(features.load(&scratch, other.documentElement().firstChildElement(), true));
    QCOMPARE(features.model(), IFeaturesModel::MODEL_LW7300);
    QVERIFY(features.handles(QStringLiteral("features")));

    // A value that toString has no name for gives an empty text, whereas MODEL_UNKNOWN has a
    // readable text of its own.
    QCOMPARE(FeaturesModel::toString(static_cast<IFeaturesModel::Model>(4)), QString());
    QCOMPARE(FeaturesModel::toString(IFeaturesModel::MODEL_UNKNOWN), QStringLiteral("Unknown Model Number"));
}

// The simulated board makes a blank chip holding the full model, once.
void TestFeaturesModel::simulatedBoardImage()
{
#ifndef QUORVEL_BOARD_SIM
    // SimulatedEeprom is declared only in a simulation build, so elsewhere the test is reported as
    // skipped, not as passed.
    QSKIP("the simulated board only");
#else
    QVERIFY(SimulatedEeprom::ensureImage());
    QFile image(m_board->path(kEepromPath));
    QVERIFY(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    image.close();
    QCOMPARE(bytes.size(), Eeprom::kDeviceSize);
    // Byte 0 shows the erased background, as the model record starts further in.
    QCOMPARE(bytes.at(0), '\xFF');

    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    QCOMPARE(features.model(), IFeaturesModel::MODEL_LW7300);
    QCOMPARE(features.modelName(), QStringLiteral("LW7300"));
    QVERIFY(!features.serialNumber().isEmpty());

    // An existing image is left as it is.
    writeEeprom({{Eeprom::kModelOffset, "model=LW7200,5"}});
    QVERIFY(SimulatedEeprom::ensureImage());
    QCOMPARE(eeprom.readModel(), QStringLiteral("LW7200,5"));
#endif
}

// A core application without a GUI is enough, as the tests work on files, DOM elements and
// signals.
QTEST_GUILESS_MAIN(TestFeaturesModel)
#include "tst_featuresmodel.moc"
