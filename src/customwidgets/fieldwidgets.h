#pragma once

#include <QFont>
#include <QSharedPointer>
#include <QString>

class CustomComboBox;
class CustomDateEdit;
class CustomLineEdit;
class Field;
class QHBoxLayout;
class QLabel;
class QWidget;

// The editor that suits a field by its type, with the common font, margins,
// case mode, alignment and read-only look, and the small icons that mark a
// field's auto-increment, auto-repeat and auto-calculate attributes. Each
// returns a new widget or layout without parent (the icons get the parent
// given); the caller places it.
namespace FieldWidgets {
inline const QString kAutoIncrementIconFile = QStringLiteral(":/images/auto_increment_24x24px.png");
inline const QString kAutoRepeatIconFile = QStringLiteral(":/images/auto_repeat_24x24px.png");
inline const QString kAutoCalculateIconFile = QStringLiteral(":/images/auto_calculate_24x31px.png");

// Null when the field manager gives no field for the name.
QWidget* createWidgetFromField(const QString& name, bool forceEditable, bool prependBlank);
CustomComboBox* createComboBoxFromField(const QString& name, bool prependBlank);
CustomDateEdit* createDateEditFromField(const QString& name);
CustomLineEdit* createLineEditFromField(const QSharedPointer<Field>& field, const QFont& font, bool forceEditable);
CustomLineEdit* createLineEditFromField(const QString& name, bool forceEditable);

QLabel* createIconLabelForAutoIncrementFieldAttribute(QWidget* parent);
QLabel* createIconLabelForAutoRepeatFieldAttribute(QWidget* parent);
QLabel* createIconLabelForAutoCalculateFieldAttribute(QWidget* parent);
// The icon of the field's first attribute that is set; null for none.
QLabel* createFieldAttributeIconLabelForField(const QSharedPointer<Field>& field, QWidget* parent);
QHBoxLayout* layoutWithAutoIncrementIcon(QWidget* editor, QWidget* extra);
QHBoxLayout* layoutWithAutoRepeatIcon(QWidget* editor);
QHBoxLayout* layoutWithAutoCalculateIcon(QWidget* editor);
} // namespace FieldWidgets
