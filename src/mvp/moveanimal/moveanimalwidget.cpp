/*
 * Builds the move page and gives the presenter a view it can fill, read and rearrange. The
 * constructor lays out the controls, adds a disabled editor for each ID field, creates the
 * presenter on the shared model, lets it set the page up, and only then connects the signals.
 * After that, a picked session or an edited name goes straight to the presenter through the two
 * slots at the end. The page makes no decision about the move itself: m_items ties database
 * columns to their editors, and the new session's name and notes are read from the controls when
 * asked for.
 */
#include "mvp/moveanimal/moveanimalwidget.h"

#include "animals/animaldetailsformwidget.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/fieldwidgets.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/widgethelper.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/moveanimal/moveanimalmodel.h"
#include "mvp/moveanimal/moveanimalpresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/formfielditem.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Used both as the body's side margin and in resizeEvent's width sum, so the field list stays in
// line with the rest of the page when this changes.
constexpr int kMoveMarginH = 5;
constexpr int kMoveMarginV = 10;
constexpr int kMoveNotesLines = 2;

// The ID fields, EID and VID first.
QList<QSharedPointer<Field>> moveAnimalIdFields()
{
    // Stays empty when the application object or its field manager does not exist; the page then
    // opens with no field rows, and setItemValue finds nothing to fill.
    QList<QSharedPointer<Field>> fields;
    IFieldManager* manager = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    if (!manager)
        return fields;
    for (const QSharedPointer<Field>& field : manager->getFields()) {
        if (!field || field->category() != 0)
            continue;
        // Prepending puts the later of the two on top: fields arriving as eid, vid, x come out as
        // vid, eid, x. The remaining fields keep the manager's order.
        if (field->dbColumn() == QLatin1String("eid") || field->dbColumn() == QLatin1String("vid"))
            fields.prepend(field);
        else
            fields.append(field);
    }
    return fields;
}
} // namespace

