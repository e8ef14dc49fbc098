// The translations the unit offers: every text of the program, as Qt's own
// extractor finds it in the sources, has a finished translation in each
// language, with the same placeholders as its source text; and a text that
// tells the user to press a key names the key as the key itself reads. And
// every text the sources hand to the translator is one the extractor can see:
// a text is looked up in a context written out where the text is (the
// extractor cannot follow a constant), a text that a helper translates is
// marked for the extractor in the context the helper looks it up in, and a
// label or message is not given a bare text that never meets the translator.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <optional>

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


// --- what the sources hand to the translator ----------------------------------

// A source file with its comments blanked out (lines and offsets kept), so
// that a commented call is no call; strings and characters stay.
struct SourceScanFile
{
    QString path; // relative to the source tree
    QString text;
};

QString sourceScanBlankComments(const QString& text)
{
    QString out = text;
    const int size = text.size();
    for (int i = 0; i < size;) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < size ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < size && text.at(i) != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = text.indexOf(QStringLiteral("*/"), i + 2);
            const int stop = end < 0 ? size : end + 2;
            for (; i < stop; ++i) {
                if (text.at(i) != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
            }
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"')
                   && (i == 0 || !(text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('_')))) {
            // A raw string runs to its own delimiter.
            const int open = text.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int end = open < 0 ? -1 : text.indexOf(close, open);
            i = end < 0 ? size : end + close.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < size && text.at(i) != c; ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The sources of the program, comments blanked.
QList<SourceScanFile> sourceScanFiles(const QString& sourceDir)
{
    QList<SourceScanFile> files;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        files.append({QDir(sourceDir).relativeFilePath(file.fileName()),
                      sourceScanBlankComments(QString::fromUtf8(file.readAll()))});
    }
    std::sort(files.begin(), files.end(),
              [](const SourceScanFile& a, const SourceScanFile& b) { return a.path < b.path; });
    return files;
}

// The offset just past the bracket that closes the one at open, or -1.
int sourceScanClose(const QString& text, int open)
{
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0)
                return i + 1;
        }
    }
    return -1;
}

