/*
 * Runs a date field with two states on top of QDateEdit. Outside editing it is read-only;
 * enableEditing notes the current date in m_dateBeforeEdit, and from then on the digit and cursor
 * handlers change just the line edit, with its signals blocked. The base class's value therefore
 * lags behind the text until endEditing parses it or escapeEditing puts the noted date back. An
 * empty field holds a marker date in the base class, and several methods clear the text the marker
 * would otherwise show.
 */
#include "customwidgets/customdateedit.h"

#include "customwidgets/customlineedit.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/tooltipmanager.h"

#include <QKeyEvent>

CustomDateEdit::CustomDateEdit(QWidget* parent, const QString& fieldName)
    : QDateEdit(parent)
    , m_dateBeforeEdit(noDateMarker())
    , m_lineEdit(new CustomLineEditWithFormatter(0, this))
{
    setLineEdit(m_lineEdit);
    // Without a field name, application object or field manager the editor still works, with
    // m_field left null.
    if (!fieldName.isEmpty() && Singleton<QuorvelApp>::exists()) {
        if (IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager())
            m_field = fields->getField(fieldName, true);
    }
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setReadOnly(true);
    setFont(FontFactory::current()->defaultFieldFont());
    if (Singleton<QuorvelApp>::exists())
        setDisplayFormat(Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat());
    clear();
    setNotSelectedStyle();
    setKeyboardTracking(false);
}

QDate CustomDateEdit::date() const
{
    const QDate value = QDateEdit::date();
    return value == noDateMarker() ? QDate() : value;
}

QString CustomDateEdit::isoDateStr() const
{
    const QDate value = QDateEdit::date();
    return value == noDateMarker() ? QString() : value.toString(RegionalSettingsModel::kISODateFormat);
}

QString CustomDateEdit::customDateStr() const
{
    const QDate value = QDateEdit::date();
    return value == noDateMarker() ? QString() : value.toString(displayFormat());
}

void CustomDateEdit::setISODate(const QString& text)
{
    // An empty string removes the date here, whereas setCustomDate leaves the date as it is.
    if (text.isEmpty()) {
        clear();
        return;
    }
    const QDate value = QDate::fromString(text, RegionalSettingsModel::kISODateFormat);
    if (value.isValid()) {
        setDate(value);
        QLOG(Log::Debug | Log::Data) << "CustomDateEdit::setISODate(): " << "date set: " << text;
        return;
    }
    QLOG(Log::Error | Log::Data) << "CustomDateEdit::setISODate(): " << "invalid ISO date string: " << text;
    // Text that is not an ISO date gets a second try in the display format; if that fails too, the
    // date stays unchanged.
    setCustomDate(text);
}

void CustomDateEdit::setCustomDate(const QString& text)
{
    static const char* const kSignature = "void CustomDateEdit::setCustomDate(const QString&)";
    if (text.isEmpty()) {
        QLOG(Log::Debug | Log::Data) << kSignature << "empty date string";
        return;
    }
    const QDate value = QDate::fromString(text, displayFormat());
    if (!value.isValid()) {
        QLOG(Log::Error | Log::Data) << kSignature << "invalid custom date string: " << text;
        return;
    }
    setDate(value);
    QLOG(Log::Debug | Log::Data) << kSignature << "date set: " << text;
}

int CustomDateEdit::maxDisplayLength() const
{
    // Counts the format's characters, which equals the shown length when each stands for one
    // character: dd/MM/yyyy gives 10.
    return displayFormat().size();
}

