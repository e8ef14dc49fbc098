#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class Field;
class QLabel;

// One row of a scrolling column of fields: which fields it edits, which
// label, editor and icon belong to each, and how a field's editor is read
// and written.
class AbstractDataEntryFormItem : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual bool editsField(QSharedPointer<Field> field) const;
    virtual QSharedPointer<Field> focusedField() const;
    virtual QList<QSharedPointer<Field> > fields() const;
    virtual QString labelName(QSharedPointer<Field> field) const;
    virtual QWidget* labelWidget(QSharedPointer<Field> field) const;
    virtual QWidget* editorWidget(QSharedPointer<Field> field) const;
    virtual QWidget* defaultEditor() const;
    virtual QLabel* rhsIconLabel(QSharedPointer<Field> field) const;
    virtual void setMaxWidthOnLeftOfColon(int width);
    virtual void showColon(bool show);

    bool representsField(QSharedPointer<Field> field) const;
    // The first field whose database column is exactly that text.
    QSharedPointer<Field> represents(const QString& column) const;
    QSharedPointer<Field> field(QWidget* editor) const;
    QString editorValue(QSharedPointer<Field> field) const;
    void setEditorValue(const QString& text, QSharedPointer<Field> field);
};