// The arguments of the call whose bracket opens at open, each trimmed.
QStringList sourceScanArguments(const QString& text, int open, int* end = nullptr)
{
    QStringList arguments;
    const int close = sourceScanClose(text, open);
    if (end)
        *end = close;
    if (close < 0)
        return arguments;
    int depth = 0;
    int start = open + 1;
    for (int i = open + 1; i < close - 1; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < close && text.at(i) != c; ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            arguments << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    const QString last = text.mid(start, close - 1 - start).trimmed();
    if (!last.isEmpty() || !arguments.isEmpty())
        arguments << last;
    return arguments;
}

// The text of an argument that is a string literal (or several written one
// after another), or a null string.
QString sourceScanLiteral(const QString& argument)
{
    static const QRegularExpression kLiteral(
        QStringLiteral("^(?:(?:u8|u|U|L)?\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+$"));
    if (!kLiteral.match(argument).hasMatch())
        return QString();
    static const QRegularExpression kPart(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QString text(QLatin1String(""));
    auto parts = kPart.globalMatch(argument);
    while (parts.hasNext()) {
        const QString part = parts.next().captured(1);
        for (int i = 0; i < part.size(); ++i) {
            if (part.at(i) != QLatin1Char('\\') || i + 1 == part.size()) {
                text += part.at(i);
                continue;
            }
            const QChar escaped = part.at(++i);
            text += escaped == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                  : escaped == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                                : escaped;
        }
    }
    return text;
}

// The literal inside the usual wrappers of a shown text (QStringLiteral,
// QLatin1String, QString::fromUtf8 ...), or a null string.
QString sourceScanShownLiteral(const QString& argument)
{
    static const QRegularExpression kWrapped(QStringLiteral(
        "^(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|QString)\\s*\\((.*)\\)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch wrapped = kWrapped.match(argument);
    return sourceScanLiteral(wrapped.hasMatch() ? wrapped.captured(1).trimmed() : argument);
}

// Whether an argument is marked for the extractor, and the context it is
// marked in (empty for a class's own tr() context).
bool sourceScanMarked(const QString& argument, QString* context)
{
    static const QRegularExpression kMarked(
        QStringLiteral("^QT_TRANSLATE_NOOP(?:3|_UTF8|3_UTF8)?\\s*\\(\\s*(\"(?:[^\"\\\\]|\\\\.)*\")"));
    static const QRegularExpression kTrMarked(QStringLiteral("^QT_TR_NOOP(?:_UTF8)?\\s*\\("));
    const QRegularExpressionMatch marked = kMarked.match(argument);
    if (marked.hasMatch()) {
        *context = sourceScanLiteral(marked.captured(1));
        return true;
    }
    context->clear();
    return kTrMarked.match(argument).hasMatch();
}

int sourceScanLine(const QString& text, int offset)
{
    return text.leftRef(offset).count(QLatin1Char('\n')) + 1;
}

// The string constants of a file ("const char kContext[] = \"...\";").
QHash<QString, QString> sourceScanConstants(const QString& text)
{
    QHash<QString, QString> constants;
    static const QRegularExpression kConstant(
        QStringLiteral("\\b([A-Za-z_]\\w*)\\s*(?:\\[\\s*\\])?\\s*=\\s*(\"(?:[^\"\\\\]|\\\\.)*\")\\s*;"));
    auto it = kConstant.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        constants.insert(match.captured(1), sourceScanLiteral(match.captured(2)));
    }
    return constants;
}

// A call of the translator or of a helper that hands one of its parameters
// on to it: where the text goes, and the context it is looked up in (a
// literal or a constant's value; or the argument that gives it).
struct SourceScanTranslator
{
    int textArgument = 1;
    int contextArgument = 0; // -1: the context is known
    QString context;
};

struct SourceScanFunction
{
    QString name;
    QStringList parameters; // the names of character pointers, empty for others
    int definition = 0;     // where its name stands
    int bodyStart = 0;
    int bodyEnd = 0;
};

// The functions and lambdas a file defines.
QList<SourceScanFunction> sourceScanFunctions(const QString& text)
{
    QList<SourceScanFunction> functions;
    static const QRegularExpression kFunction(QStringLiteral(
        "\\b([A-Za-z_]\\w*)\\s*(?:=\\s*\\[[^\\]]*\\]\\s*)?\\(([^(){};]*)\\)\\s*(?:const\\s*)?(?:override\\s*)?"
        "(?:mutable\\s*)?(?:->\\s*[\\w:<>*& ]+)?\\{"));
    static const QRegularExpression kCharPointer(QStringLiteral("\\bchar\\s*\\*\\s*(?:const\\s+)?([A-Za-z_]\\w*)"));
    static const QStringList kKeywords{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                       QStringLiteral("switch"), QStringLiteral("catch")};
    auto it = kFunction.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (kKeywords.contains(match.captured(1)))
            continue;
        SourceScanFunction function;
        function.name = match.captured(1);
        function.definition = match.capturedStart(1);
        for (const QString& parameter : match.captured(2).split(QLatin1Char(','))) {
            const QRegularExpressionMatch pointer = kCharPointer.match(parameter);
            function.parameters << (pointer.hasMatch() ? pointer.captured(1) : QString());
        }
        function.bodyStart = match.capturedEnd() - 1;
        function.bodyEnd = sourceScanClose(text, function.bodyStart);
        if (function.bodyEnd > 0)
            functions << function;
    }
    return functions;
}

// The calls of the given names in text[from, to): where each name stands and
// its arguments. A member of another object (box.label(...)) is no call of
// the file's own helper.
struct SourceScanCall
{
    QString name;
    int offset = 0;
    QStringList arguments;
};

QList<SourceScanCall> sourceScanCalls(const QString& text, const QSet<QString>& names, int from, int to)
{
    QList<SourceScanCall> calls;
    static const QRegularExpression kName(QStringLiteral("((?:qApp\\s*->\\s*)?[A-Za-z_][\\w:]*)\\s*\\("));
    auto it = kName.globalMatch(text.mid(from, to - from));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString name = match.captured(1);
        name.remove(QLatin1Char(' '));
        const int offset = from + match.capturedStart(1);
        const QChar before = offset > 0 ? text.at(offset - 1) : QChar();
        if (before == QLatin1Char('.') || before == QLatin1Char('>'))
            continue;
        static const QRegularExpression kTranslator(
            QStringLiteral("^(?:QCoreApplication::|QApplication::|QGuiApplication::|qApp->)translate$"));
        if (kTranslator.match(name).hasMatch())
            name = QStringLiteral("translate");
        else if (name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('-')))
            continue;
        if (!names.contains(name))
            continue;
        calls.append({name, offset, sourceScanArguments(text, from + match.capturedEnd() - 1)});
    }
    return calls;
}

