/*
 * The animal details screen keeps its rows behind column names: several of the overrides take a
 * column string, so a caller can set a value, query editing or clear an undo buffer without
 * holding the row's widget. Value changes and edit starts arrive in two private slots. The widget
 * holds its presenter and its form and hands both out through plain accessors.
 */
#pragma once

#include "animals/headingwidgetcontainer.h"
#include "animals/ianimaldetailsview.h"

class AbstractDataEntryFormItem;
class AnimalDetailsFormWidget;
class AnimalDetailsPresenter;
class Bubble;
class ISecurityManager;
class QHBoxLayout;
class QVBoxLayout;

// The animal's lifetime data under the ID heading: one form row per
// animal-level field, editable only with the right to edit protected data.
class AnimalDetailsWidget : public HeadingWidgetContainer, public IAnimalDetailsView
{
    Q_OBJECT

public:
    explicit AnimalDetailsWidget(QWidget* parent);

    void createFormItemList(const QList<QSharedPointer<Field>>& fields) override;
    void setFieldValueInForm(const QString& column, const QString& value) override;
    // The result alone does not tell whether a field has the focus; the outcome is also reported
    // through ok.
    QSharedPointer<Field> fieldOfCurrFocusField(bool* ok) const override;
    void addFormFieldMsg(const QString& text) override;
    void setInitialFocus() override;
    bool isEditingForFormWidget(const QString& column) override;
    void clearFieldUndoBufferForFormWidget(const QString& column) override;
    void setIDStateForFormWidget(const QString& column, CustomLineEdit::IDState state) override;
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    void initalizeView();

    // The accessors return the stored pointers as they are, so they give null until the members
    // have been assigned.
    AnimalDetailsPresenter* detailsPresenter() const { return m_presenter; }
    AnimalDetailsFormWidget* form() const { return m_form; }
    QWidget* fieldListWidget() const { return m_fieldListWidget; }
    // The security manager asked for the right to edit (the application's
    // when none is set).
    void setSecurityManager(ISecurityManager* security) { m_securityManager = security; }

private slots:
    void eh_formFieldValueChanged();
    void eh_formFieldEditStarted();

private:
    // Groups what a slot needs about the row it serves. A default-made value has a null row, a
    // null field and an empty column.
    struct SenderField {
        AbstractDataEntryFormItem* row = nullptr;
        QSharedPointer<Field> field;
        QString column;
    };
    SenderField senderField(const char* handler) const;

    void replaceFieldListWidget();
    QWidget* createEditor(const QSharedPointer<Field>& field, QWidget* label, const QFont& font);
    bool mayEditAnimalDetails() const;

    QVBoxLayout* m_masterLayout = nullptr;
    QHBoxLayout* m_hBox = nullptr;
    QWidget* m_fieldListWidget = nullptr;
    QVBoxLayout* m_fieldListLayout = nullptr;
    AnimalDetailsFormWidget* m_form = nullptr;
    AnimalDetailsPresenter* m_presenter = nullptr;
    Bubble* m_bubble = nullptr;
    QSharedPointer<AbstractContextAction> m_sessionsAction;
    // Null is a valid state and stands for the application's manager. The setter stores the
    // pointer without taking ownership.
    ISecurityManager* m_securityManager = nullptr;
};
