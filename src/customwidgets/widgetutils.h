#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class CustomComboBox;
class LayoutField;
class QModelIndex;
class QTableView;
class QWidget;

// The unit's rules for shortening texts that do not fit their place:
// identifiers and numbers keep their end, other texts keep their start.
namespace widgetutilsimpl {
// Not empty, only digits, '-', '.' and spaces, and at least one digit.
bool isNumericLikeText(const QString& text);
// Shortened to maxWidth pixels in the font with a trailing "…", or with a
// leading one when fromLeft is set or the text is numeric-like. A limit of
// 0 leaves the text as it is.
QString truncate(bool fromLeft, const QString& text, const QFont& font, int maxWidth);
// Shortened to the field's maximum display characters with the translated
// "..." (leading for ID fields and numeric-like texts).
QString truncate(QSharedPointer<LayoutField> layoutField, const QVariant& value);
} // namespace widgetutilsimpl

// Stateless helpers of the custom widgets and screens: the text of a value
// that fits a table cell, an editor or a layout field, combo box filling
// and two geometry helpers.
class WidgetUtils
{
public:
    WidgetUtils() = delete;

    static QString formatAsField(const QVariant& value, const QTableView* table, const QModelIndex& index);
    static QString formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value, const QFont& font,
                                 int width);
    static QString formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value,
                                 const QWidget* widget);
    // Fills the combo box with the texts, each carrying its value under
    // Qt::UserRole; lists of different lengths are logged and change nothing.
    // No index-change signal is emitted.
    static void populateComboBox(CustomComboBox* comboBox, const QList<QString>& texts,
                                 const QList<QVariant>& values);
    static QRect findWidgetGlobalGeometry(const QWidget* widget);
    // The focus widget and its widget ancestors up to its window.
    static QList<QWidget*> focusWidgetDirectAncestorList();
};
