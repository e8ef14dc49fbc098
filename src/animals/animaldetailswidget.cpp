/*
 * Shows an animal's ID heading above a column of labelled field rows, or above a centred message
 * when there are no fields. The widget creates the presenter and serves as its view: the presenter
 * has it replace the area below the heading and then fill the rows by column name. Editor signals
 * return through two slots, which trace the sender to its row, field and column and hand the
 * result to the presenter. m_form is null before the first list and while a message is shown, so
 * calls that reach for the form check it first.
 */
#include "animals/animaldetailswidget.h"

#include "animals/animaldetailsformwidget.h"
#include "animals/animaldetailspresenter.h"
#include "animals/animalscreenactions.h"
#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/fieldwidgets.h"
#include "customwidgets/widgethelper.h"
#include "customwidgets/widgetutils.h"
#include "field/field.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/formfielditem.h"
#include "windowwidgets/bubble.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kDetailsHBoxSpacing = 4;
constexpr int kDetailsComboVisibleItems = 5;
constexpr int kDetailsComboArrowOffset = 10;
// createEditor() builds a combo box for this type and a date editor for the next one; the
// remaining types get a line edit.
constexpr int kListFieldType = 3;
constexpr int kDateFieldType = 4;
// Added to the text width of a label when the common label width is worked out.
constexpr int kDetailsLabelSlack = 4;

} // namespace

bool AnimalDetailsWidget::mayEditAnimalDetails() const
{
    // The widget's own security manager, if set, takes precedence over the application's.
    ISecurityManager* security = m_securityManager;
    if (!security && Singleton<QuorvelApp>::exists())
        security = Singleton<QuorvelApp>::instance().securityManager();
    // Without a manager, or with security switched off, no permission is asked for and editing is
    // allowed.
    if (!security || !security->isSecurityEnabled())
        return true;
    // Editing on this screen needs the right to edit protected data.
    return security->currentUser().role().hasPermission(Role::EditProtectedData);
}

AnimalDetailsWidget::AnimalDetailsWidget(QWidget* parent)
    : HeadingWidgetContainer(AnimalLifetimeContext, parent)
    , m_bubble(new Bubble(this))
    , m_sessionsAction(AnimalScreenActions::sessionsShortcut())
{
    m_masterLayout = WidgetHelper::createMasterVBoxLayout(this);
    m_masterLayout->addWidget(headingWidget());
    m_hBox = new QHBoxLayout();
    m_hBox->setSpacing(kDetailsHBoxSpacing);
    // The stretch factor gives the area below the heading the height that the heading leaves over.
    m_masterLayout->addLayout(m_hBox, 1);
    // The widget is passed twice, once as the details view and once as the ID lookup view. Nothing
    // is filled in yet; that waits for initalizeView().
    m_presenter = new AnimalDetailsPresenter(this, this, this);
}

void AnimalDetailsWidget::initalizeView()
{
    m_presenter->initializeView();
}

void AnimalDetailsWidget::replaceFieldListWidget()
{
    if (m_fieldListWidget) {
        m_hBox->removeWidget(m_fieldListWidget);
        m_fieldListWidget->hide();
        // Deleted later and not at once, so that an editor inside it whose signal led here can
        // still finish its work.
        m_fieldListWidget->deleteLater();
    }
    // The form sits inside the old list widget and is deleted with it, so the pointer must be
    // dropped here. It stays null if a message follows.
    m_form = nullptr;
    m_fieldListWidget = WidgetHelper::createBackgroundWidget(this, Qt::Alignment());
    m_fieldListWidget->setObjectName(QStringLiteral("AnimalDetailsFieldList"));
    m_fieldListLayout = new QVBoxLayout(m_fieldListWidget);
    m_fieldListLayout->setContentsMargins(0, 0, 0, 0);
    // Index 0 puts the new widget in the place of the old one.
    m_hBox->insertWidget(0, m_fieldListWidget);
    m_fieldListWidget->show();
}

