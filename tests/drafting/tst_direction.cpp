/*
 * Checks the conversions of Direction row by row: enumerators to stored, shown and spelled-out
 * text, strings back to enumerators, icon types, and the codes of the automatic drafter. QtTest
 * pairs a slot with the one of the same name ending in _data: the data slot declares typed columns
 * and adds rows, then the test slot runs once per row and fetches the values by column name.
 * Enumerators pass through the tables as int, so that a row can also hold a value outside the
 * enumeration. Two further tests look at drawn pixels and at loaded translations. The translator
 * installed on the application is the state that could leak from one row to the next, so it is
 * removed when its row ends.
 */
#include "drafting/direction.h"
#include "windowwidgets/iconfactory.h"

#include <QColor>
#include <QImage>
#include <QTranslator>
#include <QtTest>

// The codes, texts, icons and automatic-drafter codes of draft directions.
class TestDirection : public QObject
{
    Q_OBJECT

private slots:
    void typeToString_data();
    void typeToString();
    void stringToType_data();
    void stringToType();
    void typeToTextAndIcons_data();
    void typeToTextAndIcons();
    void iconTypeToDirection_data();
    void iconTypeToDirection();
    void penOrStop_data();
    void penOrStop();
    void toAutoDrafter_data();
    void toAutoDrafter();
    void fromAutoDrafter_data();
    void fromAutoDrafter();
    void autoDrafterMaps();
    void drawnArrowIcons();
    void arrowsReadInTheLanguage_data();
    void arrowsReadInTheLanguage();
};

void TestDirection::typeToString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Blank is stored as "0" but shown as empty text. The literal "" becomes an empty QString that
    // is not null, which matters for the null checks in the test.
    QTest::newRow("blank") << int(Direction::Blank) << "0" << "";
    QTest::newRow("top") << int(Direction::Top) << "-1" << "-1";
    QTest::newRow("left") << int(Direction::Left) << "-2" << "-2";
    QTest::newRow("right") << int(Direction::Right) << "-3" << "-3";
    QTest::newRow("top left") << int(Direction::TopLeft) << "-4" << "-4";
    QTest::newRow("top right") << int(Direction::TopRight) << "-5" << "-5";
    QTest::newRow("stop") << int(Direction::Stop) << "S" << "Stop";
    // Values outside the enumeration must give null strings in both forms, unlike the merely empty
    // shown text of the blank row.
    QTest::newRow("above range") << 7 << QString() << QString();
    QTest::newRow("below range") << -1 << QString() << QString();
}

void TestDirection::typeToString()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    const auto directionType = static_cast<Direction::DirectionType>(type);
    const QString storedForm = Direction::mapDirectionTypeToString(directionType, false);
    const QString shownForm = Direction::mapDirectionTypeToString(directionType, true);
    QCOMPARE(storedForm, stored);
    // Comparing a null with an empty QString counts as equal, so nullness is compared on its own.
    // Without this, an unknown type that returned "" would pass.
    QCOMPARE(storedForm.isNull(), stored.isNull());
    QCOMPARE(shownForm, shown);
    QCOMPARE(shownForm.isNull(), shown.isNull());
    // The list is indexed by the enumerator's value, so its order has to follow the enumeration.
    // The bounds keep the rows 7 and -1 away from at(), which needs a valid index.
    if (type >= 0 && type <= Direction::Stop)
        QCOMPARE(Direction::directionStringList().at(type), stored);
}

void TestDirection::stringToType_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ok");

    // The label in brackets is ignored: "-4 (Cull)" gives TopLeft just as "-4" would.
    QTest::newRow("top left with label") << "-4 (Cull)" << int(Direction::TopLeft) << true;
    QTest::newRow("right alone") << "-3" << int(Direction::Right) << true;
    QTest::newRow("stop") << "S" << int(Direction::Stop) << true;
    QTest::newRow("none") << "0" << int(Direction::Blank) << true;
    // Without the minus sign 3 is a pen, not an arrow, and is refused. A refusal returns Blank,
    // the same value that "0" gives with success, so a caller needs the flag to tell the two
    // apart.
    QTest::newRow("pen number") << "3" << int(Direction::Blank) << false;
    QTest::newRow("empty") << "" << int(Direction::Blank) << false;
    QTest::newRow("null") << QString() << int(Direction::Blank) << false;
    QTest::newRow("lower-case stop") << "s" << int(Direction::Blank) << false;
}