// The order matters here: the controls and field rows must exist before the presenter is created,
// because its initialiseView works on this page through the view interface.
MoveAnimalWidget::MoveAnimalWidget(QWidget* parent)
    : BasePage(parent)
{
    setObjectName(QStringLiteral("MoveAnimalWidget"));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);
    master->setContentsMargins(kMoveMarginH, kMoveMarginV, kMoveMarginH, kMoveMarginV);

    auto* selectorRow = new QFormLayout;
    m_selectorLabel = new QLabel(QCoreApplication::translate("SessionScreen", "Move to:", "Label"), body);
    m_selectorLabel->setFont(fonts->defaultSetupScreenTitleFont());
    m_selector = new SessionSelectorWidget(body);
    m_selector->setToolTip(QCoreApplication::translate(
        "Popups", "Use the <b>ENTER</b> and arrow keys to select a session you want to move the animal to.",
        "Popups"));
    selectorRow->addRow(m_selectorLabel, m_selector);
    master->addLayout(selectorRow);

    auto* newSessionRows = new QFormLayout;
    m_nameEditor = new SessionLineEditWidget(body);
    m_nameEditor->setToolTip(QCoreApplication::translate("Popups", "Create New Session:Session Name", "Popups"));
    m_nameLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("Session_NewSession", "Session Name:", "Label"), m_nameEditor->font(), body, true);
    // Sized from the label's own text, so it comes after the text and font are given to
    // createLabel.
    m_nameLabel->setFixedSizeForText();
    m_nameLabel->setBuddy(m_nameEditor);
    newSessionRows->addRow(m_nameLabel, m_nameEditor);
    m_notesEditor = new NotesEditorWidget(body, kMoveNotesLines);
    m_notesEditor->setToolTip(QCoreApplication::translate("Popups", "Create New Session:Session Notes", "Popups"));
    m_notesEditor->setPlaceholder(
        QCoreApplication::translate("Session_NewSession", "Enter notes if required"));
    m_notesLabel = CustomWidgetFactory::createLabel(QCoreApplication::translate("CommonWidgets", "Notes:", "Label"),
                                                    m_nameEditor->font(), body, true);
    m_notesLabel->setFixedSizeForText();
    m_notesLabel->setBuddy(m_notesEditor);
    newSessionRows->addRow(m_notesLabel, m_notesEditor);
    master->addLayout(newSessionRows);

    master->addSpacing(kMoveMarginV);
    auto* line = new QFrame(body);
    // The separator is a filled strip, not a drawn frame: with no frame shape, the white
    // background over a fixed height of 5 pixels is all that shows.
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(QStringLiteral("QFrame { background-color: white}"));
    line->setFixedHeight(5);
    master->addWidget(line);
    master->addSpacing(kMoveMarginV);

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(4);
    m_fieldList = new AnimalDetailsFormWidget({}, body);
    m_fieldList->setContentsMargins(kMoveMarginH, kMoveMarginV, kMoveMarginH, kMoveMarginV);
    m_fieldList->setStyleSheet(style->greyBackgroundStyleSheet());
    fieldRow->addWidget(m_fieldList, 10);
    // The list's row is the only one in the column with a stretch factor above zero, so spare
    // height goes to it and not to the plain stretch at the bottom.
    master->addLayout(fieldRow, 10);

    auto* summaryRow = new QHBoxLayout;
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setFont(fonts->defaultNotesFont());
    // The factor of 20 against the following stretch of 0 gives the label the row's spare width,
    // so word wrap breaks a long summary near the page's edge and not earlier.
    summaryRow->addWidget(m_summary, 20);
    summaryRow->addStretch();
    master->addLayout(summaryRow);
    master->addStretch();
    setWidgetResizable(true);
    setWidget(body);

    // Rows come before the presenter, since a value set for a column without a row is dropped
    // silently.
    _populateFields(moveAnimalIdFields());

    // The page is passed twice, as the view to drive and as the QObject parent, so the presenter
    // is deleted along with the page.
    m_presenter = new MoveAnimalPresenter(this, MoveAnimalModel::instance(), this);
    m_presenter->initialiseView();
    // Connected after setting up, so that filling the selector does not
    // choose a target by itself.
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MoveAnimalWidget::eh_sessionSelected);
    // The session shown first is chosen by picking it, though the current
    // entry does not change.
    connect(m_selector, QOverload<int>::of(&QComboBox::activated), this, &MoveAnimalWidget::eh_sessionSelected);
    // textChanged also fires when code changes the text, so the presenter hears of every change of
    // name from here on, typed or not.
    connect(m_nameEditor, &QLineEdit::textChanged, this, &MoveAnimalWidget::eh_sessionNameChanged);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("move animal screen loaded"));
}

MoveAnimalWidget::~MoveAnimalWidget() = default;

// isVisible() is true only while the page and its ancestors are shown too, so the name editor is
// chosen only once the page is on screen in new session mode.
void MoveAnimalWidget::setChildWidgetFocus()
{
    if (m_nameEditor->isVisible())
        m_nameEditor->setFocus(Qt::OtherFocusReason);
    else
        m_selector->setFocus(Qt::OtherFocusReason);
}

// Makes one row per field and hands the whole set to the field list. m_items is rebuilt at the
// same time, because setItemValue and itemValue find their editors through it; the two must
// describe the same rows.
void MoveAnimalWidget::_populateFields(const QList<QSharedPointer<Field>>& fields)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    m_items.clear();
    for (const QSharedPointer<Field>& field : fields) {
        CustomFormFieldLabel* label =
            CustomWidgetFactory::createLabel(field->longLabel(), fonts->defaultLabelFont(), nullptr, false);
        label->setMaximumWidth(style->moveAnimalsFormFieldLabelMaxWidth());
        CustomLineEdit* editor = FieldWidgets::createLineEditFromField(field, fonts->defaultFieldFont(), false);
        editor->setTextMargins(style->defaultTextMargin(), 0, style->defaultTextMargin(), 0);
        // The values describe the animal being moved and are for reading only; setText still works
        // on a disabled editor.
        editor->setEnabled(false);
        m_items << new FormFieldItem(label, nullptr, nullptr, editor, nullptr, nullptr, field,
                                     style->sessionStatSpacingBetweenLabelAndEditor(),
                                     style->sessionStatFieldFormItemTopAndBottomMargins(), Qt::AlignVCenter, nullptr);
    }
    m_fieldList->setFormItems(m_items);
}

