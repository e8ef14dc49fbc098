/*
 * Shortens a value's text to the room it has and marks the cut with an ellipsis, fills combo boxes
 * and answers two geometry questions. The formatAsField overloads take the room from a table
 * column, a given width or a widget, less a margin, and hand the text to the pixel-based truncate;
 * without a widget, a field's own character limit can apply instead. A TextWidthBound, built
 * beforehand for the font, lets a text that surely fits skip the measuring. Nothing is kept
 * between calls.
 */
#include "customwidgets/widgetutils.h"

#include "customwidgets/customcombobox.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <cmath>

namespace {

const QChar kWidgetUtilsPixelEllipsis(0x2026);
constexpr int kWidgetUtilsFieldWidthMargin = 4;
// The characters of a text measured for each pixel of room, and a few more
// for narrow limits.
constexpr int kWidgetUtilsMeasuredCharsPerPixel = 2;
constexpr int kWidgetUtilsMeasuredCharsSlack = 16;

QString widgetUtilsCharEllipsis()
{
    return QCoreApplication::translate("Common", "...");
}

QString widgetUtilsEmptyValueText()
{
    return QCoreApplication::translate("Common", "---");
}

// A field whose type, category or table is not known is shortened as
// plain text.
bool widgetUtilsFieldUnknown(const QSharedPointer<LayoutField>& layoutField)
{
    if (!layoutField)
        return true;
    const FieldPtr field = layoutField->field();
    return !field || field->type() == FieldType::Unknown || field->category() == -1
           || field->location() == FieldLocation::Unknown;
}

bool widgetUtilsIsIdField(const QSharedPointer<LayoutField>& layoutField)
{
    const FieldPtr field = layoutField ? layoutField->field() : FieldPtr();
    return field && field->isIDType();
}

} // namespace

namespace widgetutilsimpl {

bool isNumericLikeText(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        // QChar::isDigit also accepts digits of other scripts, so the code limit keeps this to
        // 0-9. "-12.5" passes, "12kg" fails at the 'k', and "- ." fails at the end for want of a
        // digit.
        if (c.isDigit() && c.unicode() < 128)
            digit = true;
        else if (c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char(' '))
            return false;
    }
    return digit;
}

QString truncate(bool fromLeft, const QString& text, const QFont& font, int maxWidth)
{
    // A limit below zero would never be met; it is taken as no room at all.
    const int limit = qMax(0, maxWidth);
    // A column narrower than its margin comes here too: 3 pixels less 4 gives -1, taken as 0, and
    // the full text is returned.
    if (limit == 0)
        return text;
    const QFontMetrics metrics(font);
    const bool keepEnd = fromLeft || isNumericLikeText(text);
    // Shaping costs with the length of the text, and a text from outside
    // may be a megabyte. Every visible character of the unit's fonts is
    // wider than half a pixel, so a text of more characters than this does
    // not fit: only that many of its kept end are measured, and it is
    // shortened (a text of mostly zero-width characters too).
    const int measured = kWidgetUtilsMeasuredCharsPerPixel * limit + kWidgetUtilsMeasuredCharsSlack;
    // With a limit of 100 pixels, 216 characters are measured at most; a text of 500 is cut to its
    // first 216, or to its last 216 when the end is kept.
    const bool cut = text.size() > measured;
    const QString kept = !cut ? text : keepEnd ? text.right(measured) : text.left(measured);
    if (!cut && metrics.horizontalAdvance(text) <= limit)
        return text;
    const auto candidate = [&](int n) {
        return keepEnd ? QString(kWidgetUtilsPixelEllipsis) + kept.right(n) : kept.left(n) + kWidgetUtilsPixelEllipsis;
    };
    // The longest candidate that fits, found in O(log n) measurements (a
    // candidate grows no narrower as it keeps more characters) among those
    // shorter than the whole text; none that fits leaves the ellipsis alone.
    int fits = 0;
    // Here candidate(fits) fits, or fits is 0, and tooWide is a count taken as too wide. An uncut
    // text was just measured as too wide, so its full length is ruled out; the kept piece of a cut
    // text has not been measured, so its full length must stay reachable, hence the extra one.
    int tooWide = cut ? kept.size() + 1 : kept.size();
    while (tooWide - fits > 1) {
        const int n = fits + (tooWide - fits) / 2;
        if (metrics.horizontalAdvance(candidate(n)) <= limit)
            fits = n;
        else
            tooWide = n;
    }
    return candidate(fits);
}

