/*
 * Line editors that stay read-only until a key opens them. Enter opens with the text in place, an
 * ordinary key replaces it, and Enter again or loss of focus closes through endOfEditing(), which
 * validates; Escape brings back m_oldText, saved at opening. While closed, paintEvent() draws the
 * box itself with the value formatted by the layout field, or an instruction when empty; while
 * open, QLineEdit paints. The layout field also supplies the validator and length limit. The
 * hyperlink editor reuses the closed look and never opens.
 */
#include "customwidgets/customlineedit.h"

#include "customwidgets/widgetutils.h"
#include "database/animaltablemodel.h"
#include "database/datavalidator.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/tooltipmanager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <memory>

namespace {
const QChar kCustomLineEditMarkChar(0x2217);

// Asks the tool-tip manager, when there is one, to show the widget's help.
void customLineEditShowHelp(QWidget* widget)
{
    QObject* manager = INamingService::isActive()
        ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager"))
        : nullptr;
    if (!manager)
        return;
    // A QRect made from two points includes both, hence the last pixel and not the width: 100
    // pixels run from 0 to 99.
    const QRect global(widget->mapToGlobal(QPoint(0, 0)),
                       widget->mapToGlobal(QPoint(widget->width() - 1, widget->height() - 1)));
    QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global),
                              Q_ARG(QString, widget->toolTip()));
}

// A masked editor holds a password or a passphrase: its text is kept as
// typed (spaces at either end belong to it) and its keys are not logged.
bool customLineEditIsSecret(const QLineEdit* edit)
{
    return edit->echoMode() == QLineEdit::Password || edit->echoMode() == QLineEdit::PasswordEchoOnEdit;
}
} // namespace

CustomLineEdit::CustomLineEdit(QWidget* parent, const QString& dbColumn)
    : QLineEdit(parent)
    , m_maxInputLength(QLineEdit::maxLength())
{
    // Read-only means "not being edited" throughout this class, not locked: keyPressEvent() lifts
    // it when editing starts.
    setReadOnly(true);
    setDBColumn(dbColumn);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_borderColourNoFocus = style->customComboBoxAndCustomLineEditBorderColourWhenNoFocus();
    setNotSelectedStyle();
    // QLineEdit emits textEdited for the user's changes but not for setText(), so text set by the
    // program does not pass through the validator here.
    connect(this, &QLineEdit::textEdited, this, &CustomLineEdit::eh_textEdited);
}

CustomLineEdit::~CustomLineEdit() = default;

QString CustomLineEdit::text() const
{
    // Spaces at either end belong to a password or a passphrase.
    if (customLineEditIsSecret(this))
        return QLineEdit::text();
    QString value = QLineEdit::text().trimmed();
    // Only a mark at the start triggers the removal, which then takes out each mark in the text; a
    // value that merely contains one further in is returned unchanged.
    if (value.startsWith(kCustomLineEditMarkChar))
        value.remove(kCustomLineEditMarkChar);
    return value;
}

QSharedPointer<Field> CustomLineEdit::field() const
{
    return m_layoutField ? m_layoutField->field() : QSharedPointer<Field>();
}

QString CustomLineEdit::dbColumn() const
{
    const QSharedPointer<Field> bound = field();
    return bound ? bound->name() : QString();
}

void CustomLineEdit::setDBColumn(const QString& column)
{
    // An editor of no column (most of them, and every one made before it is
    // given its field) has no layout entry: looking would search every
    // layout, each drug's fields included.
    if (column.isEmpty()) {
        m_layoutField.reset();
        return;
    }
    // Without the application or its layouts the lookup cannot be made, and an earlier layout
    // field stays in place.
    if (!Singleton<QuorvelApp>::exists())
        return;
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    if (!fields || !fields->layouts())
        return;
    // Only the link is set here; the validator and the length limit come with setLayoutField().
    m_layoutField = fields->layouts()->findLayoutField(column, QString());
}

void CustomLineEdit::setLayoutField(QSharedPointer<LayoutField> layoutField)
{
    m_layoutField = layoutField;
    const QSharedPointer<Field> bound = field();
    // A field whose type, category or location is not known makes no validator, and the length
    // limit goes back to QLineEdit's own.
    if (bound && bound->type() != FieldType::Unknown && bound->category() != -1
        && bound->location() != FieldLocation::Unknown) {
        setMaxInputLength(bound->maxInputLength());
        if (m_validator)
            delete m_validator;
        m_validator = DataValidator::create(bound, this);
    } else {
        m_maxInputLength = QLineEdit::maxLength();
    }
}

