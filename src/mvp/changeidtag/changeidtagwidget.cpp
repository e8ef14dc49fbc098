/*
 * Shows the two pages of the change-ID-tag wizard and leaves the decisions to the
 * ChangeIdTagPresenter it creates. The presenter calls back through IChangeIdTagView to switch
 * pages, build an editor for the chosen field and show normal or refusal text. An edit sets the
 * changed flag and takes back a shown refusal, and a finished edit asks the presenter to check the
 * value. The animal, field and first-page properties pass straight through to the presenter, so
 * the widget keeps no copy of them.
 */
#include "mvp/changeidtag/changeidtagwidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/fieldwidgets.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/changeidtag/changeidtagpresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

ChangeIdTagWidget::ChangeIdTagWidget(QWidget* parent)
    : BasePage(parent)
    , m_stack(new QStackedWidget(this))
    , m_selectionPage(new QWidget(m_stack))
    , m_selectionLabel(new QLabel(m_selectionPage))
    , m_entryPage(new QWidget(m_stack))
    , m_instruction(new QLabel(m_entryPage))
{
    setObjectName(QStringLiteral("ChangeIdTagWidget"));
    m_stack->setObjectName(QStringLiteral("WizardPageStack"));
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(5, 0, 0, 0);
    own->addWidget(m_stack);

    auto* selection = new QVBoxLayout(m_selectionPage);
    m_selectionLabel->setFont(FontFactory::current()->defaultDescriptionFont());
    m_selectionLabel->setFocusPolicy(Qt::StrongFocus);
    selection->addWidget(m_selectionLabel, 0, Qt::AlignCenter);

    auto* entry = new QVBoxLayout(m_entryPage);
    entry->setContentsMargins(5, 0, 0, 0);
    auto* panel = new QWidget(m_entryPage);
    panel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    entry->addWidget(panel);
    auto* panelBox = new QVBoxLayout(panel);
    m_editorBox = new QVBoxLayout();
    m_editorBox->setContentsMargins(10, 0, 0, 0);
    m_instruction->setObjectName(QStringLiteral("ChangeIdTagInstruction"));
    m_instruction->setFont(FontFactory::current()->defaultDescriptionFont());
    m_instruction->setWordWrap(true);
    m_instruction->setFocusPolicy(Qt::StrongFocus);
    m_instruction->setStyleSheet(labelStyleSheet(false));
    m_editorBox->addWidget(m_instruction);
    panelBox->addLayout(m_editorBox);
    panelBox->addStretch(1);

    // The order fixes the stack indexes that switchToPage uses: 0 for the selection page and 1 for
    // the entry page.
    m_stack->addWidget(m_selectionPage);
    m_stack->addWidget(m_entryPage);

    // Created last, because the presenter drives this widget and needs the stack, labels and
    // layouts in place.
    m_presenter = new ChangeIdTagPresenter(this, this);
    m_presenter->intialiseView();
    // Text changes made during the set-up above do not count as edits.
    m_idTextChanged = false;
    // Connected only now, so the currentChanged that the stack emits for its first added page does
    // not reach the presenter.
    const bool ok = connect(m_stack, &QStackedWidget::currentChanged, m_presenter, &ChangeIdTagPresenter::switchToPage);
    QV_ASSERT(ok);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(
            QStringLiteral("navigate"), QStringLiteral("change id screen loaded"));
}

QString ChangeIdTagWidget::labelStyleSheet(bool warning)
{
    return QStringLiteral("color: %1; background: %2")
        .arg(warning ? QStringLiteral("red") : QStringLiteral("black"),
            QString::fromLatin1(StyleAttributeLibrary::current()->generalGreyBackgroundColour()));
}

