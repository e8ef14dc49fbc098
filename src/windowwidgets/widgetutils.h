#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVariant>

class LayoutField;
class QFont;
class QModelIndex;
class QTableView;
class QWidget;

// Display texts of field values, shortened to the room a widget or a table
// column gives them.
namespace WidgetUtils {
// The value for the widget: empty when invalid; texts of general, historic
// and relational fields (and of values without a field) cut to the widget's
// width less 3 pixels; other types as plain text.
QString formatAsField(const QSharedPointer<LayoutField>& field, const QVariant& value, const QWidget* widget);
// The same for a width in pixels of the font.
QString formatAsField(const QSharedPointer<LayoutField>& field, const QVariant& value, const QFont& font, int width);
// The value cut to fit the index's column less the column margin, in the
// view's font; the plain text without a view or for an empty text.
QString formatAsField(const QVariant& value, const QTableView* view, const QModelIndex& index);
} // namespace WidgetUtils
