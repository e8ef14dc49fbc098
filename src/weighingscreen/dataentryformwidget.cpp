/*
 * Builds a scrolling form of field rows for a presenter and carries text both ways between the
 * editors and that presenter. addField makes a field's widgets, _addFieldToLayout puts them in a
 * row, and _addItemToLayout enters the row in the lists that lookup, focus moves and removal walk
 * through. Slots find the column of an edit through the editor's buddy label, so the two must be
 * paired before a signal is handled. A built form can also be kept: builtFrom describes what its
 * rows were made from, and resetFieldsToBuilt takes the editors back to their first state.
 */
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/editableliveweightwidget.h"
#include "weighingscreen/dataentrypresenter.h"
#include "weighingscreen/formfielditem.h"
#include "weighingscreen/treatmentfielditem.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/fieldwidgets.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "drugs/idrugmanager.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "database/ifieldattributetable.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mementos/dataentryformmemento.h"
#include "mvp/generalsetup/igeneralsetupmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightfilter.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/bubble.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace {

// Compared with a field's long label in addField to decide on the extra lines, and used again as
// the field name of those lines' labels.
const QString kDataEntryFormMultiDampLabel = QStringLiteral("MultiDampSys");
// These three are matched against the result of fieldNameToTreatmentFieldName to choose the place
// of an editor in its treatment row.
const QString kDataEntryFormDrugDosage = QStringLiteral("drugdosage");
const QString kDataEntryFormDrugBatch = QStringLiteral("drugbatch");
const QString kDataEntryFormDrugExpiry = QStringLiteral("drugexpiry");
constexpr int kDataEntryFormComboVisibleItems = 5;
constexpr int kDataEntryFormComboArrowOffset = 10;
// Applied with a minus sign by f8key and a plus sign by f9key, so one press of each cancels out.
constexpr int kDataEntryFormSimulatedWeightStep = 10;
// What a row's widgets were made with, for bringing a kept form back to it.
constexpr const char* kDataEntryFormBuiltIndex = "quorvelBuiltIndex";
// Kept as a property on the icon itself, because setRhsIconColour overwrites the style sheet and
// leaves no other trace of the first one.
constexpr const char* kDataEntryFormBuiltStyleSheet = "quorvelBuiltStyleSheet";

// Null while the application object does not exist; callers test the result before they look up a
// field or layout.
IFieldManager* dataEntryFormFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

AbstractFontFactory* dataEntryFormFonts()
{
    return FontFactory::current();
}

// Falls back to the application's font when no font factory is set, so a row can be built without
// one.
QFont dataEntryFormDefaultFont()
{
    AbstractFontFactory* fonts = dataEntryFormFonts();
    return fonts ? fonts->dataEntryFormDefaultFieldFont() : QApplication::font();
}

// The link from an editor back to its column: the label that is the editor's buddy holds the
// database column as its field name. A buddy that is null or of another class gives an empty
// string, which the slots take as "not ours" and drop.
QString dataEntryFormLabelColumn(QWidget* buddy)
{
    auto* label = qobject_cast<CustomFormFieldLabel*>(buddy);
    return label ? label->fieldName() : QString();
}

} // namespace

// The order matters: the presenter can add rows while it is being constructed, so the inner
// widget, the layout and the bubble have to exist first. During that build m_presenter is still
// unset and the two text signals are not yet connected, so text set then does not reach the
// presenter through them.
DataEntryFormWidget::DataEntryFormWidget(bool isMainForm, QWidget* parent)
    : BasePage(parent)
    , m_isMainForm(isMainForm)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBar(new CustomScrollBar(this));
    // The shortcuts are made before the presenter their slots use. That works because a shortcut
    // fires from the event loop, which runs after the constructor is done.
    if (m_isMainForm)
        createShortcuts();
    setWidgetResizable(true);
    m_widgetInsideScrollArea = new QWidget(this);
    m_widgetInsideScrollArea->setObjectName(QStringLiteral("m_widgetInsideScrollArea"));
    m_layout = new QVBoxLayout(m_widgetInsideScrollArea);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays the last layout entry, as rows are inserted in front of it; it takes up
    // the spare height so that a short form keeps its rows at the top.
    m_layout->addStretch();
    setWidget(m_widgetInsideScrollArea);
    m_bubble = new Bubble(this);
    // Attaching to the facade hands the presenter its field list at once,
    // which builds the rows.
    m_presenter = new DataEntryPresenter(this, this);
    QV_ASSERT(m_presenter != nullptr);
    bool ok = connect(this, &DataEntryFormWidget::textChangedForField, m_presenter,
                      &DataEntryPresenter::eh_textChangedForField);
    ok &= bool(connect(this, &DataEntryFormWidget::textChangedForColumn, m_presenter,
                       &DataEntryPresenter::eh_textChangedForColumn));
    QV_ASSERT(ok);
}

DataEntryFormWidget::~DataEntryFormWidget()
{
    // The presenter detaches before the rows it may still be asked about go.
    delete m_presenter;
    // actionList and returnedToScreen test this pointer, so a call that arrives while the base
    // class is being torn down finds null and not a deleted presenter.
    m_presenter = nullptr;
}

// Binds the keys to slots that pass straight on to the presenter or the scale facade. The
// constructor calls this for the main form alone, so an auxiliary form does not answer these keys.
void DataEntryFormWidget::createShortcuts()
{
    // The slot parameter is generic because both member functions and a lambda are passed in. The
    // form is parent and receiver, so shortcut and connection go when the form goes.
    const auto add = [this](const char* key, auto slot) {
        // A key sequence, never a text to translate.
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), this);
        // The key works while the focus is on the form or on a widget inside it; with Qt's default
        // context it would answer anywhere in the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
        return shortcut;
    };
    add("F3", &DataEntryFormWidget::f3key);
    add("Shift+F5", &DataEntryFormWidget::f5key);
    QShortcut* loadbar = add("Alt+Shift+F5", [] {
        if (WeighScaleFacade* facade = WeighScaleFacade::instance())
            facade->eh_testLoadbarStateChanged();
    });
    Q_UNUSED(loadbar)
    add("Ctrl+F6", &DataEntryFormWidget::ctrl_f6key);
    add("Shift+F6", &DataEntryFormWidget::f6key);
    add("Shift+F7", &DataEntryFormWidget::f7key);
    add("Shift+F8", &DataEntryFormWidget::f8key);
    add("Shift+F9", &DataEntryFormWidget::f9key);
    add("Ctrl+F1", &DataEntryFormWidget::emitRR);
    add("Ctrl+F2", &DataEntryFormWidget::emitRH);
    add("Ctrl+F3", &DataEntryFormWidget::emitRD);
    add("Ctrl+F4", &DataEntryFormWidget::emitRIO);
    add("Ctrl+F5", &DataEntryFormWidget::emitRIOx);
}

BasePage::PageType DataEntryFormWidget::pageType() const
{
    return m_isMainForm ? DataEntryFormPage : AuxDataEntryFormPage;
}

QFont DataEntryFormWidget::fieldFont() const
{
    return dataEntryFormDefaultFont();
}

int DataEntryFormWidget::fieldLeftMargin() const
{
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    return style ? style->dataEntryFormEditorTextLeftMargin() : 0;
}

