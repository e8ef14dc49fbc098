// The editor of a field by its type, on real fields of a real database: a
// combo box for a list, a date editor for a date, a line edit otherwise;
// read-only built-in fields grey without focus, ID fields typed in
// capitals; and the attribute icon chosen by the field's flags.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/fieldattributeiconlabel.h"
#include "customwidgets/fieldwidgets.h"
#include "database/sessiontablemodel.h"
#include "drugs/treatmentmanager.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/styleattributelibrary.h"

#include "editors_fixture.h"

#include <QHBoxLayout>
#include <QtTest>

// Checks the editors and icons that FieldWidgets makes from a field's name, type and flags. Each
// test function and data row runs between init() and cleanup(), so it gets a fixture of its own.
// The tests add fields through customField(), set type and flags on the returned object and only
// then ask for a widget, which has to reflect the field as it stands at that moment. Widgets made
// without a parent are held in a unique_ptr, while those given a parent or laid out on a page are
// destroyed with it.
class TestFieldWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorByType_data();
    void editorByType();
    void unknownName();
    void listEntries();
    void readOnlyGrey();
    void idFieldCapitals();
    void attributeIcon_data();
    void attributeIcon();
    void overriddenDoseIconDarker();
    void iconWithoutImage();
    void iconLayouts();

private:
    FieldPtr customField(const QString& label, FieldType type);

    // Gives the tests their field and treatment managers through app(), so it has to exist before
    // a field or widget is made.
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestFieldWidgets::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    // A failed check in init() makes Qt Test skip the test function, so the tests themselves rely
    // on an open database and an animal table.
    QVERIFY(m_fixture->isOpen());
    QVERIFY(m_fixture->animalTable());
}

void TestFieldWidgets::cleanup()
{
    // Dropped here, not left to the next init(): that assignment would build the new fixture while
    // the old one still existed, as unique_ptr destroys its old object only after the new one is
    // made.
    m_fixture.reset();
}

// Returns null when the field manager makes no field; the type is set only on a field that exists.
FieldPtr TestFieldWidgets::customField(const QString& label, FieldType type)
{
    const FieldPtr field = m_fixture->app()->fieldManager()->addField(FieldLocation::AnimalTable, label);
    if (field)
        field->setType(type);
    return field;
}

void TestFieldWidgets::editorByType_data()
{
    // The type travels as an int, which needs no metatype registration for the enum;
    // editorByType() casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("editor");

    QTest::newRow("list") << int(FieldType::List) << "CustomComboBox";
    QTest::newRow("date") << int(FieldType::Date) << "CustomDateEdit";
    // Only list and date have an editor of their own. This type and the three below share the
    // formatter line edit.
    QTest::newRow("time") << int(FieldType::Time) << "CustomLineEditWithFormatter";
    QTest::newRow("historic") << int(FieldType::Historic) << "CustomLineEditWithFormatter";
    QTest::newRow("numeric") << int(FieldType::Numeric) << "CustomLineEditWithFormatter";
    QTest::newRow("general") << int(FieldType::General) << "CustomLineEditWithFormatter";
}

void TestFieldWidgets::editorByType()
{
    QFETCH(int, type);
    QFETCH(QString, editor);
    const FieldPtr field = customField(QStringLiteral("Paddock"), FieldType(type));
    QVERIFY(field);
    std::unique_ptr<QWidget> widget(FieldWidgets::createWidgetFromField(field->name(), false, false));
    QVERIFY(widget);
    // The meta-object names the exact class, where a qobject_cast would also accept a subclass.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), editor);
    // Without a parent the caller is the sole owner, so the unique_ptr may delete the widget.
    QVERIFY(!widget->parent());
}

void TestFieldWidgets::unknownName()
{
    // The field manager makes a field for any name; an empty one it refuses.
    std::unique_ptr<QWidget> widget(FieldWidgets::createWidgetFromField(QString(), false, false));
    // Without a field there is no type to choose by, and the result is null, not the line edit
    // that serves as the default.
    QVERIFY(!widget);
}

