/*
 * Builds the editor widget for a field looked up by name, and the rows that set an attribute icon
 * beside an editor. The name goes to the application's field manager, the type of the field found
 * there picks the builder, and that builder looks the field up again by name, so it can also be
 * called on its own. Fonts, margins and greys come from the shared font factory and style library;
 * where one of these is absent, the step that needs it is skipped or falls back to a default.
 */
#include "customwidgets/fieldwidgets.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/fieldattributeiconlabel.h"
#include "drugs/treatmentmanager.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QHBoxLayout>

namespace {
constexpr int kFieldWidgetsComboTextOffset = 5;
constexpr int kFieldWidgetsComboArrowOffset = 10;
constexpr int kFieldWidgetsAutoIncrementSpacing = 2;

// Tests that the application object exists before asking for it, so that callers get null and can
// go on without fields.
IFieldManager* fieldWidgetsFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

// A null result stands for both a missing manager and an unknown name; callers test only the
// pointer.
FieldPtr fieldWidgetsField(const QString& name)
{
    IFieldManager* fields = fieldWidgetsFieldManager();
    return fields ? fields->getField(name, true) : FieldPtr();
}

// Without a font factory this is a default QFont, which in Qt is the application's own font.
QFont fieldWidgetsSetupFont()
{
    AbstractFontFactory* fonts = FontFactory::current();
    return fonts ? fonts->defaultSetupScreenFieldFont() : QFont();
}

// The stretch at the end takes the leftover width, so editor and icon stay side by side instead of
// drifting apart. The editor keeps its preferred width and a fixed height.
QHBoxLayout* fieldWidgetsIconLayout(QWidget* editor, QLabel* icon)
{
    auto* layout = new QHBoxLayout;
    layout->addWidget(editor);
    layout->addWidget(icon);
    layout->addStretch(0);
    editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return layout;
}
} // namespace

namespace FieldWidgets {

// The field is fetched here only for the null test and its type. forceEditable has an effect just
// for line edits and prependBlank just for lists; types other than List and Date end up as line
// edits.
QWidget* createWidgetFromField(const QString& name, bool forceEditable, bool prependBlank)
{
    const FieldPtr field = fieldWidgetsField(name);
    if (!field)
        return nullptr;
    switch (field->type()) {
    case FieldType::List: return createComboBoxFromField(name, prependBlank);
    case FieldType::Date: return createDateEditFromField(name);
    default: return createLineEditFromField(name, forceEditable);
    }
}

// Unlike createWidgetFromField() this returns a box even for an unknown name; the box is then
// empty.
CustomComboBox* createComboBoxFromField(const QString& name, bool prependBlank)
{
    auto* box = new CustomComboBox(nullptr, nullptr, kFieldWidgetsComboTextOffset, false, false, false, true,
                                   kFieldWidgetsComboArrowOffset);
    const QFont font = fieldWidgetsSetupFont();
    if (const FieldPtr field = fieldWidgetsField(name))
        box->addItems(field->listOfValues(true, prependBlank), font);
    // The style's margin replaces the text offset given to the constructor, which stays in force
    // only when there is no style library.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        box->setTextLeftAlignOffset(style->dataEntryFormEditorTextLeftMargin());
    box->setFont(font);
    // The box asks for the width of its contents and the Fixed policy keeps a layout from
    // stretching it; the vertical policy is passed back unchanged.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    return box;
}

// The name is handed on without a lookup, so an unknown field still gives an edit.
CustomDateEdit* createDateEditFromField(const QString& name)
{
    auto* edit = new CustomDateEdit(nullptr, name);
    edit->setFont(fieldWidgetsSetupFont());
    return edit;
}

// Returns an object on each path: for a null field it is an edit with nothing but the font set.
// Font colour and text margins are left to the caller; the overload by name adds them.
CustomLineEdit* createLineEditFromField(const FieldPtr& field, const QFont& font, bool forceEditable)
{
    auto* edit = new CustomLineEditWithFormatter(0, nullptr);
    edit->setFont(font);
    if (!field)
        return edit;
    edit->setObjectName(field->name());
    IFieldManager* fields = fieldWidgetsFieldManager();
    if (fields && fields->layouts())
        edit->setLayoutField(fields->layouts()->findLayoutField(field, QString()));
    // Identifiers are entered in capitals, so sentence case is turned off along with setting both
    // the current and the default mode.
    if (field->isIDType()) {
        edit->setCaseMode(CaseHandlerMixin::UpperCase);
        edit->setDefaultCaseMode(CaseHandlerMixin::UpperCase);
        edit->setSentenceCaseMode(false);
    }
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // With forceEditable the keypad and colours stay as constructed, whatever the field says.
    // Otherwise a field the user may not edit loses the keypad and turns grey while unfocused;
    // setReadOnly() is not called here.
    if (!forceEditable) {
        const bool editable = field->isUserEditable();
        edit->setKeypadEnabled(editable);
        if (!editable) {
            if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
                const QColor grey(QLatin1String(style->generalGreyBackgroundColour()));
                edit->setBackgroundColourWhenNoFocus(grey);
                edit->setBorderColourWhenNoFocus(grey);
            }
        }
    }
    edit->setAlignment(field->alignment());
    return edit;
}

