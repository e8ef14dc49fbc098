/*
 * Runs a multi-line text box with two states, display and editing, told apart by the read-only
 * flag. keyPressEvent() switches between them, keeps the text to go back to in m_textBeforeEdit
 * and sends typed keys to QTextEdit through passKeyOn(). endOfEditing(), reached by Return or by
 * loss of focus, trims the text and reports it through emitEditedTextChanged(), which compares it
 * with m_lastReportedText. The height depends on font, margin, frame and line count, so
 * resizeHeight() has to run again after a change to one of these.
 */
#include "customwidgets/customtextedit.h"

#include "customwidgets/customscrollbar.h"
#include "customwidgets/widgethelper.h"
#include "database/ifieldattributetable.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/tooltipmanager.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>
#include <QTextLayout>

#include <memory>

namespace {
constexpr int kCustomTextEditPlaceholderAlpha = 128;
} // namespace

CustomTextEdit::CustomTextEdit(QWidget* parent, int margin, int lines)
    : QTextEdit(parent)
{
    init(margin, lines);
}

CustomTextEdit::CustomTextEdit(const QFont& font, QWidget* parent, int margin, int lines)
    : QTextEdit(parent)
{
    init(margin, lines);
    WidgetHelper::initCtrlProperties(this, font);
    setMarginAroundText(margin);
    resizeHeight();
}

// Shared by both constructors. The line count is stored before the style is set, because a new
// style sheet can bring a StyleChange event, whose handler measures the height from that count.
void CustomTextEdit::init(int margin, int lines)
{
    m_enabled = true;
    m_visibleLines = lines;
    widthLimit = false;
    setReadOnly(true);
    m_textBeforeEdit = QStringLiteral("");
    setVerticalScrollBar(new CustomScrollBar(this));
    setNotSelectedStyle();
    setMarginAroundText(margin);
}

// Hides the non-virtual method of QTextEdit, so a call through a QTextEdit pointer gets the raw
// text. Here outer blanks are dropped and a text equal to the placeholder reads as empty.
QString CustomTextEdit::toPlainText() const
{
    const QString plain = QTextEdit::toPlainText().trimmed();
    return !m_placeholder.isEmpty() && plain == m_placeholder ? QString() : plain;
}

QString CustomTextEdit::text() const
{
    return toPlainText();
}

void CustomTextEdit::setText(const QString& text)
{
    // Recorded here so that a value loaded by the program is not reported later as an edit.
    m_lastReportedText = text;
    setPlainText(text);
}

void CustomTextEdit::clearText()
{
    m_lastReportedText = QString();
    m_textBeforeEdit = QString();
    clear();
}

void CustomTextEdit::setEditStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultEditableWidgetStyleSheet());
}

void CustomTextEdit::setSelectedStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultSelectedWidgetStyleSheet());
}

void CustomTextEdit::setNotSelectedStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultNotSelectedWidgetStyleSheet());
}

void CustomTextEdit::setDisabledStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultNonEditableWidgetStyleSheet());
}

void CustomTextEdit::disable()
{
    m_enabled = false;
    setDisabledStyle();
    setFocusPolicy(Qt::NoFocus);
}

void CustomTextEdit::enable()
{
    m_enabled = true;
    setNotSelectedStyle();
}

void CustomTextEdit::setMarginAroundText(int margin)
{
    if (document())
        document()->setDocumentMargin(margin);
}

void CustomTextEdit::resizeHeight()
{
    // As high as the lines laid out in the font, with the text's margins and
    // the frame the style gives: an empty box or one of the lines it is
    // made for shows no scroll bar.
    const int margin = document() ? int(document()->documentMargin()) : 0;
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(margin);
    probe.setPlainText(QStringLiteral("X"));
    const int firstLine = qCeil(probe.size().height());
    const int lineSpacing = QFontMetrics(font()).lineSpacing();
    // The larger of two estimates wins, as a laid-out line can be taller than the line spacing.
    // With 3 lines, spacing 20, margin 4 and a probe height of 31 they are 68 and 71; a frame of 1
    // then makes the box 73 high.
    const int text = qMax(m_visibleLines * lineSpacing + 2 * margin, firstLine + (m_visibleLines - 1) * lineSpacing);
    setFixedHeight(text + 2 * qMax(1, frameWidth()));
}

