/*
 * Counts auto-increment values up to one that no animal holds, and gives guards, actions and
 * states access to the running machine's ids. convertToLegalAutoIncValue joins the counting
 * functions: isLegal tests the value, and incrementVal steps on only when that test fails. The id
 * functions ask for the machine on each call and store nothing here, so they follow whichever
 * machine exists at that moment.
 */
#include "statemachine/extendedstate.h"

#include "database/animaltablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"

#include <QRegularExpression>

#include <limits>

namespace SM {

namespace {
// Decimal digits only: "\d" would take other scripts' digits too.
const QRegularExpression& autoIncDigitRun()
{
    // Built on the first call and reused by the later ones.
    static const QRegularExpression kDigits(QStringLiteral("[0-9]+"));
    return kDigits;
}
} // namespace

QString addLeadingZeros(const QString& value, int width)
{
    // "7" at width 3 becomes "007"; "1000" at width 3 stays as it is.
    if (width <= 0 || value.size() >= width)
        return value;
    return QString(width - value.size(), QLatin1Char('0')) + value;
}

bool isValueTaken(const QString& value, const QString& fieldName)
{
    // Where the application, the field or the animal table is absent, the value counts as free, so
    // incrementVal then accepts its first candidate.
    if (!Singleton<QuorvelApp>::exists())
        return false;
    // A name that has no field names no ID field; asking makes no field.
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(fieldName, false);
    if (!field || !field->isIDType())
        return false;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!animals)
        return false;
    return animals->getPrimaryKeyCaseInsensitive(fieldName, value) != -1;
}

bool isLegal(const QString& value, const QString& fieldName)
{
    // One digit anywhere is enough, so "A12B" passes; the null text that incrementVal returns on
    // refusal fails here.
    if (!autoIncDigitRun().match(value).hasMatch())
        return false;
    return !isValueTaken(value, fieldName);
}

QString incrementVal(const QString& value, const QString& fieldName)
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    // The suffix is set aside so that its own digits are not counted: with suffix "-24", "A09-24"
    // becomes "A10-24". If the value does not end with it, it is cleared, or the candidate would
    // gain a suffix it never had.
    QString suffix = machine ? machine->getSuffixData(fieldName) : QString();
    QString base = value;
    if (!suffix.isEmpty() && value.endsWith(suffix))
        base.chop(suffix.size());
    else
        suffix.clear();

    // Counting starts from an added "0" when there are no digits.
    if (!autoIncDigitRun().match(base).hasMatch())
        base += QLatin1Char('0');

    // Counts on from each taken candidate until a free one is found.
    for (;;) {
        // The loop leaves the last match in place, so in "A12B099" the run is "099" and "A12B"
        // stays untouched.
        QRegularExpressionMatch last;
        QRegularExpressionMatchIterator runs = autoIncDigitRun().globalMatch(base);
        while (runs.hasNext())
            last = runs.next();
        const QString run = last.captured(0);
        bool ok = false;
        const quint64 number = run.toULongLong(&ok, 10);
        // The largest 64-bit number is refused too, since adding one would wrap it to 0.
        if (!ok || number == std::numeric_limits<quint64>::max()) {
            QLOG(Log::Error | Log::State) << "SM::incrementVal - the digit run of" << value
                                          << "is too long to count; no next value for" << fieldName;
            return QString();
        }
        // Padding to the old width turns "099" into "100" and "007" into "008"; "999" grows to
        // "1000".
        const QString next = addLeadingZeros(QString::number(number + 1), run.size());
        // Changing base itself makes the next round count on from this candidate; otherwise a
        // taken value would be tried forever.
        base.replace(last.capturedStart(0), last.capturedLength(0), next);
        const QString candidate = base + suffix;
        if (!isValueTaken(candidate, fieldName))
            return candidate;
    }
}

QString convertToLegalAutoIncValue(const QString& value, const QString& fieldName)
{
    return isLegal(value, fieldName) ? value : incrementVal(value, fieldName);
}

qint64 getAnimalID()
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine ? machine->getAnimalID() : -1;
}

void setAnimalID(qint64 id)
{
    if (ISessionStateMachine* machine = ISessionStateMachine::instance())
        machine->setAnimalID(id);
}

qint64 getWeightID()
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine ? machine->getWeightID() : -1;
}

void setWeightID(qint64 id)
{
    if (ISessionStateMachine* machine = ISessionStateMachine::instance())
        machine->setWeightID(id);
}

qint64 getDamID()
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine ? machine->getDamID() : -1;
}

qint64 getDamWeightRecordID()
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine ? machine->getDamWeightRecordID() : -1;
}

bool isSameIDField(const QString& fieldName)
{
    QV_ASSERT("" != fieldName);
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine && fieldName == machine->getIDFieldName();
}

bool isTreatmentField(const QString& fieldName)
{
    // A field name that belongs to no drug gives an id of 0 or less.
    return fieldutils::fieldNameToDrugId(fieldName) > 0;
}

} // namespace SM
