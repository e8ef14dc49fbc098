/*
 * Turns field values into display text and elides it on the right to a pixel width. The two
 * overloads that take a field first ask whether its type may be shortened, while the table
 * overload cuts a value of any type.
 */
#include "windowwidgets/widgetutils.h"

#include "fieldlayout/layoutfield.h"
#include "style/styleattributelibrary.h"

#include <QFontMetrics>
#include <QModelIndex>
#include <QTableView>
#include <QWidget>

namespace {
constexpr int kWidgetUtilsWidgetMarginPx = 3;

// True when the field's values are shortened to their room.
bool widgetUtilsIsShortened(const QSharedPointer<LayoutField>& layoutField)
{
    const FieldPtr field = layoutField ? layoutField->field() : FieldPtr();
    if (!field)
        return true;
    switch (field->type()) {
    case FieldType::General:
    case FieldType::Historic:
    case FieldType::Relational:
    case FieldType::Unknown:
        return true;
    default:
        return false;
    }
}

QString widgetUtilsElided(const QString& text, const QFont& font, int width)
{
    // Without positive room the text stays whole: a widget 3 pixels wide leaves 3 - 3 = 0 and gets
    // the full text.
    if (width <= 0)
        return text;
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}
} // namespace

namespace WidgetUtils {

QString formatAsField(const QSharedPointer<LayoutField>& field, const QVariant& value, const QWidget* widget)
{
    if (!value.isValid())
        return QString();
    const QString text = value.toString();
    if (!widget || !widgetUtilsIsShortened(field))
        return text;
    // A widget 100 pixels wide leaves 97 for the text, measured in the widget's own font.
    return widgetUtilsElided(text, widget->font(), widget->width() - kWidgetUtilsWidgetMarginPx);
}

QString formatAsField(const QSharedPointer<LayoutField>& field, const QVariant& value, const QFont& font, int width)
{
    if (!value.isValid())
        return QString();
    const QString text = value.toString();
    if (!widgetUtilsIsShortened(field))
        return text;
    return widgetUtilsElided(text, font, width);
}

QString formatAsField(const QVariant& value, const QTableView* view, const QModelIndex& index)
{
    // An invalid value converts to an empty string, so the check below covers it too.
    const QString text = value.toString();
    if (!view || text.isEmpty())
        return text;
    const int width = view->columnWidth(index.column()) - StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    return widgetUtilsElided(text, view->font(), width);
}

} // namespace WidgetUtils
