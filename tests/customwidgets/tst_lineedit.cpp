// The keypad line edit driven as at the keypad: typing over a displayed
// value, Return to start and commit, Escape restoring, Backspace, the
// maximum length, trimming, the case cycle and sentence case, with the
// signals each emits; bound to real fields of a real database.

#include "customwidgets/customlineedit.h"
#include "database/animaltablemodel.h"
#include "field/field.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "editors_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the keys that reach it from a child.
class LineEditKeyRecorder : public QWidget
{
public:
    // Kept in order of arrival; the tests compare the whole list, so a key that the child accepts
    // shows up as a missing entry.
    QList<int> keys;

protected:
    // Qt passes a key press on to the parent widget only when the child ignores it, so this sees
    // just what the editor left unhandled. The base class is not called, so the event stays
    // accepted and goes no further.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Types a key script: plain characters as themselves, {name} as a named key.
void lineEditType(QWidget* widget, const QString& script)
{
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("ret"), Qt::Key_Return},   {QStringLiteral("enter"), Qt::Key_Enter},
        {QStringLiteral("esc"), Qt::Key_Escape},   {QStringLiteral("bs"), Qt::Key_Backspace},
        {QStringLiteral("shift"), Qt::Key_Shift},  {QStringLiteral("left"), Qt::Key_Left},
        {QStringLiteral("right"), Qt::Key_Right},  {QStringLiteral("f1"), Qt::Key_F1},
        {QStringLiteral("pgup"), Qt::Key_PageUp},
    };
    for (int i = 0; i < script.size(); ++i) {
        if (script.at(i) == QLatin1Char('{')) {
            const int end = script.indexOf(QLatin1Char('}'), i);
            // Without a closing brace indexOf() gives -1, which is never greater than i, so the
            // script is reported before a name is cut from it.
            QVERIFY2(end > i, qPrintable(script));
            const QString name = script.mid(i + 1, end - i - 1);
            // QHash::value() would quietly return key 0 for an unknown name; checking first
            // reports a misspelt script instead.
            QVERIFY2(named.contains(name), qPrintable(name));
            QTest::keyClick(widget, named.value(name));
            // Leaves i on the closing brace and lets the loop's increment step past it. In "{bs}x"
            // end is 3, so the next character read is at 4.
            i = end;
        } else {
            // Scripts are limited to Latin-1: toLatin1() turns any other character into 0.
            QTest::keyClick(widget, script.at(i).toLatin1());
        }
    }
}

} // namespace

// Qt Test runs init() and cleanup() around every row of a data table, not just once per slot, so
// rows share no fixture and may run alone or in any order.
class TestLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keySequences_data();
    void keySequences();
    void clearOnEditStart();
    void caseCycle_data();
    void caseCycle();
    void focusResetsCaseMode();
    void markedNames_data();
    void markedNames();
    void disabledEditor();
    void instructionText();
    void boundFieldLimits();
    void displayFollowsTheField_data();
    void displayFollowsTheField();
    void passwordKeysNotLogged();
    void secretsKeepTheirSpaces_data();
    void secretsKeepTheirSpaces();
    void hyperLink();

private:
    // Lives for one test row and is null between rows. Editors held as locals in a test are
    // destroyed before cleanup() frees it.
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestLineEdit::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    // When this fails Qt Test skips the test body, so no test works with a database that did not
    // open.
    QVERIFY(m_fixture->isOpen());
}

void TestLineEdit::cleanup()
{
    // Clearing here keeps two fixtures from overlapping: make_unique() in init() builds the new
    // one before the assignment would free an old one.
    m_fixture.reset();
}