// Empty when there is no presenter, which is the case while the constructor builds the rows and
// after the destructor has deleted it.
QList<QSharedPointer<AbstractContextAction> > DataEntryFormWidget::actionList() const
{
    return m_presenter ? m_presenter->availableActions() : QList<QSharedPointer<AbstractContextAction> >();
}

// Pairs label and editor in both directions. The label's buddy is the usual Qt link to the editor;
// the editor's buddy is what eh_editStarted, eh_fieldEditComplete and eh_textChanged read to learn
// the column. An editor without that second link would have its typing ignored.
void DataEntryFormWidget::setUpLineEditor(CustomLineEdit* editor, CustomFormFieldLabel* label)
{
    label->setBuddy(editor);
    editor->setTextMargins(-2, -1, 0, 0);
    if (auto* withBuddy = qobject_cast<CustomLineEditWithBuddy*>(editor))
        withBuddy->setBuddy(label);
    if (const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        editor->setTextLeftMargin(style->dataEntryFormEditorTextLeftMargin());
        editor->setTextRightMargin(style->dataEntryFormEditorTextRightMargin());
    }
}

// Chooses the editor from the historic type of the field: a list gives a combo box, an editable
// date a date editor, the weight column the live weight editor, and what is left a line edit. A
// date that the user may not edit also becomes a line edit, with the Enter key connected and no
// edit signals. The caller owns the result until a row takes it.
QWidget* DataEntryFormWidget::createEditor(const QSharedPointer<Field>& field, CustomFormFieldLabel* label,
                                           const QFont& font)
{
    const FieldType type = HistoricField::historicTypeChecker(field);
    if (type == FieldType::List) {
        auto* finder = new LabelledComboBoxHeadingFinder(label, nullptr);
        auto* combo = new CustomComboBoxWithBuddy(finder, this, kDataEntryFormComboVisibleItems, false, false, false,
                                                  true, kDataEntryFormComboArrowOffset);
        // The combo box needs the finder in its constructor, so the finder is made first without a
        // parent and handed to the combo box afterwards to be deleted with it.
        finder->setParent(combo);
        combo->setBuddy(label);
        if (field->name() == WeightTableModel::kRecalcDraftDirectionColumnName) {
            const int h = QFontMetrics(dataEntryFormDefaultFont()).height();
            // A blank first entry lets the user choose no direction. The loop below counts through
            // the enum from Top to Stop, so the values between them must stay without gaps.
            combo->addItem(QString(), QString());
            for (int t = Direction::Top; t <= Direction::Stop; ++t) {
                const auto directionType = static_cast<Direction::DirectionType>(t);
                // The entry shows one form of the direction and stores the other as its user data.
                // setFieldText looks up that stored form, so both calls must keep their flags.
                combo->addItem(Direction::mapDirectionTypeToString(directionType, true),
                               Direction::mapDirectionTypeToString(directionType, false));
            }
            for (int i = 0; i < combo->count(); ++i) {
                combo->setItemData(i, dataEntryFormDefaultFont(), Qt::FontRole);
                // The size follows the font: with a font height of 20 each entry asks for 80 by 20
                // pixels.
                combo->setItemData(i, QSize(4 * h, h), Qt::SizeHintRole);
            }
        } else {
            IFieldManager* manager = dataEntryFormFieldManager();
            QSharedPointer<LayoutField> layoutField =
                manager && manager->layouts() ? manager->layouts()->findLayoutField(field, QString())
                                              : QSharedPointer<LayoutField>();
            // Without a layout entry the combo box keeps its own minimum width. resetEditorToBuilt
            // repeats this step, because the layout may have been read again since.
            if (layoutField)
                combo->setMinimumWidth(layoutField->preferredDisplayWidth(combo->font()));
            combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            combo->addItems(field->listOfValues(true, true), font);
        }
        label->setBuddy(combo);
        combo->setTextLeftAlignOffset(fieldLeftMargin());
        // Taken after the entries are in, when the combo box has settled on its first index;
        // resetEditorToBuilt returns to this index. The index signal is connected below, after the
        // filling, so that adding entries is not reported to the presenter as a choice.
        combo->setProperty(kDataEntryFormBuiltIndex, combo->currentIndex());
        bool ok = connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                          &DataEntryFormWidget::eh_selectionIndexChanged);
        ok &= bool(connect(combo, &CustomComboBox::popupDestroyedByEnterOrEditKey, this,
                           &DataEntryFormWidget::changeFocusToNextWidget));
        ok &= bool(connect(combo, &CustomComboBox::gotoNextField, this, &DataEntryFormWidget::changeFocusToNextWidget));
        QV_ASSERT(ok);
        return combo;
    }
    if (type == FieldType::Date && field->isUserEditable()) {
        auto* date = new CustomDateEdit(nullptr, field->dbColumn());
        date->setBuddy(label);
        bool ok = connect(date, &CustomDateEdit::dateEdited, this, &DataEntryFormWidget::eh_dateChanged);
        ok &= bool(connect(date, &CustomDateEdit::returnPressed, this, &DataEntryFormWidget::changeFocusToNextWidget));
        QV_ASSERT(ok);
        return date;
    }
    // The weight row shows the live weight; a typed weight overrides the
    // platform's through the live weight filter.
    if (type != FieldType::Date && field->name() == WeightTableModel::kWeightColumnName) {
        auto* weight = new EditableLiveWeightWidget(this);
        setUpLineEditor(weight, label);
        connect(weight, &QLineEdit::returnPressed, this, &DataEntryFormWidget::changeFocusToNextWidget);
        // The link to the filter is optional. When the naming service is inactive or knows no such
        // filter, the row is still built and shown, and a typed weight is not passed on by this
        // connection.
        if (INamingService::isActive()) {
            if (auto* filter = qobject_cast<LiveWeightFilter*>(
                    INamingService::instance()->resolve(QStringLiteral("LiveWeightFilter"))))
                connect(weight, &EditableLiveWeightWidget::weightChangedManually, filter,
                        &LiveWeightFilter::eh_manualWeightOverride);
        }
        return weight;
    }
    CustomLineEdit* line = FieldWidgets::createLineEditFromField(field, font, false);
    setUpLineEditor(line, label);
    connect(line, &QLineEdit::returnPressed, this, &DataEntryFormWidget::changeFocusToNextWidget);
    if (type == FieldType::Date)
        return line;
    // A field the user may not edit gets the Enter key connection above and nothing more, so text
    // set in it is not reported to the presenter as typing.
    if (field->isUserEditable()) {
        bool ok = connect(line, &CustomLineEdit::firstCharacter, this, &DataEntryFormWidget::eh_editStarted);
        ok &= bool(connect(line, &CustomLineEdit::editingFinishedFromEditableMode, this,
                           &DataEntryFormWidget::eh_fieldEditComplete));
        ok &= bool(connect(line, &QLineEdit::textChanged, this, &DataEntryFormWidget::eh_textChanged));
        QV_ASSERT(ok);
        // An edit in progress is abandoned when the screen changes. An editor not editing is left alone: a
        // form kept hidden for a later visit hears every change of screen.
        if (INamingService::isActive()) {
            // The line is the context object of the connection, so Qt drops the connection when
            // the row is deleted and the lambda does not run with a dead pointer.
            if (auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow"))))
                connect(window, &MainWindow::screenChanging, line, [line] {
                    if (line->isEditing())
                        line->eh_cancelEdit();
                });
        }
    }
    return line;
}

