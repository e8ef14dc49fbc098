// The translations the unit offers: every text of the program, as Qt's own
// extractor finds it in the sources, has a finished translation in each
// language, with the same placeholders as its source text; and a text that
// tells the user to press a key names the key as the key itself reads.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one per plural form, or the one text
    bool finished = false;
};

QString messageKey(const QString& context, const QString& source, const QString& comment)
{
    return context + QChar(0) + source + QChar(0) + comment;
}

// Reads the messages of a translation source file; an empty list and a
// reason when it cannot be read.
QList<Message> readTranslationSource(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QStringLiteral("type"));
            message.finished = type.isEmpty();
            bool plural = false;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    plural = true;
                    message.translations << xml.readElementText();
                } else if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                    break;
                }
            }
            if (!plural)
                message.translations << text;
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return messages;
}

// How often each of %1..%9 and %n stands in a text.
QMap<QString, int> placeholders(const QString& text)
{
    QMap<QString, int> counts;
    static const QRegularExpression kPlaceholder(QStringLiteral("%([1-9n])"));
    auto it = kPlaceholder.globalMatch(text);
    while (it.hasNext())
        ++counts[it.next().captured(0)];
    return counts;
}

// A key's text as its words: without the arrows some keys carry, in lower
// case.
QString keyWords(const QString& text)
{
    QString words = text;
    words.remove(QChar(0x25B6)).remove(QChar(0x25C0));
    return words.trimmed().toLower();
}

// The names a text gives to press: each quoted text without a placeholder
// ("Set As Dam"), and the word after "press" (press Next), with whether the
// text calls it a key.
QList<QPair<QString, bool>> pressedNames(const QString& source)
{
    QList<QPair<QString, bool>> names;
    static const QRegularExpression kQuoted(QStringLiteral("\"([^\"]*)\"\\s*(soft-?key|key|button)?"));
    auto quoted = kQuoted.globalMatch(source);
    while (quoted.hasNext()) {
        const QRegularExpressionMatch match = quoted.next();
        if (!match.captured(1).contains(QLatin1Char('%')))
            names.append({match.captured(1), !match.captured(2).isEmpty()});
    }
    static const QRegularExpression kPressed(QStringLiteral("\\b[Pp]ress\\s+(?:the\\s+)?([A-Za-z]+)"));
    static const QStringList kNotNames{QStringLiteral("and"), QStringLiteral("any"), QStringLiteral("button"),
                                       QStringLiteral("key")};
    auto pressed = kPressed.globalMatch(source);
    while (pressed.hasNext()) {
        const QString word = pressed.next().captured(1);
        if (!kNotNames.contains(word.toLower()))
            names.append({word, false});
    }
    return names;
}

QString describe(const QMap<QString, int>& counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1x%2").arg(it.value()).arg(it.key());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void pressedKeysReadAsTheKeys_data();
    void pressedKeysReadAsTheKeys();

private:
    QTemporaryDir m_dir;
    QList<Message> m_program;
};

void TestTranslations::initTestCase()
{
    const QString sourceDir = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR");
    QVERIFY2(!sourceDir.isEmpty(), "QUORVEL_TEST_SOURCE_DIR is not set");
    QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"), {QStringLiteral("/usr/lib/qt5/bin")});
    QVERIFY2(!lupdate.isEmpty(), "lupdate not found (Debian package qttools5-dev-tools)");

    // The program's texts, extracted afresh: a text added to the sources
    // without its translations fails here.
    const QString extracted = m_dir.filePath(QStringLiteral("program.ts"));
    QProcess process;
    process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                            QStringLiteral("none"), sourceDir + QStringLiteral("/src"), QStringLiteral("-ts"),
                            extracted});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    QString error;
    m_program = readTranslationSource(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(m_program.size() > 1000, qPrintable(QString::number(m_program.size())));
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"pt", "es", "fr", "de", "nl", "hu", "zh", "ja"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QString path = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR")
        + QStringLiteral("/resources/translations/quorvel_%1.ts").arg(language);
    QString error;
    const QList<Message> translated = readTranslationSource(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QString, Message> byKey;
    for (const Message& message : translated)
        byKey.insert(messageKey(message.context, message.source, message.comment), message);

    QStringList faults;
    for (const Message& wanted : m_program) {
        // At run time a text asked for with a disambiguation that the file
        // lacks is looked up without it, as the translator does.
        auto found = byKey.constFind(messageKey(wanted.context, wanted.source, wanted.comment));
        if (found == byKey.cend())
            found = byKey.constFind(messageKey(wanted.context, wanted.source, QString()));
        const QString where = wanted.context + QStringLiteral(": \"") + wanted.source + QLatin1Char('"');
        if (found == byKey.cend()) {
            faults << QStringLiteral("missing ") + where;
            continue;
        }
        if (!found->finished || found->translations.isEmpty()) {
            faults << QStringLiteral("unfinished ") + where;
            continue;
        }
        const QMap<QString, int> expected = placeholders(wanted.source);
        for (const QString& text : found->translations) {
            if (text.trimmed().isEmpty() && !wanted.source.trimmed().isEmpty())
                faults << QStringLiteral("empty ") + where;
            else if (placeholders(text) != expected)
                faults << QStringLiteral("placeholders %1 instead of %2 in ")
                              .arg(describe(placeholders(text)), describe(expected))
                        + where;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2")
                                              .arg(faults.size())
                                              .arg(faults.mid(0, 10).join(QStringLiteral("; ")))));
}

void TestTranslations::pressedKeysReadAsTheKeys_data()
{
    everyTextIsTranslated_data();
}

// A text that names a key to press (Press Next, press "Set As Dam") names it
// in the language as the key reads: one of the translations of that text
// wherever the program shows it. A name the text calls a key that is no
// text of the program names a key that does not exist.
void TestTranslations::pressedKeysReadAsTheKeys()
{
    QFETCH(QString, language);
    const QString path = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR")
        + QStringLiteral("/resources/translations/quorvel_%1.ts").arg(language);
    QString error;
    const QList<Message> messages = readTranslationSource(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QString, QStringList> asShown;
    for (const Message& message : messages) {
        for (const QString& text : message.translations)
            asShown[keyWords(message.source)] << keyWords(text);
    }
    QStringList faults;
    for (const Message& message : messages) {
        for (const auto& [name, calledAKey] : pressedNames(message.source)) {
            const auto shown = asShown.constFind(keyWords(name));
            if (shown == asShown.cend()) {
                if (calledAKey)
                    faults << QStringLiteral("no key \"%1\" in: %2").arg(name, message.source);
                continue;
            }
            for (const QString& text : message.translations) {
                const bool named = std::any_of(shown->cbegin(), shown->cend(), [&text](const QString& key) {
                    return !key.isEmpty() && text.toLower().contains(key);
                });
                if (!named)
                    faults << QStringLiteral("\"%1\" is not named as %2 in: %3")
                                  .arg(name, shown->join(QStringLiteral(" / ")), text);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
