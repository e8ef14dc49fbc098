#pragma once

#include "windowwidgets/iconfactory.h"

#include <QColor>
#include <QFont>
#include <QList>

class CustomComboBoxWithBuddy;
class CustomFormFieldLabel;
class CustomLineEdit;
class CustomLineEditWithFormatter;
class CustomTableView;
class QAbstractItemModel;
class QLabel;
class QObject;
class QWidget;

// Makes the styled editors and labels of the forms, so that every screen's
// widgets have the same fonts, heights and margins.
namespace CustomWidgetFactory {
void setEditorWidgetAttribute(QWidget* widget, const QFont& font, int height);
CustomFormFieldLabel* createLabel(const QString& text, const QFont& font, QWidget* parent, bool minimumFromText);
CustomFormFieldLabel* createLabel(const QFont& font, QWidget* parent, bool minimumFromText);
CustomFormFieldLabel* createLabel(const QString& text, QWidget* parent, bool minimumFromText);
CustomLineEditWithFormatter* createLineEdit(int formatterTag, int textLeftMargin, const QFont& font, int height,
                                            QWidget* parent);
CustomComboBoxWithBuddy* createComboBox(const QFont& font, int textLeftOffset, int height,
                                        const QList<QObject*>& labels, QWidget* parent);
CustomLineEdit* createLineEditForFieldLabelNameSetup(const QFont& font, int height);
// The list-of-values table of the field setup: one column over the model's
// rows (numbered from 1), cells of at most 16 characters.
CustomTableView* createTableViewForListofValuesSetup(const QFont& font, int rowHeight, QAbstractItemModel* model,
                                                     QWidget* parent);
// Null when the icon factory cannot draw the type.
QLabel* createIconLabel(IconFactory::IconType type, int size, QWidget* parent, const QColor& colour);
} // namespace CustomWidgetFactory