void CustomLineEdit::setValidator(DataValidator* validator)
{
    // The validator must not be null, as it is used at once. The editor takes it over: the former
    // one is deleted, unless the same object is passed again, and the new one dies with the
    // editor.
    QV_ASSERT(validator != 0);
    if (m_validator && m_validator != validator)
        delete m_validator;
    m_validator = validator;
    m_validator->setParent(this);
}

void CustomLineEdit::setMaxInputLength(int length)
{
    // Kept apart from QLineEdit's maxLength, which stays as it was: keyPressEvent() enforces this
    // limit. A negative length becomes 0.
    m_maxInputLength = qMax(0, length);
}

void CustomLineEdit::setTextLeftMargin(int margin)
{
    if (margin == m_leftTextMargin)
        return;
    QMargins margins = textMargins();
    // Only this setter's own share of the margin is exchanged, so that a margin set elsewhere
    // survives: with 5 in all, 2 of them from here, a new margin of 6 gives 5 + 6 - 2 = 9.
    margins.setLeft(margins.left() + margin - m_leftTextMargin);
    setTextMargins(margins);
    m_leftTextMargin = margin;
    update();
}

void CustomLineEdit::setTextRightMargin(int margin)
{
    if (margin == m_rightTextMargin)
        return;
    QMargins margins = textMargins();
    margins.setRight(margins.right() + margin - m_rightTextMargin);
    setTextMargins(margins);
    m_rightTextMargin = margin;
    update();
}

void CustomLineEdit::clearUndoBuffer()
{
    // A cancel after this leaves the editor empty instead of bringing back the former value.
    m_oldText = QStringLiteral("");
}

void CustomLineEdit::setBackgroundColourWhenNoFocus(const QColor& colour)
{
    m_backgroundColourNoFocus = colour;
    update();
}

void CustomLineEdit::setBorderColourWhenNoFocus(const QColor& colour)
{
    m_borderColourNoFocus = colour;
    update();
}

void CustomLineEdit::setFontColour(const QColor& withFocus, const QColor& withoutFocus)
{
    m_fontColourWithFocus = withFocus;
    m_fontColourNoFocus = withoutFocus;
    // The sheet carries the focus colour alone and lasts until one of the set...Style() methods
    // replaces it; the two stored colours go on serving paintEvent().
    setStyleSheet(QStringLiteral("color: %1; background-color: black; border-width: 1px; border-style: solid; "
                                 "border-color: black;")
                      .arg(withFocus.name()));
    update();
}

void CustomLineEdit::disable(bool greyBorder)
{
    // A flag of this class: QWidget's own enabled state is not touched, and keyPressEvent() has to
    // turn keys away itself.
    m_enabled = false;
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        const QColor grey(QLatin1String(style->generalGreyBackgroundColour()));
        m_backgroundColourNoFocus = grey;
        if (greyBorder)
            m_borderColourNoFocus = grey;
    }
    setFocusPolicy(Qt::NoFocus);
    update();
}

void CustomLineEdit::enable()
{
    m_enabled = true;
    setNotSelectedStyle();
    m_backgroundColourNoFocus = Qt::white;
    setFocusPolicy(Qt::StrongFocus);
    update();
}

void CustomLineEdit::setEditStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultEditableWidgetStyleSheet());
}

void CustomLineEdit::setSelectedStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultSelectedWidgetStyleSheet());
}

void CustomLineEdit::setNotSelectedStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultNotSelectedWidgetStyleSheet());
}

void CustomLineEdit::setDisabledStyle()
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        setStyleSheet(style->defaultNonEditableWidgetStyleSheet());
}

