/*
 * Builds the new-session form, a name row above a notes row, and passes text between its editors
 * and the presenter. The constructor lays out both rows, installs them as the page's content and
 * then creates the presenter, which fills in the default name and the hint. Later the presenter
 * calls back through the view methods, ending the edits before it reads.
 */
#include "mvp/createnewsession/createnewsessionbasepagewidget.h"

#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "customwidgets/widgethelper.h"
#include "logging/telemetrylogger.h"
#include "mvp/createnewsession/createnewsessionbasepagepresenter.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {
constexpr int kNewSessionNotesLines = 1;
// Taken off the soft key menu's width to give the left margin: a width of 100 would start the form
// at 98.
constexpr int kNewSessionLeftMarginTrim = 2;
constexpr int kNewSessionTopMargin = 11;
constexpr int kNewSessionRightMargin = 9;
} // namespace

CreateNewSessionBasePageWidget::CreateNewSessionBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_nameEditor(nullptr)
    , m_notesEditor(nullptr)
    , m_presenter(nullptr)
{
    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    master->setAlignment(Qt::AlignRight | Qt::AlignTop);
    master->setContentsMargins(StyleAttributeLibrary::current()->softKeyMenuNormalWidth() - kNewSessionLeftMarginTrim,
                               kNewSessionTopMargin, kNewSessionRightMargin, 0);
    // Created without a parent because addLayout() below places it inside the master layout, which
    // then owns it.
    QFormLayout* form = WidgetHelper::createFormLayout(nullptr, Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignTop);
    master->addLayout(form);

    m_nameEditor = new SessionLineEditWidget(body);
    m_nameEditor->setToolTip(QCoreApplication::translate("Popups", "Create New Session:Session Name", "Popups"));
    CustomFormFieldLabel* nameLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("Session_NewSession", "Session Name:", "Label"), m_nameEditor->font(), body, true);
    nameLabel->setFixedSizeForText();
    nameLabel->setBuddy(m_nameEditor);
    form->addRow(nameLabel, m_nameEditor);

    m_notesEditor = new NotesEditorWidget(body, kNewSessionNotesLines);
    m_notesEditor->setToolTip(QCoreApplication::translate("Popups", "Create New Session:Session Notes", "Popups"));
    CustomFormFieldLabel* notesLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("CommonWidgets", "Notes:", "Label"), m_notesEditor->font(), body, true);
    // The font has to be set before the label is sized to its text, otherwise the size would
    // belong to the notes editor's font.
    notesLabel->setFont(nameLabel->font());
    notesLabel->setFixedSizeForText();
    notesLabel->setBuddy(m_notesEditor);
    form->addRow(notesLabel, m_notesEditor);
    // Runs after both labels have their own text sizes, so that there are final widths to compare.
    WidgetHelper::equaliseWidths(nameLabel, notesLabel, nullptr);

    // Lets the body follow the size of the page instead of keeping its own; setWidget() then hands
    // the body over to the page.
    setWidgetResizable(true);
    setWidget(body);

    // Comes after both editors exist, since initaliseView() calls straight back into
    // setSessionName() and setInstructionText(), which use them without a null check. As a child
    // of the page, the presenter is deleted with it.
    m_presenter = new CreateNewSessionBasePagePresenter(this, this);
    m_presenter->initaliseView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("new session screen loaded"));
}

void CreateNewSessionBasePageWidget::setChildWidgetFocus()
{
    m_nameEditor->setFocus(Qt::OtherFocusReason);
}

QString CreateNewSessionBasePageWidget::sessionName() const
{
    return m_nameEditor->text();
}

void CreateNewSessionBasePageWidget::setSessionName(const QString& name)
{
    m_nameEditor->setText(name);
}

// Returned as the editor gives it; the presenter sorts out the hint and an empty note.
QString CreateNewSessionBasePageWidget::sessionNote() const
{
    return m_notesEditor->toPlainText();
}

void CreateNewSessionBasePageWidget::setSessionNote(const QString& note)
{
    m_notesEditor->setText(note);
}

// The hint goes in as a placeholder, apart from setSessionNote(), which sets the note's actual
// text.
void CreateNewSessionBasePageWidget::setInstructionText(const QString& text)
{
    m_notesEditor->setPlaceholder(text);
}

// Covers both editors, because the presenter reads both straight afterwards.
void CreateNewSessionBasePageWidget::ensureEndOfEditing()
{
    m_nameEditor->endOfEditing();
    m_notesEditor->endOfEditing();
}
