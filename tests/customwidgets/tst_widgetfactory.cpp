// The widget factory and helpers: the label-name editor's limit and width,
// equal widths, widths from a field's stored input length, the line edit and
// combo box as the forms get them, and style rules on dynamic properties.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/widgethelper.h"
#include "database/ifieldattributetable.h"

#include "editors_fixture.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestWidgetFactory : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well, so a row that writes to the database starts from a
    // fixture of its own.
    void init();
    void cleanup();

    void labelNameEditor();
    void equaliseWidths_data();
    void equaliseWidths();
    void widthFromField_data();
    void widthFromField();
    void formEditors();
    void dynamicPropertyRestyles();
    void appStyleSheetFromFile();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestWidgetFactory::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestWidgetFactory::cleanup()
{
    m_fixture.reset();
}

void TestWidgetFactory::labelNameEditor()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    // No parent is passed, so the test owns the editor and the unique_ptr deletes it.
    std::unique_ptr<CustomLineEdit> edit(CustomWidgetFactory::createLineEditForFieldLabelNameSetup(font, 30));
    const int margin = StyleAttributeLibrary::current()->individualFieldSetupFieldTextLeftMargin();
    // The width has room for 16 capital W, a wide letter, plus the style's left margin counted
    // once for each side.
    QCOMPARE(edit->width(), QFontMetrics(font).horizontalAdvance(QString(16, QLatin1Char('W'))) + 2 * margin);
    QCOMPARE(edit->height(), 30);
    QTest::keyClick(edit.get(), Qt::Key_Return);
    // Seventeen letters are typed and 16 are kept, the same number the width is made for.
    QTest::keyClicks(edit.get(), QString(17, QLatin1Char('w')));
    QTest::keyClick(edit.get(), Qt::Key_Return);
    QCOMPARE(edit->text().size(), 16);
}

void TestWidgetFactory::equaliseWidths_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("fixed");
    QTest::newRow("two: the wider") << QList<int>{80, 120} << 120;
    QTest::newRow("three: the widest") << QList<int>{80, 120, 150} << 150;
    // The widest comes first here, so a comparison of only the later widgets would give 150 and
    // fail.
    QTest::newRow("three, first widest") << QList<int>{160, 120, 150} << 160;
}

void TestWidgetFactory::equaliseWidths()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, fixed);
    QWidget a, b, c;
    QList<QWidget*> widgets{&a, &b, &c};
    for (int i = 0; i < widths.size(); ++i)
        widgets[i]->resize(widths[i], 10);
    // The third widget is optional; a row with two widths passes null for it.
    WidgetHelper::equaliseWidths(&a, &b, widths.size() > 2 ? &c : nullptr);
    for (int i = 0; i < widths.size(); ++i) {
        // Minimum and maximum are both checked, since only the two together fix a width and keep a
        // layout from changing it.
        QCOMPARE(widgets[i]->minimumWidth(), fixed);
        QCOMPARE(widgets[i]->maximumWidth(), fixed);
    }
}

void TestWidgetFactory::widthFromField_data()
{
    QTest::addColumn<QString>("stored"); // the field's "maxinputlen"
    QTest::addColumn<int>("chars");
    QTest::newRow("a number") << "7" << 7;
    QTest::newRow("empty: no width") << "" << 0;
    QTest::newRow("not a number: no width") << "seven" << 0;
}

// Writes the stored length into the field's row, then lets the helper look the field up by name. A
// length of 7 must give the width of 7 characters; a missing or unreadable one must give that of 0
// characters.
void TestWidgetFactory::widthFromField()
{
    QFETCH(QString, stored);
    QFETCH(int, chars);
    // The column name is put into the statement with arg() because SQL placeholders stand for
    // values, not for names. The empty row is bound as a null string, so the column holds NULL
    // rather than an empty text.
    QVERIFY(EditorsFixture::exec(QStringLiteral("UPDATE FieldAttributeTable SET %1 = ? WHERE fieldname = ?")
                                     .arg(IFieldAttributeTable::kMaxInputLengthColumnName),
                                 {stored.isEmpty() ? QVariant(QVariant::String) : QVariant(stored),
                                  QStringLiteral("vid")}));
    QWidget widget;
    WidgetHelper::setFixedWidth(&widget, QStringLiteral("vid"));
    QCOMPARE(widget.maximumWidth(), WidgetHelper::textWidth(chars, widget.font()));
    QCOMPARE(widget.minimumWidth(), widget.maximumWidth());
}

