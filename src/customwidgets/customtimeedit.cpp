/*
 * Edits a time of day as a draft in the line's text, while m_time holds the committed value. The
 * first digit or Return calls enableEditing(), which saves the shown text; digits then go through
 * addChar() and Backspace through deleteBack(), both of which leave m_time alone. endEditing(),
 * called on Return and on loss of focus, parses the draft and either stores it and emits
 * timeChanged(), or shows the old time again and emits invalidData(). m_format drives display,
 * parsing and the length limit, with its am/pm part kept out of the visible text.
 */
#include "customwidgets/customtimeedit.h"

#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>

namespace {
const QTime kCustomTimeEditSampleTime(10, 55);
constexpr int kCustomTimeEditWidthPadding = 10;

// The regional formats are read and written with the C locale, so that
// the half of the day is always "am" or "pm" whatever the system language.
QString customTimeEditWithoutAmPm(QString text)
{
    static const QRegularExpression amPm(QStringLiteral(" (am|pm|ap)"), QRegularExpression::CaseInsensitiveOption);
    return text.remove(amPm);
}
} // namespace

CustomTimeEdit::CustomTimeEdit(QWidget* parent)
    : CustomLineEdit(parent, QString())
    , m_time(SystemClock::now().time())
{
    QFont font = this->font();
    if (AbstractFontFactory* fonts = FontFactory::current())
        font = fonts->defaultFieldFont();
    WidgetHelper::initCtrlProperties(this, QSizePolicy::Fixed, font);
    setReadOnly(true);
    setFont(font);
    QString format = RegionalSettingsModel::kFactoryTimeFormat;
    if (Singleton<QuorvelApp>::exists()) {
        if (IRegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel())
            format = regional->timeFormat();
    }
    setFormat(format);
    // setFormat() returns early for a format equal to the still empty m_format, so in that case
    // nothing has been displayed yet.
    if (m_format.isEmpty())
        displayTime();
    setAlignment(Qt::AlignCenter);
    const QString sample = customTimeEditWithoutAmPm(QLocale::c().toString(kCustomTimeEditSampleTime, m_format));
    setFixedWidth(QFontMetrics(this->font()).horizontalAdvance(sample) + kCustomTimeEditWidthPadding);
    setNotSelectedStyle();
}

QTime CustomTimeEdit::time(const QString& text) const
{
    QString full = text;
    // The visible text lacks the half of the day, which the format needs for parsing. With "hh:mm
    // ap" and a stored 15:20, the text "04:10" is read as "04:10 pm", which is 16:10.
    if (m_format.contains(QLatin1String("ap"), Qt::CaseInsensitive))
        full += m_time.hour() >= 12 ? QStringLiteral(" pm") : QStringLiteral(" am");
    return QLocale::c().toTime(full, m_format);
}

bool CustomTimeEdit::isValid(const QString& text) const
{
    return time(text).isValid();
}

// Emits no timeChanged(): that signal is left to endEditing() and eh_apChanged(), so setting a
// value from the program is not taken for user input.
void CustomTimeEdit::setTime(const QTime& time)
{
    m_time = time;
    displayTime();
    QLOG(Log::Debug | Log::Data).noquote()
        << QStringLiteral("CustomTimeEdit::setTime(QTime): time updated to '\"%1\"'").arg(QLineEdit::text());
}

// The text is read in the factory format, whatever m_format is. Empty or invalid text leaves
// m_time as it was.
void CustomTimeEdit::setTime(const QString& text)
{
    if (text.isEmpty()) {
        setText(QString());
        return;
    }
    const QTime parsed = QTime::fromString(text, RegionalSettingsModel::kFactoryTimeFormat);
    if (!parsed.isValid()) {
        QLOG(Log::Error | Log::Data).noquote()
            << QStringLiteral("CustomTimeEdit::setTime(QString): invalid ISO time string: \"%1\"").arg(text);
        return;
    }
    setTime(parsed);
}

