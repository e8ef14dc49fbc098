// The label-and-editor pairs of an animal's own ID fields: built for real
// fields of a real database, laid out in field-name order in a new grid row,
// filled with values, found by field name.

#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customidfieldcontainer.h"
#include "customwidgets/customlineedit.h"
#include "field/field.h"
#include "field/ifieldmanager.h"

#include "editors_fixture.h"

#include <QGridLayout>
#include <QtTest>

// Builds CustomIdFieldContainer for two ID fields of the animal table and checks the labels and
// editors it hands out. init() makes the fields and marks them as ID fields, and the tests then
// pass their generated names to a container, which uses those names as keys for lookup and values.
// Once added to a grid on a page, the widgets belong to that page; a test that uses no grid has to
// own them itself.
class TestIdFieldContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutInNameOrder();
    void values();
    void helpTexts_data();
    void helpTexts();
    void emptyAndUnknown();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
    FieldPtr m_tag;
    FieldPtr m_brand;
};

void TestIdFieldContainer::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(m_fixture->animalTable());
    IFieldManager* fields = m_fixture->app()->fieldManager();
    // Made in this order, so the tag's generated name sorts first.
    m_tag = fields->addField(FieldLocation::AnimalTable, QStringLiteral("Tag"));
    m_brand = fields->addField(FieldLocation::AnimalTable, QStringLiteral("Brand"));
    QVERIFY(m_tag && m_brand);
    // layoutInNameOrder() expects the tag first, so its result means something only while this
    // order holds.
    QVERIFY(m_tag->name() < m_brand->name());
    // Set before a container is built, because the capitals expected of the editors depend on it.
    m_tag->setIDType(true);
    m_brand->setIDType(true);
}

void TestIdFieldContainer::cleanup()
{
    // The test's hold on the fields is given up before the fixture whose manager made them.
    m_tag.reset();
    m_brand.reset();
    m_fixture.reset();
}

void TestIdFieldContainer::layoutInNameOrder()
{
    // The names are passed with the brand first, so finding the tag first in the grid shows
    // sorting and not the order of the argument.
    CustomIdFieldContainer container(HeadingWidgetContainer::AnimalSummaryContext, {m_brand->name(), m_tag->name()},
                                     nullptr);
    QWidget page;
    auto* grid = new QGridLayout(&page);
    // Rows 0 and 1 are taken, so the container has to open row 2.
    grid->addWidget(new QLabel(QStringLiteral("above")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("above too")), 1, 0);
    container.addIdWidgetsToGridLayout(grid);

    // Columns 0 to 3: tag label, tag editor, brand label, brand editor.
    const QList<QWidget*> expected{container.getIdLabel(m_tag->name()), container.getIdLineEdit(m_tag->name()),
                                   container.getIdLabel(m_brand->name()), container.getIdLineEdit(m_brand->name())};
    for (int column = 0; column < expected.size(); ++column) {
        QLayoutItem* item = grid->itemAtPosition(2, column);
        QVERIFY2(item, qPrintable(QString::number(column)));
        QCOMPARE(item->widget(), expected.at(column));
        // Even columns hold labels, aligned right, and odd ones editors, aligned left, so each
        // label sits against its editor.
        QCOMPARE(item->alignment(), column % 2 ? Qt::AlignLeft : Qt::AlignRight);
    }
    CustomFocusableLabel* label = container.getIdLabel(m_brand->name());
    // The shown text is the field's label plus a colon. The editor's object name is that label
    // too, while lookup goes by the generated name.
    QCOMPARE(label->text(), QStringLiteral("Brand:"));
    QCOMPARE(label->buddyWidget(), container.getIdLineEdit(m_brand->name()));
    // The lookup returns the base type, and the cast shows that the editor is the kind that knows
    // its label.
    auto* edit = qobject_cast<CustomLineEditWithBuddy*>(container.getIdLineEdit(m_brand->name()));
    QVERIFY(edit);
    QCOMPARE(edit->buddy(), label);
    QCOMPARE(edit->objectName(), QStringLiteral("Brand"));
    QCOMPARE(edit->maxInputLength(), m_brand->maxInputLength());
    // ID fields type capitals.
    QTest::keyClicks(edit, QStringLiteral("b7"));
    QCOMPARE(edit->QLineEdit::text(), QStringLiteral("B7"));
    // The list follows the sorted order of the grid as well.
    QCOMPARE(container.allIdLineEdits(),
             (QList<CustomLineEdit*>{container.getIdLineEdit(m_tag->name()), edit}));
}