QString truncate(QSharedPointer<LayoutField> layoutField, const QVariant& value)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return text;
    const FieldPtr field = layoutField ? layoutField->field() : FieldPtr();
    // A missing field gets -1, which counts as no limit, so past the next return field is not
    // null.
    const int limit = field ? field->maxDisplayChars() : -1;
    if (limit < 0 || text.size() <= limit)
        return text;
    const QString ellipsis = widgetUtilsCharEllipsis();
    // The ellipsis counts towards the limit: with 10 characters allowed and a three-character
    // ellipsis, 7 of the text remain.
    const int kept = limit - ellipsis.size();
    if (field->isIDType() || isNumericLikeText(text))
        return ellipsis + text.right(kept);
    return text.left(kept) + ellipsis;
}

} // namespace widgetutilsimpl

namespace {
// Kerning may move two glyphs apart when a text is shaped: the bound allows
// a pixel a character, more than the unit's fonts ever add.
constexpr qreal kTextWidthBoundKerningPerChar = 1.0;

bool textWidthBoundPrintable(ushort code)
{
    return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff && code != 0xad);
}
} // namespace

TextWidthBound::TextWidthBound(const QFont& font)
{
    const QFontMetricsF metrics(font);
    for (int code = 0; code < kLatin1Size; ++code)
        m_advances[code] = textWidthBoundPrintable(ushort(code)) ? metrics.horizontalAdvance(QChar(code)) : 0.0;
}

int TextWidthBound::of(const QString& text) const
{
    qreal width = 0.0;
    for (const QChar c : text) {
        if (!textWidthBoundPrintable(c.unicode()))
            return -1;
        width += m_advances[c.unicode()] + kTextWidthBoundKerningPerChar;
    }
    // Rounding up and adding one keeps the result an upper bound: three characters of 7.2 pixels
    // give 21.6 + 3, rounded up to 25, then 26. An empty text gives 1.
    return int(std::ceil(width)) + 1;
}

QString WidgetUtils::formatAsField(const QVariant& value, const QTableView* table, const QModelIndex& index)
{
    const QString text = value.toString();
    if (!table || text.isEmpty())
        return text;
    const int width = table->columnWidth(index.column()) - StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    return widgetutilsimpl::truncate(false, text, table->font(), width);
}

QString WidgetUtils::formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value, const QFont& font,
                                   int width)
{
    if (!value.isValid())
        return QString();
    const int limit = fieldTextRoom(width);
    if (widgetUtilsFieldUnknown(layoutField))
        return widgetutilsimpl::truncate(false, value.toString(), font, limit);
    return widgetutilsimpl::truncate(widgetUtilsIsIdField(layoutField), value.toString(), font, limit);
}

QString WidgetUtils::formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value, const QFont& font,
                                   int width, const TextWidthBound& bound)
{
    if (!value.isValid())
        return QString();
    const QString text = value.toString();
    const int room = bound.of(text);
    // -1 means the bound cannot tell, and a bound over the room does not prove that the text is
    // too wide; both go on to the exact measurement. The bound must come from the same font as the
    // one passed here, or a text that is too wide could be let through.
    if (room >= 0 && room <= fieldTextRoom(width))
        return text;
    return formatAsField(layoutField, value, font, width);
}

int WidgetUtils::fieldTextRoom(int width)
{
    return width - kWidgetUtilsFieldWidthMargin;
}

