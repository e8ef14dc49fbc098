/*
 * Builds the setup page of one field and serves as the presenter's view on it. The constructor
 * creates the widgets, has the presenter fill them and then connects most of the signals; the
 * order matters, because a signal during the fill would be taken for a user's edit. Afterwards an
 * edit runs through an eh_ handler to the presenter, which reads the value back through the
 * getters here, stores it and may call the setters in return. Several widgets are made only for
 * some fields, so the getters and setters test for them and fall back to a default.
 */
#include "mvp/fieldsetup/individualfieldsetupwidget.h"

#include "mvp/fieldsetup/individualfieldsetuppresenter.h"
#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtableview.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/fieldwidgets.h"
#include "database/ifieldattributetable.h"
#include "field/ifieldmanager.h"
#include "field/historicfieldwidget.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/bubble.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int kFieldSetupOuterMargin = 8;
constexpr int kFieldSetupFormTop = 4;
constexpr int kFieldSetupFormSpacing = 5;
constexpr int kFieldSetupPageTop = 2;
constexpr int kFieldSetupPageVerticalSpacing = 1;
constexpr int kFieldSetupDescriptionLines = 3;
constexpr int kFieldSetupBoxExtraHeight = 14;
constexpr int kFieldSetupAffixBoxMargin = 5;
constexpr int kFieldSetupAffixStretch = 100;
// CustomComboBox: text offset, shrink right and bottom, top line, left
// aligned, arrow offset.
constexpr int kFieldSetupComboTextOffset = 5;
constexpr int kFieldSetupComboArrowOffset = 10;

// The text arrives as a variable, which the translation tools cannot read, so callers wrap their
// literals in QT_TRANSLATE_NOOP to have them collected.
QString fieldSetupText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("Settings_Field", text, disambiguation);
}

QFont fieldSetupLabelFont()
{
    return FontFactory::current()->individualFieldSetupLabelFont();
}

QFont fieldSetupFieldFont()
{
    return FontFactory::current()->individualFieldSetupFieldFont();
}

int fieldSetupRowHeight()
{
    return StyleAttributeLibrary::current()->individualFieldSetupFieldHeight();
}

void fieldSetupSelectData(CustomComboBox* box, int data)
{
    if (!box)
        return;
    // A value the box does not offer leaves the selection alone: ExtraLarge on a date field, for
    // instance, gives index -1 and the present size stays.
    const int index = box->findData(data);
    if (index >= 0 && index != box->currentIndex())
        box->setCurrentIndex(index);
}

// The current item's data as a number, or the fallback.
int fieldSetupCurrentData(const CustomComboBox* box, int fallback, QString* problem = nullptr)
{
    const QVariant data = box ? box->currentData() : QVariant();
    // An empty box, or one with nothing selected, has no current data and ends here with the
    // fallback, as does a missing box.
    if (!data.isValid()) {
        if (problem)
            *problem = QStringLiteral("invalid QVariant");
        return fallback;
    }
    bool ok = false;
    const int value = data.toInt(&ok);
    if (!ok) {
        if (problem)
            *problem = QStringLiteral("invalid int conversion");
        return fallback;
    }
    return value;
}

} // namespace

