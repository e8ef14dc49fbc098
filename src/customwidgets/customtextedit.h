#pragma once

#include "customwidgets/casehandlermixin.h"

#include <QTextEdit>

// The multi-line editor of the keypad, with the line edit's display and
// editing modes: Return starts and commits (trimmed), a printable key
// replaces the text, Escape restores, Backspace in display mode empties.
// An empty editor paints its placeholder. Up and Down stay inside it while
// the cursor can move between lines.
class CustomTextEdit : public QTextEdit, public CaseHandlerMixin
{
    Q_OBJECT
    Q_PROPERTY(CaseHandlerMixin::CaseBehaviour caseMode READ caseMode WRITE setCaseMode)
    Q_PROPERTY(CaseHandlerMixin::CaseBehaviour defaultCaseMode READ defaultCaseMode WRITE setDefaultCaseMode)
    Q_PROPERTY(bool sentenceCaseMode READ sentenceCaseMode WRITE setSentenceCaseMode)

public:
    CustomTextEdit(QWidget* parent, int margin, int lines);
    CustomTextEdit(const QFont& font, QWidget* parent, int margin, int lines);

    QString toPlainText() const;
    QString text() const;
    void setText(const QString& text);
    void clearText();
    void setPlaceholder(const QString& text) { m_placeholder = text; update(); }
    QString placeholder() const { return m_placeholder; }
    void setEditStyle();
    void setSelectedStyle();
    void setNotSelectedStyle();
    void setDisabledStyle();
    void disable();
    void enable();
    bool isKeypadEnabled() const { return m_enabled; }
    void setMarginAroundText(int margin);
    void resizeHeight();
    int textWidthLimit() const;
    void findNLinesAndCursorLineNumber(int* lines, int* cursorLine) const;
    bool isEditingModeAndCursorNotOnFirstLine() const;
    bool isEditingModeAndCursorNotOnLastLine() const;
    void emitEditedTextChanged();
    void endOfEditing();
    bool isEditing() const { return !isReadOnly(); }
    int visibleLines() const { return m_visibleLines; }

    // Set directly by the owner; 0 or less: no limit.
    int maximumLength = 0;
    // When set, typing stops once the text is as wide as one line.
    bool widthLimit = false;

signals:
    void editedTextChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void init(int margin, int lines);
    void passKeyOn(QKeyEvent* event);

    QString m_lastReportedText;
    QString m_textBeforeEdit;
    int m_visibleLines = 1;
    bool m_enabled = true;
    QString m_placeholder;
};

// The notes editor of several lines: the notes font, the notes length.
class NotesEditorWidget : public CustomTextEdit
{
    Q_OBJECT

public:
    NotesEditorWidget(QWidget* parent, int lines);
};
