#pragma once

#include "contextaction/abstractpageswitchablepresenter.h"
#include "mvp/addingfielddialog/iaddingfielddialogview.h"
#include "mvp/createnewfield/icreatenewfieldview.h"
#include "mvp/fieldsetup/iindividualfieldsetupview.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class AddingFieldDialogPresenter;
class IFieldManager;
class IMainLayoutWindow;

QString LabelNameInstructionText();
QString DescriptionInstructionText();
QString CanNotCreateNewFieldsWarningText();

// The new-field wizard: the order of its pages, the name check, the keys,
// title and confirmation text, and on Finish the new column (or a deleted
// field of the same label reopened) set up through the one-field setup
// presenter, which sees the wizard through a view of its own.
class CreateNewFieldPresenter : public AbstractPageSwitchablePresenter
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage WRITE switchToPage)
    Q_PROPERTY(QString createdFieldName READ createdFieldName)
    Q_PROPERTY(QString finishError READ finishError)

public:
    // Tells the adding-field presenter which table the wizard's field goes into.
    class MockedAddingFieldDialog : public QObject, public IAddingFieldDialogView
    {
    public:
        MockedAddingFieldDialog(ICreateNewFieldView* view, QObject* parent);
        int tableType() const override;

    private:
        ICreateNewFieldView* m_view;
    };

    // Answers the one-field setup presenter from the wizard's entries; its
    // setters are refused, since the wizard's page shows none of that.
    class MockedIndividualFieldSetupView : public QObject, public IIndividualFieldSetupView
    {
    public:
        MockedIndividualFieldSetupView(const QString& column, ICreateNewFieldView* view, QObject* parent);

        void showBubble(const QString&, const QString&, const QColor&) override {}
        void hideBubble() override {}
        QString dbColumnName() const override { return m_column; }
        QString labelName() const override;
        void setLabelName(const QString&) override;
        FieldSetupType fieldType() const override;
        void setFieldType(FieldSetupType) override;
        QList<QString> listOfValues() const override;
        void setListOfValues(const QList<QString>&) override;
        void setRepeat(bool) override;
        void setAutoInc(bool) override;
        void setDuplicatesAllowed(bool) override;
        void setMandatory(bool) override;
        void setAffixValue(const QString&) override;
        AffixType affixType() override { return None; }
        void setAffixType(AffixType) override;
        QString description() const override;
        void setDescription(const QString&) override;
        IFieldSettingsModel::DisplaySize displaySize() override { return IFieldSettingsModel::DisplaySize(0); }
        void setDisplaySize(IFieldSettingsModel::DisplaySize) override {}
        QSharedPointer<Field> historicBaseField() override;
        void setHistoricBaseField(QSharedPointer<Field>) override {}
        HistoricField::BASEFIELD_SOURCE historicBaseFieldSource() override;
        void setHistoricBaseFieldSource(HistoricField::BASEFIELD_SOURCE) override {}
        qint64 historicSessionId() override;
        void setHistoricSessionId(qint64) override {}
        QDate historicFromDate() override;
        void setHistoricFromDate(QDate) override {}
        QDate historicToDate() override;
        void setHistoricToDate(QDate) override {}
        QString autoIncrementBaseValue() override { return QString(); }
        void setAutoIncrementBaseValue(const QString&) override {}

        static FieldSetupType setupTypeOf(ICreateNewFieldView::FieldKind kind);

    private:
        static void refuse(const char* operation);

        QString m_column;
        ICreateNewFieldView* m_view;
    };

    CreateNewFieldPresenter(ICreateNewFieldView* view, IFieldManager* fieldManager, QObject* parent);

    void initialiseView();
    int currentPage() const;
    QString createdFieldName() const { return m_createdFieldName; }
    // Why the last Finish made no field; empty after one that did.
    QString finishError() const { return m_finishError; }
    bool checkLabelNameTypedValid() const;
    QString confirmationMessage() const;

public slots:
    void switchToPage(int index);
    bool switchToPrevPage() override;
    bool switchToNextPage() override;
    bool finish() override;
    bool cancel() override;

private:
    ICreateNewFieldView::Page nextPage() const;
    ICreateNewFieldView::Page prevPage() const;
    void updateSoftKeyActionsAndTitle(ICreateNewFieldView::Page page);
    void setUpField(const QString& column);

    ICreateNewFieldView* m_view;
    ICreateNewFieldView::Page m_currentPage = ICreateNewFieldView::Page1;
    QList<ICreateNewFieldView::Page> m_pages;
    QMap<ICreateNewFieldView::Page, int> m_stepNumbers;
    AddingFieldDialogPresenter* m_addingFieldDialogPresenter = nullptr;
    MockedAddingFieldDialog* m_mockedAddingFieldDialog = nullptr;
    IMainLayoutWindow* m_mainWindow = nullptr;
    QString m_createdFieldName;
    QString m_finishError;
    IFieldManager* m_fieldManager;
};