// The elements of the array a file defines under the name, each trimmed;
// empty when the file defines none.
QStringList sourceScanArrayElements(const QString& text, const QString& name)
{
    const QRegularExpression definition(QStringLiteral("\\b%1\\s*\\[[^\\]]*\\]\\s*=\\s*\\{").arg(name));
    const QRegularExpressionMatch match = definition.match(text);
    return match.hasMatch() ? sourceScanArguments(text, match.capturedEnd() - 1) : QStringList();
}

// Why the texts the sources hand to the translator cannot all reach the
// translation files, one fault a line; and how many translator calls were
// read.
QStringList sourceScanTranslatorFaults(const QList<SourceScanFile>& files, int* seen)
{
    QStringList faults;
    *seen = 0;
    for (const SourceScanFile& file : files) {
        const QString& text = file.text;
        const QHash<QString, QString> constants = sourceScanConstants(text);
        const QList<SourceScanFunction> functions = sourceScanFunctions(text);
        const auto where = [&](int offset) { return QStringLiteral("%1:%2").arg(file.path).arg(sourceScanLine(text, offset)); };
        const auto contextOf = [&](const QString& argument, QString* context) {
            const QString literal = sourceScanLiteral(argument);
            if (!literal.isNull()) {
                *context = literal;
                return true;
            }
            *context = constants.value(argument);
            return false;
        };

        // The translator, and the file's helpers that hand a parameter on
        // to it (or to another such helper), found until no more come. A
        // call means the helper of its name defined last before it (a lambda
        // of one function may share its name with another's).
        const QHash<QString, SourceScanTranslator> builtins{{QStringLiteral("translate"), SourceScanTranslator()},
                                                            {QStringLiteral("tr"), {0, -1, QString()}}};
        QVector<std::optional<SourceScanTranslator>> helpers(functions.size());
        QSet<QString> names(builtins.keyBegin(), builtins.keyEnd());
        const auto resolve = [&](const QString& name, int offset) -> std::optional<SourceScanTranslator> {
            int chosen = -1;
            for (int i = 0; i < functions.size(); ++i) {
                if (functions.at(i).name == name && (chosen < 0 || functions.at(i).definition < offset))
                    chosen = i;
            }
            if (chosen >= 0)
                return helpers.at(chosen);
            if (builtins.contains(name))
                return builtins.value(name);
            return std::nullopt;
        };
        for (bool more = true; more;) {
            more = false;
            for (int i = 0; i < functions.size(); ++i) {
                const SourceScanFunction& function = functions.at(i);
                if (helpers.at(i))
                    continue;
                for (const SourceScanCall& call : sourceScanCalls(text, names, function.bodyStart, function.bodyEnd)) {
                    const std::optional<SourceScanTranslator> inner = resolve(call.name, call.offset);
                    if (!inner)
                        continue;
                    const QString textArgument = call.arguments.value(inner->textArgument);
                    const int parameter = textArgument.isEmpty() ? -1 : function.parameters.indexOf(textArgument);
                    if (parameter < 0)
                        continue;
                    SourceScanTranslator helper{parameter, -1, inner->context};
                    if (inner->contextArgument >= 0) {
                        const QString contextArgument = call.arguments.value(inner->contextArgument);
                        helper.contextArgument = function.parameters.indexOf(contextArgument);
                        if (helper.contextArgument < 0)
                            contextOf(contextArgument, &helper.context);
                    }
                    helpers[i] = helper;
                    names.insert(function.name);
                    more = true;
                    break;
                }
            }
        }

        for (const SourceScanCall& call : sourceScanCalls(text, names, 0, text.size())) {
            // A helper's own definition is no call.
            if (std::any_of(functions.cbegin(), functions.cend(),
                            [&call](const SourceScanFunction& f) { return f.definition == call.offset; }))
                continue;
            const std::optional<SourceScanTranslator> found = resolve(call.name, call.offset);
            if (!found)
                continue;
            const SourceScanTranslator& translator = *found;
            const QString textArgument = call.arguments.value(translator.textArgument);
            if (textArgument.isEmpty())
                continue;
            if (call.name == QLatin1String("translate"))
                ++*seen;
            QString context = translator.context;
            bool literalContext = translator.contextArgument < 0;
            if (translator.contextArgument >= 0)
                literalContext = contextOf(call.arguments.value(translator.contextArgument), &context);
            const bool direct = call.name == QLatin1String("translate") || call.name == QLatin1String("tr");

            const QString literal = sourceScanLiteral(textArgument);
            if (!literal.isNull()) {
                if (!direct)
                    faults << QStringLiteral("%1: \"%2\" goes to the translator through %3() unmarked")
                                  .arg(where(call.offset), literal, call.name);
                else if (!literalContext)
                    faults << QStringLiteral("%1: \"%2\" is looked up in context %3 (\"%4\"), which the extractor "
                                             "cannot read")
                                  .arg(where(call.offset), literal, call.arguments.value(translator.contextArgument),
                                       context);
                continue;
            }
            QString marked;
            if (sourceScanMarked(textArgument, &marked)) {
                if (!marked.isEmpty() && !context.isEmpty() && marked != context)
                    faults << QStringLiteral("%1: %2 is marked in context \"%3\" but looked up in \"%4\"")
                                  .arg(where(call.offset), textArgument.left(80), marked, context);
                continue;
            }
            // A text taken from a table of the file: each entry marked, in
            // the context it is looked up in.
            static const QRegularExpression kIndexed(QStringLiteral("^([A-Za-z_]\\w*)\\s*\\["));
            const QRegularExpressionMatch indexed = kIndexed.match(textArgument);
            if (!indexed.hasMatch())
                continue;
            for (const QString& element : sourceScanArrayElements(text, indexed.captured(1))) {
                // An empty text has nothing to translate.
                const QString literal = sourceScanLiteral(element);
                if (element == QLatin1String("nullptr") || element.isEmpty() || (!literal.isNull() && literal.isEmpty()))
                    continue;
                if (!sourceScanMarked(element, &marked))
                    faults << QStringLiteral("%1: the table %2 holds %3 unmarked")
                                  .arg(where(call.offset), indexed.captured(1), element.left(80));
                else if (!marked.isEmpty() && !context.isEmpty() && marked != context)
                    faults << QStringLiteral("%1: the table %2 marks %3 in context \"%4\" but it is looked up in "
                                             "\"%5\"")
                                  .arg(where(call.offset), indexed.captured(1), element.left(80), marked, context);
            }
        }
    }
    return faults;
}

