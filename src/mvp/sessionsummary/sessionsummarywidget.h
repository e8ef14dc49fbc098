#pragma once

#include "mvp/sessionsummary/isessionsummaryview.h"
#include "weighingscreen/actionablewidget.h"

#include <QLabel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>

class AnimalDetailsFormWidget;
class Field;
class FormFieldItem;
class NotesEditorWidget;
class QHBoxLayout;
class QVBoxLayout;
class SessionSelectorWidget;
class SessionSummaryPresenter;
class WeightHistogramWidget;

// The session summary's content: the session selector and the note above a
// grey form of the session's statistics and draft counts, with the session's
// weight histogram beside the form on units that draw statistics graphs.
class SessionSummaryWidget : public ActionableWidget, public ISessionSummaryView
{
    Q_OBJECT

public:
    explicit SessionSummaryWidget(QWidget* parent);

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    void populateSessionSelector() override;
    void populateStatItems(const QList<QSharedPointer<Field>>& fields, StatItemType type) override;
    void setSessionIdToShow(qint64 sessionId) override;
    void setItemValue(const QString& name, const QString& value) override;
    void setSessionNameInSessionSelections(qint64 sessionId, const QString& name) override;
    void setSessionDateInSessionSelections(qint64 sessionId, const QString& date) override;
    void setSessionNotes(const QString& notes) override;
    void setWeightHistogramToShowSession(qint64 sessionId) override;
    // Nothing of this page goes into mementos.
    QList<QWidget*> findAllObjectsToSave() const { return {}; }

    SessionSelectorWidget* sessionSelector() const { return m_sessionSelector; }
    NotesEditorWidget* notesEditor() const { return m_notesEditor; }
    AnimalDetailsFormWidget* statForm() const { return m_statForm; }
    SessionSummaryPresenter* presenter() const { return m_presenter; }
    // Null on units without statistics graphs.
    WeightHistogramWidget* weightHistogram() const { return m_weightHistogram; }
    // The text of the row standing for the item; empty without one.
    QString itemValue(const QString& name) const;
    QStringList itemNames() const;

private slots:
    void eh_sessionSelectionChanged();
    void eh_itemValueEdited();
    void eh_notesTextChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FormFieldItem* createFormItem(const QSharedPointer<Field>& field);
    // Shared by the name and the date: the entry's text "name (date)".
    void setSessionTextInSessionSelections(qint64 sessionId, const QString& name, const QString& date);

    QVBoxLayout* m_masterLayout = nullptr;
    SessionSelectorWidget* m_sessionSelector = nullptr;
    NotesEditorWidget* m_notesEditor = nullptr;
    QHBoxLayout* m_statLayout = nullptr;
    AnimalDetailsFormWidget* m_statForm = nullptr;
    WeightHistogramWidget* m_weightHistogram = nullptr;
    int m_width = 0;
    QList<FormFieldItem*> m_formItems;
    // The units label of each item, relabelled with the shown session's unit.
    QList<QPair<QPointer<QLabel>, QSharedPointer<Field>>> m_unitLabels;
    qint64 m_shownSessionId = -1;
    int m_numOfSessionStatItems = 0;
    SessionSummaryPresenter* m_presenter = nullptr;
};
