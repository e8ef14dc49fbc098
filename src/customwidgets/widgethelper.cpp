/*
 * Gives editors, labels, layouts and heading widgets a common look and measures text for their
 * sizes. Margins, spacing and fonts come from the current style library and font factory at the
 * time of the call, so widgets made earlier do not follow a later change. The width functions rest
 * on QFontMetrics, and the fixed-width setters build on them. The heading makers for animals and
 * sessions start from createBackgroundWidget() and add their own layout, font and size policy.
 */
#include "customwidgets/widgethelper.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/fieldwidgets.h"
#include "database/ifieldattributetable.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {
const QString kWidgetHelperFileSheetPrefix = QStringLiteral("file:///");
// In the order of QMargins: 9 left, 9 top, 4 right, 4 bottom.
const QMargins kAnimalHeadingMargins(9, 9, 4, 4);
constexpr int kFormLayoutSpacing = 1;
} // namespace

namespace WidgetHelper {

void initCtrlProperties(CustomLineEdit* edit, QSizePolicy::Policy horizontal, QFont font)
{
    const int margin = StyleAttributeLibrary::current()->defaultTextMargin();
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setFont(font);
    // The height is one line of the font passed in and stays fixed, so a later setFont() alone
    // does not adapt it.
    edit->setFixedHeight(QFontMetrics(font).height());
    edit->setTextLeftMargin(margin);
    edit->setTextRightMargin(margin);
    edit->setSizePolicy(horizontal, QSizePolicy::Fixed);
    edit->setKeypadEnabled(true);
}

void initCtrlProperties(CustomLineEdit* edit, QFont font)
{
    initCtrlProperties(edit, QSizePolicy::Expanding, font);
}

void initCtrlProperties(CustomCheckBox* box, QFont font)
{
    box->setFont(font);
}

void initCtrlProperties(CustomTextEdit* edit, QFont font)
{
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setFont(font);
    // A text edit can hold several lines, so its height comes from its own resizeHeight() and not
    // from a single line of the font.
    edit->resizeHeight();
    edit->setMarginAroundText(StyleAttributeLibrary::current()->defaultTextMargin());
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void initCtrlProperties(CustomComboBox* box, QSizePolicy::Policy horizontal, QFont font)
{
    const int margin = StyleAttributeLibrary::current()->defaultTextMargin();
    box->setContentsMargins(margin, 0, margin, 0);
    box->setFont(font);
    box->setFixedHeight(QFontMetrics(font).height());
    box->setSizePolicy(horizontal, QSizePolicy::Fixed);
}

void initCtrlProperties(QDateTimeEdit* edit, QSizePolicy::Policy horizontal, QFont font)
{
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setFont(font);
    edit->setFixedHeight(QFontMetrics(font).height());
    edit->setSizePolicy(horizontal, QSizePolicy::Fixed);
}

QWidget* createBackgroundWidget(QWidget* parent, Qt::Alignment alignment)
{
    auto* widget = new QWidget(parent);
    widget->setContentsMargins(0, 0, 0, 0);
    widget->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // A layout is made only for a given alignment. The heading makers pass none because a widget
    // takes just one layout and they install their own.
    if (alignment != 0) {
        auto* layout = new QVBoxLayout(widget);
        layout->setAlignment(alignment);
    }
    return widget;
}

QVBoxLayout* createMasterVBoxLayout(QWidget* parent)
{
    // The layout is installed on the parent at once, so here one is required; the other layout
    // makers can also do without.
    QV_ASSERT(parent != 0);
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(StyleAttributeLibrary::current()->defaultLayoutSpacing());
    return layout;
}

QHBoxLayout* createHBoxLayout(QWidget* parent, Qt::Alignment alignment)
{
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(StyleAttributeLibrary::current()->defaultLayoutSpacing());
    layout->setAlignment(alignment);
    return layout;
}

// With a null parent the layout belongs to no widget until setLayout() or an outer layout takes it
// over.
QFormLayout* createFormLayout(QWidget* parent, Qt::Alignment formAlignment)
{
    auto* layout = new QFormLayout(parent);
    layout->setHorizontalSpacing(kFormLayoutSpacing);
    layout->setVerticalSpacing(kFormLayoutSpacing);
    layout->setLabelAlignment(Qt::AlignRight);
    layout->setFormAlignment(formAlignment);
    return layout;
}

QLabel* createQLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setContentsMargins(0, 0, 0, 0);
    label->setFont(FontFactory::current()->defaultLabelFont());
    return label;
}

QLabel* createQLabel(QWidget* parent)
{
    return createQLabel(QString(), parent);
}

// The widget's present font is measured, so its font has to be set before this call.
void setFixedWidth(QWidget* widget, int chars)
{
    widget->setFixedWidth(textWidth(chars, widget->font()));
}

// Takes the number of characters from the field's maximum input length. Without the application,
// its table or a readable number, the count is 0 and so is the width.
void setFixedWidth(QWidget* widget, const QString& fieldName)
{
    int chars = 0;
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldAttributeTable* table = Singleton<QuorvelApp>::instance().fieldAttributeTable()) {
            bool ok = false;
            chars = table->getAttribute(fieldName, IFieldAttributeTable::kMaxInputLengthColumnName).toInt(&ok);
            if (!ok)
                chars = 0;
        }
    }
    setFixedWidth(widget, chars);
}