// Values in each row follow the order of the addColumn() calls; a new column needs a value in
// every row and a matching QFETCH in keySequences().
void TestLineEdit::keySequences_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("maxLength"); // -1: the editor's own
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editing");
    // One entry per firstCharacter signal. A list holding one empty string means the signal came
    // with empty text, which differs from an empty list, where no signal came.
    QTest::addColumn<QStringList>("firstCharacters");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("cancelled");

    const QStringList none;
    QTest::newRow("a letter replaces the displayed value, capitalised")
        << "Ram 12" << -1 << "a" << "A" << true << QStringList{"A"} << 0 << 0;
    // The firstCharacter signal has already gone out when Escape arrives, so a listener sees "A"
    // first and the cancel after it.
    QTest::newRow("escape brings the displayed value back")
        << "Ram 12" << -1 << "a{esc}" << "Ram 12" << false << QStringList{"A"} << 0 << 1;
    // The signal carries only the text after the first key, "B"; the 7 adds no second one.
    QTest::newRow("typed value committed by return")
        << "Ram 12" << -1 << "b7{ret}" << "B7" << false << QStringList{"B"} << 1 << 0;
    // Starting with Return emits no firstCharacter. The x stays small because it continues the
    // existing text rather than opening a sentence.
    QTest::newRow("return edits the value with the cursor at its end")
        << "Ram 12" << -1 << "{ret}x{ret}" << "Ram 12x" << false << none << 1 << 0;
    QTest::newRow("enter starts and commits as return")
        << "Ram" << -1 << "{enter}3{enter}" << "Ram3" << false << none << 1 << 0;
    // The two Backspaces leave "R" before Escape puts "Ram" back.
    QTest::newRow("escape after return restores the start value")
        << "Ram" << -1 << "{ret}{bs}{bs}{esc}" << "Ram" << false << none << 0 << 1;
    // Clearing is a complete edit in one key: firstCharacter with empty text, then one finish, and
    // the editor is back in display mode.
    QTest::newRow("backspace on a displayed value clears it as an edit")
        << "Ram 12" << -1 << "{bs}" << "" << false << QStringList{""} << 1 << 0;
    QTest::newRow("backspace on an empty displayed value does nothing")
        << "" << -1 << "{bs}" << "" << false << none << 0 << 0;
    QTest::newRow("backspace while editing deletes one character")
        << "Ram" << -1 << "{ret}{bs}{ret}" << "Ra" << false << none << 1 << 0;
    // No cancel is signalled either, since no edit was open.
    QTest::newRow("escape on a displayed value changes nothing")
        << "Ram" << -1 << "{esc}" << "Ram" << false << none << 0 << 0;
    QTest::newRow("record and page keys are swallowed")
        << "Ram" << -1 << "{f1}{pgup}" << "Ram" << false << none << 0 << 0;
    // The trimming happens at commit, after the case was chosen: the leading spaces are gone from
    // the result, yet "ab" keeps the small a they caused.
    QTest::newRow("surrounding spaces trimmed at commit; spaces from the start give lower case")
        << "" << -1 << "{ret}  ab  {ret}" << "ab" << false << none << 1 << 0;
    QTest::newRow("sentence case after a full stop and a space")
        << "" << -1 << "{ret}ok. so{ret}" << "Ok. So" << false << none << 1 << 0;
    QTest::newRow("directly after a full stop lower case")
        << "" << -1 << "{ret}a.b{ret}" << "A.b" << false << none << 1 << 0;
    // The "x " in front uses up the capital at the start of the sentence, so the capital A can
    // only come from Shift. The b after it is small again.
    QTest::newRow("shift gives one capital")
        << "" << -1 << "{ret}x {shift}ab{ret}" << "X Ab" << false << none << 1 << 0;
    QTest::newRow("shift twice gives capitals")
        << "" << -1 << "{ret}x {shift}{shift}ab{ret}" << "X AB" << false << none << 1 << 0;
    QTest::newRow("shift three times is normal again")
        << "" << -1 << "{ret}x {shift}{shift}{shift}ab{ret}" << "X ab" << false << none << 1 << 0;
    // Typing "abcd" gives "Abc", as d is dropped at three characters. Left moves before the c,
    // Backspace removes the b, Right returns to the end, and e now fits: "Ace".
    QTest::newRow("maximum length drops printable keys, not arrows or backspace")
        << "" << 3 << "{ret}abcd{left}{bs}{right}e{ret}" << "Ace" << false << none << 1 << 0;
    // The x replaces the whole value and so is let through, giving "X"; the y would lengthen the
    // text and is dropped.
    QTest::newRow("the first key of an edit passes a maximum of 0")
        << "Ram" << 0 << "xy" << "X" << true << QStringList{"X"} << 0 << 0;
}

