// The symbol keypad over the screen frame: F10 shows page one, F10 again
// page two, once more hides it; a key on a page reaches the focused editor
// as that page's symbol; an accent then a letter gives the accented letter;
// Escape only hides the keypad; the editor keeps the focus throughout. The
// keypad is made when F10 first asks for it, not with the main window.

#include "customwidgets/customcheckbox.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/symbolkeyboarddialog.h"

#include "screens_fixture.h"

#include <QLineEdit>

#include <memory>

class TestSymbolKeypad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void madeWhenFirstAskedFor();
    void pages();
    void typing_data();
    void typing();
    void refusedOnCheckBox();
    void placeOnBothPanels_data();
    void placeOnBothPanels();

private:
    void openEditor();
    SymbolKeyboardDialog* keypad() const { return m_fixture->window->keyListener()->symbolKeypad(); }

    std::unique_ptr<ScreensFixture> m_fixture;
    QLineEdit* m_editor = nullptr;
};

void TestSymbolKeypad::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    openEditor();
}

void TestSymbolKeypad::cleanup()
{
    m_editor = nullptr;
    m_fixture.reset();
}

void TestSymbolKeypad::openEditor()
{
    m_editor = new QLineEdit(m_fixture->window.get());
    m_editor->setObjectName(QStringLiteral("symbolEditor"));
    m_editor->setGeometry(300, 200, 200, 40);
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), m_editor);
}

void TestSymbolKeypad::madeWhenFirstAskedFor()
{
    QVERIFY(!m_fixture->window->findChild<SymbolKeyboardDialog*>());
    QTest::keyClick(m_editor, Qt::Key_F10);
    auto* made = m_fixture->window->findChild<SymbolKeyboardDialog*>();
    QVERIFY(made);
    QVERIFY(made->isVisible());
    QCOMPARE(made, keypad());
    QCOMPARE(made->currentPage(), 0);
}

void TestSymbolKeypad::pages()
{
    QVERIFY(keypad());
    QVERIFY(!keypad()->isVisible());
    QTest::keyClick(m_editor, Qt::Key_F10);
    QVERIFY(keypad()->isVisible());
    QCOMPARE(keypad()->currentPage(), 0);
    QVERIFY(keypad()->picturePanel()->styleSheet().contains(QStringLiteral(":/images/symcharacter_0.png")));
    // Shown without taking the focus.
    QCOMPARE(QApplication::focusWidget(), m_editor);

    QTest::keyClick(m_editor, Qt::Key_F10);
    QVERIFY(keypad()->isVisible());
    QCOMPARE(keypad()->currentPage(), 1);
    QVERIFY(keypad()->picturePanel()->styleSheet().contains(QStringLiteral(":/images/symcharacter_1.png")));

    QTest::keyClick(m_editor, Qt::Key_F10);
    QVERIFY(!keypad()->isVisible());
    // The next opening starts on page one again.
    QTest::keyClick(m_editor, Qt::Key_F10);
    QCOMPARE(keypad()->currentPage(), 0);
    QCOMPARE(QApplication::focusWidget(), m_editor);

    // Holding the power key hides it.
    m_fixture->window->eh_powerButtonLongPressed();
    QVERIFY(!keypad()->isVisible());
}

// Keys: "F" is F10, "E" Escape, any other letter that letter key.
void TestSymbolKeypad::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("visibleAfter");
    QTest::newRow("page one symbol") << "FQ" << "!" << false;
    QTest::newRow("pound sign") << "FJ" << QString(QChar(0x00A3)) << false;
    QTest::newRow("euro sign") << "FL" << QString(QChar(0x20AC)) << false;
    QTest::newRow("unlisted key is itself") << "FX" << "x" << false;
    QTest::newRow("symbol then plain typing") << "FQA" << "!a" << false;
    QTest::newRow("page two mark") << "FFS" << QString(QChar(0x00BA)) << false;
    QTest::newRow("acute then A") << "FFQA" << QString(QChar(0x00C1)) << false;
    QTest::newRow("acute then U") << "FFQU" << QString(QChar(0x00DA)) << false;
    QTest::newRow("cedilla then C") << "FFAC" << QString(QChar(0x00C7)) << false;
    QTest::newRow("acute then B is swallowed") << "FFQB" << "" << false;
    QTest::newRow("accent survives Escape") << "FFQEA" << QString(QChar(0x00C1)) << false;
    QTest::newRow("Escape only hides") << "FE" << "" << false;
    QTest::newRow("after Escape keys type plainly") << "FEQ" << "q" << false;
    QTest::newRow("still shown before a key") << "FF" << "" << true;
}

void TestSymbolKeypad::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(bool, visibleAfter);

    for (const QChar k : keys) {
        if (k == QLatin1Char('F'))
            QTest::keyClick(m_editor, Qt::Key_F10);
        else if (k == QLatin1Char('E'))
            QTest::keyClick(m_editor, Qt::Key_Escape);
        else
            QTest::keyClick(m_editor, k.toLower().toLatin1());
        // The symbol is posted to the editor.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(m_editor->text(), typed);
    QCOMPARE(keypad()->isVisible(), visibleAfter);
    QVERIFY(!keypad()->hasDeferredMutator());
    QCOMPARE(QApplication::focusWidget(), m_editor);
}

void TestSymbolKeypad::refusedOnCheckBox()
{
    auto* box = new CustomCheckBox(m_fixture->window.get(), false);
    box->setGeometry(300, 300, 40, 40);
    box->show();
    box->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_F10);
    QVERIFY(!keypad()->isVisible());
}

void TestSymbolKeypad::placeOnBothPanels_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QRect>("panelGeometry");
    // 800 x 480: two thirds of the screen is too small for the 637 x 367
    // picture, so the panel is centred on it with a 20 pixel margin.
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480) << QRect(81, 56, 657, 387);
    // 1024 x 600: two thirds of the screen holds the picture.
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600) << QRect(171, 100, 682, 400);
}

void TestSymbolKeypad::placeOnBothPanels()
{
    QFETCH(int, panel);
    QFETCH(QRect, panelGeometry);
    m_editor = nullptr;
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    openEditor();
    QTest::keyClick(m_editor, Qt::Key_F10);
    QVERIFY(keypad()->isVisible());
    QCOMPARE(keypad()->contentsPanel()->geometry(), panelGeometry);
}

QTEST_MAIN(TestSymbolKeypad)
#include "tst_symbolkeypad.moc"