// Makes the widgets of one field and offers them to _addFieldToLayout, which either takes them all
// into a row or deletes them. A null field is ignored. The display size read here picks the font,
// and _addFieldToLayout reads the same setting for the editor's height, so the two choices have to
// stay in step.
void DataEntryFormWidget::addField(QSharedPointer<Field> field)
{
    if (!field)
        return;
    AbstractFontFactory* fonts = dataEntryFormFonts();
    const int size = FieldSettingsModel::instance()->getFieldDisplaySize(field->dbColumn());
    QFont font = dataEntryFormDefaultFont();
    if (fonts && size == FieldSettingsModel::Large)
        font = fonts->dataEntryFormBigFieldFont();
    else if (fonts && size == FieldSettingsModel::ExtraLarge)
        font = fonts->dataEntryFormExtraLargeFieldFont();
    // A drug's label is read from the catalogue: once per row.
    const QString shortLabel = field->shortLabel();
    auto* label = new CustomFormFieldLabel(shortLabel + QStringLiteral(":"), nullptr);
    label->setFieldName(field->dbColumn());
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    QWidget* editor = createEditor(field, label, font);
    // eh_dateChanged falls back on this name when a date editor has no field. The dosage, batch
    // and expiry editors of a treatment are renamed to their long label when they enter their row.
    editor->setObjectName(field->name());
    QLabel* icon = FieldWidgets::createFieldAttributeIconLabelForField(field, this);
    if (icon)
        icon->setProperty(kDataEntryFormBuiltStyleSheet, icon->styleSheet());
    auto* units = new QLabel(field->units(), this);
    units->setObjectName(QStringLiteral("rightUnitName"));
    if (fonts)
        units->setFont(fonts->dataEntryFormFieldLabelFont());
    units->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setBuddyWidgetToReceiveFocus(editor);
    if (fonts)
        label->setFont(fonts->dataEntryFormFieldLabelFont());
    editor->setFont(font);
    editor->setToolTip(field->description());
    // A refused row's widgets are gone.
    if (!_addFieldToLayout(field, shortLabel, label, editor, icon, units, this))
        return;
    // Lets eventFilter scroll the form when this editor gets the focus. It is installed after the
    // row is accepted, since a refusal has already deleted the editor.
    editor->installEventFilter(this);
    if (field->longLabel() == kDataEntryFormMultiDampLabel)
        addSeparateMdoLines(field, font);
}

// Adds extra lines under the row of a field with the multi damp label. The loop includes the count
// itself, so at least one line is made: a count of 0 gives "Damp3:", and a count of 3 gives
// "Damp3:", "Vuda4:", "MDO 2:" and "MDO 3:". The lines are not connected to the edit slots, so
// typing in them reaches no handler here.
void DataEntryFormWidget::addSeparateMdoLines(const QSharedPointer<Field>& field, const QFont& font)
{
    WeighScaleFacade* facade = WeighScaleFacade::instance();
    const int count = facade ? facade->vuda4ConfigCount() : 0;
    for (int i = 0; i <= count; ++i) {
        const QString text = i == 0 ? QStringLiteral("Damp3:")
                             : i == 1 ? QStringLiteral("Vuda4:")
                                      : QStringLiteral("MDO %1:").arg(i);
        auto* label = new CustomFormFieldLabel(text, nullptr);
        label->setFieldName(kDataEntryFormMultiDampLabel);
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        CustomLineEdit* editor = FieldWidgets::createLineEditFromField(field, font, false);
        setUpLineEditor(editor, label);
        editor->setKeypadEnabled(false);
        if (!_addFieldToLayout(field, field->shortLabel(), label, editor, nullptr, nullptr, this))
            return;
        editor->installEventFilter(this);
        // The position in this list is the index that setSeparateMDOText takes: 0 is the "Damp3:"
        // line, 1 the "Vuda4:" line, 2 the "MDO 2:" line. The list only points at the editors;
        // their rows own them.
        m_separateMdoEditorList << editor;
    }
}