void TestLineEdit::keySequences()
{
    QFETCH(QString, initial);
    QFETCH(int, maxLength);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, editing);
    QFETCH(QStringList, firstCharacters);
    QFETCH(int, finished);
    QFETCH(int, cancelled);

    // The editor is never shown: QTest::keyClick() delivers straight to the widget, so neither a
    // window nor focus is needed.
    CustomLineEdit edit(nullptr, QString());
    edit.setText(initial);
    // 0 is a real limit here, used by one row; only negative values leave the editor's own limit
    // alone.
    if (maxLength >= 0)
        edit.setMaxInputLength(maxLength);
    // The spies are attached after setText() and the limit, so only signals caused by the keys are
    // counted.
    QSignalSpy first(&edit, &CustomLineEdit::firstCharacter);
    QSignalSpy done(&edit, &CustomLineEdit::editingFinishedFromEditableMode);
    QSignalSpy cancel(&edit, &CustomLineEdit::exitEditableModeWithNoTextChange);
    // Display mode is the read-only state of the line edit; each script relies on starting there.
    QCOMPARE(edit.isReadOnly(), true);

    lineEditType(&edit, keys);

    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.isEditing(), editing);
    QStringList firsts;
    // Flattens the recorded arguments into strings, so that one comparison checks the number,
    // order and content of the signals.
    for (const QList<QVariant>& call : first)
        firsts << call.at(0).toString();
    QCOMPARE(firsts, firstCharacters);
    QCOMPARE(done.count(), finished);
    QCOMPARE(cancel.count(), cancelled);
}

// With this option Return clears the value and reports it at once, but the edit stays open.
// Backspace on a displayed value sends the same signals and ends the edit.
void TestLineEdit::clearOnEditStart()
{
    CustomLineEdit edit(nullptr, QString());
    edit.setText(QStringLiteral("Ram 12"));
    edit.setClearOnEditStart(true);
    QSignalSpy first(&edit, &CustomLineEdit::firstCharacter);
    QSignalSpy done(&edit, &CustomLineEdit::editingFinishedFromEditableMode);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), QString());
    QVERIFY(edit.isEditing());
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.at(0).at(0).toString(), QString());
    // The finish signal comes with the clearing itself, before any commit key.
    QCOMPARE(done.count(), 1);
    // The start value is still the one Escape returns to.
    QTest::keyClick(&edit, Qt::Key_Escape);
    QCOMPARE(edit.text(), QStringLiteral("Ram 12"));
}

void TestLineEdit::caseCycle_data()
{
    QTest::addColumn<int>("defaultMode");
    QTest::addColumn<QList<int>>("modesAfterEachShift");

    using C = CaseHandlerMixin;
    QTest::newRow("normal: one capital, capitals, normal")
        << int(C::NormalCase) << QList<int>{C::UpperCaseOnce, C::UpperCase, C::NormalCase};
    // The lower-case cycle has two steps, so the third press shows the wrap: capitals, lower,
    // capitals again.
    QTest::newRow("lower: capitals and back")
        << int(C::LowerCase) << QList<int>{C::UpperCase, C::LowerCase, C::UpperCase};
    QTest::newRow("capitals: normal, one capital, capitals")
        << int(C::UpperCase) << QList<int>{C::NormalCase, C::UpperCaseOnce, C::UpperCase};
}

// The modes travel through the data table as plain int and are cast back to the enum here.
void TestLineEdit::caseCycle()
{
    QFETCH(int, defaultMode);
    QFETCH(QList<int>, modesAfterEachShift);
    QWidget window;
    auto* edit = new CustomLineEdit(&window, QString());
    edit->setDefaultCaseMode(CaseHandlerMixin::CaseBehaviour(defaultMode));
    window.show();
    edit->setFocus();
    // Focus arrives asynchronously and resets the mode to the default, so the first comparison has
    // to wait for it; otherwise a late reset could undo a Shift press.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(int(edit->caseMode()), defaultMode);
    for (int expected : modesAfterEachShift) {
        QTest::keyClick(edit, Qt::Key_Shift);
        QCOMPARE(int(edit->caseMode()), expected);
    }
    // The property carries the same mode.
    QCOMPARE(edit->property("caseMode").value<CaseHandlerMixin::CaseBehaviour>(), edit->caseMode());
}