// Moves the hour by 12 when it lies in the other half of the day: 15:20 with 0 becomes 03:20, and
// 00:20 with 1 becomes 12:20. Values other than 0 and 1 change nothing.
bool CustomTimeEdit::setAP(int ap)
{
    int hour = m_time.hour();
    if (hour >= 12 && ap == 0)
        hour -= 12;
    else if (hour < 12 && ap == 1)
        hour += 12;
    if (hour == m_time.hour())
        return false;
    setTime(QTime(hour, m_time.minute(), m_time.second()));
    return true;
}

void CustomTimeEdit::eh_apChanged(int ap)
{
    if (!setAP(ap))
        return;
    QLOG(Log::System | Log::Hw) << "CustomTimeEdit: time updated by changing AM/PM selection: " << ap;
    emit timeChanged(m_time);
}

void CustomTimeEdit::setFormat(const QString& format)
{
    // An unchanged format must not redraw the text, as that would overwrite a draft being typed.
    if (format == m_format)
        return;
    m_format = format;
    displayTime();
}

void CustomTimeEdit::setTime24(bool)
{
    // The regional model's format already follows the 24-hour choice.
    if (Singleton<QuorvelApp>::exists()) {
        if (IRegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel())
            m_format = regional->timeFormat();
    }
    displayTime();
}

void CustomTimeEdit::displayTime()
{
    setText(customTimeEditWithoutAmPm(QLocale::c().toString(m_time, m_format)));
    setCursorPosition(0);
}

QString CustomTimeEdit::formatWithoutAmPm() const
{
    QString format = m_format;
    return format.remove(QStringLiteral(" ap"), Qt::CaseInsensitive);
}

int CustomTimeEdit::maxDisplayLen() const
{
    return formatWithoutAmPm().size();
}

void CustomTimeEdit::enableEditing()
{
    // keyPressEvent() calls this for each digit. Without the early return, the second digit would
    // replace the text saved for Escape with a half-typed one and send the cursor back to the
    // start.
    if (!isReadOnly())
        return;
    m_textBeforeEdit = QLineEdit::text();
    setReadOnly(false);
    setCursorPosition(0);
}

void CustomTimeEdit::disableEditing()
{
    if (!isReadOnly())
        setReadOnly(true);
}

void CustomTimeEdit::escapeEditing()
{
    disableEditing();
    setText(m_textBeforeEdit);
    emit escapedEditing();
}

// The read-only check keeps the loss of focus after Return from committing again. The draft is
// copied before displayTime() overwrites it, so the log shows what was typed. A valid time equal
// to the stored one emits nothing.
void CustomTimeEdit::endEditing()
{
    if (isReadOnly())
        return;
    setCursorPosition(0);
    disableEditing();
    const QString typed = QLineEdit::text();
    if (!isValid(typed)) {
        displayTime();
        QLOG(Log::Debug | Log::Gui).noquote() << QStringLiteral("CustomTimeEdit::addChar(): invalid entry: \"%1\"").arg(typed);
        emit invalidData();
        return;
    }
    const QTime value = time(typed);
    if (value != m_time) {
        m_time = value;
        emit timeChanged(value);
    }
}

