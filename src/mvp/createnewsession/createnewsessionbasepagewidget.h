/*
 * Declares the page that holds the name and notes editors and implements the view its presenter
 * works through. The page creates the presenter and passes itself as both view and parent, so the
 * two refer to each other and end together.
 */
#pragma once

#include "mvp/createnewsession/icreatenewsessionbasepageview.h"
#include "windowwidgets/basepage.h"

class CreateNewSessionBasePagePresenter;
class NotesEditorWidget;
class SessionLineEditWidget;

// The new-session page: the session's name, offered from the default, and
// an optional note.
class CreateNewSessionBasePageWidget : public BasePage, public ICreateNewSessionBasePageView
{
    Q_OBJECT

public:
    explicit CreateNewSessionBasePageWidget(QWidget* parent);

    PageType pageType() const override { return CreateNewSessionPage; }
    void setChildWidgetFocus() override;

    QString sessionName() const override;
    void setSessionName(const QString& name) override;
    QString sessionNote() const override;
    void setSessionNote(const QString& note) override;
    void setInstructionText(const QString& text) override;
    void ensureEndOfEditing() override;

    // These accessors lend pointers that stay the page's own; callers must not delete them or keep
    // them beyond the page's life.
    SessionLineEditWidget* nameEditor() const { return m_nameEditor; }
    NotesEditorWidget* notesEditor() const { return m_notesEditor; }
    CreateNewSessionBasePagePresenter* presenter() const { return m_presenter; }

private:
    // No initialisers here: the constructor sets all three to nullptr before it builds anything,
    // so a new pointer needs adding there too.
    SessionLineEditWidget* m_nameEditor;
    NotesEditorWidget* m_notesEditor;
    CreateNewSessionBasePagePresenter* m_presenter;
};