// The argument is the column name of the field to set up. The field itself may be unknown, in
// which case m_field stays null and the page shows read-only texts.
IndividualFieldSetupWidget::IndividualFieldSetupWidget(BasePage::PageType /*type*/, const QVariant& argument,
                                                       QWidget* parent)
    : BasePage(argument, parent)
    , m_columnName(argument.toString())
{
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager())
            m_field = manager->getField(m_columnName, true);
    }
    // No other widget exists yet. That is allowed because the presenter's constructor merely keeps
    // the view pointer; its first call to the view that needs the editors is initialiseView below.
    // As a child, the presenter is deleted with the page.
    m_presenter = new IndividualFieldSetupPresenter(this, this);
    // Measured before the first call to rowLabel, which uses it as the minimum width of the
    // labels.
    m_labelWidth = QFontMetrics(fieldSetupLabelFont()).boundingRect(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Field name:"), "Label")).width() + 1;

    auto* body = new QWidget(this);
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(kFieldSetupOuterMargin, kFieldSetupOuterMargin, kFieldSetupOuterMargin, 0);
    outer->setSpacing(0);
    auto* form = new QFormLayout();
    form->setContentsMargins(0, kFieldSetupFormTop, 0, 0);
    form->setVerticalSpacing(kFieldSetupFormSpacing);
    form->setHorizontalSpacing(kFieldSetupFormSpacing);

    // What kind of information the field holds.
    const QString label = m_presenter->getLabelNameForColumn(m_columnName);
    QString message;
    // The historical test comes first, so such a field gets this text whatever table it is located
    // in.
    if (m_presenter->isHistoricField(m_columnName))
        message = fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "\"%1\" is historical information"), "Label");
    else if (m_field && m_field->location() == FieldLocation::AnimalTable)
        message = fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "\"%1\" typically does not change, history is not recorded"), "Label");
    else if (m_field && m_field->location() == FieldLocation::WeightTable)
        message = fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "\"%1\" typically changes, history is recorded"), "Label");
    else if (m_field && m_field->location() == FieldLocation::SessionTable)
        message = fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "\"%1\" is current session information"), "Label");
    // The message stays empty for a field that fits none of the cases, and arg() on a text without
    // "%1" would print a Qt warning.
    auto* messageLabel = new QLabel(message.contains(QLatin1String("%1")) ? message.arg(label) : message, body);
    messageLabel->setFont(fieldSetupLabelFont());
    messageLabel->setWordWrap(true);
    form->addRow(messageLabel);

    const bool fixed = m_presenter->isFixedTypeField(m_columnName);
    QLabel* nameLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Field name:"), "Label"), body);
    // Other fields get their label as plain text and no name editor, so the code further down has
    // to work without one.
    if (m_field && m_field->isUserDefined() && !fixed) {
        m_nameEditor = CustomWidgetFactory::createLineEditForFieldLabelNameSetup(fieldSetupFieldFont(), fieldSetupRowHeight());
        m_nameEditor->setParent(body);
        if (Singleton<QuorvelApp>::exists()) {
            if (IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable())
                m_nameEditor->setMaxInputLength(fat->getLimits(IFieldAttributeTable::FieldNameLimits).first);
        }
        nameLabel->setBuddy(m_nameEditor);
        form->addRow(nameLabel, m_nameEditor);
    } else {
        form->addRow(nameLabel, readOnlyText(label, body));
    }

    m_descriptionEditor = new NotesEditorWidget(body, kFieldSetupDescriptionLines);
    connect(m_descriptionEditor, &NotesEditorWidget::editedTextChanged, this,
            &IndividualFieldSetupWidget::eh_descriptionTextChanged);
    QLabel* descriptionLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Description:"), "Label"), body);
    descriptionLabel->setBuddy(m_descriptionEditor);
    form->addRow(descriptionLabel, m_descriptionEditor);

    QLabel* typeLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Field type:"), "Dropdown"), body);
    // With a fixed type there is no selector, and fieldType() asks the presenter instead.
    if (fixed) {
        form->addRow(typeLabel, readOnlyText(IndividualFieldSetupPresenter::getLabelForFieldType(
                                                 m_presenter->getFieldType(m_columnName)),
                                             body));
    } else {
        m_typeSelector = selector(typeLabel, body);
        for (FieldSetupType type : m_presenter->fieldTypes(m_columnName)) {
            // The item carries the number of its type, and selection and reading go by that
            // number, not by the position in the list. Items can thus be left out or reordered
            // without changing what is stored.
            m_typeSelector->addItem(IndividualFieldSetupPresenter::getLabelForFieldType(type), int(type));
            m_typeSelector->setItemData(m_typeSelector->count() - 1, fieldSetupFieldFont(), Qt::FontRole);
        }
        form->addRow(typeLabel, m_typeSelector);
    }

    if (m_presenter->hasMandatoryAttribute(m_columnName)) {
        m_mandatoryBox = new CustomCheckBox(body, true);
        form->addRow(rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Mandatory:"), "Checkbox"), body), m_mandatoryBox);
    }

    QLabel* sizeLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Display size:"), "Dropdown"), body);
    m_displaySizeSelector = selector(sizeLabel, body);
    QList<IFieldSettingsModel::DisplaySize> sizes{IFieldSettingsModel::Normal, IFieldSettingsModel::Large};
    // Date fields are offered the two smaller sizes only; an unknown field gets all three.
    if (!m_field || m_field->type() != FieldType::Date)
        sizes << IFieldSettingsModel::ExtraLarge;
    FieldSettingsModel* settings = FieldSettingsModel::instance();
    for (IFieldSettingsModel::DisplaySize size : sizes) {
        m_displaySizeSelector->addItem(settings->fieldDisplaySizeToString(size), int(size));
        m_displaySizeSelector->setItemData(m_displaySizeSelector->count() - 1, fieldSetupFieldFont(), Qt::FontRole);
    }
    form->addRow(sizeLabel, m_displaySizeSelector);
    outer->addLayout(form);

    // One page per setup type, in the order of their numbers.
    m_typePages = new QStackedWidget(body);
    // Returns the form of a new page and hands the page itself back through the pointer, since the
    // caller still has to add it to the stack.
    const auto newPageForm = [this](QWidget** page) {
        *page = new QWidget(m_typePages);
        auto* pageForm = new QFormLayout(*page);
        pageForm->setContentsMargins(0, kFieldSetupPageTop, 0, 0);
        pageForm->setVerticalSpacing(kFieldSetupPageVerticalSpacing);
        pageForm->setHorizontalSpacing(kFieldSetupFormSpacing);
        return pageForm;
    };
    // Repeat belongs to the field and not to a type, but a widget can sit in one layout only, so
    // four type pages get a box of their own and setRepeat keeps them alike.
    const bool repeat = m_presenter->hasRepeatAttribute(m_columnName);
    QWidget* page = nullptr;
    QFormLayout* pageForm = newPageForm(&page);
    if (repeat)
        m_generalRepeatBox = addRepeatRow(pageForm, page);
    m_generalPageIndex = m_typePages->addWidget(page);

    pageForm = newPageForm(&page);
    if (repeat)
        m_numericRepeatBox = addRepeatRow(pageForm, page);
    m_numericPageIndex = m_typePages->addWidget(page);

    pageForm = newPageForm(&page);
    pageForm->setRowWrapPolicy(QFormLayout::DontWrapRows);
    pageForm->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    pageForm->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (repeat)
        m_listRepeatBox = addRepeatRow(pageForm, page);
    // The table has a fixed number of rows; unused ones stay blank. The model is made first
    // because the table is created on it.
    m_listModel = new QStandardItemModel(kListOfValuesRows, 1, this);
    m_listTable = CustomWidgetFactory::createTableViewForListofValuesSetup(fieldSetupFieldFont(), fieldSetupRowHeight(),
                                                                          m_listModel, page);
    pageForm->addRow(rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Values:"), "Label"), page), m_listTable);
    m_listPageIndex = m_typePages->addWidget(page);

    pageForm = newPageForm(&page);
    if (repeat)
        m_dateRepeatBox = addRepeatRow(pageForm, page);
    m_datePageIndex = m_typePages->addWidget(page);

    m_idPageIndex = m_typePages->addWidget(buildIdPage(m_typePages));

    // A historic field's history view settings; its own column is no base.
    page = new QWidget(m_typePages);
    auto* historicBox = new QVBoxLayout(page);
    historicBox->setContentsMargins(0, kFieldSetupPageTop, 0, 0);
    if (m_presenter->isHistoricField(m_columnName)) {
        m_historicWidget = new HistoricFieldWidget(page, m_columnName);
        m_historicWidget->setObjectName(QStringLiteral("HistoricFieldWidget"));
        if (m_field)
            m_historicWidget->setLabel(m_field->longLabel());
        historicBox->addWidget(m_historicWidget);
    }
    // Added even when it is left empty, so that the page numbers go on matching the setup types.
    m_previousPageIndex = m_typePages->addWidget(page);
    outer->addWidget(m_typePages, 1);
    setWidgetResizable(true);
    setWidget(body);

    // Filling the view reports nothing back through the check boxes.
    const QList<CustomCheckBox*> boxes{m_mandatoryBox, m_generalRepeatBox, m_numericRepeatBox, m_listRepeatBox,
                                       m_dateRepeatBox, m_autoIncBox, m_duplicatesBox};
    // The repeat, auto-increment and duplicates boxes were connected when they were built. Without
    // the block, filling in a stored auto-increment flag would run autoIncChangedFromView as if
    // the user had just ticked the box.
    for (CustomCheckBox* box : boxes) {
        if (box)
            box->blockSignals(true);
    }
    // The affix selector is connected already and is not blocked. A stored prefix "NZ" therefore
    // comes back once through affixChangedFromView and is stored again under the same kind, which
    // relies on the presenter filling in the text before the kind.
    m_presenter->initialiseView();
    for (CustomCheckBox* box : boxes) {
        if (box)
            box->blockSignals(false);
    }
    // Comes after the fill, because the page is chosen from the type now selected.
    showTypePage();

    // Connected only now: if the first selection were reported, fieldTypeChangedFromView would
    // reset the field's flags, affixes and list of values merely because the page was opened.
    if (m_typeSelector)
        connect(m_typeSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &IndividualFieldSetupWidget::eh_dataTypeComboBoxIndexChanged);
    if (m_nameEditor)
        connect(m_nameEditor, &CustomLineEdit::editingFinishedFromEditableMode, this,
                &IndividualFieldSetupWidget::eh_fieldNameEditingFinished);
    // setListOfValues changes one cell at a time, so a connection made before the fill would store
    // the half-filled list after each changed cell.
    connect(m_listModel, &QStandardItemModel::dataChanged, this,
            &IndividualFieldSetupWidget::eh_listOfValuesModelDataChanged);
    if (m_mandatoryBox)
        connect(m_mandatoryBox, &QCheckBox::toggled, this, &IndividualFieldSetupWidget::eh_mandatoryBoxChanged);
    connect(m_displaySizeSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IndividualFieldSetupWidget::eh_displaySizeComboBoxIndexChanged);
    if (m_historicWidget) {
        // The signals serve only as notice. The lambdas take no arguments, and the presenter reads
        // the new value back through the view's getters.
        IndividualFieldSetupPresenter* presenter = m_presenter;
        connect(m_historicWidget, &HistoricFieldWidget::dataFieldChanged, this,
                [presenter]() { presenter->historicSearchFieldChangedFromView(); });
        connect(m_historicWidget, &HistoricFieldWidget::searchTypeChanged, this,
                [presenter]() { presenter->historicSearchTypeChangedFromView(); });
        connect(m_historicWidget, &HistoricFieldWidget::sessionIdChanged, this,
                [presenter]() { presenter->historicSessionChangedFromView(); });
        connect(m_historicWidget, &HistoricFieldWidget::startDateChanged, this,
                [presenter]() { presenter->historicStartDateChangedFromView(); });
        connect(m_historicWidget, &HistoricFieldWidget::endDateChanged, this,
                [presenter]() { presenter->historicEndDateChangedFromView(); });
    }

    m_bubble = new Bubble(this);

    // Skips widgets that were not made for this field, so the list below can name them without
    // testing.
    const auto tip = [](QWidget* widget, const char* text) {
        if (widget)
            widget->setToolTip(QCoreApplication::translate("Settings_Field", text, "Popup"));
    };
    tip(m_nameEditor, QT_TRANSLATE_NOOP("Settings_Field", "Field name edit"));
    tip(m_descriptionEditor, QT_TRANSLATE_NOOP("Settings_Field", "Description edit"));
    tip(m_typeSelector, QT_TRANSLATE_NOOP("Settings_Field", "Data type edit"));
    tip(m_mandatoryBox, QT_TRANSLATE_NOOP("Settings_Field", "Mandatory checkbox"));
    tip(m_generalRepeatBox, QT_TRANSLATE_NOOP("Settings_Field", "General Repeat checkbox"));
    tip(m_numericRepeatBox, QT_TRANSLATE_NOOP("Settings_Field", "Numeric Repeat checkbox"));
    tip(m_listTable, QT_TRANSLATE_NOOP("Settings_Field", "LOV Table"));
    tip(m_listRepeatBox, QT_TRANSLATE_NOOP("Settings_Field", "LOV Repeat checkbox"));
    tip(m_affixEditor, QT_TRANSLATE_NOOP("Settings_Field", "Prefix edit"));
    tip(m_autoIncBox, QT_TRANSLATE_NOOP("Settings_Field", "AutoInc checkbox"));
    tip(m_duplicatesBox, QT_TRANSLATE_NOOP("Settings_Field", "Allow Duplicates"));
    tip(m_dateRepeatBox, QT_TRANSLATE_NOOP("Settings_Field", "Date Repeat checkbox"));
    tip(m_displaySizeSelector, QT_TRANSLATE_NOOP("Settings_Field", "Choose a view on Weigh screen."));
}

// A form layout aligns the labels within itself only. The shared minimum width lines up the labels
// of the upper form with those of the type pages below it.
QLabel* IndividualFieldSetupWidget::rowLabel(const QString& text, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    label->setFont(fieldSetupLabelFont());
    label->setMinimumWidth(m_labelWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The label has to exist first: the box finds its heading through it and becomes its buddy, so a
// shortcut in the label would lead to the box.
CustomComboBox* IndividualFieldSetupWidget::selector(QLabel* label, QWidget* parent) const
{
    auto* box = new CustomComboBox(new LabelledComboBoxHeadingFinder(label, nullptr), parent, kFieldSetupComboTextOffset,
                                   false, false, false, true, kFieldSetupComboArrowOffset);
    box->setFixedHeight(fieldSetupRowHeight());
    box->setFont(fieldSetupFieldFont());
    // Together with the fixed horizontal policy this keeps the box as wide as its contents need,
    // instead of stretching over the row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    label->setBuddy(box);
    return box;
}

QLabel* IndividualFieldSetupWidget::readOnlyText(const QString& text, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    label->setFont(fieldSetupFieldFont());
    label->setFixedHeight(fieldSetupRowHeight());
    return label;
}

// The boxes made here share one slot, which need not know which box was ticked, as the flag
// belongs to the field. The connection is made at once, hence the blocked signals during the
// constructor's fill.
CustomCheckBox* IndividualFieldSetupWidget::addRepeatRow(QFormLayout* form, QWidget* parent)
{
    auto* box = new CustomCheckBox(parent, true);
    connect(box, &QCheckBox::toggled, this, &IndividualFieldSetupWidget::eh_repeatBoxChanged);
    QLabel* label = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Repeat:"), "Checkbox"), parent);
    label->setBuddy(box);
    form->addRow(label, FieldWidgets::layoutWithAutoRepeatIcon(box));
    return box;
}

// Builds the ID settings for any field, together with an empty page, and shows the settings only
// where the field has the auto-increment and prefix attribute. The setters can thus work on real
// widgets in either case.
QWidget* IndividualFieldSetupWidget::buildIdPage(QWidget* parent)
{
    auto* idPage = new QStackedWidget(parent);
    auto* settings = new QWidget(idPage);
    auto* empty = new QWidget(idPage);
    // The font height plus a fixed allowance: a font 20 pixels high gives rows of 34.
    const int boxHeight = QFontMetrics(FontFactory::current()->defaultFieldFont()).height() + kFieldSetupBoxExtraHeight;
    auto* form = new QFormLayout(settings);
    form->setContentsMargins(0, kFieldSetupPageTop, 0, 0);
    form->setVerticalSpacing(kFieldSetupPageVerticalSpacing);
    form->setHorizontalSpacing(kFieldSetupFormSpacing);

    m_autoIncBox = new CustomCheckBox(settings, true);
    auto* baseBox = new QWidget(settings);
    // The fixed height keeps the rows below in place when showBaseValue hides the label and editor
    // inside this box.
    baseBox->setFixedHeight(boxHeight);
    auto* baseRow = new QHBoxLayout(baseBox);
    baseRow->setContentsMargins(0, 0, 0, 0);
    m_baseValueLabel = new QLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Base Value:"), "Line edit"), baseBox);
    m_baseValueLabel->setFont(fieldSetupLabelFont());
    m_baseValueEditor = new CustomLineEdit(baseBox, m_columnName);
    m_baseValueEditor->setFont(fieldSetupFieldFont());
    m_baseValueEditor->setFixedHeight(fieldSetupRowHeight());
    m_baseValueEditor->setPlaceholderText(QCoreApplication::translate("Settings_Information", "Initial value"));
    m_baseValueLabel->setBuddy(m_baseValueEditor);
    baseRow->addWidget(m_baseValueLabel);
    baseRow->addWidget(m_baseValueEditor);
    QLabel* autoIncLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Auto inc:"), "Checkbox"), settings);
    autoIncLabel->setBuddy(m_autoIncBox);
    form->addRow(autoIncLabel, FieldWidgets::layoutWithAutoIncrementIcon(m_autoIncBox, baseBox));
    connect(m_autoIncBox, &QCheckBox::toggled, this, &IndividualFieldSetupWidget::eh_autoIncBoxChanged);
    connect(m_baseValueEditor, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &IndividualFieldSetupWidget::eh_autoIncBaseValueChanged);

    m_duplicatesBox = new CustomCheckBox(settings, true);
    QLabel* duplicatesLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Allow Duplicates:"), "Checkbox"), settings);
    duplicatesLabel->setBuddy(m_duplicatesBox);
    form->addRow(duplicatesLabel, m_duplicatesBox);
    connect(m_duplicatesBox, &QCheckBox::toggled, this, &IndividualFieldSetupWidget::eh_duplicatesAllowedBoxChanged);

    auto* affixBox = new QWidget(settings);
    affixBox->setFixedHeight(boxHeight);
    auto* affixRow = new QHBoxLayout(affixBox);
    affixRow->setContentsMargins(0, kFieldSetupAffixBoxMargin, kFieldSetupAffixBoxMargin, kFieldSetupAffixBoxMargin);
    affixRow->setSpacing(kFieldSetupAffixBoxMargin);
    QLabel* affixLabel = rowLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Affix:"), "Checkbox"), settings);
    m_affixSelector = selector(affixLabel, affixBox);
    // The numbers are stored as item data, which affixType() reads back. The first item added,
    // None, becomes the current one.
    for (AffixType kind : {None, Prefix, Suffix}) {
        m_affixSelector->addItem(IndividualFieldSetupPresenter::affixTypeToString(kind), int(kind));
        m_affixSelector->setItemData(m_affixSelector->count() - 1, fieldSetupFieldFont(), Qt::FontRole);
    }
    m_affixValueLabel = new QLabel(fieldSetupText(QT_TRANSLATE_NOOP("Settings_Field", "Value:"), "Line edit"), affixBox);
    m_affixValueLabel->setFont(fieldSetupLabelFont());
    m_affixEditor = new CustomLineEdit(affixBox, m_columnName);
    m_affixEditor->setFont(fieldSetupFieldFont());
    m_affixEditor->setFixedHeight(fieldSetupRowHeight());
    m_affixEditor->setTextLeftMargin(StyleAttributeLibrary::current()->individualFieldSetupFieldTextLeftMargin());
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable())
            m_affixEditor->setMaxInputLength(fat->getLimits(IFieldAttributeTable::IdPrefixLimits).first);
    }
    m_affixValueLabel->setBuddy(m_affixEditor);
    affixRow->addWidget(m_affixSelector);
    affixRow->addWidget(m_affixValueLabel);
    affixRow->addWidget(m_affixEditor);
    // Takes up the spare width, so the selector and editor stay together on the left, also when
    // the editor is hidden.
    affixRow->addStretch(kFieldSetupAffixStretch);
    form->addRow(affixLabel, affixBox);
    // Connected after the items are in. Adding the first item to an empty box moves the current
    // index from -1 to 0; reported as a change to None, that would empty the stored prefix and
    // suffix.
    connect(m_affixSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IndividualFieldSetupWidget::eh_affixTypeComboBoxIndexChanged);
    connect(m_affixEditor, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &IndividualFieldSetupWidget::eh_affixValueChanged);

    idPage->addWidget(settings);
    idPage->addWidget(empty);
    // Decided once, when the page is built; a later change of the field does not switch between
    // the two.
    idPage->setCurrentWidget(m_presenter->hasAutoIncAndPrefixAttribute(m_columnName) ? settings : empty);
    return idPage;
}

// Asks for the ID flag first, so a flagged field gets the ID page whatever its stored type.
// Otherwise the number of the type is the page index, for example Date = 3 for the fourth page,
// which is why the constructor must add the pages in that order.
void IndividualFieldSetupWidget::showTypePage()
{
    m_typePages->setCurrentIndex(m_presenter->isID(m_columnName) ? m_idPageIndex : int(fieldType()));
}

// Hides the base value without clearing it, so a value typed earlier is there again when
// auto-increment is switched back on.
void IndividualFieldSetupWidget::showBaseValue(bool on)
{
    if (m_baseValueEditor) {
        m_baseValueEditor->setEnabled(on);
        m_baseValueEditor->setVisible(on);
    }
    if (m_baseValueLabel)
        m_baseValueLabel->setVisible(on);
}

// The editor keeps its text while hidden. After "NZ" as prefix and then None, choosing Suffix
// shows "NZ" again and stores it as the suffix.
void IndividualFieldSetupWidget::showAffixEditor()
{
    const bool shown = affixType() != None;
    if (m_affixEditor)
        m_affixEditor->setVisible(shown);
    if (m_affixValueLabel)
        m_affixValueLabel->setVisible(shown);
}

// The first field that can be edited takes the focus: the name where it has an editor, otherwise
// the description.
void IndividualFieldSetupWidget::setChildWidgetFocus()
{
    if (m_nameEditor)
        m_nameEditor->setFocus(Qt::OtherFocusReason);
    else
        m_descriptionEditor->setFocus(Qt::OtherFocusReason);
}

// Without an editor this is the column name, not the label shown on the page. The presenter's
// label change starts from the editor's signal, so the column name is not stored as a label that
// way.
QString IndividualFieldSetupWidget::labelName() const
{
    return m_nameEditor ? m_nameEditor->text() : m_columnName;
}

void IndividualFieldSetupWidget::setLabelName(const QString& label)
{
    // An equal text is not set again, as setText would move the cursor to the end and drop the
    // undo history.
    if (m_nameEditor && labelName() != label)
        m_nameEditor->setText(label);
}

// While a change is being handled the selector already holds the new type and the stored field
// still the old one; fieldTypeChangedFromView depends on getting the new one from here.
IIndividualFieldSetupView::FieldSetupType IndividualFieldSetupWidget::fieldType() const
{
    if (!m_typeSelector)
        return m_presenter->getFieldType(m_columnName);
    QString problem;
    const int type = fieldSetupCurrentData(m_typeSelector, General, &problem);
    // The helper fills in the problem text only when it falls back, so an empty text means the
    // number is genuine.
    if (!problem.isEmpty())
        QLOG(Log::Debug | Log::Gui)
            << QStringLiteral("IndividualFieldSetupWidget::fieldType fails - returning the default value. Problem: %1")
                   .arg(problem);
    return FieldSetupType(type);
}

void IndividualFieldSetupWidget::setFieldType(FieldSetupType type)
{
    fieldSetupSelectData(m_typeSelector, type);
}

// Takes in the blank rows too, as empty strings, so the result has one entry for each row and an
// entry's position is its row.
QList<QString> IndividualFieldSetupWidget::listOfValues() const
{
    QList<QString> values;
    for (int row = 0; m_listModel && row < m_listModel->rowCount(); ++row)
        values << m_listModel->index(row, 0).data(Qt::DisplayRole).toString();
    return values;
}

void IndividualFieldSetupWidget::setListOfValues(const QList<QString>& values)
{
    // Stops at the shorter of table and list. Rows beyond the given values keep their text, so an
    // empty list changes nothing in the table.
    for (int row = 0; m_listModel && row < m_listModel->rowCount() && row < values.size(); ++row) {
        const QModelIndex index = m_listModel->index(row, 0);
        const QString old = index.data(Qt::DisplayRole).toString();
        // Setting an equal cell again could emit dataChanged and send the list back to the
        // presenter for no reason.
        if (old == values.at(row))
            continue;
        if (!m_listModel->setData(index, values.at(row), Qt::EditRole))
            QLOG(Log::Debug | Log::Gui) << QStringLiteral("IndividualFieldSetupWidget::setListOfValues - cannot setData "
                                                          "rowIndex: %1. Old: %2. New: %3.")
                                               .arg(row)
                                               .arg(old, values.at(row));
    }
}

// Sets the boxes of hidden pages as well, so another type page shows the same state. A box that
// actually changes reports through eh_repeatBoxChanged unless its signals are blocked.
void IndividualFieldSetupWidget::setRepeat(bool on)
{
    for (CustomCheckBox* box : {m_generalRepeatBox, m_numericRepeatBox, m_listRepeatBox, m_dateRepeatBox}) {
        if (box)
            box->setChecked(on);
    }
}

void IndividualFieldSetupWidget::setAutoInc(bool on)
{
    if (m_autoIncBox)
        m_autoIncBox->setChecked(on);
    // Called directly, because the box emits nothing when its state does not change or while its
    // signals are blocked, and the editor must still match it.
    showBaseValue(on);
}

void IndividualFieldSetupWidget::setDuplicatesAllowed(bool on)
{
    if (m_duplicatesBox)
        m_duplicatesBox->setChecked(on);
}

void IndividualFieldSetupWidget::setMandatory(bool on)
{
    if (m_mandatoryBox)
        m_mandatoryBox->setChecked(on);
}

void IndividualFieldSetupWidget::setAffixValue(const QString& text)
{
    if (m_affixEditor)
        m_affixEditor->setText(text);
}

IIndividualFieldSetupView::AffixType IndividualFieldSetupWidget::affixType()
{
    return AffixType(fieldSetupCurrentData(m_affixSelector, None));
}

void IndividualFieldSetupWidget::setAffixType(AffixType type)
{
    fieldSetupSelectData(m_affixSelector, type);
    // Needed besides the selector's own signal: selecting the kind that is already current emits
    // nothing, and on a fresh page with no affix the editor would otherwise stay visible.
    showAffixEditor();
}

QString IndividualFieldSetupWidget::description() const
{
    return m_descriptionEditor->toPlainText();
}

void IndividualFieldSetupWidget::setDescription(const QString& text)
{
    m_descriptionEditor->setText(text);
}

IFieldSettingsModel::DisplaySize IndividualFieldSetupWidget::displaySize()
{
    return IFieldSettingsModel::DisplaySize(fieldSetupCurrentData(m_displaySizeSelector, IFieldSettingsModel::Normal));
}

void IndividualFieldSetupWidget::setDisplaySize(IFieldSettingsModel::DisplaySize size)
{
    fieldSetupSelectData(m_displaySizeSelector, size);
}

// The history widget knows its base field by column name only, so the field is looked up through
// the manager. Without the widget, the application or the manager the result is null.
QSharedPointer<Field> IndividualFieldSetupWidget::historicBaseField()
{
    if (!m_historicWidget || !Singleton<QuorvelApp>::exists())
        return QSharedPointer<Field>();
    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    return manager ? manager->getField(m_historicWidget->getHistoryDataField(), true) : QSharedPointer<Field>();
}

// A null field leaves the present choice as it is.
void IndividualFieldSetupWidget::setHistoricBaseField(QSharedPointer<Field> field)
{
    if (m_historicWidget && field)
        m_historicWidget->setHistoryDataField(field->dbColumn());
}

// For a field without history settings this getter and the next ones answer with neutral values:
// Last, session 0 and invalid dates.
HistoricField::BASEFIELD_SOURCE IndividualFieldSetupWidget::historicBaseFieldSource()
{
    return m_historicWidget ? m_historicWidget->getHistorySearchType() : HistoricField::Last;
}

void IndividualFieldSetupWidget::setHistoricBaseFieldSource(HistoricField::BASEFIELD_SOURCE source)
{
    if (m_historicWidget)
        m_historicWidget->setHistorySearchType(source);
}

qint64 IndividualFieldSetupWidget::historicSessionId()
{
    return m_historicWidget ? m_historicWidget->getHistorySearchSessionId() : 0;
}

void IndividualFieldSetupWidget::setHistoricSessionId(qint64 sessionId)
{
    if (m_historicWidget)
        m_historicWidget->setHistorySearchSessionId(sessionId);
}

QDate IndividualFieldSetupWidget::historicFromDate()
{
    return m_historicWidget ? m_historicWidget->getStartDate() : QDate();
}

void IndividualFieldSetupWidget::setHistoricFromDate(QDate date)
{
    if (m_historicWidget)
        m_historicWidget->setStartDate(date);
}

QDate IndividualFieldSetupWidget::historicToDate()
{
    return m_historicWidget ? m_historicWidget->getEndDate() : QDate();
}

void IndividualFieldSetupWidget::setHistoricToDate(QDate date)
{
    if (m_historicWidget)
        m_historicWidget->setEndDate(date);
}

// An empty answer, also given without an editor, makes the presenter leave the state machine's
// value alone.
QString IndividualFieldSetupWidget::autoIncrementBaseValue()
{
    return m_baseValueEditor ? m_baseValueEditor->text() : QString();
}

void IndividualFieldSetupWidget::setAutoIncrementBaseValue(const QString& text)
{
    if (m_baseValueEditor)
        m_baseValueEditor->setText(text);
}

// Places the bubble at the base value editor and ignores the title.
void IndividualFieldSetupWidget::showBubble(const QString& /*title*/, const QString& text, const QColor& colour)
{
    if (!m_bubble || !m_baseValueEditor)
        return;
    const QRect rect = m_baseValueEditor->rect();
    // Both corners are turned into screen coordinates. For an editor of 100 by 30 at (200, 300)
    // they are (200, 300) and (299, 329); QRect counts both corners as inside, so the size is
    // again 100 by 30.
    m_bubble->showBubble(QRect(m_baseValueEditor->mapToGlobal(rect.topLeft()),
                               m_baseValueEditor->mapToGlobal(rect.bottomRight())),
                         text, colour);
}

void IndividualFieldSetupWidget::hideBubble()
{
    if (m_bubble)
        m_bubble->hideBubbleIfShown();
}

// The presenter goes first: it stores the new type and refills the view, and the page is then
// chosen from the changed field.
void IndividualFieldSetupWidget::eh_dataTypeComboBoxIndexChanged(int /*index*/)
{
    m_presenter->fieldTypeChangedFromView();
    showTypePage();
}

void IndividualFieldSetupWidget::eh_fieldNameEditingFinished()
{
    m_presenter->labelNameChangedFromView(true);
    // Refills the view in any case, so a label that was refused as empty or already taken gives
    // way to the stored one.
    m_presenter->initialiseView();
}

// One changed cell sends the whole list, which replaces the stored one.
void IndividualFieldSetupWidget::eh_listOfValuesModelDataChanged()
{
    m_presenter->listOfValuesChangedFromView();
}

void IndividualFieldSetupWidget::eh_repeatBoxChanged(bool on)
{
    m_presenter->repeatChangedFromView(m_columnName, on);
}

// Also runs when the presenter clears the box because repeat was switched on; the base value is
// then hidden and the handler called with off.
void IndividualFieldSetupWidget::eh_autoIncBoxChanged(bool on)
{
    showBaseValue(on);
    m_presenter->autoIncChangedFromView(m_columnName, on);
}

void IndividualFieldSetupWidget::eh_mandatoryBoxChanged(bool on)
{
    m_presenter->mandatoryChangedFromView(m_columnName, on);
}

// The text is stored under the kind chosen at this moment. With None the presenter ignores the
// text and empties both affixes.
void IndividualFieldSetupWidget::eh_affixValueChanged()
{
    m_presenter->affixChangedFromView(dbColumnName(), m_affixEditor->text(), affixType());
}

void IndividualFieldSetupWidget::eh_affixTypeComboBoxIndexChanged()
{
    // The text already in the editor moves to the newly chosen kind; the editor is shown or hidden
    // only afterwards, which does not change its text.
    m_presenter->affixChangedFromView(dbColumnName(), m_affixEditor ? m_affixEditor->text() : QString(), affixType());
    showAffixEditor();
}

void IndividualFieldSetupWidget::eh_descriptionTextChanged()
{
    m_presenter->descriptionChangedFromView();
}

void IndividualFieldSetupWidget::eh_displaySizeComboBoxIndexChanged()
{
    m_presenter->displaySizeChangedFromView();
}

// The presenter answers by setting the editor's text, so what is shown afterwards can differ from
// what was typed, such as "NZ12" for "12" with the prefix "NZ".
void IndividualFieldSetupWidget::eh_autoIncBaseValueChanged()
{
    m_presenter->autoIncBaseValueChangedFromView(m_columnName, m_baseValueEditor->text());
}

void IndividualFieldSetupWidget::eh_duplicatesAllowedBoxChanged(bool on)
{
    m_presenter->duplicatesAllowedChangedFromView(m_columnName, on);
}