bool CustomTimeEdit::isValidChar(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

bool CustomTimeEdit::isValidCharForFormat(QChar c)
{
    return QStringLiteral("dMyhmsz").contains(c);
}

// True when a digit is missing at this place: with "hh:mm" and the text "1:30", position 0 takes a
// new digit, while the full "10:55" has no room and is overwritten instead.
bool CustomTimeEdit::canInsert(int position) const
{
    const QString format = formatWithoutAmPm();
    return QLineEdit::text().size() < maxDisplayLen() && position >= 0 && position < format.size()
           && isValidCharForFormat(format.at(position));
}

// Counts the digits at the start of the selection, so that replacing them leaves the separator in
// place: "10:5" gives 2, ":55" gives 0.
int CustomTimeEdit::selectedTextLength() const
{
    const QString selected = selectedText();
    int count = 0;
    while (count < selected.size() && selected.at(count).isDigit())
        ++count;
    return count;
}

void CustomTimeEdit::setTextKeepingSignals(const QString& text, int cursor)
{
    setText(text);
    // setText() leaves the cursor at the end, so it is placed afterwards, within the new text.
    setCursorPosition(qBound(0, cursor, text.size()));
}

// Tries in turn to replace selected digits, to insert a missing one and to overwrite. In "10:55"
// with the cursor at 1, a 2 gives "12:55"; the cursor goes to 2, finds the colon and moves on to
// 3. At the end of a full text the digit is swallowed and true is returned.
bool CustomTimeEdit::addChar(QChar c)
{
    int i = cursorPosition();
    QString s = QLineEdit::text();
    if (i < s.size()) {
        const int selected = hasSelectedText() ? selectedTextLength() : 0;
        if (selected > 0) {
            i = selectionStart();
            s.replace(i, selected, c);
        } else if (canInsert(i)) {
            s.insert(i, c);
        } else if (s.at(i).isDigit()) {
            s[i] = c;
        } else {
            return false;
        }
    } else {
        if (i >= maxDisplayLen())
            return true;
        s.append(c);
    }
    int cursor = i + 1;
    while (cursor < maxDisplayLen() && cursor < s.size() && !s.at(cursor).isDigit())
        ++cursor;
    setTextKeepingSignals(s, cursor);
    if (s.size() >= maxDisplayLen()) {
        QLOG(Log::Debug | Log::Gui).noquote()
            << QStringLiteral("CustomTimeEdit::addChar(): new time = '\"%1\"', cursor pos = %2").arg(s).arg(cursor);
    }
    return true;
}

// Keeps the length of the text by writing a zero. In "12:55" with the cursor at 3 the colon is
// skipped, the result is "10:55" and the cursor lands at 1. With no digit to the left nothing
// happens.
void CustomTimeEdit::deleteBack()
{
    QString s = QLineEdit::text();
    for (int at = qMin(cursorPosition(), s.size()) - 1; at >= 0; --at) {
        if (s.at(at).isDigit()) {
            s[at] = QLatin1Char('0');
            setTextKeepingSignals(s, at);
            return;
        }
    }
}

// Steps over a separator: from 3 in "12:55" the cursor goes to 1. moveRight() does the reverse.
void CustomTimeEdit::moveLeft()
{
    const QString s = QLineEdit::text();
    int at = qMax(0, cursorPosition() - 1);
    if (at > 0 && at < s.size() && !s.at(at).isDigit())
        --at;
    setCursorPosition(at);
}

void CustomTimeEdit::moveRight()
{
    const QString s = QLineEdit::text();
    int at = qMin(s.size(), cursorPosition() + 1);
    if (at < maxDisplayLen() && at < s.size() && !s.at(at).isDigit())
        ++at;
    setCursorPosition(at);
}

void CustomTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (isValidChar(key)) {
        enableEditing();
        event->accept();
        if (!addChar(QChar(QLatin1Char(char('0' + key - Qt::Key_0)))))
            QLineEdit::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        if (isReadOnly()) {
            CustomLineEdit::keyPressEvent(event);
        } else {
            event->accept();
            escapeEditing();
        }
        return;
    case Qt::Key_Backspace:
        if (isReadOnly()) {
            CustomLineEdit::keyPressEvent(event);
        } else {
            event->accept();
            deleteBack();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (isReadOnly()) {
            enableEditing();
        } else {
            endEditing();
            // Follows the commit, and is also emitted when the text was refused, after
            // invalidData().
            emit returnPressed();
        }
        return;
    case Qt::Key_Left:
        event->accept();
        if (!isReadOnly())
            moveLeft();
        return;
    case Qt::Key_Right:
        event->accept();
        if (!isReadOnly())
            moveRight();
        return;
    // Other keys are swallowed, so letters reach neither the text nor the parent widget.
    default: event->accept(); return;
    }
}

void CustomTimeEdit::focusInEvent(QFocusEvent* event)
{
    QLOG(Log::Debug | Log::Gui) << "CustomTimeEdit::focusInEvent()";
    CustomLineEdit::focusInEvent(event);
    setSelectedStyle();
}

void CustomTimeEdit::focusOutEvent(QFocusEvent* event)
{
    QLOG(Log::Debug | Log::Gui) << "CustomTimeEdit::focusOutEvent()";
    // Leaving the field commits the draft; Escape is the way to drop it.
    endEditing();
    CustomLineEdit::focusOutEvent(event);
    setNotSelectedStyle();
}
