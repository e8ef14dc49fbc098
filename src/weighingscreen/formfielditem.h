#pragma once

#include "weighingscreen/abstractdataentryformitem.h"

class CustomFormFieldLabel;
class QLabel;

// The row of one field: label, colon, editor with its attribute icon, units.
class FormFieldItem : public AbstractDataEntryFormItem
{
    Q_OBJECT

public:
    FormFieldItem(CustomFormFieldLabel* label, QLabel* secondLabel, QLabel* afterColonLabel, QWidget* editor,
                  QLabel* rhsIconLabel, QLabel* unitsLabel, QSharedPointer<Field> field, int spacing,
                  int topAndBottomMargin, Qt::AlignmentFlag alignment, QWidget* parent);

    bool editsField(QSharedPointer<Field> field) const override;
    QList<QSharedPointer<Field> > fields() const override;
    QString labelName(QSharedPointer<Field> field) const override;
    QWidget* labelWidget(QSharedPointer<Field> field) const override;
    QWidget* editorWidget(QSharedPointer<Field> field) const override;
    QLabel* rhsIconLabel(QSharedPointer<Field> field) const override;
    void setMaxWidthOnLeftOfColon(int width) override;
    void showColon(bool show) override;
    virtual void setFixedWidthOnLeftOfColon(int width);

    QLabel* colonLabel() const { return m_colonLabel; }
    QLabel* unitsLabel() const { return m_unitsLabel; }

private:
    // The width left for the label once a second label has taken its share.
    int widthForLabel(int width) const;

    CustomFormFieldLabel* m_label;
    QLabel* m_secondLabel;
    QLabel* m_colonLabel;
    QLabel* m_afterColonLabel;
    QWidget* m_editor;
    QLabel* m_rhsIconLabel;
    QLabel* m_unitsLabel;
    QSharedPointer<Field> m_field;
};

// The coloured line between two groups of rows, centred in its row.
class DataEntryFormSeparationLine : public AbstractDataEntryFormItem
{
    Q_OBJECT

public:
    DataEntryFormSeparationLine(QWidget* parent, const QColor& colour);

    QWidget* line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_line;
};
