// The upload payload: its body is the content's bytes, it cannot be written,
// and it opens and closes its content.

#include "mvp/farlo/uploadpayload.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

class TestUploadPayload : public QObject
{
    Q_OBJECT

private slots:
    void bytesAreContent_data()
    {
        QTest::addColumn<bool>("farlo");
        QTest::addColumn<int>("chunk");
        QTest::newRow("upload payload, bytes") << false << 1;
        QTest::newRow("upload payload, large") << false << 65536;
        // The body is 3890 bytes, so reads of 7 end with a short one of 5, while 65536 asks for
        // more than the whole body.
        QTest::newRow("farlo payload, odd") << true << 7;
    }

    void bytesAreContent()
    {
        QFETCH(bool, farlo);
        QFETCH(int, chunk);
        QByteArray body;
        for (int i = 0; i < 1000; ++i)
            body += QByteArray::number(i) + ",";
        QBuffer content(&body);
        std::unique_ptr<UploadPayload> payload(farlo ? new FarloPayload : new UploadPayload);
        // Without content there is nothing to open, so this must fail and leave the payload fit
        // for a later open.
        QVERIFY(!payload->open(QIODevice::ReadOnly));
        payload->setContent(&content);
        payload->setFarmName(QStringLiteral("North"));
        payload->setSessionId(QStringLiteral("12"));
        QVERIFY(payload->header().isEmpty());
        QVERIFY(payload->isSequential());
        QVERIFY(payload->open(QIODevice::ReadOnly));
        // The test never opens the buffer itself; opening the payload did it.
        QVERIFY(content.isOpen());
        QCOMPARE(payload->bytesAvailable(), content.bytesAvailable());

        QByteArray read;
        QByteArray buffer(chunk, '\0');
        for (;;) {
            // Both 0 and -1 end the loop, so a short body shows up in the comparison below instead
            // of hanging the test.
            const qint64 n = payload->read(buffer.data(), chunk);
            if (n <= 0)
                break;
            read.append(buffer.constData(), int(n));
        }
        QCOMPARE(read, body);

        // Closing also closes the content and clears the farm name, but the session identifier
        // stays readable afterwards.
        payload->close();
        QVERIFY(!content.isOpen());
        QVERIFY(payload->farmName().isEmpty());
        QVERIFY(payload->sessionName().isEmpty());
        QCOMPARE(payload->sessionId(), QStringLiteral("12"));
    }

    void refusingContent()
    {
        // A file in a directory that doesn't exist can't be opened, and the payload must pass that
        // failure on.
        QFile missing(QStringLiteral("/nonexistent/quorvel-payload-content"));
        UploadPayload payload;
        payload.setContent(&missing);
        QVERIFY(!payload.open(QIODevice::ReadOnly));
    }

    void writesRefused()
    {
        QByteArray body("kept");
        QBuffer content(&body);
        UploadPayload payload;
        payload.setContent(&content);
        // ReadWrite lets the write reach the payload; on a read-only device QIODevice would refuse
        // it first.
        QVERIFY(payload.open(QIODevice::ReadWrite));
        QCOMPARE(payload.write("abc"), qint64(-1));
        QCOMPARE(body, QByteArray("kept"));
        QCOMPARE(payload.readAll(), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestUploadPayload)
#include "tst_uploadpayload.moc"