bool CustomLineEdit::endOfEditing()
{
    // Enter closes the editor and the later loss of focus calls this again; the check keeps the
    // signal from going out twice for one edit.
    if (isReadOnly())
        return false;
    // Closed before the signal goes out, so a slot finds the editor read-only and a call back into
    // this method returns at once.
    setReadOnly(true);
    if (m_validator) {
        const QString trimmed = QLineEdit::text().trimmed();
        // False marks finished text; eh_textEdited() passes true for text still being typed.
        const QString valid = m_validator->validate(trimmed, false);
        if (valid != trimmed) {
            // The correction itself is silent, and listeners read the final text when
            // editingFinishedFromEditableMode() arrives. The former blocking state is put back
            // rather than switched off, in case a caller had blocked the signals already.
            const bool blocked = blockSignals(true);
            setText(valid);
            blockSignals(blocked);
        }
    }
    if (!customLineEditIsSecret(this))
        setText(QLineEdit::text().trimmed());
    setSelectedStyle();
    emit editingFinishedFromEditableMode();
    return true;
}

void CustomLineEdit::restoreOldTextAndExitEditingModeAndEmitSignal()
{
    setText(m_oldText);
    setReadOnly(true);
    setSelectedStyle();
    emit exitEditableModeWithNoTextChange();
}

void CustomLineEdit::restoreOldTextAndExitEditingMode()
{
    // A closed editor is left alone here, whereas the variant above restores the text and emits
    // whatever the state.
    if (isReadOnly())
        return;
    setText(m_oldText);
    setReadOnly(true);
    setSelectedStyle();
    emit exitEditableModeWithNoTextChange();
}

void CustomLineEdit::restoreOldText()
{
    if (!isReadOnly()) {
        restoreOldTextAndExitEditingMode();
        return;
    }
    // On a closed editor this takes back the last finished edit: after "12" was changed to "15" it
    // shows "12" again. The saved text is then emptied, so it comes back once only.
    setText(m_oldText);
    m_oldText = QStringLiteral("");
}

void CustomLineEdit::eh_cancelEdit()
{
    restoreOldTextAndExitEditingModeAndEmitSignal();
}

void CustomLineEdit::setIDState(IDState state)
{
    m_idState = state;
    update();
}

void CustomLineEdit::setInstructionMessageForNonIdState(const QString& message)
{
    m_instructionMessageNonId = message;
    update();
}

bool CustomLineEdit::shouldShowInstructionText() const
{
    // Looks at the raw text, so a lone mark character counts as content although text() would
    // strip it.
    const bool empty = QLineEdit::text().trimmed().isEmpty();
    // With an ID state or a message of its own, emptiness alone decides; a plain editor needs a
    // placeholder as well, or there would be nothing to show.
    if (m_idState != NonIdState || !m_instructionMessageNonId.isEmpty())
        return empty;
    return !placeholderText().isEmpty() && empty;
}

QString CustomLineEdit::getInstructionMessage() const
{
    // A placeholder wins over the wording of every state.
    if (!placeholderText().isEmpty())
        return placeholderText();
    const bool eid = dbColumn() == AnimalTableModel::kEIDColumnName;
    switch (m_idState) {
    case NonIdState: return m_instructionMessageNonId;
    case LookupIdState:
        return eid ? QCoreApplication::translate("Common", "Scan to lookup", "Placeholder")
                   : QCoreApplication::translate("Common", "Enter to lookup", "Placeholder");
    case UnknownIdState:
    case RecordOpenIdState:
        return eid ? QCoreApplication::translate("Common", "Scan to add", "Placeholder")
                   : QCoreApplication::translate("Common", "Enter to add", "Placeholder");
    }
    return QString();
}

QString CustomLineEdit::displayedText() const
{
    // The instruction stands in for an empty value in the same drawing call; paintEvent() picks
    // its colour and font separately through shouldShowInstructionText().
    const QString shown = strForDisplay();
    return shown.isEmpty() ? getInstructionMessage() : shown;
}

QString CustomLineEdit::strForDisplay() const
{
    // The value as its field shows it everywhere: dates and times in the
    // regional formats, and shortened to the widget's width at the end the
    // field keeps (an ID or a number keeps its end, a name its start).
    return WidgetUtils::formatAsField(m_layoutField, QVariant(text()), this);
}

QSize CustomLineEdit::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint();
    if (!m_layoutField)
        return base;
    // The width comes from what the field can show in the current font, not from the text now in
    // the editor.
    return QSize(m_layoutField->maxDisplayWidth(font()), base.height());
}