void TestDirection::stringToType()
{
    QFETCH(QString, value);
    QFETCH(int, type);
    QFETCH(bool, ok);

    // Starts as the opposite of the expected value, so a call that never writes the flag fails the
    // comparison below.
    bool success = !ok;
    QCOMPARE(int(Direction::mapStringToDirectionType(value, &success)), type);
    QCOMPARE(success, ok);
    QCOMPARE(int(Direction::mapStringToDirectionType(value)), type);
}

void TestDirection::typeToTextAndIcons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<int>("iconType");
    QTest::addColumn<bool>("hasIcon");

    // Blank and Stop both lack an icon, but Stop still has a text. The icon path is null, not
    // empty, when there is no icon.
    QTest::newRow("blank") << int(Direction::Blank) << "" << QString() << int(IconFactory::NoIcon) << false;
    QTest::newRow("top") << int(Direction::Top) << "TOP" << ":/images/upArrow.png" << int(IconFactory::ArrowUp)
                         << true;
    QTest::newRow("left") << int(Direction::Left) << "LEFT" << ":/images/leftArrow.png"
                          << int(IconFactory::ArrowLeft) << true;
    QTest::newRow("right") << int(Direction::Right) << "RIGHT" << ":/images/rightArrow.png"
                           << int(IconFactory::ArrowRight) << true;
    QTest::newRow("top left") << int(Direction::TopLeft) << "TOP LEFT" << ":/images/topLeftArrow.png"
                              << int(IconFactory::ArrowTopLeft) << true;
    QTest::newRow("top right") << int(Direction::TopRight) << "TOP RIGHT" << ":/images/topRightArrow.png"
                               << int(IconFactory::ArrowTopRight) << true;
    QTest::newRow("stop") << int(Direction::Stop) << "STOP" << QString() << int(IconFactory::NoIcon) << false;
    QTest::newRow("unknown") << 9 << "" << QString() << int(IconFactory::NoIcon) << false;
}

void TestDirection::typeToTextAndIcons()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, iconPath);
    QFETCH(int, iconType);
    QFETCH(bool, hasIcon);

    const auto directionType = static_cast<Direction::DirectionType>(type);
    QCOMPARE(Direction::mapDirectionTypeToText(directionType), text);
    QCOMPARE(Direction::mapDirectionTypeToIconPath(directionType), iconPath);
    QCOMPARE(Direction::mapDirectionTypeToIconPath(directionType).isNull(), iconPath.isNull());
    // Loading the image proves that the path names an existing resource: a path that leads nowhere
    // gives a null image of width 0.
    if (hasIcon)
        QVERIFY2(QImage(iconPath).width() > 0, qPrintable(iconPath));
    bool ok = !hasIcon;
    QCOMPARE(int(Direction::mapDirectionTypeToIconType(directionType, &ok)), iconType);
    QCOMPARE(ok, hasIcon);
    // A direction without an icon must give a null QIcon, so that a caller can test for it, rather
    // than an icon with an empty picture.
    QCOMPARE(Direction::mapDirectionTypeToIcon(directionType, 20, Qt::white).isNull(), !hasIcon);
}

void TestDirection::iconTypeToDirection_data()
{
    QTest::addColumn<int>("iconType");
    QTest::addColumn<QString>("direction");

    QTest::newRow("up") << int(IconFactory::ArrowUp) << "-1";
    // No draft direction points down, so this arrow gives a word instead of a code.
    QTest::newRow("down") << int(IconFactory::ArrowDown) << "down";
    QTest::newRow("left") << int(IconFactory::ArrowLeft) << "-2";
    QTest::newRow("right") << int(IconFactory::ArrowRight) << "-3";
    QTest::newRow("up-left") << int(IconFactory::ArrowTopLeft) << "-4";
    QTest::newRow("up-right") << int(IconFactory::ArrowTopRight) << "-5";
    // An icon type that is no arrow gives a fixed text, so a caller cannot recognise the failure
    // by an empty result.
    QTest::newRow("none") << int(IconFactory::NoIcon) << "Unknown Icon type";
}

void TestDirection::iconTypeToDirection()
{
    QFETCH(int, iconType);
    QFETCH(QString, direction);

    QCOMPARE(Direction::mapIconTypeToDirectionString(static_cast<IconFactory::IconType>(iconType)), direction);
}