void TestLineEdit::focusResetsCaseMode()
{
    QWidget window;
    auto* edit = new CustomLineEdit(&window, QString());
    auto* other = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // Two presses go from normal over one capital to lasting capitals, which is why both letters
    // of "ab" come out large and the mode still holds afterwards.
    QTest::keyClick(edit, Qt::Key_Shift);
    QTest::keyClick(edit, Qt::Key_Shift);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(edit->caseMode(), CaseHandlerMixin::UpperCase);
    // Leaving commits the edit; coming back starts in the default mode.
    QSignalSpy done(edit, &CustomLineEdit::editingFinishedFromEditableMode);
    // Moving focus is the only thing that can end the edit here, as no Return was sent; the spy
    // was attached after typing and so counts just this commit.
    other->setFocus();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QVERIFY(!edit->isEditing());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // No default was set on this editor, so the mode returns to NormalCase.
    QCOMPARE(edit->caseMode(), CaseHandlerMixin::NormalCase);
}

// A text counts as marked when the mark is its first character. The space behind a dropped mark
// survives, though spaces around an unmarked text are trimmed.
void TestLineEdit::markedNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("leading mark dropped, space kept") << QString(QChar(0x2217)) + " Ram" << " Ram";
    QTest::newRow("every mark of a marked text dropped")
        << QString(QChar(0x2217)) + "Ram" + QChar(0x2217) << "Ram";
    QTest::newRow("a mark inside an unmarked text kept") << "Ram" + QString(QChar(0x2217)) + "1"
                                                         << "Ram" + QString(QChar(0x2217)) + "1";
    QTest::newRow("surrounding spaces trimmed") << "  Ram  " << "Ram";
}

// Checks what text() returns after setText(), not in which of the two the marks and spaces are
// removed.
void TestLineEdit::markedNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    CustomLineEdit edit(nullptr, QString());
    edit.setText(stored);
    QCOMPARE(edit.text(), text);
}

void TestLineEdit::disabledEditor()
{
    LineEditKeyRecorder parent;
    auto* edit = new CustomLineEdit(&parent, QString());
    edit->setText(QStringLiteral("12"));
    edit->disable(true);
    QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
    // Taken from the current style rather than written as a constant, so the test holds for
    // whichever style is active.
    const QColor grey(QLatin1String(StyleAttributeLibrary::current()->generalGreyBackgroundColour()));
    QCOMPARE(edit->backgroundColourWhenNoFocus(), grey);
    QCOMPARE(edit->borderColourWhenNoFocus(), grey);

    lineEditType(edit, QStringLiteral("5{bs}{ret}{enter}{esc}"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QVERIFY(!edit->isEditing());
    // The digit and Backspace are missing from the list: the disabled editor swallows them, while
    // Return, Enter and Escape travel on to the parent.
    QCOMPARE(parent.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}));

    edit->enable();
    QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(edit->backgroundColourWhenNoFocus(), QColor(Qt::white));
    // A digit replacing "12" shows that enable() restores typing as well as focus policy and
    // colour.
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), QStringLiteral("5"));
}

void TestLineEdit::instructionText()
{
    CustomLineEdit eid(nullptr, AnimalTableModel::kEIDColumnName);
    CustomLineEdit vid(nullptr, AnimalTableModel::kVIDColumnName);
    QCOMPARE(eid.dbColumn(), AnimalTableModel::kEIDColumnName);
    QCOMPARE(vid.dbColumn(), AnimalTableModel::kVIDColumnName);
    // A column alone gives no instruction; an ID state has to be set first.
    QVERIFY(!eid.shouldShowInstructionText());
    QCOMPARE(eid.displayedText(), QString());

    eid.setIDState(CustomLineEdit::LookupIdState);
    vid.setIDState(CustomLineEdit::LookupIdState);
    QVERIFY(eid.shouldShowInstructionText());
    QCOMPARE(eid.displayedText(), QStringLiteral("Scan to lookup"));
    QCOMPARE(vid.displayedText(), QStringLiteral("Enter to lookup"));
    // Both states share one wording per column, and only the verb tells the EID from the VID.
    for (auto state : {CustomLineEdit::UnknownIdState, CustomLineEdit::RecordOpenIdState}) {
        eid.setIDState(state);
        vid.setIDState(state);
        QCOMPARE(eid.displayedText(), QStringLiteral("Scan to add"));
        QCOMPARE(vid.displayedText(), QStringLiteral("Enter to add"));
    }
    // The placeholder wins over the text of the ID state, which is still set from the loop above.
    eid.setPlaceholderText(QStringLiteral("Tag"));
    QCOMPARE(eid.displayedText(), QStringLiteral("Tag"));
    // A value is shown in place of any instruction.
    eid.setText(QStringLiteral("982 000123456789"));
    QVERIFY(!eid.shouldShowInstructionText());

    CustomLineEdit plain(nullptr, QString());
    plain.setInstructionMessageForNonIdState(QStringLiteral("Enter a name"));
    QVERIFY(plain.shouldShowInstructionText());
    QCOMPARE(plain.displayedText(), QStringLiteral("Enter a name"));

    // The instruction is painted in grey italics in the unfocused frame.
    eid.setText(QString());
    // The value was emptied again, so "Tag" is what gets painted. grab() renders the widget
    // without showing it.
    eid.resize(300, 40);
    const QImage image = eid.grab().toImage();
    bool grey = false;
    // One pixel of exactly this grey is enough, since smoothed glyph edges blend with the
    // background. Both loops end at the first hit.
    for (int y = 0; y < image.height() && !grey; ++y)
        for (int x = 0; x < image.width() && !grey; ++x)
            grey = QColor(image.pixel(x, y)) == QColor(Qt::gray);
    QVERIFY(grey);
}