bool CustomLineEdit::event(QEvent* event)
{
    // Without a tool tip there is no help to show, and the event takes QLineEdit's normal way.
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        customLineEditShowHelp(this);
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CustomLineEdit::passKeyOn(QKeyEvent* event)
{
    // The event with its case adjusted is a separate object, owned and deleted here. The original
    // is accepted first, so even a key that QLineEdit ignores in the copy does not travel on to
    // the parent.
    const std::unique_ptr<QKeyEvent> cased(mutateEventForCaseHandling(event, QLineEdit::text(), cursorPosition()));
    event->accept();
    QLineEdit::keyPressEvent(cased.get());
}

void CustomLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Key codes are not logged for a password: they would spell it out.
    if (!customLineEditIsSecret(this))
        QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("CustomLineEdit::keyPressEvent() \"%1\"").arg(key, 0, 16);

    // Swallowed in every state, enabled or not.
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A disabled editor gives Enter to QLineEdit unaltered, without accepting it here as
        // passKeyOn() would.
        if (!m_enabled) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (isReadOnly()) {
            // Saved before the text can be cleared, as Escape restores from it.
            m_oldText = text();
            // Emptying at the start counts as a finished edit: both signals go out with an empty
            // text while the editor is still read-only, and only then does it open.
            if (m_clearOnEditStart) {
                clear();
                emit firstCharacter(text());
                emit editingFinishedFromEditableMode();
            }
            setCursorPosition(m_oldText.size());
            setReadOnly(false);
            setEditStyle();
            event->accept();
            return;
        }
        // Closed and validated first, so that slots on QLineEdit's returnPressed(), emitted while
        // the key is passed on, read the final text.
        endOfEditing();
        passKeyOn(event);
        return;
    }
    if (!m_enabled) {
        // Escape still gets through a disabled editor, so that a dialog around it can be closed
        // from the keyboard.
        if (key == Qt::Key_Escape)
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        // On a closed editor Escape is left to QLineEdit and from there to the parent; on an open
        // one it ends the edit and goes no further.
        if (isReadOnly())
            QLineEdit::keyPressEvent(event);
        else
            restoreOldTextAndExitEditingModeAndEmitSignal();
        return;
    case Qt::Key_Shift:
        // Each press of Shift alone steps to the next case mode, which passKeyOn() applies to the
        // keys that follow.
        nextCaseMode();
        event->accept();
        return;
    case Qt::Key_Backspace:
        // On a closed editor Backspace deletes the whole value at once and reports it as a
        // finished edit without opening. The saved text is emptied too, so a later restore does
        // not bring the deleted value back.
        if (isReadOnly()) {
            m_oldText = QString();
            if (!text().isEmpty()) {
                clear();
                emit firstCharacter(text());
                emit editingFinishedFromEditableMode();
            }
        }
        passKeyOn(event);
        return;
    case Qt::Key_F1:
    case Qt::Key_F3: event->accept(); return;
    default: break;
    }
    // A key that gets this far on a closed editor replaces the value: with "12" shown, pressing 5
    // saves "12", leaves "5" and emits firstCharacter("5"). The editor must be opened before the
    // key is passed on, since QLineEdit takes no input while read-only.
    if (isReadOnly()) {
        setReadOnly(false);
        m_oldText = text();
        clear();
        setEditStyle();
        passKeyOn(event);
        emit firstCharacter(text());
        return;
    }
    // At the limit a key that carries text is swallowed; arrow keys carry none and still move the
    // cursor. Backspace was dealt with above, so a full editor can be shortened.
    if (QLineEdit::text().size() >= m_maxInputLength && !event->text().isEmpty()) {
        event->accept();
        return;
    }
    passKeyOn(event);
}

void CustomLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // QLineEdit selects the whole text when focus arrives by Tab, so the selection is dropped
    // after its handler has run.
    deselect();
    setSelectedStyle();
    setCaseMode(defaultCaseMode());
}

void CustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Ends the edit before QLineEdit reacts, so that slots on its editingFinished() read validated
    // text. The style is set last because endOfEditing() leaves the selected one.
    endOfEditing();
    QLineEdit::focusOutEvent(event);
    setNotSelectedStyle();
}