void TestDirection::penOrStop_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("stop");

    QTest::newRow("pen 1") << "1" << true << false;
    QTest::newRow("pen 9") << "9" << true << false;
    // Pens run from 1 to 9, so 10 is the first number past the range and 0 the last one before it.
    QTest::newRow("pen 10") << "10" << false << false;
    QTest::newRow("zero") << "0" << false << false;
    QTest::newRow("arrow code") << "-1" << false << false;
    QTest::newRow("stop") << "S" << true << true;
    QTest::newRow("lower-case stop") << "s" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // No label is cut off here, unlike in mapStringToDirectionType(): "3" is valid but "3 (a)" is
    // not.
    QTest::newRow("pen with label is taken as given") << "3 (a)" << false << false;
}

void TestDirection::penOrStop()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(bool, stop);

    bool isStop = !stop;
    QCOMPARE(Direction::isStringValidPenNumberStringOrStopString(value, &isStop), valid);
    // The flag is also written for invalid input, where it must be false.
    QCOMPARE(isStop, stop);
    QCOMPARE(Direction::isStringValidPenNumberStringOrStopString(value, nullptr), valid);
}

void TestDirection::toAutoDrafter_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code");

    // An arrow loses its minus sign and a pen keeps its digit, so "-1" and "1" both become "1".
    // The code alone does not say which was meant, which is why the way back takes an arrows flag.
    QTest::newRow("top") << "-1" << "1";
    QTest::newRow("left") << "-2" << "2";
    QTest::newRow("right with empty label") << "-3 ()" << "3";
    QTest::newRow("top left") << "-4" << "4";
    QTest::newRow("top right with label") << "-5 (Keep)" << "5";
    QTest::newRow("pen 1") << "1" << "1";
    QTest::newRow("pen 9 with label") << "9 (Sale)" << "9";
    QTest::newRow("pen 10") << "10" << QString();
    // Stop is a valid draft value, yet the automatic drafter has no code for it, so the result is
    // null and the flag false.
    QTest::newRow("stop") << "S" << QString();
    QTest::newRow("none") << "0" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("unknown direction") << "ABSTRACT_FEATURE_INVALID_VALUE" << QString();
}

void TestDirection::toAutoDrafter()
{
    QFETCH(QString, value);
    QFETCH(QString, code);

    bool ok = code.isNull();
    const QString result = Direction::mapStringToAutoDrafterString(value, &ok);
    QCOMPARE(result, code);
    QCOMPARE(result.isNull(), code.isNull());
    QCOMPARE(ok, !code.isNull());
}

void TestDirection::fromAutoDrafter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<QString>("direction");

    // Under arrows the minus sign comes back, so "3" becomes "-3"; under pens the same code stays
    // "3".
    QTest::newRow("3 under arrows") << "3" << true << "-3";
    QTest::newRow("1 under arrows") << "1" << true << "-1";
    QTest::newRow("5 under arrows") << "5" << true << "-5";
    // The five arrows use up the codes 1 to 5, so 6 is refused here.
    QTest::newRow("6 under arrows") << "6" << true << QString();
    QTest::newRow("3 under pens") << "3" << false << "3";
    QTest::newRow("9 under pens") << "9" << false << "9";
    QTest::newRow("10 under pens") << "10" << false << QString();
    QTest::newRow("stop has no code") << "S" << false << QString();
    QTest::newRow("empty") << "" << true << QString();
}

void TestDirection::fromAutoDrafter()
{
    QFETCH(QString, code);
    QFETCH(bool, arrows);
    QFETCH(QString, direction);

    bool ok = direction.isNull();
    const QString result = Direction::mapAutoDrafterStringToDirectionString(code, arrows, &ok);
    QCOMPARE(result, direction);
    QCOMPARE(result.isNull(), direction.isNull());
    QCOMPARE(ok, !direction.isNull());
}

void TestDirection::autoDrafterMaps()
{
    const QMap<QString, QString> arrows = Direction::arrowDirectionStringToAutoDrafterStringMap();
    // QMap keeps its keys sorted, and values() follows the key order, so both lists can be
    // compared as they are.
    QCOMPARE(arrows.keys(), (QStringList{"-1", "-2", "-3", "-4", "-5"}));
    QCOMPARE(arrows.values(), (QStringList{"1", "2", "3", "4", "5"}));
    const QMap<QString, QString> pens = Direction::penNumberDirectionStringToAutoDrafterStringMap();
    QCOMPARE(pens.size(), 9);
    for (auto it = pens.cbegin(); it != pens.cend(); ++it)
        QCOMPARE(it.value(), it.key());
}

