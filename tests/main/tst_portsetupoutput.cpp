#include "session_program.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const QByteArray kOutputAnimal = "982000000000201";
// Generous: the program records on a possibly busy machine.
constexpr int kOutputWaitMs = 60000;

// The settings document after a first start of the board, with automatic
// recording, so that a stable load with an EID records without a key.
bool outputPrepareBoard(const TestBoard& board)
{
    {
        SessionProgram first(board);
        if (!first.start() || first.stop() != 0)
            return false;
    }
    QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QRegularExpression recording(QStringLiteral("(<weightRecording\\b[^>]*>)[^<]*(</weightRecording>)"));
    if (!recording.match(text).hasMatch())
        return false;
    text.replace(recording, QStringLiteral("\\1weight_recording_auto_with_id\\2"));
    return board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), text.toUtf8());
}

} // namespace

// Port 2's output chosen at the keypad on the serial cable setup screen of
// the real program: the label of each animal and the template line of each
// recorded weight reach the far end of the simulated line.
class TestPortSetupOutput : public QObject
{
    Q_OBJECT

private slots:
    void labelAndTemplateReachTheLine();
};

void TestPortSetupOutput::labelAndTemplateReachTheLine()
{
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    QVERIFY(outputPrepareBoard(board));
    SessionProgram app(board);
    QVERIFY(app.start());
    QVERIFY(app.waitForPowerUpZero());
    // Keys go to the home screen once it is shown.
    QVERIFY(QTest::qWaitFor([&app] { return app.telemetryCount("home screen loaded") > 0; }, kSessionProgramScreenMs));

    // Settings, Connections, Serial Cable; port 2's label (the first pair of
    // ID fields) and its template "${eid},${weight}".
    QVERIFY(app.pressFor("F7 F8 F6 F5", "serial setup screen loaded"));
    QVERIFY(app.pressKeys("Down Down Down Down 1 Down 1"));
    QVERIFY(app.pressFor("F9 F11", "weigh screen loaded"));
    QVERIFY(app.load(0));
    app.output();

    QVERIFY(app.eid(kOutputAnimal));
    QVERIFY(app.load(70));
    QByteArray sent;
    QVERIFY2(QTest::qWaitFor([&] { return (sent += app.output()).contains(kOutputAnimal + ",7"); }, kOutputWaitMs),
             sent.constData());
    // The label: the printer's form, then the pair's two values, the EID one
    // of them.
    const int label = sent.indexOf("FR\"EIDVID\"\n?\n");
    QVERIFY2(label >= 0, sent.constData());
    const QList<QByteArray> values = sent.mid(label).split('\n').mid(2, 2);
    QVERIFY2(values.contains(kOutputAnimal), sent.constData());
    // The template's line, after the label.
    QVERIFY2(QRegularExpression(QStringLiteral("\\n%1,7\\d(\\.\\d+)?\\r\\n").arg(QString::fromLatin1(kOutputAnimal)))
                 .match(QString::fromLatin1(sent.mid(label)))
                 .hasMatch(),
             sent.constData());
    QCOMPARE(app.stop(), 0);
}

QTEST_GUILESS_MAIN(TestPortSetupOutput)
#include "tst_portsetupoutput.moc"