void TestIdFieldContainer::values()
{
    CustomIdFieldContainer container(HeadingWidgetContainer::AnimalLifetimeContext, {m_tag->name(), m_brand->name()},
                                     nullptr);
    QWidget page;
    container.addIdWidgetsToGridLayout(new QGridLayout(&page));
    CustomLineEdit* tag = container.getIdLineEdit(m_tag->name());
    CustomLineEdit* brand = container.getIdLineEdit(m_brand->name());
    // The third key matches no field and is passed over without disturbing the other two.
    container.setIdValues({{m_tag->name(), QStringLiteral("T1")},
                           {m_brand->name(), QStringLiteral("B1")},
                           {QStringLiteral("nosuchfield"), QStringLiteral("X")}});
    QCOMPARE(tag->text(), QStringLiteral("T1"));
    QCOMPARE(brand->text(), QStringLiteral("B1"));

    // An empty value empties a displayed editor...
    container.setIdValues({{m_tag->name(), QString()}});
    // Only the tag is in this map.
    QCOMPARE(tag->text(), QString());
    // ...but leaves an edit in progress, which Escape then empties.
    QTest::keyClicks(brand, QStringLiteral("Q9"));
    // The keys have opened an edit, the state in which an empty value must not wipe the text.
    QVERIFY(brand->isEditing());
    container.setIdValues({{m_brand->name(), QString()}});
    QCOMPARE(brand->text(), QStringLiteral("Q9"));
    QTest::keyClick(brand, Qt::Key_Escape);
    // Escape returns to the value last set, which is now empty, and not to the earlier B1.
    QCOMPARE(brand->text(), QString());
    // A value replaces an edit in progress.
    QTest::keyClicks(tag, QStringLiteral("Z"));
    // Unlike an empty value, a non-empty one wins over the typed Z.
    container.setIdValues({{m_tag->name(), QStringLiteral("T2")}});
    QCOMPARE(tag->text(), QStringLiteral("T2"));
}

void TestIdFieldContainer::helpTexts_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("help");
    QTest::newRow("lifetime") << 0 << "Animal Lifetime:custom ID Edit";
    QTest::newRow("summary") << 1 << "Animal Summary:custom ID Edit";
    QTest::newRow("full history") << 2 << "Animal Full History:custom ID Edit";
    // A context other than the three above gives an empty help text.
    QTest::newRow("other") << 7 << "";
}

void TestIdFieldContainer::helpTexts()
{
    QFETCH(int, context);
    QFETCH(QString, help);
    CustomIdFieldContainer container(HeadingWidgetContainer::TranslationContext(context), {m_tag->name()}, nullptr);
    QCOMPARE(container.customIdLineEditTranslatedToolTipText(), help);
    // No grid takes the widgets here, so the test owns them. Declared after the container, they
    // are destroyed before it.
    std::unique_ptr<CustomLineEdit> edit(container.getIdLineEdit(m_tag->name()));
    std::unique_ptr<CustomFocusableLabel> label(container.getIdLabel(m_tag->name()));
    QCOMPARE(edit->toolTip(), help);
}

void TestIdFieldContainer::emptyAndUnknown()
{
    CustomIdFieldContainer empty(HeadingWidgetContainer::AnimalSummaryContext, {}, nullptr);
    QVERIFY(empty.allIdLineEdits().isEmpty());
    // A lookup by an unknown name returns null.
    QVERIFY(!empty.getIdLineEdit(QStringLiteral("nosuchfield")));
    // With no widgets to place, even a null grid is accepted.
    empty.addIdWidgetsToGridLayout(nullptr);
}

QTEST_MAIN(TestIdFieldContainer)
#include "tst_idfieldcontainer.moc"
