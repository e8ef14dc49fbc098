#pragma once

#include "customwidgets/casehandlermixin.h"
#include "style/fontfactory.h"

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QSharedPointer>

class DataValidator;
class Field;
class LayoutField;

// The single-line editor of the keypad. In display mode it is read-only and
// paints a framed value (or an italic instruction when empty); Return or a
// printable key starts editing, Return commits, Escape restores the value
// the edit started from. Typed keys pass through the case handling.
class CustomLineEdit : public QLineEdit, public CaseHandlerMixin
{
    Q_OBJECT
    Q_PROPERTY(CaseHandlerMixin::CaseBehaviour caseMode READ caseMode WRITE setCaseMode)
    Q_PROPERTY(CaseHandlerMixin::CaseBehaviour defaultCaseMode READ defaultCaseMode WRITE setDefaultCaseMode)
    Q_PROPERTY(bool sentenceCaseMode READ sentenceCaseMode WRITE setSentenceCaseMode)

public:
    enum IDState {
        NonIdState = 0,
        LookupIdState = 1,
        UnknownIdState = 2,
        RecordOpenIdState = 3,
    };
    Q_ENUM(IDState)

    CustomLineEdit(QWidget* parent, const QString& dbColumn);
    ~CustomLineEdit() override;

    // The text without surrounding white space (a masked one's as typed); a
    // text that begins with the asterisk operator (a marked name) unmarked.
    QString text() const;
    QSharedPointer<Field> field() const;
    QString dbColumn() const;
    void setDBColumn(const QString& column);
    void setLayoutField(QSharedPointer<LayoutField> layoutField);
    QSharedPointer<LayoutField> layoutField() const { return m_layoutField; }
    void setValidator(DataValidator* validator);
    DataValidator* dataValidator() const { return m_validator; }
    void setMaxInputLength(int length);
    int maxInputLength() const { return m_maxInputLength; }
    void setTextLeftMargin(int margin);
    void setTextRightMargin(int margin);
    void clearUndoBuffer();
    void setBackgroundColourWhenNoFocus(const QColor& colour);
    void setBorderColourWhenNoFocus(const QColor& colour);
    QColor backgroundColourWhenNoFocus() const { return m_backgroundColourNoFocus; }
    QColor borderColourWhenNoFocus() const { return m_borderColourNoFocus; }
    void setFontColour(const QColor& withFocus, const QColor& withoutFocus);
    void disable(bool greyBorder);
    void enable();
    bool isKeypadEnabled() const { return m_enabled; }
    // The flag alone, without the restyling of enable() and disable().
    void setKeypadEnabled(bool on) { m_enabled = on; }
    bool isEditing() const { return !isReadOnly(); }

    void setEditStyle();
    void setSelectedStyle();
    void setNotSelectedStyle();
    void setDisabledStyle();

    // Commits an edit; false when the editor was not editing.
    bool endOfEditing();
    void restoreOldTextAndExitEditingModeAndEmitSignal();
    void restoreOldTextAndExitEditingMode();
    // Drops an edit in progress (the main window's way out of an edit).
    void restoreOldText();

    void setIDState(IDState state);
    IDState idState() const { return m_idState; }
    void setInstructionMessageForNonIdState(const QString& message);
    void setClearOnEditStart(bool on) { m_clearOnEditStart = on; }

    bool shouldShowInstructionText() const;
    QString getInstructionMessage() const;
    QString displayedText() const;
    virtual QString strForDisplay() const;
    // Where a read-only editor draws its text, and the face of its
    // instruction ("Scan to lookup").
    QRect shownTextRect() const
    {
        return QRect(QPoint(m_leftTextMargin, 0), QPoint(width() - 1 - m_rightTextMargin, height() - 1));
    }
    QFont instructionFont() const
    {
        QFont instruction = font();
        if (AbstractFontFactory* fonts = FontFactory::current())
            instruction = fonts->defaultWeighScreenLabelFont();
        instruction.setItalic(true);
        return instruction;
    }

    QSize sizeHint() const override;

public slots:
    void eh_cancelEdit();

signals:
    void editingFinishedFromEditableMode();
    void exitEditableModeWithNoTextChange();
    void firstCharacter(QString text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    virtual void paintText(QPainter* painter, const QRect& rect, const QString& text);

private slots:
    void eh_textEdited(const QString& text);

private:
    // Gives the base a case-adjusted copy of the key.
    void passKeyOn(QKeyEvent* event);

    QString m_oldText;
    bool m_enabled = true;
    int m_leftTextMargin = 2;
    int m_rightTextMargin = 2;
    QColor m_backgroundColourNoFocus = Qt::white;
    QColor m_borderColourNoFocus;
    int m_maxInputLength;
    QColor m_fontColourWithFocus = Qt::white;
    QColor m_fontColourNoFocus = Qt::black;
    DataValidator* m_validator = nullptr;
    IDState m_idState = NonIdState;
    QString m_instructionMessageNonId;
    QSharedPointer<LayoutField> m_layoutField;
    bool m_clearOnEditStart = false;
};

// A line edit that remembers the label it belongs to.
class CustomLineEditWithBuddy : public CustomLineEdit
{
    Q_OBJECT

public:
    CustomLineEditWithBuddy(QWidget* parent, const QString& dbColumn);

    QWidget* buddy() const { return m_buddy; }
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }

private:
    QPointer<QWidget> m_buddy;
};

// The line edit of field editors, the ID and session-name editors and the
// date editor's inner line.
class CustomLineEditWithFormatter : public CustomLineEditWithBuddy
{
    Q_OBJECT

public:
    CustomLineEditWithFormatter(int formatterTag, QWidget* parent);

    // Kept for the creator; the editor itself does not read it.
    int formatterTag() const { return m_formatterTag; }

private:
    int m_formatterTag;
};

// A non-editable, underlined link that Return or Enter follows.
class CustomHyperLinkLineEdit : public CustomLineEdit
{
    Q_OBJECT

public:
    explicit CustomHyperLinkLineEdit(QWidget* parent);

signals:
    void hyperLinkTriggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintText(QPainter* painter, const QRect& rect, const QString& text) override;

private:
    QColor m_linkColourNoFocus;
    QColor m_linkColourFocus;
};