// Takes ownership of the widgets and returns true when they are placed, or deletes them and
// returns false. After false the caller must not touch them. The short label is passed in, so it
// need not be read again. A treatment field may be accepted without showing yet, because its row
// waits until it is complete.
bool DataEntryFormWidget::_addFieldToLayout(const QSharedPointer<Field>& field, const QString& shortLabel,
                                            CustomFormFieldLabel* label, QWidget* editor, QLabel* iconLabel,
                                            QLabel* unitsLabel, QWidget* parent)
{
    const auto refuse = [&](const char* why) {
        qDebug() << "DataEntryFormInternalLayoutStrategy::addNewFieldRequestFromDataEntryForm -" << why;
        // A refused row's widgets would otherwise float over the form.
        delete label;
        delete editor;
        delete iconLabel;
        delete unitsLabel;
        return false;
    };
    if (!label || !editor) {
        qDebug() << "DataEntryFormInternalLayoutStrategy::addNewFieldRequestFromDataEntryForm - NULL pointers";
        qDebug() << QStringLiteral("label is %1").arg(label ? "Non-null" : "NULL");
        qDebug() << QStringLiteral("editor is %1").arg(editor ? "Non-null" : "NULL");
        delete label;
        delete editor;
        return false;
    }
    if (shortLabel.isEmpty())
        return refuse("empty new label widget");
    if (field->dbColumn().isEmpty())
        return refuse("empty new label db column name");
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int size = FieldSettingsModel::instance()->getFieldDisplaySize(field->dbColumn());
    if (style) {
        const int height = size == FieldSettingsModel::Large        ? style->dataEntryFormBigEditorWidgetHeight()
                           : size == FieldSettingsModel::ExtraLarge ? style->dataEntryFormExtraLargeEditorWidgetHeight()
                                                                    : style->dataEntryFormEditorWidgetHeight();
        // Minimum and maximum are set to the same value, which fixes the height; without a style
        // library the editor keeps its natural height.
        editor->setMinimumHeight(height);
        editor->setMaximumHeight(height);
    }
    // The category decides much of the row: -1 is refused, 0 gets the ID label width, 0 and 1
    // belong to the Enter key region, and values above 1 get the colours of a non-editable editor.
    const int category = field->category();
    if (category == -1)
        return refuse("unknown new category");
    if (category > 1 && style) {
        const QColor colour = style->dataEntryFormNonEditableEditorWidgetBgColourAndBorderColour();
        if (auto* line = qobject_cast<CustomLineEdit*>(editor)) {
            line->setBackgroundColourWhenNoFocus(colour);
            line->setBorderColourWhenNoFocus(colour);
        } else if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
            combo->setBackgroundColourWhenNoFocus(colour);
            combo->setBorderColourWhenNoFocus(colour);
            // Line edits are only coloured here, while a combo box is also locked, since it was
            // made and connected in createEditor without a look at whether the user may edit the
            // field.
            combo->readOnly = true;
        } else {
            qDebug() << "DataEntryFormInternalLayoutStrategy::addNewFieldRequestFromDataEntryForm - unknown editor "
                        "widget type";
        }
    }
    // Draws a line between groups of different category, judged by the first field of the last
    // row. From 0 to 1 or from 3 to 4 there is a line, from 3 back to 2 there is none. If the last
    // item has no fields the test is skipped, so a treatment field whose earlier fields still wait
    // does not bring a second line.
    if (!m_formItemList.isEmpty() && !m_formItemList.last()->fields().isEmpty()) {
        const QSharedPointer<Field> previous = m_formItemList.last()->fields().first();
        if (previous && !previous->dbColumn().isEmpty()) {
            const int previousCategory = previous->category();
            if (previousCategory != -1 && previousCategory != category && (category > 2 || previousCategory <= 2))
                _addItemToLayout(new DataEntryFormSeparationLine(
                    parent, style ? style->dataEntryFormSeparationLineColour() : QColor(Qt::gray)));
        }
    }
    const int margin = style ? style->dataEntryFormItemTopAndBottomMargins() : 0;
    // Treatment fields of one drug share one row, found in m_treatmentItemMap by drug. Each call
    // fills one place of it, and the units label is dropped because the shared row does not use
    // it.
    if (field->location() == FieldLocation::TreatmentTable) {
        delete unitsLabel;
        IDrugManager* drugs = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().drugManager() : nullptr;
        const Drug drug = drugs ? drugs->getDrug(field) : Drug();
        TreatmentFieldItem* row = m_treatmentItemMap.value(drug, nullptr);
        if (row) {
            // The row keeps the label of its first field.
            label->setParent(row);
            label->hide();
        } else {
            row = new TreatmentFieldItem(label, drug, margin, Qt::AlignVCenter, parent);
            m_treatmentItemMap.insert(drug, row);
        }
        const QString column = fieldutils::fieldNameToTreatmentFieldName(field->name());
        if (column == kDataEntryFormDrugDosage)
            row->setDosageEditor(editor, iconLabel, field);
        else if (column == kDataEntryFormDrugBatch)
            row->setBatchEditor(editor, iconLabel, field);
        else if (column == kDataEntryFormDrugExpiry)
            row->setExpiryEditor(editor, iconLabel, field);
        if (column == kDataEntryFormDrugDosage || column == kDataEntryFormDrugBatch || column == kDataEntryFormDrugExpiry)
            editor->setObjectName(field->longLabel());
        // The row enters the form when its last part arrives. Until then it is known only to
        // m_treatmentItemMap, and lookups such as _findFieldEditorWidget do not see it. The second
        // test keeps a complete row from being laid out twice.
        if (row->isComplete() && !m_formItemList.contains(row))
            _addItemToLayout(row);
    } else {
        auto* row = new FormFieldItem(label, nullptr, nullptr, editor, iconLabel, unitsLabel, field,
                                      style ? style->dataEntryFormFieldSpacingBetweenLabelAndEditor() : 0, margin,
                                      Qt::AlignVCenter, parent);
        row->setObjectName(QStringLiteral("FormFieldItem:%1").arg(field->name()));
        if (style)
            row->setMaxWidthOnLeftOfColon(category == 0 ? style->dataEntryFormIdFieldLabelMaxWidth()
                                                        : style->dataEntryFormFieldLabelMaxWidth());
        // The label's text was made with a colon at its end, in addField and addSeparateMdoLines
        // alike, so the row must not show another.
        row->showColon(false);
        _addItemToLayout(row);
    }
    // Holds the index of the last editor the Enter key may reach. If rows of category 0, 1, 1 and
    // 2 with one editor each are added, it becomes 0, 1, 2 and then stays at 2.
    if (category == 0 || category == 1)
        m_endOfEnterKeyJumpRegion = m_editorWidgetList.size() - 1;
    return true;
}

// The only place where a row becomes part of the form: it gets the inner widget as parent and is
// entered in the row, label and editor lists together. _removeLastField undoes these steps, so a
// change here needs its counterpart there.
void DataEntryFormWidget::_addItemToLayout(AbstractDataEntryFormItem* item)
{
    if (!item)
        return;
    item->setParent(m_widgetInsideScrollArea);
    // The row list has not grown yet, so its size is the layout position just before the stretch.
    // This holds as long as nothing else is put into the layout.
    m_layout->insertWidget(m_formItemList.size(), item, 0);
    m_formItemList << item;
    for (const QSharedPointer<Field>& field : item->fields()) {
        if (auto* label = qobject_cast<QLabel*>(item->labelWidget(field)))
            m_labelList << label;
        if (QWidget* editor = item->editorWidget(field))
            m_editorWidgetList << editor;
    }
}

// Removes rows from the end until one with a field has gone; separation lines met on the way go
// with it. Labels and editors are taken off the ends of their lists, one for each field that has
// both, which is right because rows are removed in the reverse of the order in which they were
// added.
void DataEntryFormWidget::_removeLastField()
{
    while (!m_labelList.isEmpty() && !m_formItemList.isEmpty()) {
        AbstractDataEntryFormItem* row = m_formItemList.takeLast();
        bool hadField = false;
        for (const QSharedPointer<Field>& field : row->fields()) {
            if (row->labelWidget(field) && row->editorWidget(field)) {
                m_labelList.removeLast();
                m_editorWidgetList.removeLast();
                hadField = true;
            }
        }
        m_layout->removeWidget(row);
        // The row leaves the drug map before it is deleted. Otherwise the next field of that drug
        // would be put into a deleted row.
        for (auto it = m_treatmentItemMap.begin(); it != m_treatmentItemMap.end(); ++it) {
            if (it.value() == row) {
                m_treatmentItemMap.erase(it);
                break;
            }
        }
        delete row;
        if (hadField)
            return;
    }
}

// Empties the form for a new set of fields. Rows with fields go first; what is then left in the
// two containers is items without fields, such as a separation line at the top, and treatment rows
// that were not completed. The lists of labels and editors are just cleared, as their widgets go
// with the rows.
void DataEntryFormWidget::clearAllFields()
{
    while (!m_labelList.isEmpty())
        _removeLastField();
    qDeleteAll(m_formItemList);
    m_formItemList.clear();
    qDeleteAll(m_treatmentItemMap);
    m_treatmentItemMap.clear();
    m_labelList.clear();
    m_editorWidgetList.clear();
    m_separateMdoEditorList.clear();
    // With -1 no index lies in the Enter key region, so the focus methods for that region do
    // nothing until an ID or category 1 field is added.
    m_endOfEnterKeyJumpRegion = -1;
}

// Counts the treatment rows that have been started and are not in the form because a part is still
// to come. A result above 0 after the last addField means that some accepted fields are not shown.
int DataEntryFormWidget::pendingTreatmentRowCount() const
{
    int pending = 0;
    for (TreatmentFieldItem* row : m_treatmentItemMap) {
        if (!m_formItemList.contains(row))
            ++pending;
    }
    return pending;
}

// Resolves the name to a field first and then asks the laid-out rows. An unknown name, a missing
// field manager or a treatment row still waiting for a part gives false.
bool DataEntryFormWidget::hasField(const QString& fieldName) const
{
    IFieldManager* manager = dataEntryFormFieldManager();
    const QSharedPointer<Field> field = manager ? manager->getField(fieldName, true) : QSharedPointer<Field>();
    if (!field)
        return false;
    for (AbstractDataEntryFormItem* row : m_formItemList) {
        if (row->editsField(field))
            return true;
    }
    return false;
}

