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

// Quick upper bounds of texts' widths in one font, from the advances of its
// printable Latin-1 characters. Shaping a text costs tens of microseconds,
// so a list of a thousand entries is a visible wait on the unit: with the
// bound, only the texts that come near their limit are measured exactly.
class TextWidthBound
{
public:
    explicit TextWidthBound(const QFont& font);

    // Pixels the text takes at most in the font, or -1 when it holds a
    // character beyond printable Latin-1 (its glyph and shaping may differ).
    int of(const QString& text) const;

private:
    static constexpr int kLatin1Size = 256;
    qreal m_advances[kLatin1Size];
};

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
    // As above; a text whose bound fits the width is taken as it is,
    // without shaping it.
    static QString formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value, const QFont& font,
                                 int width, const TextWidthBound& bound);
    static QString formatAsField(QSharedPointer<LayoutField> layoutField, const QVariant& value,
                                 const QWidget* widget);
    // The room for a field's text in a place of the width.
    static int fieldTextRoom(int width);
    // Fills the combo box with the texts, each carrying its value under
    // Qt::UserRole; lists of different lengths are logged and change nothing.
    // No index-change signal is emitted.
    static void populateComboBox(CustomComboBox* comboBox, const QList<QString>& texts,
                                 const QList<QVariant>& values);
    static QRect findWidgetGlobalGeometry(const QWidget* widget);
    // The focus widget and its widget ancestors up to its window.
    static QList<QWidget*> focusWidgetDirectAncestorList();
};
