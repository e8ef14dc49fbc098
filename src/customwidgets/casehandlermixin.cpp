/*
 * Re-cases key events for text editors: the current mode picks upper or lower case and a
 * replacement event carries the result. Stepping the mode and casing an event share one state, and
 * casing also changes it after a single capital, so casing the same key press twice can lose that
 * capital.
 */
#include "customwidgets/casehandlermixin.h"

#include <QKeyEvent>

bool CaseHandlerMixin::startsSentence(const QString& text, int cursorPosition)
{
    if (cursorPosition <= 0)
        return true;
    int pos = qMin(cursorPosition, text.size());
    // Only spaces (at least one) between the cursor and a full stop.
    int spaces = 0;
    // "Hi. " with the cursor at 4 steps back over one space to the full stop and gives true; "Hi."
    // at 3 has no space and gives false.
    while (pos > 0 && text.at(pos - 1) == QLatin1Char(' ')) {
        --pos;
        ++spaces;
    }
    return spaces > 0 && pos > 0 && text.at(pos - 1) == QLatin1Char('.');
}

QKeyEvent* CaseHandlerMixin::mutateEventForCaseHandling(QKeyEvent* event, const QString& currentText,
                                                        int cursorPosition)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    Qt::KeyboardModifiers modifiers = event->modifiers();
    QString text = event->text();

    bool upper = false;
    bool shift = false;
    switch (m_caseMode) {
    case LowerCase: break;
    // A capital at the start of a sentence changes only the text; Shift is set just for the two
    // upper-case modes.
    case NormalCase: upper = m_sentenceCase && startsSentence(currentText, cursorPosition); break;
    case UpperCaseOnce:
        // The single capital is spent here, so the next event is cased in normal mode.
        m_caseMode = NormalCase;
        upper = true;
        shift = true;
        break;
    case UpperCase:
        upper = true;
        shift = true;
        break;
    }
    text = upper ? text.toUpper() : text.toLower();
    // Arrow keys keep their own Shift state, which editors use to extend a selection.
    if (!arrow) {
        if (shift)
            modifiers |= Qt::ShiftModifier;
        else
            modifiers &= ~Qt::ShiftModifier;
    }
    return new QKeyEvent(event->type(), key, modifiers, text, event->isAutoRepeat(), ushort(event->count()));
}

void CaseHandlerMixin::nextCaseMode()
{
    // With a lower-case default the steps are LowerCase, UpperCase and back; otherwise NormalCase,
    // UpperCaseOnce, UpperCase and back.
    switch (m_caseMode) {
    case LowerCase: m_caseMode = m_defaultCaseMode == LowerCase ? UpperCase : LowerCase; break;
    case NormalCase: m_caseMode = UpperCaseOnce; break;
    case UpperCaseOnce: m_caseMode = UpperCase; break;
    case UpperCase: m_caseMode = m_defaultCaseMode != LowerCase ? NormalCase : LowerCase; break;
    }
}