// Finds the editor by column in the order of the rows, and the first match wins. The multi damp
// row comes before the extra lines made from the same field, so its own editor is the one found.
// Null when no row shows the column.
QWidget* DataEntryFormWidget::_findFieldEditorWidget(const QString& column) const
{
    for (AbstractDataEntryFormItem* row : m_formItemList) {
        if (const QSharedPointer<Field> field = row->represents(column))
            return row->editorWidget(field);
    }
    return nullptr;
}

// Puts a value from the program into an editor without letting it come back as an edit. A column
// that is not on the form is logged and ignored.
void DataEntryFormWidget::setFieldText(const QString& fieldName, const QString& text)
{
    QWidget* editor = _findFieldEditorWidget(fieldName);
    if (!editor) {
        QLOG(Log::System | Log::Gui) << "setFieldText" << "Failed to set" << fieldName << text;
        return;
    }
    if (auto* line = qobject_cast<CustomLineEditWithFormatter*>(editor)) {
        // textChanged is connected to eh_textChanged, which would hand this text to the presenter
        // as if it had been typed. Clearing the undo buffer afterwards keeps the user from undoing
        // back to the value of an earlier record.
        line->blockSignals(true);
        line->setText(text);
        line->blockSignals(false);
        line->updateGeometry();
        line->clearUndoBuffer();
    } else if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
        // Only the form's own slot is taken off, so other listeners of the combo box still hear
        // the change. It must be connected again below, or later choices by the user would be
        // lost.
        bool ok = disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &DataEntryFormWidget::eh_selectionIndexChanged);
        QV_ASSERT(ok);
        if (fieldName == WeightTableModel::kRecalcDraftDirectionColumnName) {
            // The text is compared with the stored form of the direction, not with the one shown.
            // A text that matches none gives -1, which leaves no entry selected.
            combo->setCurrentIndex(combo->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else {
            const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            combo->setCurrentIndex(index);
            // A value that is no longer in the list is still shown, as display text with no entry
            // selected, and is not silently replaced by another one.
            if (index < 0)
                combo->setDisplayStrOfInvalidIndex(text);
        }
        ok = connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                     &DataEntryFormWidget::eh_selectionIndexChanged);
        QV_ASSERT(ok);
    } else if (auto* date = qobject_cast<CustomDateEdit*>(editor)) {
        date->setISODate(text);
    } else {
        QLOG(Log::Warning | Log::Gui) << "DataEntryFormWidget::setFieldText(): unsupported type:"
                                      << editor->metaObject()->className();
    }
}

// The counterpart of setFieldText, with the date in ISO form. An empty string can mean an empty
// editor, a column not on the form or an editor of an unknown class.
QString DataEntryFormWidget::fieldText(const QString& fieldName) const
{
    QWidget* editor = _findFieldEditorWidget(fieldName);
    if (!editor)
        return QString();
    if (auto* line = qobject_cast<CustomLineEdit*>(editor))
        return line->text();
    if (auto* combo = qobject_cast<CustomComboBox*>(editor))
        return combo->currentText();
    if (auto* date = qobject_cast<CustomDateEdit*>(editor))
        return date->isoDateStr();
    QLOG(Log::Warning | Log::Gui) << "DataEntryFormWidget::fieldText(): unsupported type:"
                                  << editor->metaObject()->className();
    return QString();
}

// Replaces the whole style sheet of the icon; resetFieldsToBuilt puts the first one back. A field
// without an icon is left as it is.
void DataEntryFormWidget::setRhsIconColour(const QString& fieldName, const QColor& colour)
{
    for (AbstractDataEntryFormItem* row : m_formItemList) {
        if (const QSharedPointer<Field> field = row->represents(fieldName)) {
            if (QLabel* icon = row->rhsIconLabel(field))
                icon->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
            return;
        }
    }
}

void DataEntryFormWidget::clearFieldUndoBuffer(const QString& fieldName)
{
    if (auto* line = qobject_cast<CustomLineEdit*>(_findFieldEditorWidget(fieldName)))
        line->clearUndoBuffer();
}

// A line edit counts as being edited while it is not read-only. Combo boxes and date editors give
// false, whatever the user is doing in them.
bool DataEntryFormWidget::isEditing(QSharedPointer<Field> field) const
{
    for (AbstractDataEntryFormItem* row : m_formItemList) {
        if (row->representsField(field)) {
            auto* line = qobject_cast<CustomLineEdit*>(row->editorWidget(field));
            return line && !line->isReadOnly();
        }
    }
    return false;
}

void DataEntryFormWidget::setFieldIDState(const QString& fieldName, CustomLineEdit::IDState state)
{
    if (auto* line = qobject_cast<CustomLineEdit*>(_findFieldEditorWidget(fieldName)))
        line->setIDState(state);
}

void DataEntryFormWidget::setFieldPlaceholderText(const QString& fieldName, const QString& text)
{
    if (auto* line = qobject_cast<CustomLineEdit*>(_findFieldEditorWidget(fieldName)))
        line->setPlaceholderText(text);
}

// The index is the position in the list filled by addSeparateMdoLines. One outside it is ignored,
// so a caller may send more values than the form has lines.
void DataEntryFormWidget::setSeparateMDOText(int index, const QString& text)
{
    if (index >= 0 && index < m_separateMdoEditorList.size() && m_separateMdoEditorList.at(index))
        m_separateMdoEditorList.at(index)->setText(text);
}

// Brings one editor of a kept form to the state createEditor would have left it in: empty or at
// its first index, not being edited and with its plain style. Whatever createEditor sets from
// changeable data has to be set again here.
void DataEntryFormWidget::resetEditorToBuilt(QWidget* editor, const QSharedPointer<Field>& field)
{
    // The layout entries may have been read again meanwhile: the editor takes the one a form built now takes.
    IFieldManager* manager = dataEntryFormFieldManager();
    const QSharedPointer<LayoutField> layoutField = manager && manager->layouts()
                                                        ? manager->layouts()->findLayoutField(field, QString())
                                                        : QSharedPointer<LayoutField>();
    if (auto* line = qobject_cast<CustomLineEdit*>(editor)) {
        // Quietly: nothing typed is handed on, as nothing is when the form is built.
        const QSignalBlocker quiet(line);
        if (line->layoutField() != layoutField)
            line->setLayoutField(layoutField);
        // Read-only is the resting state of a line edit, and isEditing tests for it, so this ends
        // an edit in progress. Text, undo buffer, ID state and case mode follow, so that nothing
        // of the earlier record is left.
        line->setReadOnly(true);
        line->setText(QString());
        line->clearUndoBuffer();
        line->setIDState(CustomLineEdit::NonIdState);
        line->setCaseMode(line->defaultCaseMode());
        const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
        // The style is set again only when it differs, which spares the cost of applying a style
        // sheet to each row on each visit.
        if (style && line->styleSheet() != style->defaultNotSelectedWidgetStyleSheet())
            line->setNotSelectedStyle();
    } else if (auto* combo = qobject_cast<CustomComboBox*>(editor)) {
        const QSignalBlocker quiet(combo);
        if (combo->isPopUpVisible())
            combo->hidePopup();
        // The blocker above keeps eh_selectionIndexChanged quiet, so going back to the first index
        // is not stored as a choice. The display text is cleared too, since setFieldText may have
        // left an unlisted value in it.
        combo->setCurrentIndex(combo->property(kDataEntryFormBuiltIndex).toInt());
        combo->setDisplayStrOfInvalidIndex(QString());
        if (layoutField && field->name() != WeightTableModel::kRecalcDraftDirectionColumnName)
            combo->setMinimumWidth(layoutField->preferredDisplayWidth(combo->font()));
    } else if (auto* date = qobject_cast<CustomDateEdit*>(editor)) {
        const QSignalBlocker quiet(date);
        date->disableEditing();
        date->clear();
        date->setNotSelectedStyle();
    } else if (editor) {
        QLOG(Log::Warning | Log::Gui) << "DataEntryFormWidget::resetEditorToBuilt - unsupported type:"
                                      << editor->metaObject()->className();
    }
}

