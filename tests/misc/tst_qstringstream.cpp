/*
 * Checks the stream operators of QString for standard streams: writing gives Latin-1 bytes up to
 * the first zero, and reading takes text up to the next '<' or the end of the stream.
 */
#include "misc/qstringstream.h"

#include <QtTest>

#include <sstream>

class TestQStringStream : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void readUpToNextTag();
    void readToEndOfStream();
};

void TestQStringStream::write_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << "abc" << QByteArray("abc");
    QTest::newRow("Latin-1 kept") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
    QTest::newRow("outside Latin-1") << QStringLiteral("a\u20acb") << QByteArray("a?b");
    // The explicit length 5 keeps the zero and "cd" in the string, so it is the operator that
    // stops there.
    QTest::newRow("up to zero") << QString::fromLatin1("ab\0cd", 5) << QByteArray("ab");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestQStringStream::write()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    std::ostringstream stream;
    // Writing twice shows that nothing is added between texts and the stream stays usable.
    stream << text << text;
    QCOMPARE(QByteArray::fromStdString(stream.str()), bytes + bytes);
}

void TestQStringStream::readUpToNextTag()
{
    std::istringstream stream("12.5 kg<unit>");
    QString text;
    stream >> text;
    QCOMPARE(text, QStringLiteral("12.5 kg"));
    // The tag's '<' is left in the stream for the next reader, and the space before "kg" did not
    // end the text.
    QCOMPARE(stream.get(), static_cast<int>('<'));
}

void TestQStringStream::readToEndOfStream()
{
    std::istringstream stream("no tag \xe9");
    QString text;
    stream >> text;
    QCOMPARE(text, QStringLiteral("no tag \u00e9"));
    QVERIFY(stream.eof());
}

QTEST_GUILESS_MAIN(TestQStringStream)
#include "tst_qstringstream.moc"