QWidget* AnimalDetailsWidget::createEditor(const QSharedPointer<Field>& field, QWidget* label, const QFont& font)
{
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int type = int(field->type());
    if (type == kListFieldType) {
        auto* finder = new LabelledComboBoxHeadingFinder(label, nullptr);
        auto* combo = new CustomComboBoxWithBuddy(finder, nullptr, kDetailsComboVisibleItems, false, false, false, true,
                                                  kDetailsComboArrowOffset);
        // The combo box needs the finder when it is constructed, so the finder can be given its
        // parent only afterwards. From then on it is deleted together with the combo box.
        finder->setParent(combo);
        combo->setBuddy(label);
        combo->addItems(field->listOfValues(true, true), font);
        WidgetHelper::initCtrlProperties(combo, QSizePolicy::Expanding, font);
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Category 2, which the form treats as calculated, falls under this: without focus such a
        // combo box has the colour of a field that cannot be edited, for background and border
        // alike.
        if (field->category() > 1) {
            combo->setBackgroundColourWhenNoFocus(style->animalDetailsNonEditableLineEditBgColour());
            combo->setBorderColourWhenNoFocus(style->animalDetailsNonEditableLineEditBgColour());
        }
        combo->setTextLeftAlignOffset(style->animalDetailsFormFieldTextMargin());
        // Connected only after the items are added, because the first items in an empty combo box
        // change its index, and that would reach the presenter as an edit.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &AnimalDetailsWidget::eh_formFieldValueChanged);
        return combo;
    }
    if (type == kDateFieldType) {
        auto* date = new CustomDateEdit(nullptr, field->dbColumn());
        date->setFont(font);
        // Equal minimum and maximum fix the height, whatever the vertical size policy says.
        date->setMinimumHeight(style->animalDetailsFormEditorWidgetHeight());
        date->setMaximumHeight(style->animalDetailsFormEditorWidgetHeight());
        date->setSizePolicy(QSizePolicy::Fixed, date->sizePolicy().verticalPolicy());
        connect(date, &CustomDateEdit::dateEdited, this, &AnimalDetailsWidget::eh_formFieldValueChanged);
        return date;
    }
    CustomLineEdit* line = FieldWidgets::createLineEditFromField(field, font, false);
    line->setTextMargins(-2, -1, 0, 0);
    line->setTextLeftMargin(style->animalDetailsFormFieldTextMargin());
    line->setTextRightMargin(style->animalDetailsFormFieldTextMargin());
    // The value is reported when editing finishes and not at each key. The first character is
    // reported separately, and the presenter passes that on for ID fields only.
    connect(line, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &AnimalDetailsWidget::eh_formFieldValueChanged);
    connect(line, &CustomLineEdit::firstCharacter, this, &AnimalDetailsWidget::eh_formFieldEditStarted);
    return line;
}

