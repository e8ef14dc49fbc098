#pragma once

#include <QObject>
#include <QString>

class IAddingFieldDialogView;

// Adds one custom column, with a default label numbered after the table's
// own custom-column counter, to the animal or the weight table, shows it in
// the field layouts and saves the settings.
class AddingFieldDialogPresenter : public QObject
{
    Q_OBJECT

public:
    AddingFieldDialogPresenter(IAddingFieldDialogView* view, QObject* parent);

    // The new column's name; empty when none was made (unknown table, or the
    // custom-field limit reached).
    QString addingFieldRequestFromView();

private:
    IAddingFieldDialogView* m_view;
};