bool CustomDateEdit::isValidChar(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

void CustomDateEdit::setPlaceholderText(const QString& text)
{
    m_lineEdit->setPlaceholderText(text);
}

void CustomDateEdit::enableEditing()
{
    // A second call must not note a half-edited state as the date to go back to.
    if (m_editing)
        return;
    m_editing = true;
    setKeyboardTracking(false);
    setReadOnly(false);
    // Noted before today's date is filled in, so that Escape on an empty field makes it empty
    // again.
    m_dateBeforeEdit = QDateEdit::date();
    if (QDateEdit::date() == noDateMarker())
        setDate(SystemClock::now().date());
    m_lineEdit->deselect();
    setEditStyle();
}

void CustomDateEdit::leaveEditMode()
{
    m_editing = false;
    setReadOnly(true);
    setSelectedStyle();
}

void CustomDateEdit::disableEditing()
{
    // Leaves the mode without setting a value or emitting a signal of this class.
    if (m_editing)
        leaveEditMode();
}

void CustomDateEdit::escapeEditing()
{
    if (m_editing)
        leaveEditMode();
    // setDate writes the marker's text when there was no date; the text from fixup, empty in that
    // case, then replaces it. The signal follows once date and text are back.
    setDate(m_dateBeforeEdit);
    QString shown;
    fixup(shown);
    m_lineEdit->setText(shown);
    emit escapedEditing();
    m_lineEdit->deselect();
}

void CustomDateEdit::endEditing()
{
    if (!m_editing)
        return;
    // Has to come before validate, which accepts whatever text it gets while m_editing is set.
    leaveEditMode();
    QString text = m_lineEdit->QLineEdit::text();
    int pos = 0;
    if (validate(text, pos) == QValidator::Acceptable) {
        const QDate typed = QDate::fromString(text, displayFormat());
        const bool blocked = m_lineEdit->blockSignals(true);
        // Emptied silently first, so that setText below is a real change and emits textChanged;
        // the base editor has not heard of the digits typed with signals blocked.
        m_lineEdit->clear();
        m_lineEdit->blockSignals(blocked);
        setKeyboardTracking(true);
        m_lineEdit->setText(text);
        // The typed text becomes the value at once.
        setDate(typed);
        // Committing the date that was there before emits nothing. The signal carries date(), so a
        // typed marker date arrives as a null date.
        if (typed != m_dateBeforeEdit) {
            emit dateEdited(date());
            m_dateBeforeEdit = typed;
        }
        return;
    }
    // A text such as 31/02 is dropped: the earlier date returns, or an empty field if there was
    // none, before invalidData tells the listeners.
    fixup(text);
    setDate(m_dateBeforeEdit);
    m_lineEdit->setText(text);
    emit invalidData();
}

void CustomDateEdit::setEditStyle()
{
    setStyleSheet(StyleAttributeLibrary::current()->defaultEditableWidgetStyleSheet());
}

void CustomDateEdit::setSelectedStyle()
{
    setStyleSheet(StyleAttributeLibrary::current()->defaultSelectedWidgetStyleSheet());
}

void CustomDateEdit::setNotSelectedStyle()
{
    setStyleSheet(StyleAttributeLibrary::current()->defaultNotSelectedWidgetStyleSheet());
}

void CustomDateEdit::setDisabledStyle()
{
    setStyleSheet(StyleAttributeLibrary::current()->defaultNonEditableWidgetStyleSheet());
}

QValidator::State CustomDateEdit::validate(QString& text, int& pos) const
{
    // Digits are replaced one at a time, so passing through an impossible date must be allowed:
    // turning 15/02 into 30/03 goes through 35/02.
    if (m_editing)
        return QValidator::Acceptable;
    // A date the format cannot read (31/02) is not acceptable.
    if (!QDate::fromString(text, displayFormat()).isValid())
        return QValidator::Invalid;
    return QDateEdit::validate(text, pos);
}

void CustomDateEdit::fixup(QString& text) const
{
    // Replaces unusable text with the date noted before the edit, not with the nearest valid one.
    text = m_dateBeforeEdit == noDateMarker() ? QString() : m_dateBeforeEdit.toString(displayFormat());
}

void CustomDateEdit::clear()
{
    QDateEdit::clear();
    // Setting the marker writes its text into the line edit, hence the clear at the end. Resetting
    // m_dateBeforeEdit keeps Escape and fixup from bringing the old date back.
    setDate(noDateMarker());
    m_dateBeforeEdit = noDateMarker();
    m_lineEdit->clear();
}

bool CustomDateEdit::event(QEvent* event)
{
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        QObject* manager = INamingService::isActive()
            ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager"))
            : nullptr;
        if (manager) {
            const QRect global(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
            // The slot is looked up by name at run time, so a changed name or parameter list shows
            // up as a failed call, not as a compile error. The help event is consumed even when no
            // manager is found.
            QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global),
                                      Q_ARG(QString, toolTip()));
        }
        event->accept();
        return true;
    }
    return QDateEdit::event(event);
}