void CustomLineEdit::paintEvent(QPaintEvent* event)
{
    // A Password editor is left to QLineEdit in both states: displayedText() works on the plain
    // text and would show it unmasked.
    if (!isReadOnly() || echoMode() == QLineEdit::Password) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QString shown = displayedText();
    // drawRect() draws its outline one pixel beyond the given width and height; at the full size
    // the right and bottom borders would fall outside the widget.
    const QRect frame(0, 0, width() - 1, height() - 1);
    const bool instruction = shouldShowInstructionText();
    if (hasFocus()) {
        painter.setPen(Qt::black);
        painter.setBrush(QBrush(Qt::black));
        painter.drawRect(frame);
        painter.setPen(instruction ? QColor(Qt::white) : m_fontColourWithFocus);
    } else {
        painter.setPen(m_borderColourNoFocus);
        painter.setBrush(QBrush(m_backgroundColourNoFocus));
        painter.drawRect(frame);
        painter.setPen(instruction ? QColor(Qt::gray) : m_fontColourNoFocus);
    }
    painter.setFont(instruction ? instructionFont() : font());
    paintText(&painter, shownTextRect(), shown);
}

void CustomLineEdit::paintText(QPainter* painter, const QRect& rect, const QString& text)
{
    if (!painter)
        return;
    painter->drawText(rect, int(alignment()), text);
}

void CustomLineEdit::eh_textEdited(const QString& text)
{
    if (!m_validator)
        return;
    const QString valid = m_validator->validate(text, true);
    if (valid == text)
        return;
    const int cursor = cursorPosition();
    const bool blocked = blockSignals(true);
    setText(valid);
    // setText() moves the cursor to the end, so its place is put back, limited to the new length:
    // position 4 in a text cut to 3 characters becomes 3.
    setCursorPosition(qMin(cursor, valid.size()));
    blockSignals(blocked);
}

CustomLineEditWithBuddy::CustomLineEditWithBuddy(QWidget* parent, const QString& dbColumn)
    : CustomLineEdit(parent, dbColumn)
{
}

CustomLineEditWithFormatter::CustomLineEditWithFormatter(int formatterTag, QWidget* parent)
    : CustomLineEditWithBuddy(parent, QString())
    , m_formatterTag(formatterTag)
{
    if (AbstractFontFactory* fonts = FontFactory::current())
        setFont(fonts->dataTablePageTitleFont());
}

CustomHyperLinkLineEdit::CustomHyperLinkLineEdit(QWidget* parent)
    : CustomLineEdit(parent, QString())
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        m_linkColourNoFocus = style->hyperLinkTextColourWhenNoFocus();
        m_linkColourFocus = style->hyperLinkTextColourWhenFocus();
    }
    // The link borrows the disabled look, its border colour kept, and takes no focus by Tab or
    // click until the focus policy is changed.
    disable(false);
}

void CustomHyperLinkLineEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Handled without asking the base class, so the link fires although the editor counts as
        // disabled.
        event->accept();
        emit hyperLinkTriggered();
        return;
    case Qt::Key_Escape: CustomLineEdit::keyPressEvent(event); return;
    default: event->accept(); return;
    }
}

void CustomHyperLinkLineEdit::paintText(QPainter* painter, const QRect& rect, const QString& text)
{
    if (!painter) {
        CustomLineEdit::paintText(painter, rect, text);
        return;
    }
    const QPen saved = painter->pen();
    painter->setPen(hasFocus() ? m_linkColourFocus : m_linkColourNoFocus);
    CustomLineEdit::paintText(painter, rect, text);
    const QFontMetrics metrics(font());
    // The underline lies on the text's baseline, worked out for each vertical alignment. Centred
    // in a rectangle from 0 to 19 with a line height of 14 and a descent of 3, it is 19 - (19 - 14
    // + 1) / 2 - 3 = 13.
    int y;
    if (alignment() & Qt::AlignTop)
        y = rect.top() + metrics.ascent();
    else if (alignment() & Qt::AlignBottom)
        y = rect.bottom() - metrics.descent();
    else
        y = rect.bottom() - (rect.bottom() - rect.top() - metrics.height() + 1) / 2 - metrics.descent();
    int leading = 0;
    while (leading < text.size() && text.at(leading).isSpace())
        ++leading;
    int trailing = 0;
    // Spaces already counted as leading are left out, so a text of spaces alone is not counted
    // from both ends.
    while (trailing < text.size() - leading && text.at(text.size() - 1 - trailing).isSpace())
        ++trailing;
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    // The line spans the rectangle, not the measured text, shortened by the outer spaces: two
    // leading spaces of 4 pixels start it 8 pixels in.
    painter->drawLine(rect.left() + leading * space, y, rect.right() - trailing * space, y);
    painter->setPen(saved);
}
