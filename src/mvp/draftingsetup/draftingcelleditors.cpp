/*
 * Sorts fields by how their values are edited and builds the plain text editor for the rest. The
 * field tests work on a shared field pointer and answer false for a null one, so a lookup result
 * can be passed straight in.
 */
#include "mvp/draftingsetup/draftingcelleditors.h"

#include "database/animaltablemodel.h"
#include "customwidgets/customlineedit.h"

namespace DraftingCellEditors {

bool isSlaughterDateField(const FieldPtr& field)
{
    // Told apart by column name, independently of the field's type, so isDateField() is a separate
    // question.
    return field
           && (field->name() == AnimalTableModel::kEarliestDomesticSlaughterDateColumnName
               || field->name() == AnimalTableModel::kEarliestExportSlaughterDateColumnName);
}

bool isDateField(const FieldPtr& field)
{
    return field && field->type() == FieldType::Date;
}

CustomLineEdit* makeLineEdit(QWidget* parent, const QString& fieldName, const QFont& font)
{
    // The parent given here owns the editor.
    auto* lineEdit = new CustomLineEdit(parent, fieldName);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setFont(font);
    lineEdit->setReadOnly(false);
    lineEdit->setStyleSheet(QStringLiteral("QLineEdit {border-style: solid; background-color: white; color: black; "
                                           "}QLineEdit:focus {border-style: solid; background-color: black; color: "
                                           "white;}"));
    return lineEdit;
}

} // namespace DraftingCellEditors
