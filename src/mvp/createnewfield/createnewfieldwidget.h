/*
 * Declares the screen that shows the new-field wizard and answers its presenter through
 * ICreateNewFieldView. Entries flow from the check boxes and editors through the const getters to
 * the presenter, which answers with texts, warnings and page switches. Input events come in
 * through the eh_ slots. The two Q_PROPERTY entries make the list of values and the page number
 * reachable by name through Qt's property system.
 */
#pragma once

#include "mvp/createnewfield/icreatenewfieldview.h"
#include "windowwidgets/basepage.h"

#include <QStringList>

class CreateNewFieldPresenter;
class CustomCheckBox;
class CustomLineEdit;
class CustomTableView;
class CustomTextEdit;
class HistoricFieldWidget;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QStandardItemModel;

QString Page1DefaultWarningMsg();

// The page of the new-field wizard: its five pages one at a time (name and
// description; weighing, animal or history field; kind of value and list;
// history view settings; confirmation). The presenter is made with it on
// every entry to the screen; the memento carries the entries across.
class CreateNewFieldWidget : public BasePage, public ICreateNewFieldView
{
    Q_OBJECT
    Q_PROPERTY(QStringList listOfValues READ listOfValueStrings WRITE setListOfValues)
    Q_PROPERTY(int currentPage READ currentPresenterPage WRITE setCurrentPresenterPage)

public:
    explicit CreateNewFieldWidget(QWidget* parent);

    PageType pageType() const override { return CreateNewFieldPage; }
    void setChildWidgetFocus() override;
    bool processEscKey() override;
    QStringList propertiesToSave() const override;

    QString labelName() const override;
    void setLabelNameInstructionText(const QString& text) override;
    void restoreOldLabelName() override;
    QString description() const override;
    void setDescriptionInstructionText(const QString& text) override;
    void setLabelNameWarningMsg(const QString& message) override;
    // The view has no query for an animal field: of the three choices on page 2, it is the one
    // left when both this and isHistoricField() are false.
    bool isWeighingField() const override;
    bool isHistoricField() const override;
    // KindHistoric overlaps with isHistoricField(), so a change to one answer has to keep the
    // other in step.
    FieldKind fieldType() const override;
    QList<QString> listOfValues() const override;
    void setConfirmationMsg(const QString& message) override;
    // The enum values run one behind the page names up to Page3, which is 2; Page3H takes 3, so
    // Page4 is 4.
    void switchToPage(Page page) override;
    QString getHistoryDataField() const override;
    HistoricField::BASEFIELD_SOURCE getHistoricFieldSearchType() const override;
    qint64 getHistorySearchSessionId() const override;
    QDate getHistoryStartDate() const override;
    QDate getHistoryEndDate() const override;
    // Can be const although it changes an input: const covers the pointers held here, not the
    // widgets they point to.
    void disableStep1Input() const override;

    CreateNewFieldPresenter* presenter() const { return m_presenter; }
    HistoricFieldWidget* historicFieldWidget() const { return m_historicFieldWidget; }
    // Reads for the property go through the same override the presenter calls, so both see one
    // list; only the type differs.
    QStringList listOfValueStrings() const { return listOfValues(); }
    int currentPresenterPage() const;
    void setCurrentPresenterPage(int page);

public slots:
    // Serves both as a slot and as the WRITE function of listOfValues, so a property restored by
    // name runs this same code.
    void setListOfValues(const QStringList& values);
    void eh_page3ButtonGroupButtonStateChanged();
    void eh_page1FieldNameLineEditTextChanged();
    void eh_page1FieldNameLineEditEditingFinished();
    void eh_updateTitleTexts();

private:
    // One builder for each value of Page; the history settings have their own and are not a
    // variant inside page 3.
    QWidget* buildPage1();
    QWidget* buildPage2();
    QWidget* buildPage3();
    QWidget* buildPage3H();
    QWidget* buildPage4();

    // The pointers start as nullptr, so a getter reached before the pages are built meets null
    // rather than a stray address.
    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* m_page1 = nullptr;
    QLabel* m_page1MsgLabel = nullptr;
    CustomLineEdit* m_page1FieldNameLineEdit = nullptr;
    CustomTextEdit* m_page1FieldDescriptionTextEdit = nullptr;
    bool m_page1WarningShown = false;
    QWidget* m_page2 = nullptr;
    QLabel* m_page2TitleLabel = nullptr;
    CustomCheckBox* m_page2WeightFieldCheckBox = nullptr;
    CustomCheckBox* m_page2AnimalFieldCheckBox = nullptr;
    CustomCheckBox* m_page2HistoryFieldCheckBox = nullptr;
    // A QButtonGroup is no widget and draws nothing. It is exclusive by default: checking one of
    // its boxes then unchecks the others.
    QButtonGroup* m_page2ButtonGroup = nullptr;
    QWidget* m_page3 = nullptr;
    QLabel* m_page3TitleLabel = nullptr;
    CustomCheckBox* m_page3NumberCheckBox = nullptr;
    CustomCheckBox* m_page3DateCheckBox = nullptr;
    CustomCheckBox* m_page3IdCheckBox = nullptr;
    QLabel* m_page3IdCheckBoxText = nullptr;
    CustomCheckBox* m_page3GeneralCheckBox = nullptr;
    CustomCheckBox* m_page3ListOfValuesCheckBox = nullptr;
    CustomTableView* m_page3ListOfValuesTableView = nullptr;
    // Setting a model on a Qt view does not hand over ownership, so the model needs an owner of
    // its own.
    QStandardItemModel* m_page3ListOfValuesModel = nullptr;
    QButtonGroup* m_page3ButtonGroup = nullptr;
    QWidget* m_page3H = nullptr;
    HistoricFieldWidget* m_historicFieldWidget = nullptr;
    QWidget* m_page4 = nullptr;
    QLabel* m_page4ConfirmationLabel = nullptr;
    CreateNewFieldPresenter* m_presenter = nullptr;
};