void TestLineEdit::boundFieldLimits()
{
    CustomLineEditWithFormatter edit(0, nullptr);
    edit.setDBColumn(AnimalTableModel::kVIDColumnName);
    QVERIFY(edit.field());
    QCOMPARE(edit.maxInputLength(), 32767); // binding by column leaves the limits
    // Handing the editor its own layout field again is what applies the field's limit.
    edit.setLayoutField(edit.layoutField());
    const int limit = edit.field()->maxInputLength();
    // The lower bound makes the typing below meaningful; the upper one keeps it short and proves
    // the limit differs from the 32767 seen before.
    QVERIFY2(limit > 0 && limit < 100, qPrintable(QString::number(limit)));
    QCOMPARE(edit.maxInputLength(), limit);
    QVERIFY(edit.sizeHint().width() > 0);

    QTest::keyClick(&edit, Qt::Key_Return);
    // Five digits too many: with a limit of 10, 15 are typed and the last 5 are dropped.
    QTest::keyClicks(&edit, QString(limit + 5, QLatin1Char('7')));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text().size(), limit);

    // Without a usable field the base limit comes back.
    edit.setLayoutField(QSharedPointer<LayoutField>());
    QCOMPARE(edit.maxInputLength(), 32767);
}

// The narrow widths force shortening; the date and time rows get 300 pixels so that the whole
// regional form fits.
void TestLineEdit::displayFollowsTheField_data()
{
    QTest::addColumn<QString>("column"); // "": no field
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kept"); // "start", "end", or "date", "time": the regional form, whole
    QTest::newRow("an EID keeps its end") << AnimalTableModel::kEIDColumnName << "982 000123456789" << 90 << "end";
    QTest::newRow("a VID keeps its end") << AnimalTableModel::kVIDColumnName << "NORTH-PADDOCK-4417" << 90 << "end";
    QTest::newRow("a number without a field keeps its end") << "" << "123456789.25" << 60 << "end";
    QTest::newRow("a name without a field keeps its start") << "" << "Holstein heifers, north paddock" << 90
                                                            << "start";
    QTest::newRow("a date in the regional format") << "dob" << "2026-03-09" << 300 << "date";
    QTest::newRow("a time in the regional format") << "timestamp" << "17:05:09" << 300 << "time";
}

void TestLineEdit::displayFollowsTheField()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(QString, kept);
    CustomLineEdit edit(nullptr, column);
    QCOMPARE(edit.dbColumn(), column);
    edit.setText(value);
    // The width must be set before displayedText() is read, because the shortening depends on it.
    edit.resize(width, 30);
    // What the frame paints in display mode.
    const QString shown = edit.displayedText();
    const RegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
    if (kept == QLatin1String("date") || kept == QLatin1String("time")) {
        const QString regionalForm
            = kept == QLatin1String("date") ? regional->isoToCustomDate(value) : regional->isoToCustomTime(value);
        // If the regional format equalled the stored form, the comparison below would pass without
        // any conversion, so that case fails here.
        QVERIFY2(!regionalForm.isEmpty() && regionalForm != value, qPrintable(regionalForm));
        QCOMPARE(shown, regionalForm);
        return;
    }
    const QChar ellipsis(0x2026);
    QVERIFY2(shown.size() < value.size(), qPrintable(shown));
    QVERIFY2(edit.fontMetrics().horizontalAdvance(shown) <= width, qPrintable(shown));
    if (kept == QLatin1String("end")) {
        // Behind the ellipsis there must be an unbroken tail of the value: "…4417" passes for
        // "NORTH-PADDOCK-4417".
        QVERIFY2(shown.startsWith(ellipsis) && value.endsWith(shown.mid(1)), qPrintable(shown));
    } else {
        // chopped(1) removes the ellipsis, and the rest must be an unbroken beginning of the
        // value.
        QVERIFY2(shown.endsWith(ellipsis) && value.startsWith(shown.chopped(1)), qPrintable(shown));
    }
}

