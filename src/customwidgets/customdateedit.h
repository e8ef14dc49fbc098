/*
 * Declares a date field that keeps its value in QDateEdit and its unfinished input in a line edit
 * of its own, with m_editing telling which of the two counts. Callers set and read dates as ISO
 * text, display text or QDate, and learn of user edits through the signals.
 */
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QPointer>
#include <QSharedPointer>

class CustomLineEditWithFormatter;
class Field;

// The date editor of the keypad: digits overwrite the regional date mask
// from left to right, separators are skipped, Backspace zeroes a digit;
// Return starts and commits, Escape restores. 1800-01-01 stands for no date.
class CustomDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    CustomDateEdit(QWidget* parent, const QString& fieldName);

    static QDate noDateMarker() { return QDate(1800, 1, 1); }

    // Hides the base method, which is not virtual: a call through a QDateEdit pointer returns the
    // marker instead of a null date.
    QDate date() const;
    QString isoDateStr() const;
    QString customDateStr() const;
    void setISODate(const QString& text);
    void setCustomDate(const QString& text);
    int maxDisplayLength() const;
    static bool isValidChar(int key);
    void setPlaceholderText(const QString& text);
    bool editingEnabled() const { return m_editing; }
    void enableEditing();
    void disableEditing();
    void escapeEditing();
    void endEditing();
    void setEditStyle();
    void setSelectedStyle();
    void setNotSelectedStyle();
    void setDisabledStyle();
    QSharedPointer<Field> field() const { return m_field; }
    QWidget* buddy() const { return m_buddy; }
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }
    CustomLineEditWithFormatter* innerLineEdit() const { return m_lineEdit; }

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    void clear() override;

signals:
    // Follows a commit that changed the date; setting a date from code does not emit it.
    void dateEdited(QDate date);
    void returnPressed();
    void escapedEditing();
    void invalidData();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addChar(QChar digit);
    void deleteBack();
    void moveLeft();
    void moveRight();
    void leaveEditMode();

    bool m_editing = false;
    // What Escape and a refused text go back to; the marker if the field was empty.
    QDate m_dateBeforeEdit;
    QSharedPointer<Field> m_field;
    // Becomes null by itself when the buddy is destroyed.
    QPointer<QWidget> m_buddy;
    CustomLineEditWithFormatter* m_lineEdit;
};
