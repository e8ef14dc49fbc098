#pragma once

#include <QWidget>

class CustomDateEdit;
class CustomLineEdit;

// One range limit, edited as a number or, for a date field, as a date held
// as the Unix time of its local midnight.
class DraftLimitsEditor : public QWidget
{
    Q_OBJECT

public:
    enum WidgetType { NumberType = 0, DateType = 1 };

    DraftLimitsEditor(QWidget* parent, const QString& name);

    QString text() const;
    void setText(const QString& text);
    void setWigetType(int type);
    int widgetType() const { return m_type; }
    void setChildFocus();
    bool childHasFocus() const;
    CustomLineEdit* numberEditor() const { return m_number; }
    CustomDateEdit* dateEditor() const { return m_date; }

signals:
    void dataChanged();

private:
    CustomLineEdit* m_number;
    CustomDateEdit* m_date;
    int m_type = NumberType;
};