void TestLineEdit::passwordKeysNotLogged()
{
    TestSupport::ensureLogger();
    DebugLogger& logger = Singleton<DebugLogger>::instance();
    // Severity and type filter are both switched on so that key messages can reach the log;
    // otherwise the missing password key would prove nothing.
    logger.enableSeverity(Log::Debug, true);
    logger.enableTypeFilter(Log::Key, true);
    CustomLineEdit plain(nullptr, QString());
    CustomLineEdit secret(nullptr, QString());
    secret.setEchoMode(QLineEdit::Password);
    // The plain editor is the control: its Q must appear in the log for the absence of Z to mean
    // anything.
    QTest::keyClick(&plain, Qt::Key_Q);
    QTest::keyClick(&secret, Qt::Key_Z);
    logger.enableSeverity(Log::Debug, false);
    const QString log = TestSupport::logText();
    // The key is logged as hexadecimal: Q is 51, and the Z looked for below is 5a.
    QVERIFY2(log.contains(QStringLiteral("CustomLineEdit::keyPressEvent() \"%1\"").arg(int(Qt::Key_Q), 0, 16)),
             qPrintable(log.right(500)));
    QVERIFY(!log.contains(QStringLiteral("CustomLineEdit::keyPressEvent() \"%1\"").arg(int(Qt::Key_Z), 0, 16)));
    // Shows that the key did arrive and was only left out of the log. The qualified call reads the
    // base class's text directly.
    QCOMPARE(secret.QLineEdit::text(), QStringLiteral("Z"));
}

void TestLineEdit::secretsKeepTheirSpaces_data()
{
    QTest::addColumn<int>("echoMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain text trimmed") << int(QLineEdit::Normal) << QStringLiteral("ab");
    QTest::newRow("password as typed") << int(QLineEdit::Password) << QStringLiteral(" ab ");
    QTest::newRow("password echoed on edit as typed") << int(QLineEdit::PasswordEchoOnEdit) << QStringLiteral(" ab ");
}

// A space at either end belongs to a password or a passphrase.
void TestLineEdit::secretsKeepTheirSpaces()
{
    QFETCH(int, echoMode);
    QFETCH(QString, text);
    CustomLineEdit edit(nullptr, QString());
    edit.setEchoMode(QLineEdit::EchoMode(echoMode));
    // The leading space also explains the small a in the expected texts, as spaces from the start
    // give lower case.
    lineEditType(&edit, QStringLiteral("{ret} ab {ret}"));
    QVERIFY(!edit.isEditing());
    // Reading through both the base class and the editor shows that the stored text and the text
    // handed out agree.
    QCOMPARE(edit.QLineEdit::text(), text);
    QCOMPARE(edit.text(), text);
}

void TestLineEdit::hyperLink()
{
    LineEditKeyRecorder parent;
    auto* link = new CustomHyperLinkLineEdit(&parent);
    link->setText(QStringLiteral("Details"));
    QSignalSpy triggered(link, &CustomHyperLinkLineEdit::hyperLinkTriggered);
    lineEditType(link, QStringLiteral("7{ret}{enter}{esc}"));
    // Return and Enter each trigger once. The 7 neither triggers, changes the text nor reaches the
    // parent; only Escape is passed on.
    QCOMPARE(triggered.count(), 2);
    QCOMPARE(link->text(), QStringLiteral("Details"));
    QCOMPARE(parent.keys, QList<int>{Qt::Key_Escape});
}

// The generated main creates the application object that widgets need. The .moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLineEdit)
#include "tst_lineedit.moc"