void AnimalDetailsWidget::createFormItemList(const QList<QSharedPointer<Field>>& fields)
{
    // An empty list leaves the present content in place; the presenter calls addFormFieldMsg() for
    // that case.
    if (fields.isEmpty())
        return;
    replaceFieldListWidget();
    AbstractFontFactory* fonts = FontFactory::current();
    const QFont fieldFont = fonts->defaultFieldFont();
    const QFont labelFont = fonts->defaultLabelFont();
    const QFont unitsFont = fonts->defaultNotesFont();
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    // Asked once for the whole list, so a change of user or rights shows only when the rows are
    // built again.
    const bool mayEdit = mayEditAnimalDetails();

    QList<AbstractDataEntryFormItem*> rows;
    QList<CustomFormFieldLabel*> labels;
    for (const QSharedPointer<Field>& field : fields) {
        auto* label = new CustomFormFieldLabel(field->longLabel(), nullptr);
        labels << label;
        label->setFieldName(field->dbColumn());
        QWidget* editor = createEditor(field, label, fieldFont);
        // Either reason is enough: the field itself is not editable, or the user may not edit on
        // this screen. List and date fields then also appear as a plain line edit.
        if (!field->isUserEditable() || !mayEdit) {
            // Keys cannot change it; it keeps the colours of an editor.
            delete editor;
            // This editor is not connected to the slots of this widget, so filling it reports no
            // edit to the presenter.
            CustomLineEdit* plain = FieldWidgets::createLineEditFromField(field, fieldFont, false);
            plain->setTextMargins(-2, -1, 0, 0);
            plain->setEnabled(false);
            editor = plain;
        }
        // Set after the possible exchange above, so the name, the tooltip and the label's buddy
        // all belong to the editor that stays.
        editor->setObjectName(field->dbColumn());
        editor->setToolTip(QCoreApplication::translate("Popups", "Animal Lifetime: Custom field, Description:%1", "Popups")
                               .arg(field->description()));
        auto* units = new QLabel(field->units(), nullptr);
        units->setFont(unitsFont);
        units->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setBuddyWidgetToReceiveFocus(editor);
        label->setFont(labelFont);
        label->setWordWrap(true);
        auto* row = new FormFieldItem(label, nullptr, nullptr, editor, nullptr, units, field,
                                      style->animalDetailsFormFieldSpacingBetweenLabelAndEditor(),
                                      style->animalDetailsFormItemTopAndBottomMargins(), Qt::AlignBottom, nullptr);
        row->setMaxWidthOnLeftOfColon(style->animalDetailsFormFieldLabelMaxWidth());
        rows << row;
    }
    // One label width for every row, so that the colons line up; as the
    // rows themselves do, a label is never cut below its text.
    int labelWidth = 0;
    // Measures each text as one unwrapped line, although word wrap is on. Texts 60, 85 and 72
    // pixels wide give 89 for every label, the widest plus the slack of 4.
    for (CustomFormFieldLabel* label : qAsConst(labels))
        labelWidth = qMax(labelWidth, label->fontMetrics().horizontalAdvance(label->text()) + kDetailsLabelSlack);
    // Needs a loop of its own, because the greatest width is known only after all labels have been
    // measured.
    for (CustomFormFieldLabel* label : qAsConst(labels))
        label->setFixedWidth(labelWidth);
    // Created without rows, because setFormItems() below also installs the event filter on the
    // editors, shows the rows and lays them out.
    m_form = new AnimalDetailsFormWidget({}, this);
    m_form->setObjectName(QStringLiteral("AnimalDetailsForm"));
    m_form->setToolTip(QCoreApplication::translate("Popups", "Animal Lifetime: Custom fields", "Popups"));
    m_form->setFormItems(rows);
    // Adding the form to this layout makes it a child of the list widget, which is why
    // replaceFieldListWidget() does not delete it separately.
    m_fieldListLayout->addWidget(m_form);
}

void AnimalDetailsWidget::setFieldValueInForm(const QString& column, const QString& value)
{
    if (m_form)
        m_form->setValue(column, value);
}

QSharedPointer<Field> AnimalDetailsWidget::fieldOfCurrFocusField(bool* ok) const
{
    if (m_form)
        return m_form->fieldOfCurrFocusField(ok);
    // The caller may pass null for ok. Without a form the answer is no field, even if an editor in
    // the heading has the focus.
    if (ok)
        *ok = false;
    return {};
}

void AnimalDetailsWidget::addFormFieldMsg(const QString& text)
{
    replaceFieldListWidget();
    // As a child of the list widget the label disappears with the next replacement.
    auto* label = new QLabel(text, m_fieldListWidget);
    label->setObjectName(QStringLiteral("AnimalDetailsMessage"));
    label->setFont(FontFactory::current()->defaultPageTitleFont());
    label->setAlignment(Qt::AlignCenter);
    m_fieldListLayout->addWidget(label);
    // The message has nothing to type into, so the focus goes to the heading.
    setInitialFocus();
}