CustomLineEdit* createLineEditFromField(const QString& name, bool forceEditable)
{
    // No null test is needed, since the overload for a field returns an edit even when the lookup
    // found nothing.
    CustomLineEdit* edit = createLineEditFromField(fieldWidgetsField(name), fieldWidgetsSetupFont(), forceEditable);
    edit->setFontColour(Qt::white, Qt::black);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        edit->setTextLeftMargin(style->dataEntryFormEditorTextLeftMargin());
        edit->setTextRightMargin(style->dataEntryFormEditorTextRightMargin());
    }
    return edit;
}

QLabel* createIconLabelForAutoIncrementFieldAttribute(QWidget* parent)
{
    return new FieldAttributeIconLabel(kAutoIncrementIconFile, parent);
}

QLabel* createIconLabelForAutoRepeatFieldAttribute(QWidget* parent)
{
    return new FieldAttributeIconLabel(kAutoRepeatIconFile, parent);
}

QLabel* createIconLabelForAutoCalculateFieldAttribute(QWidget* parent)
{
    return new FieldAttributeIconLabel(kAutoCalculateIconFile, parent);
}

// The order of the tests is the priority: a field that can both repeat and calculate gets the
// repeat icon.
QLabel* createFieldAttributeIconLabelForField(const FieldPtr& field, QWidget* parent)
{
    if (!field)
        return nullptr;
    if (field->canAutoIncrement())
        return createIconLabelForAutoIncrementFieldAttribute(parent);
    if (field->canRepeat())
        return createIconLabelForAutoRepeatFieldAttribute(parent);
    if (!field->canAutoCalculate())
        return nullptr;
    QLabel* icon = createIconLabelForAutoCalculateFieldAttribute(parent);
    // A dose the user has typed over is marked as not calculated for now.
    if (Singleton<QuorvelApp>::exists()) {
        TreatmentManager* treatments = Singleton<QuorvelApp>::instance().treatmentManager();
        AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
        // Looked at once, when the icon is built. A later change to the disabled columns does not
        // reach this label from here.
        if (treatments && style && treatments->disabledFeatureColumns().contains(field->name())) {
            icon->setStyleSheet(QStringLiteral("background-color: %1;")
                                    .arg(QLatin1String(style->generalDarkerGreyColour())));
        }
    }
    return icon;
}

// Laid out by hand because it needs a tighter spacing and room for a second widget, which may be
// null, between the icon and the stretch.
QHBoxLayout* layoutWithAutoIncrementIcon(QWidget* editor, QWidget* extra)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(kFieldWidgetsAutoIncrementSpacing);
    layout->addWidget(editor);
    layout->addWidget(createIconLabelForAutoIncrementFieldAttribute(editor));
    if (extra) {
        layout->addWidget(extra);
        extra->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    layout->addStretch(0);
    editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return layout;
}

// The icon is a child of the editor until the layout is installed on a widget, which then takes
// both over.
QHBoxLayout* layoutWithAutoRepeatIcon(QWidget* editor)
{
    return fieldWidgetsIconLayout(editor, createIconLabelForAutoRepeatFieldAttribute(editor));
}

QHBoxLayout* layoutWithAutoCalculateIcon(QWidget* editor)
{
    return fieldWidgetsIconLayout(editor, createIconLabelForAutoCalculateFieldAttribute(editor));
}

} // namespace FieldWidgets
