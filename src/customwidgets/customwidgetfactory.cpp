/*
 * Builds form widgets with their fonts, sizes and margins already applied, so that callers only
 * place and fill them. The editors made by createLineEdit and createComboBox go through
 * setEditorWidgetAttribute for font and height, while the shorter createLabel overloads fill in a
 * missing text or font and end in the full one. The functions keep no state of their own; shared
 * fonts and margins come from the current FontFactory and StyleAttributeLibrary, which must be set
 * before the functions that read them are called.
 */
#include "customwidgets/customwidgetfactory.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtableview.h"
#include "mvp/fieldsetup/individualfieldsetuplovtableviewdelegate.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>

namespace {
// Serves both as the input limit and as the number of letters the name editor is sized for, so the
// two change together.
constexpr int kFactoryLabelNameMaxChars = 16;
constexpr int kFactoryLovValueMaxChars = 16;
constexpr int kFactoryComboTextOffset = 5;
constexpr int kFactoryComboArrowOffset = 10;
const QMargins kFactoryLineEditTextMargins(-2, -1, 0, 0);
} // namespace

namespace CustomWidgetFactory {

void setEditorWidgetAttribute(QWidget* widget, const QFont& font, int height)
{
    widget->setFont(font);
    // Equal minimum and maximum pin the height, whatever the vertical policy says; that policy is
    // passed back unchanged below. Horizontally the size hint becomes the upper limit, so a layout
    // may shrink the editor but not stretch it.
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
    widget->setSizePolicy(QSizePolicy::Maximum, widget->sizePolicy().verticalPolicy());
}

CustomFormFieldLabel* createLabel(const QString& text, const QFont& font, QWidget* parent, bool minimumFromText)
{
    auto* label = new CustomFormFieldLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QFontMetrics metrics(font);
    // The minimum is measured once, from the text given here. With an empty text it is 0, and a
    // text set later does not raise it.
    if (minimumFromText)
        label->setMinimumWidth(metrics.horizontalAdvance(text));
    label->setFixedHeight(metrics.height());
    return label;
}

CustomFormFieldLabel* createLabel(const QFont& font, QWidget* parent, bool minimumFromText)
{
    return createLabel(QString(), font, parent, minimumFromText);
}

CustomFormFieldLabel* createLabel(const QString& text, QWidget* parent, bool minimumFromText)
{
    return createLabel(text, FontFactory::current()->defaultLabelFont(), parent, minimumFromText);
}

CustomLineEditWithFormatter* createLineEdit(int formatterTag, int textLeftMargin, const QFont& font, int height,
                                            QWidget* parent)
{
    auto* edit = new CustomLineEditWithFormatter(formatterTag, parent);
    edit->setTextMargins(kFactoryLineEditTextMargins);
    edit->setTextLeftMargin(textLeftMargin);
    setEditorWidgetAttribute(edit, font, height);
    return edit;
}

CustomComboBoxWithBuddy* createComboBox(const QFont& font, int textLeftOffset, int height,
                                        const QList<QObject*>& labels, QWidget* parent)
{
    auto* finder = new LabelledComboBoxHeadingFinder(labels, nullptr);
    auto* box = new CustomComboBoxWithBuddy(finder, parent, kFactoryComboTextOffset, false, false, false, true,
                                            kFactoryComboArrowOffset);
    // The drop-down list is a widget apart from the box, so it is given the font explicitly;
    // setEditorWidgetAttribute below sets it on the box itself.
    box->view()->setFont(font);
    box->setTextLeftAlignOffset(textLeftOffset);
    setEditorWidgetAttribute(box, font, height);
    return box;
}

CustomLineEdit* createLineEditForFieldLabelNameSetup(const QFont& font, int height)
{
    // Created without a parent: the caller has to place it in a layout or otherwise take
    // ownership.
    auto* edit = new CustomLineEdit(nullptr, QString());
    const int margin = StyleAttributeLibrary::current()->individualFieldSetupFieldTextLeftMargin();
    edit->setTextLeftMargin(margin);
    edit->setFont(font);
    edit->setFixedHeight(height);
    edit->setMaxInputLength(kFactoryLabelNameMaxChars);
    const QFontMetrics metrics(edit->font());
    // Room for a full-length name in a wide letter, plus the margin on both sides. With a W of 12
    // pixels and a margin of 4 that is 16 * 12 + 2 * 4 = 200 pixels.
    edit->setFixedWidth(metrics.horizontalAdvance(QString(kFactoryLabelNameMaxChars, QLatin1Char('W'))) + 2 * margin);
    edit->setSizePolicy(QSizePolicy::Fixed, edit->sizePolicy().verticalPolicy());
    return edit;
}

CustomTableView* createTableViewForListofValuesSetup(const QFont& font, int rowHeight, QAbstractItemModel* model,
                                                     QWidget* parent)
{
    auto* table = new CustomTableView(parent);
    table->setFont(font);
    table->setModel(model);
    table->horizontalHeader()->hide();
    // The last section takes up the spare width, so a single column fills the table.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Fixed sections stay at the default size set above, so rows can be neither dragged nor fitted
    // to their contents.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setItemDelegate(new IndividualFieldSetupLOVTableViewDelegate(table, kFactoryLovValueMaxChars));
    return table;
}

QLabel* createIconLabel(IconFactory::IconType type, int size, QWidget* parent, const QColor& colour)
{
    const QIcon icon = IconFactory::createArrowIconInstance(type, size, false, colour);
    // Tested before the label is made, so a failure leaves no empty child behind in the parent.
    // Callers must check for null.
    if (icon.isNull())
        return nullptr;
    auto* label = new QLabel(parent);
    label->setPixmap(icon.pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

} // namespace CustomWidgetFactory
