// The ready-made editors of the EID, VID, session name and notes, bound to
// the real field layouts of a real database: their lengths, validators, case
// rules and widths.

#include "customwidgets/eidlineeditwidget.h"
#include "customwidgets/noteslineeditwidget.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "customwidgets/vidlineeditwidget.h"
#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include "editors_fixture.h"

#include <QtTest>

namespace {
// The font a widget shows, compared by what it looks like.
bool idEditorsSameFont(const QFont& a, const QFont& b)
{
    // Compares chosen attributes because QFont's own equality also weighs settings that may not
    // show. A font sized in points reports a pixel size of -1 and the reverse, so both sizes are
    // compared.
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize()
           && a.weight() == b.weight() && a.italic() == b.italic();
}
} // namespace

// Makes each ready-made editor without a parent and without showing it, then compares its column,
// lengths, width and font with its field and the font factory. Typing goes straight to the widget
// through QTest, and focus events are sent by hand where a test depends on a visit beginning or
// ending. The editors find their fields by themselves, so init() must have opened the fixture
// first.
class TestIdEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eidCapitalsAndValidator();
    void eidWidth();
    void vidBoundToItsField();
    void notesLimit();
    void sessionNameKeepsTheBaseLength();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestIdEditors::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestIdEditors::cleanup()
{
    // Editors are locals of the tests, so they are gone before the fixture is.
    m_fixture.reset();
}

void TestIdEditors::eidCapitalsAndValidator()
{
    EIDLineEditWidget edit(nullptr);
    QVERIFY(edit.field());
    QCOMPARE(edit.dbColumn(), AnimalTableModel::kEIDColumnName);
    QCOMPARE(edit.formatterTag(), 100);
    // The editor is never shown and gets no real focus, so the visit is started with an event sent
    // by hand.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &focusIn);
    QTest::keyClicks(&edit, QStringLiteral("ab/1.c"));
    // Every letter a capital; "/" and "." gone as they are typed.
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("AB1C"));

    // Shift: normal case for the rest of the visit...
    QTest::keyClick(&edit, Qt::Key_Shift);
    QTest::keyClicks(&edit, QStringLiteral("d"));
    // Shift affects only what follows: the d stays small and the earlier AB1C is left as it was.
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("AB1Cd"));
    QTest::keyClick(&edit, Qt::Key_Return);
    // ...and capitals again on the next one.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &focusOut);
    QApplication::sendEvent(&edit, &focusIn);
    QTest::keyClicks(&edit, QStringLiteral("x"));
    // The first key of a new visit replaces the old text: X, not AB1CdX.
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("X"));

    // The field's length holds.
    const int limit = edit.field()->maxInputLength();
    QCOMPARE(edit.maxInputLength(), limit);
    // Together with the X already there, limit + 5 characters are typed and only limit are kept.
    QTest::keyClicks(&edit, QString(limit + 4, QLatin1Char('9')));
    QCOMPARE(edit.QLineEdit::text().size(), limit);
}

void TestIdEditors::eidWidth()
{
    EIDLineEditWidget edit(nullptr);
    const QFont title = FontFactory::current()->defaultTitleFont();
    QVERIFY(idEditorsSameFont(edit.font(), title));
    QCOMPARE(edit.field()->maxDisplayChars(), 16);
    // The width is that of 16 letters W in the editor's own font, 16 being the field's display
    // length, not its input length.
    QCOMPARE(edit.width(), QFontMetrics(edit.font()).horizontalAdvance(QString(16, QLatin1Char('W'))));
    QCOMPARE(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

void TestIdEditors::vidBoundToItsField()
{
    VIDLineEditWidget edit(nullptr);
    QVERIFY(edit.field());
    QCOMPARE(edit.dbColumn(), AnimalTableModel::kVIDColumnName);
    QCOMPARE(edit.maxInputLength(), edit.field()->maxInputLength());
    QCOMPARE(edit.width(), QFontMetrics(edit.font()).horizontalAdvance(
                               QString(edit.field()->maxDisplayChars(), QLatin1Char('W'))));
    // No focus event is sent here; the capitals apply to the typing all the same.
    QTest::keyClicks(&edit, QStringLiteral("t12"));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("T12"));
}

void TestIdEditors::notesLimit()
{
    NotesLineEditWidget edit(nullptr);
    QCOMPARE(edit.dbColumn(), WeightTableModel::kAnimalNotesColumnName);
    QCOMPARE(edit.maxInputLength(), edit.field()->maxInputLength());
    // The check above ties the limit to the field, and this one pins the number that the typing
    // below counts on.
    QCOMPARE(edit.maxInputLength(), 128);
    QCOMPARE(edit.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QVERIFY(idEditorsSameFont(edit.font(), FontFactory::current()->defaultNotesFont()));
    // Of 130 characters the last two are refused.
    QTest::keyClicks(&edit, QString(130, QLatin1Char('n')));
    QCOMPARE(edit.QLineEdit::text().size(), 128);
    // Normal case: a sentence starts with a capital.
    QVERIFY(edit.QLineEdit::text().startsWith(QLatin1String("Nn")));
}

void TestIdEditors::sessionNameKeepsTheBaseLength()
{
    SessionLineEditWidget edit(nullptr);
    QVERIFY(edit.layoutField());
    QCOMPARE(edit.dbColumn(), QStringLiteral("sessionname"));
    QVERIFY(!edit.dataValidator());
    // 32767 is the default maximum length of QLineEdit, so no shorter limit has been set from the
    // layout field. The 60 characters typed below all stay.
    QCOMPARE(edit.maxInputLength(), 32767);
    const QString longName(60, QLatin1Char('s'));
    QTest::keyClicks(&edit, longName);
    QCOMPARE(edit.QLineEdit::text().size(), 60);
    QCOMPARE(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

QTEST_MAIN(TestIdEditors)
#include "tst_ideditors.moc"