void AnimalDetailsWidget::setInitialFocus()
{
    // Without this editor in the heading the focus stays where it is.
    if (CustomLineEdit* vid = vidLineEdit()) {
        // A later setFocus() on this widget, such as the one from the page, then reaches the
        // editor as well.
        setFocusProxy(vid);
        vid->setFocusPolicy(Qt::StrongFocus);
        vid->setFocus(Qt::OtherFocusReason);
    }
}

bool AnimalDetailsWidget::isEditingForFormWidget(const QString& column)
{
    // False also for a field without a line edit, so clearAllFields() empties such a field even if
    // it is an ID.
    return m_form && m_form->isEditing(column);
}

void AnimalDetailsWidget::clearFieldUndoBufferForFormWidget(const QString& column)
{
    if (m_form)
        m_form->clearFieldUndoBuffer(column);
}

void AnimalDetailsWidget::setIDStateForFormWidget(const QString& column, CustomLineEdit::IDState state)
{
    if (m_form)
        m_form->setIDState(column, state);
}

void AnimalDetailsWidget::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    // The heading is asked first. A field found there gets the bubble of this widget, and other
    // fields get the form's own bubble.
    if (CustomLineEdit* editor = lineEditOfIdFieldNameInHeadingWidget(fieldName)) {
        m_bubble->showBubble(WidgetUtils::findWidgetGlobalGeometry(editor), text, colour);
        return;
    }
    if (m_form)
        m_form->showBubble(fieldName, text, colour);
}

void AnimalDetailsWidget::hideBubble()
{
    // Either bubble may be the one on show, so both are hidden.
    m_bubble->hideBubbleIfShown();
    if (m_form)
        m_form->hideBubble();
}

QList<QSharedPointer<AbstractContextAction>> AnimalDetailsWidget::actionList() const
{
    // The presenter's actions come first and the sessions shortcut is added at the end.
    QList<QSharedPointer<AbstractContextAction>> actions = m_presenter->availableActions();
    if (m_sessionsAction)
        actions << m_sessionsAction;
    return actions;
}

// The row and field of the editor that signalled, and the field's column;
// an empty column when the sender is no form editor or its field has none.
AnimalDetailsWidget::SenderField AnimalDetailsWidget::senderField(const char* handler) const
{
    SenderField found;
    // sender() is valid only while a slot called by a signal is running, so this function has to
    // be called directly from such a slot.
    auto* editor = qobject_cast<QWidget*>(sender());
    // Relies on the editor being a direct child of its row; with another widget between them no
    // row would be found, and the result stays empty without a warning.
    found.row = editor ? qobject_cast<AbstractDataEntryFormItem*>(editor->parentWidget()) : nullptr;
    if (!found.row)
        return found;
    found.field = found.row->field(editor);
    found.column = found.field ? found.field->dbColumn() : QString();
    // Covers both a row that knows no field for the editor and a field without a column name.
    if (found.column.isEmpty())
        QLOG(Log::Warning | Log::Gui).noquote()
            << QStringLiteral("AnimalDetailsWidget::%1 - empty dbColumnName").arg(QLatin1String(handler));
    return found;
}

void AnimalDetailsWidget::eh_formFieldValueChanged()
{
    QV_ASSERT(m_presenter != nullptr);
    const SenderField found = senderField("eh_formFieldValueChanged");
    // The value is read from the row and not from the signal's argument, so combo boxes, date
    // editors and line edits can share this slot.
    if (!found.column.isEmpty())
        m_presenter->formValueChangedFromView(found.column, found.row->editorValue(found.field));
}

void AnimalDetailsWidget::eh_formFieldEditStarted()
{
    QV_ASSERT(m_presenter != nullptr);
    const SenderField found = senderField("eh_formFieldEditStarted");
    if (!found.column.isEmpty())
        m_presenter->formDataEntryStarted(found.column);
}