void ChangeIdTagWidget::setChildWidgetFocus()
{
    if (m_stack->currentWidget() == m_entryPage && m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
    else
        m_selectionLabel->setFocus(Qt::OtherFocusReason);
}

bool ChangeIdTagWidget::processEscKey()
{
    return m_presenter && m_presenter->switchToPrevPage();
}

qint64 ChangeIdTagWidget::animalRecordId() const
{
    return m_presenter ? m_presenter->animalRecordId() : ChangeIdTagPresenter::kStateMachineAnimal;
}

void ChangeIdTagWidget::setAnimalRecordId(qint64 id)
{
    if (m_presenter)
        m_presenter->setAnimalRecordId(id);
}

QString ChangeIdTagWidget::idDbColumnName() const
{
    return m_presenter ? m_presenter->idDbColumnName() : QString();
}

// An empty name is ignored, so restoring a page saved before a field was chosen does not start an
// entry.
void ChangeIdTagWidget::setIdDbColumnName(const QString& name)
{
    if (m_presenter && !name.isEmpty())
        m_presenter->switchViewForNewIdEntry(name);
}

bool ChangeIdTagWidget::firstPageAccessible() const
{
    return !m_presenter || m_presenter->firstPageAccessible();
}

void ChangeIdTagWidget::setFirstPageAccessible(bool accessible)
{
    if (m_presenter)
        m_presenter->setFirstPageAccessible(accessible);
}

// The strings repeat the Q_PROPERTY names in the class and have to change together with them.
QStringList ChangeIdTagWidget::propertiesToSave() const
{
    return BasePage::propertiesToSave() << QStringLiteral("AnimalRecordId") << QStringLiteral("IDDbColumnName")
                                        << QStringLiteral("firstPageAccessible");
}

QString ChangeIdTagWidget::idEntered() const
{
    return m_editor ? m_editor->text() : QString();
}

void ChangeIdTagWidget::setIdEntered(const QString& text)
{
    if (m_editor)
        m_editor->setText(text);
}

// Replaces the editor with one made for the given field. If the field is unknown or gives no
// editor, the page is left without one and idEntered returns an empty string.
void ChangeIdTagWidget::createWidgetForThisNewId(const QString& fieldName, const QString& hint)
{
    if (m_editor) {
        m_editorBox->removeWidget(m_editor);
        // Focus leaves the old editor before it is hidden; otherwise Qt would pick the next widget
        // to focus by itself.
        m_instruction->setFocus(Qt::OtherFocusReason);
        m_editor->hide();
        // Deletion waits for the event loop, so a call that comes from one of the editor's own
        // signals can still return into it. The pointer is cleared by hand because the QPointer
        // would stay set until then.
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    IFieldManager* fields =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    const FieldPtr field = fields ? fields->getField(fieldName, true) : FieldPtr();
    if (!field) {
        QLOG(Log::Warning | Log::Win) << "ChangeIdTagWidget::createWidgetForThisNewId - no field" << fieldName;
        return;
    }
    m_editor =
        FieldWidgets::createLineEditFromField(field, FontFactory::current()->dataEntryFormDefaultFieldFont(), false);
    if (!m_editor)
        return;
    m_editor->setParent(m_entryPage);
    m_editor->setObjectName(QStringLiteral("ChangeIdTagEditor"));
    m_editor->setFontColour(Qt::white, Qt::black);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    m_editor->setTextLeftMargin(style->dataEntryFormEditorTextLeftMargin());
    m_editor->setTextRightMargin(style->dataEntryFormEditorTextRightMargin());
    m_editor->setInstructionMessageForNonIdState(hint);
    // The instruction is at index 0, so the editor goes in at 1, directly below it.
    m_editorBox->insertWidget(m_editorBox->indexOf(m_instruction) + 1, m_editor);
    // Connected after the editor is set up, so its initial state does not mark the text as
    // changed.
    connect(m_editor, &CustomLineEdit::textChanged, this, &ChangeIdTagWidget::eh_idEnteredTextChanged);
    connect(m_editor, &CustomLineEdit::editingFinishedFromEditableMode, this,
        &ChangeIdTagWidget::eh_idEnteredEditingFinishedFromEditableMode);
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

// When the index really changes, currentChanged runs the presenter's switchToPage before the focus
// is set here; asking for the page already shown emits nothing.
void ChangeIdTagWidget::switchToPage(Page page)
{
    m_stack->setCurrentIndex(page == IdEntryPage ? 1 : 0);
    setChildWidgetFocus();
}

// Keeps the text as well as showing it, so that the next edit can bring it back after a refusal.
void ChangeIdTagWidget::setNormalInstructionMsg(const QString& text)
{
    m_normalInstruction = text;
    m_warning = false;
    m_instruction->setText(text);
    m_instruction->setStyleSheet(labelStyleSheet(false));
    if (m_editor)
        m_editor->setFontColour(Qt::white, Qt::black);
}

// Leaves m_normalInstruction untouched, since eh_idEnteredTextChanged restores the instruction
// from it.
void ChangeIdTagWidget::setWarningInstructionMsg(const QString& text)
{
    m_warning = true;
    m_instruction->setText(text);
    m_instruction->setStyleSheet(labelStyleSheet(true));
    if (m_editor)
        m_editor->setFontColour(Qt::red, Qt::red);
}

SubWindow* ChangeIdTagWidget::subWindow() const
{
    return MainWindow::findSubWindowParent(this);
}

void ChangeIdTagWidget::eh_idEnteredTextChanged()
{
    m_idTextChanged = true;
    setNormalInstructionMsg(m_normalInstruction);
}

void ChangeIdTagWidget::eh_idEnteredEditingFinishedFromEditableMode()
{
    if (m_presenter)
        m_presenter->checkIdEnteredRequest();
}