// The texts the program shows exactly as written, though they read as
// words: the damping engine's parameter page names its parameters as the
// engine does, for the technician, in every language.
const QStringList kSourceScanUntranslatedOnPurpose{QStringLiteral("Vuda4Index:")};

// Bare texts given to a label, a button, a tool tip or a message: shown as
// written in every language. A text without words ("0x", markup) is none.
QStringList sourceScanShownLiteralFaults(const QList<SourceScanFile>& files)
{
    QStringList faults;
    static const QRegularExpression kShown(QStringLiteral(
        "\\b(?:setText|setToolTip|setWindowTitle|setPlaceholderText|setPlainText|setStatusTip|addItem|"
        "showIfPossible|new\\s+(?:QLabel|QPushButton|QCheckBox|QRadioButton|InfoPopup|ErrorPopup))\\s*\\("));
    static const QRegularExpression kNoWords(QStringLiteral("<[^>]*>|%[0-9n]|&\\w+;"));
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const SourceScanFile& file : files) {
        auto it = kShown.globalMatch(file.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString first = sourceScanArguments(file.text, match.capturedEnd() - 1).value(0);
            const QString literal = sourceScanShownLiteral(first);
            if (literal.isNull() || kSourceScanUntranslatedOnPurpose.contains(literal))
                continue;
            if (QString(literal).remove(kNoWords).contains(kWord))
                faults << QStringLiteral("%1:%2: \"%3\" is shown as written in every language")
                              .arg(file.path)
                              .arg(sourceScanLine(file.text, match.capturedStart()))
                              .arg(literal);
        }
    }
    return faults;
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
    void translatedTextsAreExtracted();
    void shownTextsGoThroughTheTranslator();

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
    // A text whose English names the key otherwise than the key reads: the
    // translations name the key as it reads in the language.
    const QHash<QString, QString> namedOtherwise{
        {QStringLiteral("Press select to use a favourite setup."), QStringLiteral("Use")}};
    QStringList faults;
    for (const Message& message : messages) {
        for (const auto& [name, calledAKey] : pressedNames(message.source)) {
            const auto shown = asShown.constFind(keyWords(namedOtherwise.value(message.source, name)));
            if (shown == asShown.cend()) {
                if (calledAKey)
                    faults << QStringLiteral("no key \"%1\" in: %2").arg(name, message.source);
                continue;
            }
            // Where the English names the key otherwise, the translation
            // quotes the key, so that no other word of it passes for the key.
            const bool quoted = namedOtherwise.contains(message.source);
            for (const QString& text : message.translations) {
                const bool named = std::any_of(shown->cbegin(), shown->cend(), [&text, quoted](const QString& key) {
                    if (key.isEmpty())
                        return false;
                    if (!quoted)
                        return text.toLower().contains(key);
                    const QRegularExpression inQuotes(QStringLiteral("[\"\u201E\u201C\u00AB\u300C]\\s*%1")
                                                          .arg(QRegularExpression::escape(key)),
                                                      QRegularExpression::CaseInsensitiveOption);
                    return text.contains(inQuotes);
                });
                if (!named)
                    faults << QStringLiteral("\"%1\" is not named as %2 in: %3")
                                  .arg(name, shown->join(QStringLiteral(" / ")), text);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every text that reaches the translator is one the extractor sees, so that
// it is in the translation files: a literal text in a literal context, a text
// a helper translates marked in the helper's context, the entries of a table
// of texts marked in the context they are looked up in.
void TestTranslations::translatedTextsAreExtracted()
{
    const QList<SourceScanFile> files = sourceScanFiles(qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR"));
    int seen = 0;
    const QStringList faults = sourceScanTranslatorFaults(files, &seen);
    // The scan reads the program's calls, not none.
    QVERIFY2(seen > 500, qPrintable(QString::number(seen)));
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2").arg(faults.size()).arg(faults.value(0))));
}

// No label, button, tool tip or message is given a text of words that never
// goes through the translator.
void TestTranslations::shownTextsGoThroughTheTranslator()
{
    const QList<SourceScanFile> files = sourceScanFiles(qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR"));
    QVERIFY(files.size() > 500);
    const QStringList faults = sourceScanShownLiteralFaults(files);
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2").arg(faults.size()).arg(faults.value(0))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