// Resets the editors and icons of the laid-out rows, then scrolls to the top. Rows, connections
// and the lists stay as they are, which is what makes this cheaper than clearAllFields followed by
// a new build.
void DataEntryFormWidget::resetFieldsToBuilt()
{
    hideBubble();
    for (AbstractDataEntryFormItem* row : qAsConst(m_formItemList)) {
        for (const QSharedPointer<Field>& field : row->fields()) {
            if (!field)
                continue;
            resetEditorToBuilt(row->editorWidget(field), field);
            QLabel* icon = row->rhsIconLabel(field);
            if (!icon)
                continue;
            QString built = icon->property(kDataEntryFormBuiltStyleSheet).toString();
            // A calculated dose's icon is made grey while the dose stays typed over: an icon made now tells.
            if (field->canAutoCalculate()) {
                // Made without a parent, so the unique_ptr alone owns the icon and deletes it once
                // its style sheet has been read.
                const std::unique_ptr<QLabel> now(FieldWidgets::createFieldAttributeIconLabelForField(field, nullptr));
                if (now)
                    built = now->styleSheet();
            }
            if (icon->styleSheet() != built)
                icon->setStyleSheet(built);
        }
    }
    if (QScrollBar* bar = verticalScrollBar())
        bar->setValue(bar->minimum());
}

// A form with a live weight editor is not kept; any other form may be.
bool DataEntryFormWidget::keptBetweenVisits() const
{
    for (QWidget* editor : m_editorWidgetList) {
        if (qobject_cast<EditableLiveWeightWidget*>(editor))
            return false;
    }
    return true;
}

void DataEntryFormWidget::returnedToScreen()
{
    if (m_presenter)
        m_presenter->returnedToScreen();
}

// Gives a text made of what the rows were built from, so that equal texts mean a kept form fits
// the given fields. It reads nothing of an existing form. Anything new that changes how addField
// or createEditor builds a row must be added here, or an outdated form would be taken for a
// fitting one.
QString DataEntryFormWidget::builtFrom(const QList<QSharedPointer<Field> >& fields)
{
    // Fields apart by a character no label holds.
    const QChar next(0x1f);
    QString text;
    IDrugManager* drugs = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().drugManager() : nullptr;
    const FieldSettingsModel* settings = FieldSettingsModel::instance();
    bool multiDamp = false;
    // Each field begins on a new line, and a null one leaves an empty line, so the number and
    // order of the fields count as well.
    for (const QSharedPointer<Field>& field : fields) {
        text += QLatin1Char('\n');
        if (!field)
            continue;
        const FieldType type = HistoricField::historicTypeChecker(field);
        // The row holds its field: its address is not reused while the form lives. The alignment is left out:
        // it follows from the type and whether the column exists, and a column comes and goes with its
        // catalogue row, which the revision counts.
        // A drug's short label is its name, which the drug's part below holds: it is not read from the
        // catalogue again here.
        const bool drugField = field->location() == FieldLocation::TreatmentTable && drugs;
        // The five flags have fixed places with a dash for "no": an editable ID field with none of
        // the other three gives "ei---". The display size is included because it sets the font and
        // the height.
        text += QString::number(quintptr(field.data()), 16) + next + field->name() + next + field->dbColumn() + next
                + (drugField ? QString() : field->shortLabel()) + next + field->longLabel() + next + field->description() + next
                + field->units() + next + QString::number(int(type)) + next + QString::number(field->category())
                + next + QString::number(int(field->location())) + next + QString::number(settings ? settings->getFieldDisplaySize(field->dbColumn()) : -1) + next
                + QLatin1Char(field->isUserEditable() ? 'e' : '-') + QLatin1Char(field->isIDType() ? 'i' : '-')
                + QLatin1Char(field->canAutoIncrement() ? 'n' : '-') + QLatin1Char(field->canRepeat() ? 'r' : '-')
                + QLatin1Char(field->canAutoCalculate() ? 'c' : '-');
        // The entries are copied into the combo box when it is made, so a changed list of values
        // calls for a new form.
        if (type == FieldType::List)
            text += next + field->listOfValues(true, true).join(next);
        if (drugField) {
            const Drug drug = drugs->getDrug(field);
            text += next + QString::number(drug.drugId()) + next + drug.name();
        }
        multiDamp = multiDamp || field->longLabel() == kDataEntryFormMultiDampLabel;
    }
    text += QLatin1Char('\n');
    if (Singleton<QuorvelApp>::exists()) {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        if (IFieldAttributeTable* fat = app.fieldAttributeTable())
            text += QString::number(fat->revision()) + next;
        if (IRegionalSettingsModel* regional = app.regionalSettingsModel())
            text += regional->language() + next + regional->customDateFormat() + next;
    }
    // Style library and font factory are told apart by address. The default font is added by its
    // key, because it can change while the factory stays the same object.
    text += QString::number(quintptr(StyleAttributeLibrary::current()), 16) + next
            + QString::number(quintptr(dataEntryFormFonts()), 16) + next + dataEntryFormDefaultFont().key();
    // The facade's count sets how many extra lines addSeparateMdoLines makes. It is added only
    // when such a field is present, so other forms are not rebuilt when the count changes.
    if (multiDamp) {
        WeighScaleFacade* facade = WeighScaleFacade::instance();
        text += next + QString::number(facade ? facade->vuda4ConfigCount() : 0);
    }
    return text;
}

// The bubble is placed by screen coordinates, so the editor's corners are mapped to global ones.
// For an editor 100 wide and 20 high the far corner is (99, 19), the last pixel inside it. A
// column not on the form shows nothing.
void DataEntryFormWidget::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    for (AbstractDataEntryFormItem* row : m_formItemList) {
        if (const QSharedPointer<Field> field = row->represents(fieldName)) {
            if (QWidget* editor = row->editorWidget(field)) {
                const QRect rect(editor->mapToGlobal(QPoint(0, 0)),
                                 editor->mapToGlobal(QPoint(editor->width() - 1, editor->height() - 1)));
                m_bubble->showBubble(rect, text, colour);
            }
            return;
        }
    }
}

void DataEntryFormWidget::hideBubble()
{
    if (m_bubble)
        m_bubble->hideBubbleIfShown();
}

// Finds the row as the editor's direct parent, so a row must not put its editors inside a further
// container. The answer is for the row as a whole: one field that is not skipped is enough.
bool DataEntryFormWidget::editorRowHasUnskippedField(QWidget* editor) const
{
    auto* row = qobject_cast<AbstractDataEntryFormItem*>(editor->parentWidget());
    if (!row)
        return false;
    for (const QSharedPointer<Field>& field : row->fields()) {
        if (field && !m_presenter->isSkipField(field->dbColumn()))
            return true;
    }
    return false;
}

