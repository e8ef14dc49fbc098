#pragma once

#include "mvp/changeidtag/ichangeidtagview.h"
#include "windowwidgets/basepage.h"

#include <QPointer>

class ChangeIdTagPresenter;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The change-ID-tag wizard's page: an empty first page under the soft keys
// that choose the field, and an entry page with the instruction (red for a
// refused value) and the editor of the new value.
class ChangeIdTagWidget : public BasePage, public IChangeIdTagView
{
    Q_OBJECT
    // The wizard's state kept in the page's memento (the presenter's).
    Q_PROPERTY(qint64 AnimalRecordId READ animalRecordId WRITE setAnimalRecordId)
    Q_PROPERTY(QString IDDbColumnName READ idDbColumnName WRITE setIdDbColumnName)
    Q_PROPERTY(bool firstPageAccessible READ firstPageAccessible WRITE setFirstPageAccessible)

public:
    explicit ChangeIdTagWidget(QWidget* parent);

    PageType pageType() const override { return ChangeIdTagPage; }
    void setChildWidgetFocus() override;
    bool processEscKey() override;
    QStringList propertiesToSave() const override;

    QString idEntered() const override;
    void setIdEntered(const QString& text) override;
    void createWidgetForThisNewId(const QString& fieldName, const QString& hint) override;
    void switchToPage(Page page) override;
    void setNormalInstructionMsg(const QString& text) override;
    void setWarningInstructionMsg(const QString& text) override;
    SubWindow* subWindow() const override;
    bool idTextChangedFlag() const override { return m_idTextChanged; }
    void clearIdTextChangedFlag() override { m_idTextChanged = false; }
    CustomLineEdit* idEnteredWidget() const override { return m_editor; }

    qint64 animalRecordId() const;
    void setAnimalRecordId(qint64 id);
    QString idDbColumnName() const;
    void setIdDbColumnName(const QString& name);
    bool firstPageAccessible() const;
    void setFirstPageAccessible(bool accessible);

    ChangeIdTagPresenter* presenter() const { return m_presenter; }
    QLabel* instructionLabel() const { return m_instruction; }
    QStackedWidget* pageStack() const { return m_stack; }
    // Whether the instruction shows a refusal (red).
    bool isInstructionWarning() const { return m_warning; }

private slots:
    void eh_idEnteredTextChanged();
    void eh_idEnteredEditingFinishedFromEditableMode();

private:
    static QString labelStyleSheet(bool warning);

    QStackedWidget* m_stack;
    QWidget* m_selectionPage;
    QLabel* m_selectionLabel;
    QWidget* m_entryPage;
    QLabel* m_instruction;
    QVBoxLayout* m_editorBox;
    QPointer<CustomLineEdit> m_editor;
    QString m_normalInstruction;
    ChangeIdTagPresenter* m_presenter = nullptr;
    bool m_idTextChanged = false;
    bool m_warning = false;
};