// Fills every editor whose field has this column, without stopping at the first match. A column
// that has no row, or whose editor is not a CustomLineEdit, is passed over without a sign.
void MoveAnimalWidget::setItemValue(const QString& column, const QString& value)
{
    for (AbstractDataEntryFormItem* item : qAsConst(m_items)) {
        for (const QSharedPointer<Field>& field : item->fields()) {
            if (!field || field->dbColumn() != column)
                continue;
            if (auto* editor = qobject_cast<CustomLineEdit*>(item->editorWidget(field)))
                editor->setText(value);
        }
    }
}

// Returns the first matching editor's text. An empty result can mean either a blank value or a
// column that is not shown, so it cannot be used to test whether the row exists.
QString MoveAnimalWidget::itemValue(const QString& column) const
{
    for (AbstractDataEntryFormItem* item : m_items) {
        for (const QSharedPointer<Field>& field : item->fields()) {
            auto* editor = field && field->dbColumn() == column ? qobject_cast<CustomLineEdit*>(item->editorWidget(field))
                                                                : nullptr;
            if (editor)
                return editor->text();
        }
    }
    return QString();
}

void MoveAnimalWidget::setItemValueVisibility(bool visible)
{
    m_fieldList->setVisible(visible);
}

void MoveAnimalWidget::setNewSessionWidgetsVisibility(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_nameEditor), static_cast<QWidget*>(m_nameLabel),
                            static_cast<QWidget*>(m_notesEditor), static_cast<QWidget*>(m_notesLabel)})
        widget->setVisible(visible);
    // Focus moves only when the editors appear; hiding them leaves it to Qt where the focus goes.
    if (visible)
        m_nameEditor->setFocus(Qt::OtherFocusReason);
}

void MoveAnimalWidget::setSessionSelectorVisibility(bool visible)
{
    m_selector->setVisible(visible);
    m_selectorLabel->setVisible(visible);
}

// Offers the sessions that remain after the exclusions and selects the target if it is among them.
// A negative target means none is wanted.
void MoveAnimalWidget::setSessionSelector(qint64 target, QList<qint64> excluded)
{
    QList<long long> ids;
    for (const qint64 id : qAsConst(excluded))
        ids << id;
    // The exclusions go in before initialise(), and the target is looked up after it, so that the
    // index belongs to the list as it finally stands.
    m_selector->setExclusiveSessionList(ids);
    m_selector->initialise();
    // Both a negative target and one missing from the list, such as an excluded session, give -1,
    // and the selection then stays as initialise() left it.
    const int index = target < 0 ? -1 : m_selector->findData(target, Qt::UserRole);
    if (index >= 0 && index != m_selector->currentIndex())
        m_selector->setCurrentIndex(index);
}

void MoveAnimalWidget::ensureEndOfEditing()
{
    m_nameEditor->endOfEditing();
    m_notesEditor->endOfEditing();
}

QString MoveAnimalWidget::sessionName() const
{
    return m_nameEditor->text();
}

QString MoveAnimalWidget::sessionNote() const
{
    return m_notesEditor->toPlainText();
}

void MoveAnimalWidget::setSummary(const QString& text)
{
    m_summary->setText(text);
}

void MoveAnimalWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, since laying out the scroll area can change the viewport width
    // read next.
    BasePage::resizeEvent(event);
    // Leaves the body's margin free on both sides: a viewport 400 wide gives a list of 390. A
    // viewport narrower than both margins, say 6, would give -4 and is held at 0.
    m_fieldList->setFixedWidth(std::max(0, viewport()->width() - 2 * kMoveMarginH));
}

// Picking a different entry raises both connected signals, so the presenter is told the same ID
// twice; its handler has to bear repeats.
void MoveAnimalWidget::eh_sessionSelected(int index)
{
    const QVariant id = m_selector->itemData(index, Qt::UserRole);
    // An index of -1, sent when the selector is emptied, has no data and is ignored, so the
    // presenter keeps its last target.
    if (id.isValid())
        m_presenter->eh_targetSessionIdChangedFromView(id.toLongLong());
}

void MoveAnimalWidget::eh_sessionNameChanged(const QString& name)
{
    m_presenter->eh_targetSessionNameChangedFromView(name);
}
