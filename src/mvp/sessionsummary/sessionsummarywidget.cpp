/*
 * Shows one session: a selector and a note editor on top, below them a form with one row per
 * statistic, and a weight histogram where the feature model allows it. A user's selection or note
 * edit goes to the presenter, which answers through the ISessionSummaryView methods. The rows in
 * m_formItems form two groups, the session's statistics and then the draft ones, with
 * m_numOfSessionStatItems marking the border. m_shownSessionId decides the units next to the
 * values. The constructor builds these children before it creates the presenter, whose first calls
 * already use them.
 */
#include "mvp/sessionsummary/sessionsummarywidget.h"

#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "animals/animaldetailsformwidget.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/fieldwidgets.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/widgethelper.h"
#include "features/ifeaturesmodel.h"
#include "logging/debuglogger.h"
#include "mvp/sessionsummary/sessionsummarypresenter.h"
#include "mvp/weighthistogram/weighthistogrampresenter.h"
#include "mvp/weighthistogram/weighthistogramwidget.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/formfielditem.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The selector's width while it has no entries.
constexpr int kSummaryEmptySelectorWidth = 200;
constexpr int kSummaryHeadingSpacing = 2;
constexpr int kSummaryFormSpacing = 4;

// The note is data: editing it takes the edit right, as in the list.
bool summaryMayEditNote()
{
    // Without the application object, without a security manager or with security switched off,
    // the note may be edited; otherwise the current user's role decides.
    if (!Singleton<QuorvelApp>::exists())
        return true;
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    return !security || !security->isSecurityEnabled()
        || security->currentUser().role().hasPermission(Role::EditData);
}

// Units without statistics graphs give the form the whole width.
bool summaryShowsHistogram()
{
    // Also false without the application object; m_weightHistogram then stays null and has to be
    // checked before use.
    return Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().featureModel()->canGraphStatistics();
}
} // namespace

SessionSummaryWidget::SessionSummaryWidget(QWidget* parent)
    : ActionableWidget(parent)
{
    setObjectName(QStringLiteral("SessionSummaryWidget"));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    m_masterLayout = WidgetHelper::createMasterVBoxLayout(this);
    m_masterLayout->setSpacing(kSummaryHeadingSpacing);
    QWidget* heading = SessionWidgetHelper::createHeadingWidget(this);
    m_masterLayout->addWidget(heading);
    // Null if the heading has another kind of layout; the rows are then left out, though the
    // selector and the editor still exist.
    auto* form = qobject_cast<QFormLayout*>(heading->layout());

    m_sessionSelector = new SessionSelectorWidget(heading);
    m_sessionSelector->setToolTip(QCoreApplication::translate("Popups", "Session Summary:Session Selector"));
    CustomFormFieldLabel* selectorLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("SessionScreen", "View Session:", "Session Selector"), m_sessionSelector->font(),
        heading, true);
    selectorLabel->setFixedSizeForText();
    selectorLabel->setBuddy(m_sessionSelector);
    m_sessionSelector->setBuddy(selectorLabel);
    if (form)
        form->addRow(selectorLabel, m_sessionSelector);
    // The slot asserts m_presenter, so nothing may change the selector's index between this
    // connection and the presenter's creation at the end of the constructor.
    connect(m_sessionSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionSummaryWidget::eh_sessionSelectionChanged);
    // Focus given to this widget, for example by the page's setChildWidgetFocus, lands on the
    // selector.
    setFocusProxy(m_sessionSelector);

    m_notesEditor = new NotesEditorWidget(heading, 1);
    m_notesEditor->setObjectName(QStringLiteral("sessionNotes"));
    m_notesEditor->setToolTip(QCoreApplication::translate("Popups", "Session Summary:Session Notes"));
    // Sized for the font it is shown in.
    CustomFormFieldLabel* notesLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("CommonWidgets", "Notes:", "Label"), heading->font(), heading, true);
    notesLabel->setFixedSizeForText();
    notesLabel->setBuddy(m_notesEditor);
    if (form)
        form->addRow(notesLabel, m_notesEditor);
    connect(m_notesEditor, &CustomTextEdit::editedTextChanged, this, &SessionSummaryWidget::eh_notesTextChanged);
    WidgetHelper::equaliseWidths(selectorLabel, notesLabel, nullptr);
    if (!summaryMayEditNote())
        m_notesEditor->disable();

    m_masterLayout->setSpacing(kSummaryFormSpacing);
    m_statLayout = new QHBoxLayout;
    m_statLayout->setContentsMargins(0, 0, 0, 0);
    m_masterLayout->addLayout(m_statLayout, 1);
    m_statForm = new AnimalDetailsFormWidget({}, this);
    m_statForm->setObjectName(QStringLiteral("sessionStatForm"));
    m_statForm->setContentsMargins(0, 0, 0, 0);
    m_statForm->setStyleSheet(style->greyBackgroundStyleSheet());
    m_statForm->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_statLayout->insertWidget(0, m_statForm);
    if (summaryShowsHistogram()) {
        m_weightHistogram = new WeightHistogramWidget(this);
        m_weightHistogram->setObjectName(QStringLiteral("sessionWeightHistogram"));
        m_statLayout->addWidget(m_weightHistogram);
    }

    // m_presenter has to be set before initialiseView runs: filling the selector can change its
    // index, and eh_sessionSelectionChanged then needs the presenter. A call to initialiseView
    // from inside the presenter's constructor would find m_presenter still null.
    m_presenter = new SessionSummaryPresenter(this, this);
    m_presenter->initialiseView();
}

