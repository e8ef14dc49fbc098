#pragma once

#include <QFont>
#include <QSharedPointer>
#include <QSizePolicy>
#include <QString>

class CustomCheckBox;
class CustomComboBox;
class CustomLineEdit;
class CustomLineEditWithFormatter;
class Field;
class CustomTextEdit;
class QDateTimeEdit;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Gives existing editors, layouts and panels the common margins, heights,
// fonts and size policies, measures text and re-applies styles.
namespace WidgetHelper {
void initCtrlProperties(CustomLineEdit* edit, QSizePolicy::Policy horizontal, QFont font);
void initCtrlProperties(CustomLineEdit* edit, QFont font);
void initCtrlProperties(CustomCheckBox* box, QFont font);
void initCtrlProperties(CustomTextEdit* edit, QFont font);
void initCtrlProperties(CustomComboBox* box, QSizePolicy::Policy horizontal, QFont font);
void initCtrlProperties(QDateTimeEdit* edit, QSizePolicy::Policy horizontal, QFont font);
QWidget* createBackgroundWidget(QWidget* parent, Qt::Alignment alignment);
QVBoxLayout* createMasterVBoxLayout(QWidget* parent);
QHBoxLayout* createHBoxLayout(QWidget* parent, Qt::Alignment alignment);
QFormLayout* createFormLayout(QWidget* parent, Qt::Alignment formAlignment);
QLabel* createQLabel(const QString& text, QWidget* parent);
QLabel* createQLabel(QWidget* parent);
void setFixedWidth(QWidget* widget, int chars);
// The width of the field's maximum input length in 'W' characters.
void setFixedWidth(QWidget* widget, const QString& fieldName);
void equaliseWidths(QWidget* a, QWidget* b, QWidget* c);
int fontHeight(QWidget* widget);
int textWidth(const QString& text, const QFont& font, bool halfDigitMore);
int textWidth(int chars, const QFont& font);
int numericTextWidth(int chars, const QFont& font);
int textWidth(QLabel* label);
// The text with a line break allowed between any two letters of each piece
// wider than width that it may not break inside (a zero-width space between
// them): a word-wrapping label breaks only where the language's lines may,
// and a long name would run past its edge. Everything else stays as given.
QString breakableText(const QString& text, const QFont& font, int width);
// Re-polishes the widget so that style rules on dynamic properties apply.
void dynamicPropertyChanged(QWidget* widget);
void applyAppStyleSheet(QWidget* widget);
} // namespace WidgetHelper

// The heading panels of the animal screens.
namespace AnimalWidgetHelper {
QWidget* createHeadingWidget(QWidget* parent);
// The line edit of a field in the animal screens' headings.
CustomLineEditWithFormatter* createLineEdit(const QSharedPointer<Field>& field, const QFont& font);
} // namespace AnimalWidgetHelper

// The heading panels of the session screens.
namespace SessionWidgetHelper {
QWidget* createHeadingWidget(QWidget* parent);
} // namespace SessionWidgetHelper