// Returns the next editor at or after the given index that takes the focus and whose row is not
// skipped. If there is none it returns the index just past the region, or the list size when the
// region reaches the end; callers must tell these apart. With 6 editors and a region ending at 3,
// a search from 2 that finds nothing gives 4; with a region ending at 5 it gives 6.
int DataEntryFormWidget::_nextEditorWidgetIndexInEnterKeyJumpRegion(int from) const
{
    const int count = m_editorWidgetList.size();
    from = qBound(0, from, count);
    if (from == count || from > m_endOfEnterKeyJumpRegion)
        return from;
    for (int i = from; i < count; ++i) {
        QWidget* editor = m_editorWidgetList.at(i);
        if (editor->focusPolicy() != Qt::NoFocus && editorRowHasUnskippedField(editor))
            return i;
        if (i + 1 >= count || i + 1 > m_endOfEnterKeyJumpRegion)
            return i + 1;
    }
    return count;
}

// Runs as a slot of the editors' Enter signals and uses sender() to learn where to start, so a
// direct call does nothing. The application mode tested first switches the Enter jump off.
void DataEntryFormWidget::changeFocusToNextWidget()
{
    if (Singleton<QuorvelApp>::exists()
        && Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS)
        return;
    auto* editor = qobject_cast<QWidget*>(sender());
    const int k = m_editorWidgetList.indexOf(editor);
    if (k < 0 || k > m_endOfEnterKeyJumpRegion)
        return;
    const int n = _nextEditorWidgetIndexInEnterKeyJumpRegion(k + 1);
    // The list size means that no editor is left, which the presenter is told. An index past the
    // region but inside the list matches neither branch, and the focus stays where it is.
    if (n == m_editorWidgetList.size())
        m_presenter->endOfFormReached();
    else if (n <= m_endOfEnterKeyJumpRegion)
        m_editorWidgetList.at(n)->setFocus(Qt::OtherFocusReason);
}

// Starts the same search at 0. On an empty form the search returns 0, which both tests reject, so
// no editor is touched.
void DataEntryFormWidget::changeFocusToTheFirstField()
{
    const int n = _nextEditorWidgetIndexInEnterKeyJumpRegion(0);
    if (n <= m_endOfEnterKeyJumpRegion && n < m_editorWidgetList.size())
        m_editorWidgetList.at(n)->setFocus(Qt::OtherFocusReason);
}

