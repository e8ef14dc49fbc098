#pragma once

#include "customwidgets/customlineedit.h"

#include <QTime>

// The time-of-day editor of the keypad: it shows hours and minutes of the
// regional time format; digits overwrite the text from the left with the
// colon skipped, Backspace zeroes the digit before the cursor, Return starts
// and commits, Escape restores. In the 12-hour form the half of the day is
// not typed: it stays that of the stored time (an AM/PM selector beside the
// editor changes it). A committed text that is no valid time is refused.
class CustomTimeEdit : public CustomLineEdit
{
    Q_OBJECT

public:
    explicit CustomTimeEdit(QWidget* parent);

    QTime time() const { return m_time; }
    // The text read with the format; in the 12-hour form with the half of the
    // day of the stored time.
    QTime time(const QString& text) const;
    bool isValid(const QString& text) const;
    void setTime(const QTime& time);
    // "hh:mm"; an empty text only empties the display.
    void setTime(const QString& text);
    // 0 morning, 1 afternoon; false when the hour stays the same.
    bool setAP(int ap);
    void setFormat(const QString& format);
    QString format() const { return m_format; }
    void setTime24(bool time24);
    void displayTime();
    int maxDisplayLen() const;
    bool editingEnabled() const { return !isReadOnly(); }
    void enableEditing();
    void disableEditing();
    void escapeEditing();
    void endEditing();
    static bool isValidChar(int key);
    static bool isValidCharForFormat(QChar c);

public slots:
    void eh_apChanged(int ap);

signals:
    void timeChanged(QTime time);
    void invalidData();
    void escapedEditing();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // False when the key was not handled (the cursor stands on a separator).
    bool addChar(QChar c);
    bool canInsert(int position) const;
    int selectedTextLength() const;
    void deleteBack();
    void moveLeft();
    void moveRight();
    QString formatWithoutAmPm() const;
    void setTextKeepingSignals(const QString& text, int cursor);

    QString m_format;
    QTime m_time;
    QString m_textBeforeEdit;
};