// Compares the present widths, so the widgets need their sizes before the call: 80, 120 and 95 all
// become 120. Only c may be null.
void equaliseWidths(QWidget* a, QWidget* b, QWidget* c)
{
    int widest = qMax(a->width(), b->width());
    if (c) {
        widest = qMax(widest, c->width());
        c->setFixedWidth(widest);
    }
    a->setFixedWidth(widest);
    b->setFixedWidth(widest);
}

int fontHeight(QWidget* widget)
{
    return widget->fontMetrics().height();
}

// Returns the text with zero-width spaces put into pieces too wide for the width. If four letters
// fit, "ab abcdef" keeps "ab " as it is and gets five of them inside "abcdef". The result is for
// display: it no longer equals the text given. With a width of 0 or less nothing is inserted.
QString breakableText(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QString broken;
    // The pieces between the places a line may break (after a space, between
    // two Japanese letters, ...): only a piece wider than the label is
    // broken, so a name inside Japanese text stays whole when it fits.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    int from = 0;
    for (int at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary()) {
        const QString piece = text.mid(from, at - from);
        from = at;
        int letters = piece.size();
        // Spaces at the end of a piece are left out of the measuring, so a word that just fits is
        // not broken because of the space after it.
        while (letters > 0 && piece.at(letters - 1).isSpace())
            --letters;
        if (width <= 0 || metrics.horizontalAdvance(piece.left(letters)) <= width) {
            broken += piece;
            continue;
        }
        // Between graphemes: a letter with its marks, a pair of surrogates,
        // stays whole.
        const QString word = piece.left(letters);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        int done = 0;
        for (int next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
            // Inserted before each grapheme but the first, so a break can fall only inside the
            // word.
            if (done > 0)
                broken += QChar(0x200B);
            broken += word.mid(done, next - done);
            done = next;
        }
        broken += piece.mid(letters);
    }
    // For an empty text the loop finds no boundary and this returns the empty rest.
    return broken + text.mid(from);
}

int textWidth(const QString& text, const QFont& font, bool halfDigitMore)
{
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(text);
    // Half a digit of extra room, rounded down: a 9 that is 11 pixels wide adds 5.
    if (halfDigitMore)
        width += metrics.horizontalAdvance(QLatin1Char('9')) / 2;
    return width;
}

// Counts each character as a W, a wide letter, so ordinary text of that length has room: 10
// characters at 15 pixels need about 150. A negative count is taken as 0.
int textWidth(int chars, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(QString(qMax(0, chars), QLatin1Char('W')));
}

// Measures with zeros, since a width made for W would be far too generous for digits.
int numericTextWidth(int chars, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(QString(qMax(0, chars), QLatin1Char('0')));
}

// Measures the label's text as it is stored, so an ampersand for a shortcut or markup counts as
// characters too.
int textWidth(QLabel* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// Style sheet rules that depend on a property are not applied again when it changes; taking the
// style off and putting it back forces that. Only this widget is treated, not its children.
void dynamicPropertyChanged(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void applyAppStyleSheet(QWidget* widget)
{
    const QString sheet = qApp->styleSheet();
    // The application's sheet may be a reference to a file instead of rules. Plain rules are
    // passed on directly.
    if (!sheet.startsWith(kWidgetHelperFileSheetPrefix)) {
        widget->setStyleSheet(sheet);
        return;
    }
    QFile file(sheet.mid(kWidgetHelperFileSheetPrefix.size()));
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    else
        QLOG(Log::Error | Log::Gui) << "WidgetHelper::applyAppStyleSheet - cannot read" << file.fileName();
    // The sheet ends at the first zero byte; what follows in the file is not part of the rules.
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    // After a failed read the text is empty, so the widget's own sheet is cleared.
    widget->setStyleSheet(QString::fromUtf8(text));
}

} // namespace WidgetHelper

namespace AnimalWidgetHelper {

QWidget* createHeadingWidget(QWidget* parent)
{
    QWidget* widget = WidgetHelper::createBackgroundWidget(parent, Qt::Alignment());
    // Children without a font of their own inherit this one, so labels put into the heading get
    // the title font.
    widget->setFont(FontFactory::current()->defaultTitleFont());
    // Replaces the policy of the background widget: the heading grows in width but keeps its
    // height.
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(kAnimalHeadingMargins);
    return widget;
}

// The cast below is not checked at run time, so this relies on
// FieldWidgets::createLineEditFromField() returning that class.
CustomLineEditWithFormatter* createLineEdit(const QSharedPointer<Field>& field, const QFont& font)
{
    // The field editors are always made as formatter line edits.
    auto* edit = static_cast<CustomLineEditWithFormatter*>(FieldWidgets::createLineEditFromField(field, font, false));
    edit->setTextMargins(-2, -1, 0, 0);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    edit->setTextLeftMargin(style->dataEntryFormEditorTextLeftMargin());
    edit->setTextRightMargin(style->dataEntryFormEditorTextRightMargin());
    return edit;
}

} // namespace AnimalWidgetHelper

namespace SessionWidgetHelper {

QWidget* createHeadingWidget(QWidget* parent)
{
    QWidget* widget = WidgetHelper::createBackgroundWidget(parent, Qt::Alignment());
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Made without a parent and handed over by setLayout(), which makes the widget its owner.
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    widget->setLayout(form);
    widget->setFont(FontFactory::current()->defaultFieldFont());
    return widget;
}

} // namespace SessionWidgetHelper