// One W is held back because keyPressEvent() checks before the character goes in. With a text
// width of 200, a W of 12 and a margin of 4, the limit is 180.
int CustomTextEdit::textWidthLimit() const
{
    const int margin = document() ? int(document()->documentMargin()) : 0;
    const qreal width = document() ? document()->textWidth() : 0;
    return int(width) - QFontMetrics(font()).horizontalAdvance(QLatin1Char('W')) - 2 * margin;
}

// Counts the laid-out lines of the paragraph that holds the cursor: wrapped lines count, other
// paragraphs do not. Either pointer may be null, and without a layout both results are 0.
void CustomTextEdit::findNLinesAndCursorLineNumber(int* lines, int* cursorLine) const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QTextLayout* layout = block.layout();
    int count = 0;
    int at = 0;
    if (layout) {
        count = layout->lineCount();
        const QTextLine line = layout->lineForTextPosition(cursor.position() - block.position());
        at = line.isValid() ? line.lineNumber() : 0;
    }
    if (lines)
        *lines = count;
    if (cursorLine)
        *cursorLine = at;
}

bool CustomTextEdit::isEditingModeAndCursorNotOnFirstLine() const
{
    int lines = 0;
    int at = 0;
    findNLinesAndCursorLineNumber(&lines, &at);
    return !isReadOnly() && lines > 0 && at != 0;
}

bool CustomTextEdit::isEditingModeAndCursorNotOnLastLine() const
{
    int lines = 0;
    int at = 0;
    findNLinesAndCursorLineNumber(&lines, &at);
    // The test for lines > 0 matters: with no lines laid out, 0 != -1 would claim that there is a
    // line below.
    return !isReadOnly() && lines > 0 && at != lines - 1;
}

void CustomTextEdit::emitEditedTextChanged()
{
    const QString now = toPlainText();
    if (now == m_lastReportedText)
        return;
    // Stored before the signal, so a slot that calls back into this method does not set off a
    // second one.
    m_lastReportedText = now;
    emit editedTextChanged();
}

// Does nothing in display mode, so losing focus after a commit by Return does not commit twice.
// The box is read-only before the signal goes out, so slots already see isEditing() as false.
void CustomTextEdit::endOfEditing()
{
    if (isReadOnly())
        return;
    setReadOnly(true);
    const QString trimmed = QTextEdit::toPlainText().trimmed();
    if (trimmed != QTextEdit::toPlainText())
        setPlainText(trimmed);
    emitEditedTextChanged();
}

bool CustomTextEdit::event(QEvent* event)
{
    // The style sheet sets the frame, the focus changes the style sheet.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        const bool handled = QTextEdit::event(event);
        resizeHeight();
        return handled;
    }
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        QObject* manager = INamingService::isActive()
            ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager"))
            : nullptr;
        if (manager) {
            // The far corner is width() - 1 because a QRect made from two points includes both: a
            // box 100 wide spans 0 to 99.
            const QRect global(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
            QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global),
                                      Q_ARG(QString, toolTip()));
        }
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

// QTextEdit handles a second event made for the case mode, owned here and freed on return. The
// original has to be accepted separately.
void CustomTextEdit::passKeyOn(QKeyEvent* event)
{
    const std::unique_ptr<QKeyEvent> cased(
        mutateEventForCaseHandling(event, QTextEdit::toPlainText(), textCursor().position()));
    event->accept();
    QTextEdit::keyPressEvent(cased.get());
}

void CustomTextEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool returnKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (returnKey)
        qDebug() << "CustomTextEdit::keyPressEvent" << key;
    if (!m_enabled) {
        if (key == Qt::Key_Escape || returnKey)
            QTextEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        if (isReadOnly()) {
            QTextEdit::keyPressEvent(event);
            return;
        }
        setPlainText(m_textBeforeEdit);
        setReadOnly(true);
        event->accept();
        return;
    }
    if (key == Qt::Key_Shift) {
        nextCaseMode();
        event->accept();
        return;
    }
    if (returnKey) {
        if (isReadOnly()) {
            m_textBeforeEdit = toPlainText();
            QTextCursor cursor = textCursor();
            // characterCount() includes the closing paragraph mark: "abc" gives 4, and the last
            // cursor position is 3.
            cursor.setPosition(qMin(m_textBeforeEdit.size(), document()->characterCount() - 1));
            setTextCursor(cursor);
            setReadOnly(false);
            setEditStyle();
            event->accept();
            return;
        }
        // Ending first makes the box read-only, so the Return passed on next cannot insert a line
        // break.
        endOfEditing();
        passKeyOn(event);
        return;
    }
    if (key == Qt::Key_Backspace) {
        // In display mode the emptied text is reported at once, as no editing begins that could
        // report it later.
        if (isReadOnly()) {
            m_textBeforeEdit = QString();
            if (!toPlainText().isEmpty()) {
                clear();
                emitEditedTextChanged();
            }
        }
        passKeyOn(event);
        return;
    }
    if (key == Qt::Key_F1 || key == Qt::Key_F3 || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    if (isReadOnly()) {
        // The old text is kept for Escape before it is cleared, and the box must be writable
        // before the key is passed on, or the first character would be lost.
        m_textBeforeEdit = toPlainText();
        clear();
        setReadOnly(false);
        passKeyOn(event);
        return;
    }
    // A set widthLimit takes the place of maximumLength. The length check lets keys without text
    // through: at 40 of 40 characters a letter is swallowed, but an arrow key still works.
    // Backspace was handled above and can still shorten a full text.
    if (widthLimit) {
        if (QFontMetrics(font()).horizontalAdvance(text()) >= textWidthLimit()) {
            event->accept();
            return;
        }
    } else if (maximumLength > 0 && text().size() >= maximumLength && !event->text().isEmpty()) {
        event->accept();
        return;
    }
    passKeyOn(event);
}

void CustomTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    setSelectedStyle();
    setCaseMode(defaultCaseMode());
}

void CustomTextEdit::focusOutEvent(QFocusEvent* event)
{
    endOfEditing();
    QTextEdit::focusOutEvent(event);
    setNotSelectedStyle();
}

void CustomTextEdit::paintEvent(QPaintEvent* event)
{
    if (m_placeholder.isEmpty() || !document()->isEmpty()) {
        QTextEdit::paintEvent(event);
        return;
    }
    {
        // The enclosing block ends this painter before QTextEdit opens its own on the viewport,
        // which can have just one active painter at a time.
        QPainter painter(viewport());
        QColor colour = hasFocus() ? QColor(Qt::white) : palette().color(QPalette::Text);
        colour.setAlpha(kCustomTextEditPlaceholderAlpha);
        painter.setPen(colour);
        QFont italic = painter.font();
        italic.setItalic(true);
        painter.setFont(italic);
        const int margin = int(document()->documentMargin());
        const QRect area = viewport()->rect().adjusted(margin, margin, -margin, -margin);
        painter.drawText(area, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, m_placeholder);
    }
    if (hasFocus())
        QTextEdit::paintEvent(event);
}

NotesEditorWidget::NotesEditorWidget(QWidget* parent, int lines)
    : CustomTextEdit(parent, 0, lines)
{
    if (AbstractFontFactory* fonts = FontFactory::current())
        WidgetHelper::initCtrlProperties(this, fonts->defaultNotesFont());
    int length = IFieldAttributeTable::kNotesLimits.first;
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldAttributeTable* table = Singleton<QuorvelApp>::instance().fieldAttributeTable())
            length = table->maxInputLength(IFieldAttributeTable::NotesLimits);
    }
    maximumLength = qMax(0, length);
    widthLimit = false;
    // Needed because the notes font was set after the base constructor had run.
    resizeHeight();
}