QList<QSharedPointer<AbstractContextAction>> SessionSummaryWidget::actionList() const
{
    return m_presenter ? m_presenter->availableActions() : QList<QSharedPointer<AbstractContextAction>>();
}

void SessionSummaryWidget::populateSessionSelector()
{
    m_sessionSelector->initialise();
}

FormFieldItem* SessionSummaryWidget::createFormItem(const QSharedPointer<Field>& field)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    const QFont editorFont = fonts->defaultFieldFont();
    const int height = style->sessionStatFieldEditorWidgetHeight();
    CustomFormFieldLabel* label =
        CustomWidgetFactory::createLabel(field->longLabel(), fonts->defaultLabelFont(), nullptr, false);
    QLabel* iconLabel = nullptr;
    bool hasIcon = false;
    IconFactory::IconType iconType = IconFactory::IconType();
    // Without the locator hasIcon stays false and the row is built without an icon.
    if (Singleton<AbstractSessionStatModelLocator>::exists())
        Singleton<AbstractSessionStatModelLocator>::instance().statItemLabelNameAndIconType(field->name(), &hasIcon,
                                                                                          &iconType);
    if (hasIcon)
        iconLabel = CustomWidgetFactory::createIconLabel(iconType, height, nullptr,
                                                         style->sessionStatFieldFormItemIconBgColour());
    CustomLineEdit* editor = FieldWidgets::createLineEditFromField(field, editorFont, false);
    editor->setObjectName(field->name());
    editor->setTextMargins(style->defaultTextMargin(), 0, style->defaultTextMargin(), 0);
    label->setBuddy(editor);
    // The slot finds the row through the editor's parent, so the editor has to end up as a direct
    // child of its FormFieldItem.
    const bool ok = connect(editor, &CustomLineEdit::editingFinishedFromEditableMode, this,
                            &SessionSummaryWidget::eh_itemValueEdited);
    QV_ASSERT(ok);
    editor->setFixedHeight(height);
    // The unit is that of the session shown now, with id -1 until the first one is chosen;
    // setWeightHistogramToShowSession updates the text later.
    auto* units = new QLabel(field->unitsInSession(m_shownSessionId), this);
    // The entry can outlast its row; the QPointer turns null when the label is deleted, which the
    // relabelling loop checks for.
    m_unitLabels.append({units, field});
    units->setFont(fonts->defaultNotesFont());
    units->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* item = new FormFieldItem(label, iconLabel, nullptr, editor, nullptr, units, field,
                                   style->sessionStatSpacingBetweenLabelAndEditor(),
                                   style->sessionStatFieldFormItemTopAndBottomMargins(), Qt::AlignBottom, this);
    item->setMaxWidthOnLeftOfColon(style->sessionStatLabelMaxWidth());
    editor->setStyleSheet(QStringLiteral("background-color: red; color: white;"));
    return item;
}