void TestWidgetFactory::formEditors()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    QWidget page;
    // The page is the parent of this editor, and of the combo box and label below, and deletes
    // them when it goes out of scope.
    CustomLineEditWithFormatter* edit = CustomWidgetFactory::createLineEdit(100, 6, font, 28, &page);
    QCOMPARE(edit->formatterTag(), 100);
    QCOMPARE(edit->font().toString(), font.toString());
    // Equal minimum and maximum heights hold the editor at the 28 pixels asked for.
    QCOMPARE(edit->minimumHeight(), 28);
    QCOMPARE(edit->maximumHeight(), 28);
    QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    // The factory's margins are (-2, -1, 0, 0) before the left margin of 6 moves
    // it by 4 from the editor's own 2.
    QCOMPARE(edit->textMargins(), QMargins(2, -1, 0, 0));

    QLabel breed(QStringLiteral("Breed"));
    CustomComboBoxWithBuddy* box = CustomWidgetFactory::createComboBox(font, 8, 28, {&breed}, &page);
    // The heading is taken from the text of the label passed in, yet that label does not become
    // the box's buddy, as the last check on the box shows.
    QCOMPARE(box->headingNameStr(), QStringLiteral("Breed"));
    QCOMPARE(box->textLeftAlignOffset(), 8);
    QCOMPARE(box->view()->font().pixelSize(), font.pixelSize());
    QCOMPARE(box->maximumHeight(), 28);
    QCOMPARE(box->buddy(), nullptr);

    CustomFormFieldLabel* label = CustomWidgetFactory::createLabel(QStringLiteral("Weight"), font, &page, true);
    // The label is never narrower than its own text in the given font, so a form cannot cut the
    // name short.
    QCOMPARE(label->minimumWidth(), QFontMetrics(font).horizontalAdvance(QStringLiteral("Weight")));
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(label->height(), QFontMetrics(font).height());

    CustomLineEdit plain(nullptr, QString());
    plain.disable(false);
    WidgetHelper::initCtrlProperties(&plain, font);
    // The keypad is reported as enabled after initCtrlProperties, even though disable(false) was
    // called before it.
    QVERIFY(plain.isKeypadEnabled());
    QCOMPARE(plain.height(), QFontMetrics(font).height());
    QCOMPARE(plain.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    // Created without a parent, so nothing else owns the layout and the test deletes it below.
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignCenter);
    QCOMPARE(form->horizontalSpacing(), 1);
    QCOMPARE(form->labelAlignment(), Qt::AlignRight);
    delete form;
}

void TestWidgetFactory::dynamicPropertyRestyles()
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("QLabel { color: black; } QLabel[warning=\"true\"] { color: red; }"));
    auto* label = new QLabel(QStringLiteral("Low battery"), &page);
    // Qt applies a style sheet's colours to a widget's palette when it polishes the widget, at the
    // latest when it is shown, so the palette can be read from here on.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    label->setProperty("warning", true);
    // Setting a property does not make Qt match the style rules again. Without this call the label
    // would keep the black it was first given.
    WidgetHelper::dynamicPropertyChanged(label);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    // A null widget is accepted and ignored.
    WidgetHelper::dynamicPropertyChanged(nullptr);
}

void TestWidgetFactory::appStyleSheetFromFile()
{
    // The application's style sheet is shared by all tests in this program, so it is kept here and
    // put back at the end.
    const QString previous = qApp->styleSheet();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/sheet.qss");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the text has a zero byte inside: 22 characters of rule, the zero
    // and 8 more make 31. Without it the array would end at the zero and "trailing" would never
    // reach the file. The helper must return only the 22 characters before the zero.
    file.write(QByteArray("QLabel { color: red; }\0trailing", 31));
    // Closing writes out the buffered bytes before the file is read by its path.
    file.close();
    QWidget widget;
    qApp->setStyleSheet(QStringLiteral("file:///") + path);
    WidgetHelper::applyAppStyleSheet(&widget);
    QCOMPARE(widget.styleSheet(), QStringLiteral("QLabel { color: red; }"));
    // A file that cannot be opened gives an empty sheet, which also replaces the red rule set
    // before.
    qApp->setStyleSheet(QStringLiteral("file:///") + path + QStringLiteral(".missing"));
    WidgetHelper::applyAppStyleSheet(&widget);
    QCOMPARE(widget.styleSheet(), QString());
    qApp->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    WidgetHelper::applyAppStyleSheet(&widget);
    QCOMPARE(widget.styleSheet(), QStringLiteral("QLabel { color: blue; }"));
    qApp->setStyleSheet(previous);
}

QTEST_MAIN(TestWidgetFactory)
#include "tst_widgetfactory.moc"