// The drawn arrows: the documented pixels of the two styles.
void TestDirection::drawnArrowIcons()
{
    const QColor background(Qt::white);
    const QRgb black = QColor(Qt::black).rgb();
    const QRgb white = background.rgb();

    const QImage thinUp =
        IconFactory::createArrowIconInstance(IconFactory::ArrowUp, 16, true, background).pixmap(16, 16).toImage();
    // The tip of the thin arrow is in column 7 of the top row. At row 7 the head reaches seven
    // columns to either side, from 0 to 14, which leaves column 15 as background.
    QCOMPARE(thinUp.pixel(7, 0), black);
    QCOMPARE(thinUp.pixel(6, 0), white);
    QCOMPARE(thinUp.pixel(0, 7), black);
    QCOMPARE(thinUp.pixel(14, 7), black);
    QCOMPARE(thinUp.pixel(15, 7), white);
    QCOMPARE(thinUp.pixel(7, 15), black);

    const QImage thinTopLeft = IconFactory::createArrowIconInstance(IconFactory::ArrowTopLeft, 16, true, background)
                                   .pixmap(16, 16)
                                   .toImage();
    // The change from black in column 10 to white in column 11 fixes where the head ends along the
    // top row.
    QCOMPARE(thinTopLeft.pixel(10, 0), black);
    QCOMPARE(thinTopLeft.pixel(11, 0), white);

    const QIcon thickIcon = Direction::mapDirectionTypeToIcon(Direction::Top, 20, background);
    const QImage thickUp = thickIcon.pixmap(20, 20).toImage();
    // At size 20 the thick arrow starts at row 2 with its tip in column 9. Row 9 is the widest, 9
    // - 7 = 2 to 9 + 7 = 16; the shaft spans 9 - 3 = 6 to 9 + 3 = 12 and ends at row 17.
    QCOMPARE(thickUp.pixel(9, 2), black);
    QCOMPARE(thickUp.pixel(8, 2), white);
    QCOMPARE(thickUp.pixel(2, 9), black);
    QCOMPARE(thickUp.pixel(16, 9), black);
    QCOMPARE(thickUp.pixel(17, 9), white);
    QCOMPARE(thickUp.pixel(6, 17), black);
    QCOMPARE(thickUp.pixel(12, 10), black);
    QCOMPARE(thickUp.pixel(5, 12), white);
    QCOMPARE(thickUp.pixel(9, 18), white);

    // The selected state swaps the two colours: the tip turns white and the corner black.
    const QImage selected = thickIcon.pixmap(QSize(20, 20), QIcon::Selected, QIcon::Off).toImage();
    QCOMPARE(selected.pixel(9, 2), white);
    QCOMPARE(selected.pixel(0, 0), black);
}

void TestDirection::arrowsReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("de top") << "de" << int(Direction::Top) << "OBEN";
    QTest::newRow("de top right") << "de" << int(Direction::TopRight) << "OBEN RECHTS";
    QTest::newRow("hu left") << "hu" << int(Direction::Left) << "BAL";
    QTest::newRow("zh right") << "zh" << int(Direction::Right) << QString::fromUtf8("右");
    QTest::newRow("ja stop") << "ja" << int(Direction::Stop) << QString::fromUtf8("停止");
}

// The statistics grouped by the drafting name each arrow in the language of
// the unit.
void TestDirection::arrowsReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, type);
    QFETCH(QString, text);
    QTranslator translator;
    // The directory comes from an environment variable that has to be set for the run. Without it
    // the path starts at /translations, and a file that cannot be loaded ends the row here.
    QVERIFY(translator.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                            + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // A failing QCOMPARE returns from the function at once, so the removal is tied to the scope.
    // The guard is declared after the translator and therefore runs while the translator still
    // exists.
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QCOMPARE(Direction::mapDirectionTypeToText(Direction::DirectionType(type)), text);
}

// Pixmaps need an application with a GUI. The moc output is included because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(TestDirection)
#include "tst_direction.moc"