QString WidgetUtils::formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value,
                                   const QWidget* widget)
{
    if (!value.isValid())
        return QString();
    const bool unknown = widgetUtilsFieldUnknown(layoutField);
    // Unknown fields are cut as plain text before the switch, so its Unknown case is met only
    // without a widget.
    if (widget && unknown)
        return widgetutilsimpl::truncate(false, value.toString(), widget->font(),
                                         widget->width() - kWidgetUtilsFieldWidthMargin);
    const FieldPtr field = layoutField ? layoutField->field() : FieldPtr();
    const QString text = value.toString();
    if (!field)
        return text;
    // The placeholder for no value must get past the date and time conversions and the cuts
    // unchanged.
    if (text == widgetUtilsEmptyValueText())
        return text;
    // Without the application object there are no regional settings, and dates and times stay as
    // they came.
    RegionalSettingsModel* regional =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
    // There is no default case: a type outside the list falls through to the assertion. Numbers
    // and list entries are returned whole even if wider than the widget.
    switch (field->type()) {
    case FieldType::General:
    case FieldType::Historic:
    case FieldType::Relational:
        if (widget)
            return widgetutilsimpl::truncate(field->isIDType(), text, widget->font(),
                                             widget->width() - kWidgetUtilsFieldWidthMargin);
        return widgetutilsimpl::truncate(layoutField, value);
    case FieldType::Date:
        return regional ? regional->isoToCustomDate(text) : text;
    case FieldType::Time:
        return regional ? regional->isoToCustomTime(text) : text;
    case FieldType::Numeric:
    case FieldType::NumericPositive:
    case FieldType::List:
        return text;
    case FieldType::Unknown:
        return QString();
    }
    QV_ASSERT(false);
    return QString();
}

void WidgetUtils::populateComboBox(CustomComboBox* comboBox, const QList<QString>& texts,
                                   const QList<QVariant>& values)
{
    if (texts.size() != values.size()) {
        QStringList quoted;
        for (const QString& text : texts)
            quoted.append(QLatin1Char('"') + text + QLatin1Char('"'));
        QStringList valueTexts;
        for (const QVariant& value : values)
            valueTexts.append(value.toString());
        QLOG(Log::System | Log::Win).noquote()
            << QStringLiteral("WidgetUtils::populateComboBox(CustomComboBox*, const QList<QString>&, "
                              "const QList<QVariant>&) Unmatched items: (%1) (%2)")
                   .arg(quoted.join(QStringLiteral(", ")), valueTexts.join(QStringLiteral(", ")));
        return;
    }
    if (!comboBox)
        return;
    // The earlier blocking state is kept, so a caller who had already blocked the signals still
    // has them blocked afterwards.
    const bool wasBlocked = comboBox->signalsBlocked();
    if (!wasBlocked)
        comboBox->blockSignals(true);
    comboBox->clear();
    comboBox->QComboBox::addItems(texts);
    const QFont font = FontFactory::currentConcreteFontFactory
                           ? FontFactory::currentConcreteFontFactory->defaultSetupScreenFieldFont()
                           : comboBox->font();
    for (int i = 0; i < values.size(); ++i) {
        comboBox->setItemData(i, values.at(i), Qt::UserRole);
        comboBox->setItemData(i, font, Qt::FontRole);
    }
    if (!wasBlocked)
        comboBox->blockSignals(false);
}

QRect WidgetUtils::findWidgetGlobalGeometry(const QWidget* widget)
{
    if (!widget)
        return QRect();
    // A QRect built from two points includes both corners, hence the -1: a widget 100 wide at x 50
    // spans 50 to 149 and keeps its width of 100.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->mapToGlobal(QPoint(widget->width() - 1, widget->height() - 1)));
}

QList<QWidget*> WidgetUtils::focusWidgetDirectAncestorList()
{
    QList<QWidget*> list;
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        list.append(widget);
        // A dialog is a window but can have a parent widget, so the walk stops here and does not
        // run on into the window behind it. With no focus widget the list is empty.
        if (widget->isWindow())
            break;
    }
    return list;
}
