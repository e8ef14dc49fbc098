#pragma once

#include "customwidgets/customdialogbox.h"
#include "field/field.h"

#include <QSharedPointer>

class ProgressDialog;
class QAbstractTableModel;
class QLabel;

// Asks for one value of a field for every animal of the session, in an
// editor that suits the field's type; an empty or invalid value is refused
// with a message, a valid one goes on to the confirmation.
class FieldEditDialog : public CustomDialogBox
{
    Q_OBJECT

public:
    FieldEditDialog(const QSharedPointer<Field>& field, QSharedPointer<QAbstractTableModel> model);
    ~FieldEditDialog() override;

    void show();
    void done(int result) override;
    void formAccepted();

    QWidget* editor() const { return m_editor; }
    QLabel* errorLabel() const { return m_errorLabel; }
    // The value to write: seconds of local midnight for a date, seconds of
    // the time on 1970-01-01 in local time for a time (both signed), the
    // text for anything else; invalid when the entry is not usable.
    QVariant enteredValue() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* contents() override;

private:
    QSharedPointer<Field> m_field;
    QSharedPointer<QAbstractTableModel> m_model;
    QWidget* m_editor = nullptr;
    QLabel* m_errorLabel = nullptr;
};

// "Are you sure?" before a mass change; Yes writes the value into the field
// of every animal that has a record in the session, with progress.
class ConfirmFieldEditDialog : public CustomDialogBox
{
    Q_OBJECT

public:
    ConfirmFieldEditDialog(const QSharedPointer<Field>& field, QSharedPointer<QAbstractTableModel> model,
                           QVariant value);
    ~ConfirmFieldEditDialog() override;

    void show();
    QWidget* noButton() const { return m_noButton; }
    QVariant value() const { return m_value; }

public slots:
    void accept() override;
    virtual void updateProgress();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* contents() override;

private:
    QSharedPointer<Field> m_field;
    QSharedPointer<QAbstractTableModel> m_model;
    QVariant m_value;
    QWidget* m_noButton = nullptr;
    ProgressDialog* m_progress = nullptr;
};
