#pragma once

#include <QMetaType>
#include <QString>

class QKeyEvent;

// The case of typed characters for the keypad editors: lower case, normal
// (optionally sentence case), one capital, all capitals; Shift steps through
// the modes and focus brings back the default.
class CaseHandlerMixin
{
public:
    enum CaseBehaviour {
        LowerCase = 0,
        NormalCase = 1,
        UpperCaseOnce = 2,
        UpperCase = 3,
    };

    CaseHandlerMixin() = default;
    virtual ~CaseHandlerMixin() = default;

    // A new event owned by the caller: the key of `event` with its text and
    // Shift modifier cased for the text and cursor it will be typed into.
    QKeyEvent* mutateEventForCaseHandling(QKeyEvent* event, const QString& currentText, int cursorPosition);
    void nextCaseMode();

    CaseBehaviour caseMode() const { return m_caseMode; }
    void setCaseMode(CaseBehaviour mode) { m_caseMode = mode; }
    CaseBehaviour defaultCaseMode() const { return m_defaultCaseMode; }
    void setDefaultCaseMode(CaseBehaviour mode) { m_defaultCaseMode = mode; }
    bool sentenceCaseMode() const { return m_sentenceCase; }
    void setSentenceCaseMode(bool on) { m_sentenceCase = on; }

    // True when a character typed at the cursor starts a sentence.
    static bool startsSentence(const QString& text, int cursorPosition);

private:
    CaseBehaviour m_caseMode = NormalCase;
    CaseBehaviour m_defaultCaseMode = NormalCase;
    bool m_sentenceCase = true;
};

Q_DECLARE_METATYPE(CaseHandlerMixin::CaseBehaviour)
