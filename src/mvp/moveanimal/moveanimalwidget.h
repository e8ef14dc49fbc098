#pragma once

#include "mvp/moveanimal/imoveanimalwidget.h"
#include "windowwidgets/basepage.h"

class AbstractDataEntryFormItem;
class AnimalDetailsFormWidget;
class CustomFormFieldLabel;
class MoveAnimalPresenter;
class NotesEditorWidget;
class QLabel;
class SessionLineEditWidget;
class SessionSelectorWidget;

// The move screen: the session to move to (or a new session's name and
// notes), the moved animal's ID fields for one record, and a summary of a
// group's records.
class MoveAnimalWidget : public BasePage, public IMoveAnimalWidget
{
    Q_OBJECT

public:
    explicit MoveAnimalWidget(QWidget* parent);
    ~MoveAnimalWidget() override;

    PageType pageType() const override { return MoveAnimalPage; }
    void setChildWidgetFocus() override;

    void _populateFields(const QList<QSharedPointer<Field>>& fields) override;
    void setItemValue(const QString& column, const QString& value) override;
    void setItemValueVisibility(bool visible) override;
    void setNewSessionWidgetsVisibility(bool visible) override;
    void setSessionSelectorVisibility(bool visible) override;
    void setSessionSelector(qint64 target, QList<qint64> excluded) override;
    void ensureEndOfEditing() override;
    QString sessionName() const override;
    QString sessionNote() const override;
    void setSummary(const QString& text) override;

    SessionSelectorWidget* sessionSelector() const { return m_selector; }
    SessionLineEditWidget* nameEditor() const { return m_nameEditor; }
    AnimalDetailsFormWidget* fieldList() const { return m_fieldList; }
    QLabel* summaryLabel() const { return m_summary; }
    MoveAnimalPresenter* presenter() const { return m_presenter; }
    // The value shown for the column in the field list, or empty.
    QString itemValue(const QString& column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // The chosen entry, changed or picked again.
    void eh_sessionSelected(int index);
    void eh_sessionNameChanged(const QString& name);

private:
    SessionSelectorWidget* m_selector = nullptr;
    QLabel* m_selectorLabel = nullptr;
    SessionLineEditWidget* m_nameEditor = nullptr;
    CustomFormFieldLabel* m_nameLabel = nullptr;
    NotesEditorWidget* m_notesEditor = nullptr;
    CustomFormFieldLabel* m_notesLabel = nullptr;
    AnimalDetailsFormWidget* m_fieldList = nullptr;
    QList<AbstractDataEntryFormItem*> m_items;
    QLabel* m_summary = nullptr;
    MoveAnimalPresenter* m_presenter = nullptr;
};