// Looks through the Enter key region for a row with an empty field that is not skipped, and gives
// the focus to the editor at hand. False means that nothing blank was found and the focus has not
// moved.
bool DataEntryFormWidget::setFocusToFirstBlankFieldInEnterKeyJumpRegion()
{
    if (m_editorWidgetList.isEmpty() || m_endOfEnterKeyJumpRegion < 0)
        return false;
    for (int i = 0; i < m_editorWidgetList.size() && i <= m_endOfEnterKeyJumpRegion; ++i) {
        QWidget* editor = m_editorWidgetList.at(i);
        if (!editor || editor->focusPolicy() == Qt::NoFocus)
            continue;
        auto* row = qobject_cast<AbstractDataEntryFormItem*>(editor->parentWidget());
        if (!row)
            continue;
        for (const QSharedPointer<Field>& field : row->fields()) {
            if (!field || m_presenter->isSkipField(field->dbColumn()))
                continue;
            if (fieldText(field->dbColumn()).isEmpty()) {
                editor->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
}

// Searches the whole form, not just the Enter key region, in three steps of preference: the first
// ID field that is not skipped, then the first skipped ID field, then the first editor of another
// kind. The first kind ends the loop at once; the other two are remembered until it is certain
// that there is none better.
void DataEntryFormWidget::changeFocusToFirstIdFieldIfPossible()
{
    QWidget* skippedId = nullptr;
    QWidget* firstOther = nullptr;
    for (QWidget* editor : qAsConst(m_editorWidgetList)) {
        if (editor->focusPolicy() == Qt::NoFocus)
            continue;
        auto* row = qobject_cast<AbstractDataEntryFormItem*>(editor->parentWidget());
        if (!row || row->fields().isEmpty())
            continue;
        const QSharedPointer<Field> field = row->field(row->defaultEditor());
        if (!field)
            continue;
        if (m_presenter->isIdField(field->dbColumn())) {
            if (!m_presenter->isSkipField(field->dbColumn())) {
                editor->setFocus(Qt::OtherFocusReason);
                return;
            }
            if (!skippedId)
                skippedId = editor;
        } else if (!firstOther) {
            firstOther = editor;
        }
    }
    if (skippedId)
        skippedId->setFocus(Qt::OtherFocusReason);
    else if (firstOther)
        firstOther->setFocus(Qt::OtherFocusReason);
}

// Compares the long label of a row's first field, so a field object other than the one the row was
// built with can still be matched up to that point. The flag is optional, and is set to false
// before the search so that each early return reports failure.
void DataEntryFormWidget::setFieldFocus(QSharedPointer<Field> field, bool* done)
{
    if (done)
        *done = false;
    if (!field)
        return;
    for (AbstractDataEntryFormItem* row : qAsConst(m_formItemList)) {
        const QList<QSharedPointer<Field> > fields = row->fields();
        if (fields.isEmpty() || !fields.first() || fields.first()->longLabel() != field->longLabel())
            continue;
        if (QWidget* editor = row->editorWidget(field)) {
            editor->setFocus(Qt::OtherFocusReason);
            if (done)
                *done = true;
            return;
        }
    }
}

// Asks each row for its focused field. The result is null when the focus is outside the rows or
// the application has no focus widget, and the flag says the same for callers that want it.
QSharedPointer<Field> DataEntryFormWidget::fieldOfCurrFocusField(bool* found) const
{
    QSharedPointer<Field> result;
    if (QApplication::focusWidget()) {
        for (AbstractDataEntryFormItem* row : m_formItemList) {
            if (const QSharedPointer<Field> field = row->focusedField())
                result = field;
        }
    }
    if (found)
        *found = !result.isNull();
    return result;
}

void DataEntryFormWidget::setChildWidgetFocus()
{
    for (QWidget* editor : qAsConst(m_editorWidgetList)) {
        if (editor->focusPolicy() != Qt::NoFocus) {
            editor->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    qDebug() << "DataEntryFormWidget::setChildWidgetFocus - no focusable widget";
}

// Moves the focus to the nearest focusable editor above or below, which also scrolls the form
// through eventFilter. True means that the focus moved. It is false when a visible scroll bar
// already stands at its end in that direction, when the focus is not on an editor of the form, or
// when no editor follows.
bool DataEntryFormWidget::processUpDownArrowKeyForScrolling(bool up)
{
    QScrollBar* bar = verticalScrollBar();
    if (bar && bar->isVisible() && (up ? bar->value() == bar->minimum() : bar->value() == bar->maximum()))
        return false;
    const int index = m_editorWidgetList.indexOf(QApplication::focusWidget());
    if (index < 0)
        return false;
    if (up) {
        for (int i = index - 1; i >= 0; --i) {
            if (m_editorWidgetList.at(i)->focusPolicy() != Qt::NoFocus) {
                m_editorWidgetList.at(i)->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    } else {
        for (int i = index + 1; i < m_editorWidgetList.size(); ++i) {
            if (m_editorWidgetList.at(i)->focusPolicy() != Qt::NoFocus) {
                m_editorWidgetList.at(i)->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
}

// Keeps the focused editor in view, however it got the focus. For the first editor the form goes
// right to the top, so that anything above it shows as well. The event itself is passed on to the
// base class and is not swallowed.
bool DataEntryFormWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* editor = qobject_cast<QWidget*>(watched);
        const int index = m_editorWidgetList.indexOf(editor);
        if (index >= 0) {
            if (index == 0)
                scrollToTheTop();
            ensureWidgetVisible(editor, 0, 0);
        }
    }
    return BasePage::eventFilter(watched, event);
}

// Remembers the focus by field name and not by widget, so it can be restored on a form that has
// been built again. The name is empty when no field has the focus, and the object is returned
// without a parent.
AbstractBasePageMemento* DataEntryFormWidget::createMemento() const
{
    bool found = false;
    const QSharedPointer<Field> field = fieldOfCurrFocusField(&found);
    return new DataEntryFormMemento(found && field ? field->name() : QString());
}

// A null memento or one of another page's class fails the cast and is ignored, as is one with no
// name. A field that has since left the form finds no row, and the focus stays put.
void DataEntryFormWidget::setStatesFromMemento(const AbstractBasePageMemento* memento)
{
    const auto* form = qobject_cast<const DataEntryFormMemento*>(memento);
    if (!form || form->focusedFieldName().isEmpty())
        return;
    IFieldManager* manager = dataEntryFormFieldManager();
    if (manager)
        setFieldFocus(manager->getField(form->focusedFieldName(), true), nullptr);
}

// Valid only while a slot runs, since sender() is null outside one. Senders other than the two
// classes with a buddy give an empty column.
QString DataEntryFormWidget::senderColumn() const
{
    if (auto* line = qobject_cast<CustomLineEditWithBuddy*>(sender()))
        return dataEntryFormLabelColumn(line->buddy());
    if (auto* combo = qobject_cast<CustomComboBoxWithBuddy*>(sender()))
        return dataEntryFormLabelColumn(combo->buddy());
    return QString();
}

// The first character typed is joined with the column's affix by the presenter, which may also
// move the cursor; the cursor starts out behind the typed text. The combined text is set with
// signals on, so if it changes the text eh_textChanged reports it before dataEntryStarted is
// called.
void DataEntryFormWidget::eh_editStarted(QString text)
{
    auto* line = qobject_cast<CustomLineEditWithBuddy*>(sender());
    const QString column = line ? dataEntryFormLabelColumn(line->buddy()) : QString();
    if (column.isEmpty())
        return;
    int cursor = text.size();
    line->setText(m_presenter->combineAffix(column, text, &cursor));
    line->setCursorPosition(cursor);
    m_presenter->dataEntryStarted(column, line->text());
}

void DataEntryFormWidget::eh_fieldEditComplete()
{
    auto* line = qobject_cast<CustomLineEditWithBuddy*>(sender());
    QV_ASSERT(line);
    const QString column = line ? dataEntryFormLabelColumn(line->buddy()) : QString();
    QV_ASSERT(!column.isEmpty());
    if (!line || column.isEmpty())
        return;
    QString text = line->text();
    // A group count has to be a whole number of at least 1. An empty text, "abc", "0" and "-3" are
    // all passed on as "1", while "12" goes through as typed. Only the text for the presenter is
    // replaced here, not the one in the editor.
    if (column == WeightTableModel::kGroupCountColumnName) {
        bool ok = false;
        const int count = text.toInt(&ok, 10);
        if (!ok || count < 1) {
            text = QStringLiteral("1");
            qDebug() << "new Group Count=" << 1;
        }
    }
    m_presenter->dataEntryCompleted(column, text);
}

// Called as a plain function by eh_selectionIndexChanged while that slot is running, so sender()
// still gives the combo box here.
void DataEntryFormWidget::eh_selectionMade(QString text)
{
    auto* combo = qobject_cast<CustomComboBoxWithBuddy*>(sender());
    QV_ASSERT(combo);
    const QString column = combo ? dataEntryFormLabelColumn(combo->buddy()) : QString();
    QV_ASSERT(!column.isEmpty());
    if (column.isEmpty())
        return;
    m_presenter->dataEntryCompleted(column, text);
}

void DataEntryFormWidget::eh_selectionIndexChanged(int /*index*/)
{
    // Qt 5.15 only offers the index; the selection is the entry's text.
    if (auto* combo = qobject_cast<QComboBox*>(sender()))
        eh_selectionMade(combo->currentText());
}

// Reports each change of text while typing, before the edit is complete; the finished value goes
// through eh_fieldEditComplete.
void DataEntryFormWidget::eh_textChanged(QString text)
{
    auto* line = qobject_cast<CustomLineEditWithBuddy*>(sender());
    if (!line) {
        QLOG(Log::Error | Log::Gui) << "DataEntryFormWidget::eh_textChanged(): null sender";
        return;
    }
    const QString column = dataEntryFormLabelColumn(line->buddy());
    if (!column.isEmpty())
        emit textChangedForField(column, text);
}

void DataEntryFormWidget::eh_dateChanged()
{
    auto* date = qobject_cast<CustomDateEdit*>(sender());
    if (!date) {
        QLOG(Log::Error | Log::Gui) << "DataEntryFormWidget::eh_dateChanged(): null sender";
        return;
    }
    // Date editors are known by field name and not by a buddy label, which is why they use
    // textChangedForColumn and not the signal of the line edits.
    const QString name = date->field() ? date->field()->name() : date->objectName();
    emit textChangedForColumn(name, date->isoDateStr());
}

void DataEntryFormWidget::f3key()
{
    m_presenter->zeroKeyPressed();
    // The key press is recorded after the presenter has acted on it, and only if a telemetry
    // logger already exists.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("weighing"), QStringLiteral("zero key pressed"));
}

void DataEntryFormWidget::f5key() { m_presenter->animalOntoPlatformKeyPressed(); }
void DataEntryFormWidget::ctrl_f6key() { m_presenter->disconnectLoadbarKeyPressed(); }
void DataEntryFormWidget::f6key() { m_presenter->animalOffPlatformKeyPressed(); }
void DataEntryFormWidget::f7key() { m_presenter->simulateMovementKeyPressed(); }
// The minus sign makes this key take weight off; f9key adds the same step.
void DataEntryFormWidget::f8key() { m_presenter->simulateChangeOfWeight(-kDataEntryFormSimulatedWeightStep); }
void DataEntryFormWidget::f9key() { m_presenter->simulateChangeOfWeight(kDataEntryFormSimulatedWeightStep); }
void DataEntryFormWidget::emitRR() { m_presenter->emitRR(); }
void DataEntryFormWidget::emitRH() { m_presenter->emitRH(); }
void DataEntryFormWidget::emitRD() { m_presenter->emitRD(); }
void DataEntryFormWidget::emitRIO() { m_presenter->emitRIO(); }
void DataEntryFormWidget::emitRIOx() { m_presenter->emitRIOx(QStringLiteral("1")); }