// Overwrites the digit at the cursor and steps on, so the text keeps its length. In 15/02/2024
// with the cursor at 2, on the separator, moveRight goes to 3 and the digit lands there, leaving
// the cursor at 4. Past the last position the digit is dropped.
void CustomDateEdit::addChar(QChar digit)
{
    const int cursor = m_lineEdit->cursorPosition();
    if (cursor >= maxDisplayLength())
        return;
    QString text = m_lineEdit->QLineEdit::text();
    if (cursor < text.size() && !text.at(cursor).isDigit())
        moveRight();
    const int at = m_lineEdit->cursorPosition();
    if (at >= maxDisplayLength() || at >= text.size())
        return;
    text[at] = digit;
    // The base editor reads the text only when the edit is committed.
    const bool blocked = m_lineEdit->blockSignals(true);
    m_lineEdit->setText(text);
    m_lineEdit->setCursorPosition(at + 1);
    m_lineEdit->blockSignals(blocked);
    m_lineEdit->deselect();
}

void CustomDateEdit::deleteBack()
{
    // Moves first, then zeroes the digit arrived at: in 15/02/2024 the cursor goes from 3 over the
    // separator to 1, giving 10/02/2024. At position 0 it stays and zeroes the first digit.
    moveLeft();
    const int at = m_lineEdit->cursorPosition();
    QString text = m_lineEdit->QLineEdit::text();
    if (at >= text.size())
        return;
    text[at] = QLatin1Char('0');
    const bool blocked = m_lineEdit->blockSignals(true);
    m_lineEdit->setText(text);
    m_lineEdit->setCursorPosition(at);
    m_lineEdit->blockSignals(blocked);
}

void CustomDateEdit::moveLeft()
{
    const QString text = m_lineEdit->QLineEdit::text();
    int at = qMax(0, m_lineEdit->cursorPosition() - 1);
    if (at > 0 && at < text.size() && !text.at(at).isDigit())
        --at;
    // With signals on, the base editor would react to the cursor move with its own handling of
    // date sections.
    const bool blocked = m_lineEdit->blockSignals(true);
    m_lineEdit->setCursorPosition(at);
    m_lineEdit->blockSignals(blocked);
}

void CustomDateEdit::moveRight()
{
    const QString text = m_lineEdit->QLineEdit::text();
    // The cursor may stop behind the last character, where addChar takes no more digits. From 1 in
    // 15/02/2024 it goes to 3, as 2 is a separator.
    int at = qMin(text.size(), m_lineEdit->cursorPosition() + 1);
    if (at < maxDisplayLength() && at < text.size() && !text.at(at).isDigit())
        ++at;
    const bool blocked = m_lineEdit->blockSignals(true);
    m_lineEdit->setCursorPosition(at);
    m_lineEdit->blockSignals(blocked);
}

void CustomDateEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keys count as handled by default, so arrows and unknown keys do not reach the parent. Escape
    // outside editing is ignored again below, which lets a surrounding dialog see it.
    event->accept();
    if (isValidChar(key)) {
        // The first digit opens the edit itself, with no Return needed beforehand.
        if (!m_editing)
            enableEditing();
        addChar(QChar(QLatin1Char(char('0' + key - Qt::Key_0))));
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        if (m_editing)
            escapeEditing();
        else
            event->ignore();
        return;
    case Qt::Key_Backspace:
        if (m_editing)
            deleteBack();
        else
            QDateEdit::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_editing) {
            endEditing();
            // Emitted after the commit, whether the text was taken or refused.
            emit returnPressed();
        } else {
            enableEditing();
        }
        return;
    case Qt::Key_Left:
        if (m_editing)
            moveLeft();
        return;
    case Qt::Key_Right:
        if (m_editing)
            moveRight();
        return;
    default: return;
    }
}

void CustomDateEdit::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    if (QDateEdit::date() == noDateMarker())
        m_lineEdit->clear();
    setSelectedStyle();
    m_lineEdit->deselect();
}

void CustomDateEdit::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus commits the edit. leaveEditMode sets the selected style, so the
    // not-selected one has to be set last.
    endEditing();
    QDateEdit::focusOutEvent(event);
    setNotSelectedStyle();
}

void CustomDateEdit::paintEvent(QPaintEvent* event)
{
    QDateEdit::paintEvent(event);
    // Catches marker text the base class has written back since the last clear. Signals are
    // blocked so that emptying it is not read as user input.
    if (QDateEdit::date() == noDateMarker() && !m_lineEdit->QLineEdit::text().isEmpty()) {
        const bool blocked = m_lineEdit->blockSignals(true);
        m_lineEdit->clear();
        m_lineEdit->blockSignals(blocked);
    }
}