void TestFieldWidgets::listEntries()
{
    const FieldPtr field = customField(QStringLiteral("Mob"), FieldType::List);
    // Two of the four values are empty. The list below must show two entries, North at 0 and South
    // at 1.
    field->setListOfValues({QStringLiteral("North"), QStringLiteral("South"), QString(), QString()});
    std::unique_ptr<CustomComboBox> plain(FieldWidgets::createComboBoxFromField(field->name(), false));
    QCOMPARE(plain->count(), 2);
    QCOMPARE(plain->itemText(1), QStringLiteral("South"));
    // With true, one blank entry comes first: 1 + 2 = 3. The two empty values in the field's list
    // still add nothing.
    std::unique_ptr<CustomComboBox> blank(FieldWidgets::createComboBoxFromField(field->name(), true));
    QCOMPARE(blank->count(), 3);
    QCOMPARE(blank->itemText(0), QString());
    QCOMPARE(blank->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(blank->textLeftAlignOffset(), StyleAttributeLibrary::current()->dataEntryFormEditorTextLeftMargin());
}

void TestFieldWidgets::readOnlyGrey()
{
    const QColor grey(QLatin1String(StyleAttributeLibrary::current()->generalGreyBackgroundColour()));
    // A session statistic is computed, never typed.
    std::unique_ptr<CustomLineEdit> statistic(
        FieldWidgets::createLineEditFromField(SessionTableModel::kSessionAverageColumnName, false));
    QVERIFY(!statistic->isKeypadEnabled());
    QCOMPARE(statistic->backgroundColourWhenNoFocus(), grey);
    QCOMPARE(statistic->borderColourWhenNoFocus(), grey);
    // Text set by the program is accepted, but the typed 7 is not: the text stays 42 and does not
    // become 427.
    statistic->setText(QStringLiteral("42"));
    QTest::keyClicks(statistic.get(), QStringLiteral("7"));
    QCOMPARE(statistic->text(), QStringLiteral("42"));
    // Painted grey where it has no focus.
    statistic->resize(80, 24);
    // grab() paints the widget without showing it, so it has no focus and takes the no-focus
    // colours. The sample lies 3 pixels in from the left edge at half height.
    const QImage shot = statistic->grab().toImage();
    QCOMPARE(shot.pixelColor(3, shot.height() / 2), grey);

    // The same field again: passing true lifts the read-only treatment, giving a white background
    // and an enabled keypad.
    std::unique_ptr<CustomLineEdit> forced(
        FieldWidgets::createLineEditFromField(SessionTableModel::kSessionAverageColumnName, true));
    QVERIFY(forced->isKeypadEnabled());
    QCOMPARE(forced->backgroundColourWhenNoFocus(), QColor(Qt::white));

    const FieldPtr custom = customField(QStringLiteral("Paddock"), FieldType::General);
    std::unique_ptr<CustomLineEdit> editable(FieldWidgets::createLineEditFromField(custom->name(), false));
    QVERIFY(editable->isKeypadEnabled());
    QCOMPARE(editable->objectName(), custom->name());
    QCOMPARE(editable->alignment(), custom->alignment());
    QCOMPARE(editable->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestFieldWidgets::idFieldCapitals()
{
    const FieldPtr field = customField(QStringLiteral("Brand"), FieldType::General);
    field->setIDType(true);
    std::unique_ptr<CustomLineEdit> edit(FieldWidgets::createLineEditFromField(field->name(), false));
    QCOMPARE(edit->defaultCaseMode(), CaseHandlerMixin::UpperCase);
    QVERIFY(!edit->sentenceCaseMode());
    QTest::keyClicks(edit.get(), QStringLiteral("ab c"));
    // The qualified call reads the text held by QLineEdit itself, whatever text() of the derived
    // class returns.
    QCOMPARE(edit->QLineEdit::text(), QStringLiteral("AB C"));

    // Clearing the flag is tested on a newly made editor. Only the first letter is then raised:
    // "ab c" gives "Ab c", with the c after the space left small.
    field->setIDType(false);
    std::unique_ptr<CustomLineEdit> plain(FieldWidgets::createLineEditFromField(field->name(), false));
    QTest::keyClicks(plain.get(), QStringLiteral("ab c"));
    QCOMPARE(plain->QLineEdit::text(), QStringLiteral("Ab c"));
}

// Two rows set two flags at once to fix the precedence: increment before repeat, and repeat before
// calculate.
void TestFieldWidgets::attributeIcon_data()
{
    QTest::addColumn<bool>("increment");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<QString>("file"); // empty: no icon

    QTest::newRow("none") << false << false << false << QString();
    QTest::newRow("auto-increment and repeat: increment wins")
        << true << true << false << FieldWidgets::kAutoIncrementIconFile;
    QTest::newRow("repeat and calculate: repeat wins") << false << true << true << FieldWidgets::kAutoRepeatIconFile;
    QTest::newRow("calculate") << false << false << true << FieldWidgets::kAutoCalculateIconFile;
}

void TestFieldWidgets::attributeIcon()
{
    QFETCH(bool, increment);
    QFETCH(bool, repeat);
    QFETCH(bool, calculate);
    QFETCH(QString, file);

    const FieldPtr field = customField(QStringLiteral("Tally"), FieldType::Numeric);
    // All three flags are set in each row, also to false, so the outcome doesn't depend on what a
    // new numeric field starts with.
    field->setCanAutoIncrement(increment);
    field->setCanRepeat(repeat);
    field->setCanAutoCalculate(calculate);
    QWidget parent;
    QLabel* icon = FieldWidgets::createFieldAttributeIconLabelForField(field, &parent);
    if (file.isEmpty()) {
        QVERIFY(!icon);
        // Leaves before the checks below, which dereference the icon.
        return;
    }
    QVERIFY(icon);
    QCOMPARE(icon->parent(), &parent);
    QCOMPARE(icon->property("filename").toString(), file);
    const QImage image(file);
    // Needed before the sizes are compared: a label without an image has a size hint of 0 by 0, as
    // iconWithoutImage() shows, and so would agree with an image that failed to load.
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(icon->sizeHint(), image.size());
    QCOMPARE(icon->width(), image.width());
    QCOMPARE(icon->styleSheet(), QString());
}

void TestFieldWidgets::overriddenDoseIconDarker()
{
    const FieldPtr field = customField(QStringLiteral("Dose"), FieldType::Numeric);
    field->setCanAutoCalculate(true);
    TreatmentManager* treatments = m_fixture->app()->treatmentManager();
    // The feature is disabled under the field's name before the label is made, and the label then
    // carries the darker background.
    treatments->disableFeature(field->name(), QStringLiteral("12"));
    QWidget parent;
    QLabel* icon = FieldWidgets::createFieldAttributeIconLabelForField(field, &parent);
    QCOMPARE(icon->styleSheet(), QStringLiteral("background-color: %1;")
                                     .arg(QLatin1String(StyleAttributeLibrary::current()->generalDarkerGreyColour())));
    treatments->enableFeature(field->name());
    // A second label is made after enabling, since the check is on what creation gives and not on
    // the first label changing. Both belong to the parent.
    QLabel* again = FieldWidgets::createFieldAttributeIconLabelForField(field, &parent);
    QCOMPARE(again->styleSheet(), QString());
}

void TestFieldWidgets::iconWithoutImage()
{
    QWidget page;
    // The style sheet passes down to the labels, so any text they paint is black on white and can
    // be counted.
    page.setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    page.resize(80, 40);
    // A label's own painting (here a text) is left out with the image.
    auto* icon = new FieldAttributeIconLabel(QStringLiteral(":/images/no_such_icon.png"), &page);
    // With no image to take a width from, the label keeps Qt's default maximum.
    QCOMPARE(icon->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(icon->sizeHint(), QSize(0, 0));
    icon->setText(QStringLiteral("WWW"));
    icon->setGeometry(0, 0, 36, 24);
    auto* drawn = new FieldAttributeIconLabel(FieldWidgets::kAutoRepeatIconFile, &page);
    drawn->setText(QStringLiteral("WWW"));
    // The labels cover columns 0 to 35 and 40 to 63, so ink from one is not counted for the other.
    drawn->setGeometry(40, 0, 24, 30);
    QCOMPARE(drawn->width(), 24);
    // Paints the given part of the page with its children and counts pixels of lightness below
    // 100, on a scale where black is 0 and white 255.
    const auto darkPixels = [&page](const QRect& area) {
        const QImage shot = page.grab(area).toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                dark += shot.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
        return dark;
    };
    QCOMPARE(darkPixels(icon->geometry()), 0);
    // The control for the check above: the same count finds ink when there is an image, so the
    // zero comes from the label and not from a blind measurement.
    QVERIFY(darkPixels(drawn->geometry()) > 0);
}

void TestFieldWidgets::iconLayouts()
{
    QWidget page;
    auto* editor = new QWidget;
    auto* extra = new QWidget;
    QHBoxLayout* layout = FieldWidgets::layoutWithAutoIncrementIcon(editor, extra);
    // Setting the layout makes the page the parent of the laid-out widgets, which it then deletes.
    page.setLayout(layout);
    // Editor, icon, extra widget and a spacer, in that order.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), editor);
    QVERIFY(qobject_cast<QLabel*>(layout->itemAt(1)->widget()));
    QCOMPARE(layout->itemAt(2)->widget(), extra);
    QVERIFY(layout->itemAt(3)->spacerItem());
    QCOMPARE(layout->spacing(), 2);
    QCOMPARE(extra->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);

    auto* other = new QWidget;
    QHBoxLayout* repeat = FieldWidgets::layoutWithAutoRepeatIcon(other);
    QCOMPARE(repeat->count(), 3);
    QCOMPARE(repeat->itemAt(1)->widget()->property("filename").toString(), FieldWidgets::kAutoRepeatIconFile);
    delete repeat;
    // This layout was never set on a page, and deleting a layout does not delete its widgets, so
    // the editor is deleted by hand.
    delete other;
}

QTEST_MAIN(TestFieldWidgets)
#include "tst_fieldwidgets.moc"