void SessionSummaryWidget::populateStatItems(const QList<QSharedPointer<Field>>& fields, StatItemType type)
{
    if (type == DraftStatItems) {
        // Rows past the border are draft rows. With 8 session rows and 3 draft rows the list
        // shrinks from 11 to 8, and the new draft fields are appended after that.
        while (m_formItems.size() > m_numOfSessionStatItems) {
            FormFieldItem* item = m_formItems.takeLast();
            // Deletion is deferred, so a row whose own signal led here stays valid until control
            // is back in the event loop.
            item->deleteLater();
        }
    } else {
        // The session's rows are built once; a later call with this type changes nothing.
        if (m_numOfSessionStatItems > 0)
            return;
        // This counts the fields, not the rows made, so the list must hold no null entry; the
        // presenter's fieldsOf sees to that.
        m_numOfSessionStatItems = fields.size();
    }
    QList<AbstractDataEntryFormItem*> items;
    for (FormFieldItem* item : qAsConst(m_formItems)) {
        // Kept rows are taken out of their parent and handed over again with the new ones, because
        // setFormItems gets the complete list in the order of m_formItems.
        item->setParent(nullptr);
        items << item;
    }
    for (const QSharedPointer<Field>& field : fields) {
        if (!field)
            continue;
        FormFieldItem* item = createFormItem(field);
        m_formItems << item;
        items << item;
    }
    m_statForm->setFormItems(items);
}

void SessionSummaryWidget::setSessionIdToShow(qint64 sessionId)
{
    const int index = m_sessionSelector->findData(QVariant(sessionId), Qt::UserRole);
    // An id without an entry is ignored. Stopping at the current index also ends the round trip in
    // which a selection goes to the model and comes back here.
    if (index < 0 || index == m_sessionSelector->currentIndex())
        return;
    m_sessionSelector->setCurrentIndex(index);
}

void SessionSummaryWidget::setItemValue(const QString& name, const QString& value)
{
    for (FormFieldItem* item : qAsConst(m_formItems)) {
        for (const QSharedPointer<Field>& field : item->fields()) {
            // The first row with this name takes the value; a name without a row has no effect.
            if (field && field->name() == name) {
                item->setEditorValue(value, field);
                return;
            }
        }
    }
}

QString SessionSummaryWidget::itemValue(const QString& name) const
{
    for (FormFieldItem* item : m_formItems) {
        for (const QSharedPointer<Field>& field : item->fields()) {
            if (field && field->name() == name)
                return item->editorValue(field);
        }
    }
    return QString();
}

QStringList SessionSummaryWidget::itemNames() const
{
    QStringList names;
    for (FormFieldItem* item : m_formItems) {
        // A null field adds an empty name, so the positions still match the fields of the rows.
        for (const QSharedPointer<Field>& field : item->fields())
            names << (field ? field->name() : QString());
    }
    return names;
}

