// The multi-line keypad editor: a displayed text replaced by typing, Return
// trimming and reporting once, Escape restoring without a report, Backspace
// emptying a displayed text, the notes length, the placeholder, and Up and
// Down kept inside while the cursor can move between lines.

#include "customwidgets/customtextedit.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include "editors_fixture.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QtMath>
#include <QtTest>

class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keySequences_data();
    void keySequences();
    void notesLength();
    void placeholder();
    void upAndDownStayWhileTheCursorCanMove();
    void disabledEditor();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestTextEdit::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestTextEdit::cleanup()
{
    m_fixture.reset();
}

void TestTextEdit::keySequences_data()
{
    QTest::addColumn<QString>("typed");     // typed after the first key
    QTest::addColumn<QList<int>>("keys");   // then these keys, in order
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("reports");

    using Keys = QList<int>;
    // The editor starts showing "old note".
    QTest::newRow("typing replaces, Return commits trimmed")
        << "ew   " << Keys{Qt::Key_Return} << "New" << false << 1;
    QTest::newRow("a second Return starts editing, a third reports nothing")
        << "ew" << Keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Return} << "New" << false << 1;
    QTest::newRow("escape restores without a report") << "ew" << Keys{Qt::Key_Escape} << "old note" << false << 0;
    QTest::newRow("still editing") << "ew" << Keys{} << "New" << true << 0;
    QTest::newRow("return then escape restores the edit's start")
        << "" << Keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_X, Qt::Key_Escape} << "N" << false << 1;
}

void TestTextEdit::keySequences()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(bool, editing);
    QFETCH(int, reports);

    CustomTextEdit edit(nullptr, 0, 3);
    edit.setText(QStringLiteral("old note"));
    QSignalSpy spy(&edit, &CustomTextEdit::editedTextChanged);
    QTest::keyClick(&edit, Qt::Key_N);
    QTest::keyClicks(&edit, typed);
    for (int key : qAsConst(keys))
        QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.isEditing(), editing);
    QCOMPARE(spy.count(), reports);
}

void TestTextEdit::notesLength()
{
    NotesEditorWidget edit(nullptr, 3);
    QCOMPARE(edit.maximumLength, 128);
    const QFont notesFont = FontFactory::current()->defaultNotesFont();
    QCOMPARE(edit.font().family(), notesFont.family());
    QCOMPARE(edit.font().pixelSize(), notesFont.pixelSize());
    QCOMPARE(edit.font().pointSizeF(), notesFont.pointSizeF());
    QTest::keyClicks(&edit, QString(129, QLatin1Char('a')));
    QCOMPARE(edit.text().size(), 128);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text().size(), 127);
    // Three lines of the notes font, the margins and the frame, the first
    // line as tall as it is laid out; not a fourth.
    const int margin = int(edit.document()->documentMargin());
    const int lineSpacing = QFontMetrics(edit.font()).lineSpacing();
    QTextDocument one;
    one.setDefaultFont(edit.font());
    one.setDocumentMargin(margin);
    one.setPlainText(QStringLiteral("a"));
    QVERIFY(edit.height() >= 3 * lineSpacing + 2 * margin + 2);
    QVERIFY(edit.height() >= qCeil(one.size().height()) + 2 * lineSpacing + 2);
    QVERIFY(edit.height() < 4 * lineSpacing + 2 * margin);

    // Backspace on a displayed text empties it as a finished edit.
    QTest::keyClick(&edit, Qt::Key_Return);
    QSignalSpy spy(&edit, &CustomTextEdit::editedTextChanged);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString());
    QVERIFY(!edit.isEditing());
    QCOMPARE(spy.count(), 1);
}

void TestTextEdit::placeholder()
{
    CustomTextEdit edit(nullptr, 0, 2);
    edit.setPlaceholder(QStringLiteral("Notes"));
    edit.resize(200, 60);
    QCOMPARE(edit.text(), QString());
    edit.setText(QStringLiteral("Notes"));
    QCOMPARE(edit.text(), QString());
    QCOMPARE(edit.toPlainText(), QString());

    // Painted in italic at half opacity where the text would be.
    edit.clearText();
    const QImage shot = edit.grab().toImage();
    QSet<int> alphas;
    int painted = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel.red() < 200)
                ++painted;
        }
    }
    QVERIFY2(painted > 20, "the placeholder is painted");
    edit.setPlaceholder(QString());
    const QImage plain = edit.grab().toImage();
    QVERIFY(plain != shot);
}

void TestTextEdit::upAndDownStayWhileTheCursorCanMove()
{
    CustomTextEdit edit(nullptr, 0, 3);
    edit.resize(160, 90);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // One paragraph long enough to wrap over three lines.
    edit.setText(QStringLiteral("one two three four five six seven eight nine ten eleven twelve"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(edit.isEditing());
    int lines = 0;
    int at = -1;
    edit.findNLinesAndCursorLineNumber(&lines, &at);
    QVERIFY2(lines >= 3, qPrintable(QString::number(lines)));
    QCOMPARE(at, lines - 1);
    QVERIFY(!edit.isEditingModeAndCursorNotOnLastLine());
    QVERIFY(edit.isEditingModeAndCursorNotOnFirstLine());

    // Up moves the cursor a line up until it is on the first line.
    for (int line = lines - 1; line > 0; --line) {
        QTest::keyClick(&edit, Qt::Key_Up);
        edit.findNLinesAndCursorLineNumber(nullptr, &at);
        QCOMPARE(at, line - 1);
    }
    QVERIFY(!edit.isEditingModeAndCursorNotOnFirstLine());
    QVERIFY(edit.isEditingModeAndCursorNotOnLastLine());

    // In display mode the arrows are never the editor's.
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(!edit.isEditingModeAndCursorNotOnFirstLine());
    QVERIFY(!edit.isEditingModeAndCursorNotOnLastLine());
}

void TestTextEdit::disabledEditor()
{
    CustomTextEdit edit(nullptr, 0, 1);
    edit.setText(QStringLiteral("fixed"));
    edit.disable();
    QCOMPARE(edit.focusPolicy(), Qt::NoFocus);
    QTest::keyClicks(&edit, QStringLiteral("xy"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), QStringLiteral("fixed"));
    QVERIFY(!edit.isEditing());
}

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