void SessionSummaryWidget::setSessionTextInSessionSelections(qint64 sessionId, const QString& name,
                                                             const QString& date)
{
    // A null name means that the date is to be set, so an empty name has to arrive as an empty
    // string and not as a null one.
    const bool isName = !name.isNull();
    const int index = m_sessionSelector->findData(QVariant(sessionId), Qt::UserRole);
    if (index < 0) {
        // An unknown session gets an entry with a placeholder for the half not yet known: the name
        // Spring gives "Spring (XXXX-XX-XX)", a date D alone gives "XXX (D)". A second call fills
        // in the other half.
        const QString text = isName ? name + QStringLiteral(" (XXXX-XX-XX)")
                                    : QStringLiteral("XXX (") + date + QStringLiteral(")");
        m_sessionSelector->addItem(text, QVariant(sessionId));
        m_sessionSelector->setItemData(m_sessionSelector->count() - 1,
                                       FontFactory::current()->sessionStatSessionSelectionFont(), Qt::FontRole);
    } else {
        const QString text = m_sessionSelector->itemText(index);
        const int open = text.indexOf(QLatin1Char('('));
        if (open < 0)
            return;
        // The text from the first bracket on is taken as the date part. For "Spring (XXXX-XX-XX)"
        // the new name Autumn gives "Autumn (XXXX-XX-XX)", and a date D gives "Spring (D)", where
        // left(open) still carries the space before the bracket.
        const QString updated = isName ? name + QLatin1Char(' ') + text.mid(open)
                                       : text.left(open) + QLatin1Char('(') + date + QLatin1Char(')');
        m_sessionSelector->setItemText(index, updated);
    }
    const QFont font = FontFactory::current()->sessionStatSessionSelectionFont();
    const QFontMetrics metrics(font);
    // All entries are measured again, since the changed text may have been the widest and may now
    // be shorter.
    int widest = 0;
    for (int i = 0; i < m_sessionSelector->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(m_sessionSelector->itemText(i)));
    m_sessionSelector->setMinimumWidth(
        m_sessionSelector->count() > 0
            ? widest + StyleAttributeLibrary::current()->sessionStatSessionSelectionAddedWidth()
            : kSummaryEmptySelectorWidth);
}

void SessionSummaryWidget::setSessionNameInSessionSelections(qint64 sessionId, const QString& name)
{
    // A null name would be taken for a date change, so it is turned into an empty string that is
    // not null.
    setSessionTextInSessionSelections(sessionId, name.isNull() ? QLatin1String("") : name, QString());
}

void SessionSummaryWidget::setSessionDateInSessionSelections(qint64 sessionId, const QString& date)
{
    setSessionTextInSessionSelections(sessionId, QString(), date);
}

void SessionSummaryWidget::setSessionNotes(const QString& notes)
{
    m_notesEditor->setText(notes);
}

void SessionSummaryWidget::setWeightHistogramToShowSession(qint64 sessionId)
{
    // The session's weights are shown in the unit they were weighed in.
    m_shownSessionId = sessionId;
    // Rows built before this call have the unit of the session shown until then, so each label
    // that still exists is set again.
    for (const auto& entry : qAsConst(m_unitLabels)) {
        if (entry.first && entry.second)
            entry.first->setText(entry.second->unitsInSession(sessionId));
    }
    if (m_weightHistogram)
        m_weightHistogram->presenter()->sessionToBeViewedChanged(sessionId);
}

void SessionSummaryWidget::eh_sessionSelectionChanged()
{
    if (!m_presenter)
        DebugLogger::assertFail("m_presenter != 0", __FILE__, __LINE__);
    bool ok = false;
    // With no entry selected the data is invalid, ok becomes false and the presenter gets 0.
    qint64 id = m_sessionSelector->currentData(Qt::UserRole).toLongLong(&ok);
    m_presenter->sessionIdChangedFromView(ok ? id : 0);
}

void SessionSummaryWidget::eh_itemValueEdited()
{
    if (!m_presenter)
        DebugLogger::assertFail("m_presenter != 0", __FILE__, __LINE__);
    auto* editor = qobject_cast<QWidget*>(sender());
    auto* item = editor ? qobject_cast<FormFieldItem*>(editor->parentWidget()) : nullptr;
    if (!item)
        return;
    for (const QSharedPointer<Field>& field : item->fields()) {
        // A row can hold several fields; the one whose editor sent the signal is reported.
        if (field && item->editorWidget(field) == editor) {
            m_presenter->itemValueChangedFromView(field->dbColumn(), item->editorValue(field));
            return;
        }
    }
}

void SessionSummaryWidget::eh_notesTextChanged()
{
    if (!m_presenter)
        DebugLogger::assertFail("m_presenter != 0", __FILE__, __LINE__);
    // The text must equal SessionTableModel::kSessionNoteColumnName; otherwise the presenter logs
    // the edit and does not store it.
    m_presenter->itemValueChangedFromView(QStringLiteral("sessionnote"), m_notesEditor->toPlainText());
}

void SessionSummaryWidget::resizeEvent(QResizeEvent* event)
{
    ActionableWidget::resizeEvent(event);
    m_width = width();
}
