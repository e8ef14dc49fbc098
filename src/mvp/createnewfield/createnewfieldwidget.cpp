/*
 * Builds the new-field wizard as a stack of five pages and serves as the view through which the
 * presenter reads and drives them. The constructor makes the pages first and the presenter last,
 * because the view methods use the page widgets directly. Page order and name checks are left to
 * the presenter, which comes back through switchToPage, the warning and the confirmation text.
 * Answers are not copied aside: the getters read the boxes, edits and list model at the moment of
 * the call. One flag, m_page1WarningShown, ties the name warning to the next edit of the name.
 */
#include "mvp/createnewfield/createnewfieldwidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtableview.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "database/ifieldattributetable.h"
#include "field/historicfieldwidget.h"
#include "logging/telemetrylogger.h"
#include "mvp/createnewfield/createnewfieldpresenter.h"
#include "mvp/fieldsetup/individualfieldsetupwidget.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Both styles share one background, so a warning changes the text colour of the message and not
// its box.
const QString kPage1MsgDefaultStyleSheet = QStringLiteral("color: black; background: #F6F6C6");
const QString kPage1MsgWarningStyleSheet = QStringLiteral("color: red; background: #F6F6C6");
constexpr int kNewFieldMargin = 5;
constexpr int kNewFieldSpacing = 10;
constexpr int kNewFieldHistoricStretch = 100;

// The literals passed in are marked with QT_TRANSLATE_NOOP because lupdate cannot see through a
// variable argument. The context there and the one used here must stay the same, or the lookup
// fails and the source text is shown untranslated.
QString newFieldPageText(const char* text, const char* comment)
{
    return QCoreApplication::translate("Settings_Weigh_NewField", text, comment);
}

// Works like newFieldPageText but under the context "Popups". A tooltip with no translation shows
// its source string, for example "New Field, Page 1:Name".
QString newFieldPageToolTip(const char* text)
{
    return QCoreApplication::translate("Popups", text, "Popups");
}

QWidget* newFieldGreyPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    return panel;
}

// Passing the panel to the constructor installs the layout on it, so a panel must not already have
// one.
QVBoxLayout* newFieldPanelLayout(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kNewFieldMargin, kNewFieldMargin, kNewFieldMargin, kNewFieldMargin);
    layout->setSpacing(kNewFieldSpacing);
    return layout;
}

// The margins are zero because the surrounding panel layout already keeps its own. The form has no
// parent until the caller adds it to a layout, and a caller that forgets this leaks it.
QFormLayout* newFieldChoiceForm()
{
    auto* form = new QFormLayout();
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(5);
    form->setVerticalSpacing(kNewFieldSpacing);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

// One choice: the box beside its caption, the caption a buddy so that the
// page memento keeps the box's check under the caption's text.
CustomCheckBox* newFieldAddChoice(QFormLayout* form, QWidget* parent, QButtonGroup* group, const QString& objectName,
                          const QString& captionName, const QString& caption, const QString& toolTip,
                          QLabel** captionLabel = nullptr)
{
    auto* box = new CustomCheckBox(parent, true);
    box->setObjectName(objectName);
    box->setToolTip(toolTip);
    auto* label = new QLabel(caption, parent);
    label->setObjectName(captionName);
    label->setFont(FontFactory::current()->defaultSetupScreenFieldFont());
    label->setWordWrap(true);
    form->addRow(box, label);
    // The group makes the choices exclude one another but does not own the box; the parent widget
    // does.
    group->addButton(box);
    // A caller asks for the caption when it must show or hide it later together with the box, as
    // switchToPage does for the ID choice.
    if (captionLabel)
        *captionLabel = label;
    return box;
}

} // namespace

// A function and not a constant, so that the text is translated at each call; a static string
// would be fixed before a translator could be installed.
QString Page1DefaultWarningMsg()
{
    return newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "There are four steps, press Next to progress"), "Label");
}

// The order matters: stack, pages, presenter, then initialiseView. Several view methods use page
// widgets without a null check, so a presenter working before the pages exist would crash.
CreateNewFieldWidget::CreateNewFieldWidget(QWidget* parent)
    : BasePage(parent)
{
    setObjectName(QStringLiteral("CreateNewFieldWidget"));
    auto* body = new QWidget(this);
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(kNewFieldMargin, kNewFieldMargin, kNewFieldMargin, kNewFieldMargin);
    m_stackedWidget = new QStackedWidget(body);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    outer->addWidget(m_stackedWidget);
    // The scroll area resizes the body with itself, which lets the word-wrapped labels follow the
    // width of the page.
    setWidgetResizable(true);
    setWidget(body);

    // switchToPage picks pages by widget pointer and not by index, so the order of these calls
    // need not match the Page values. Page 3H sits beside page 3 as a page of its own because a
    // history field gets its type from page 2 and needs none of the boxes on page 3.
    m_stackedWidget->addWidget(buildPage1());
    m_stackedWidget->addWidget(buildPage2());
    m_stackedWidget->addWidget(buildPage3());
    m_stackedWidget->addWidget(buildPage3H());
    m_stackedWidget->addWidget(buildPage4());

    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    // The widget is both the view and the QObject parent, so the presenter is deleted with it.
    // Until this assignment m_presenter is null, which is why the methods that call the presenter
    // test it first.
    m_presenter = new CreateNewFieldPresenter(this, manager, this);
    m_presenter->initialiseView();
    // Recording is optional: without a logger the page opens just the same.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("create new field page loaded"));
}

// Page 1 has the message line on top and the name and description below. The message label starts
// in its default state, matching a warning flag that is not set.
QWidget* CreateNewFieldWidget::buildPage1()
{
    m_page1 = new QWidget(m_stackedWidget);
    auto* layout = new QVBoxLayout(m_page1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_page1MsgLabel = new QLabel(Page1DefaultWarningMsg(), m_page1);
    m_page1MsgLabel->setObjectName(QStringLiteral("m_page1MsgLabel"));
    m_page1MsgLabel->setFont(FontFactory::current()->defaultDescriptionFont());
    m_page1MsgLabel->setStyleSheet(kPage1MsgDefaultStyleSheet);
    m_page1MsgLabel->setWordWrap(true);
    layout->addWidget(m_page1MsgLabel);
    layout->addSpacing(kNewFieldSpacing);

    QWidget* panel = newFieldGreyPanel(m_page1);
    QVBoxLayout* panelBox = newFieldPanelLayout(panel);
    auto* title = new QLabel(newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Enter a name for the new information"), "Label"), panel);
    title->setObjectName(QStringLiteral("fieldMsgLabel"));
    title->setFont(FontFactory::current()->defaultSetupScreenTitleFont());
    panelBox->addWidget(title);
    auto* form = new QFormLayout();
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(kNewFieldSpacing);
    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();

    m_page1FieldNameLineEdit = CustomWidgetFactory::createLineEditForFieldLabelNameSetup(
        FontFactory::current()->individualFieldSetupFieldFont(),
        StyleAttributeLibrary::current()->individualFieldSetupFieldHeight());
    // The factory call is given no parent, so the panel is set here and owns the edit from then
    // on.
    m_page1FieldNameLineEdit->setParent(panel);
    m_page1FieldNameLineEdit->setObjectName(QStringLiteral("m_page1FieldNameLineEdit"));
    m_page1FieldNameLineEdit->setToolTip(newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 1:Name")));
    auto* nameLabel = new QLabel(newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Name:"), "Label"), panel);
    nameLabel->setObjectName(QStringLiteral("fieldNameLabel"));
    nameLabel->setFont(labelFont);
    form->addRow(nameLabel, m_page1FieldNameLineEdit);
    // textChanged also fires when code sets the text, so the instruction text and any other
    // programmatic change pass through the same handler as typing.
    connect(m_page1FieldNameLineEdit, &QLineEdit::textChanged, this,
            &CreateNewFieldWidget::eh_page1FieldNameLineEditTextChanged);
    // The name is checked when editing ends and not at each keystroke, so a half-typed name raises
    // no warning.
    connect(m_page1FieldNameLineEdit, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &CreateNewFieldWidget::eh_page1FieldNameLineEditEditingFinished);

    m_page1FieldDescriptionTextEdit = new CustomTextEdit(FontFactory::current()->defaultDescriptionFont(), panel, 2, 3);
    m_page1FieldDescriptionTextEdit->setObjectName(QStringLiteral("m_page1FieldDescriptionTextEdit"));
    m_page1FieldDescriptionTextEdit->setToolTip(newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 1:Description")));
    // Without the application object or its attribute table the edit keeps the maximum length it
    // was built with.
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable()) {
            const int limit = fat->getLimits(IFieldAttributeTable::DescLimits).first;
            // Zero and negative limits both become 0, so a limit of 250 is passed on as 250 and a
            // limit of -1 as 0.
            m_page1FieldDescriptionTextEdit->maximumLength = limit > 0 ? limit : 0;
        }
    }
    auto* descriptionLabel = new QLabel(newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Description:"), "Label"), panel);
    descriptionLabel->setObjectName(QStringLiteral("fieldDescriptionLabel"));
    descriptionLabel->setFont(labelFont);
    form->addRow(descriptionLabel, m_page1FieldDescriptionTextEdit);
    panelBox->addLayout(form);
    layout->addWidget(panel);
    layout->addStretch();
    return m_page1;
}

QWidget* CreateNewFieldWidget::buildPage2()
{
    m_page2 = new QWidget(m_stackedWidget);
    auto* layout = new QVBoxLayout(m_page2);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* panel = newFieldGreyPanel(m_page2);
    QVBoxLayout* panelBox = newFieldPanelLayout(panel);
    // The title stays empty here because it quotes the field's name; eh_updateTitleTexts fills it
    // at each page switch.
    m_page2TitleLabel = new QLabel(panel);
    m_page2TitleLabel->setObjectName(QStringLiteral("page2TitleLabel"));
    m_page2TitleLabel->setFont(FontFactory::current()->defaultSetupScreenTitleFont());
    m_page2TitleLabel->setWordWrap(true);
    panelBox->addWidget(m_page2TitleLabel);
    QFormLayout* form = newFieldChoiceForm();
    // The group is a child of the wizard and not of the page, as it is a plain QObject outside the
    // layout.
    m_page2ButtonGroup = new QButtonGroup(this);
    m_page2ButtonGroup->setExclusive(true);
    m_page2WeightFieldCheckBox = newFieldAddChoice(form, panel, m_page2ButtonGroup, QStringLiteral("m_page2WeightFieldCheckBox"),
        QStringLiteral("page2WeightFieldCheckBoxText"), newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Yes, please keep a history for each animal"), "Checkbox"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 2:Weight")));
    m_page2AnimalFieldCheckBox = newFieldAddChoice(form, panel, m_page2ButtonGroup, QStringLiteral("m_page2AnimalFieldCheckBox"),
        QStringLiteral("page2AnimalFieldCheckBoxText"), newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "No, this is animal lifetime information"), "Checkbox"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 2:Animal")));
    m_page2HistoryFieldCheckBox = newFieldAddChoice(form, panel, m_page2ButtonGroup,
        QStringLiteral("m_page2HistoryFieldCheckBox"), QStringLiteral("page2HistoryFieldCheckBoxText"),
        newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "History view of previous session information"), "Checkbox"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 2:History")));
    // One box is checked from the start, so the exclusive group has a checked button for
    // switchToPage to focus and the page has an answer even if the user passes straight through.
    m_page2WeightFieldCheckBox->setChecked(true);
    panelBox->addLayout(form);
    layout->addWidget(panel);
    layout->addStretch();
    return m_page2;
}

QWidget* CreateNewFieldWidget::buildPage3()
{
    m_page3 = new QWidget(m_stackedWidget);
    m_page3->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    QVBoxLayout* layout = newFieldPanelLayout(m_page3);
    m_page3TitleLabel = new QLabel(m_page3);
    m_page3TitleLabel->setObjectName(QStringLiteral("page3TitleLabel"));
    m_page3TitleLabel->setFont(FontFactory::current()->defaultSetupScreenTitleFont());
    m_page3TitleLabel->setWordWrap(true);
    layout->addWidget(m_page3TitleLabel);
    QFormLayout* form = newFieldChoiceForm();
    m_page3ButtonGroup = new QButtonGroup(this);
    m_page3ButtonGroup->setExclusive(true);
    m_page3NumberCheckBox = newFieldAddChoice(form, m_page3, m_page3ButtonGroup, QStringLiteral("m_page3NumberCheckBox"),
        QStringLiteral("page3NumberCheckBoxText"), newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "A number"), "Radiobutton"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 3:Number")));
    m_page3DateCheckBox = newFieldAddChoice(form, m_page3, m_page3ButtonGroup, QStringLiteral("m_page3DateCheckBox"),
        QStringLiteral("page3DateCheckBoxText"), newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "A date"), "Radiobutton"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 3:Date")));
    // This is the one choice whose caption is kept, because the box and its caption are shown or
    // hidden together when page 3 opens.
    m_page3IdCheckBox = newFieldAddChoice(form, m_page3, m_page3ButtonGroup, QStringLiteral("m_page3IdCheckBox"),
        QStringLiteral("page3IdCheckBoxText"),
        newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Animal ID tag (for the animal - not sire, dam or progeny)"), "Radiobutton"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 3:ID")), &m_page3IdCheckBoxText);
    m_page3GeneralCheckBox = newFieldAddChoice(form, m_page3, m_page3ButtonGroup, QStringLiteral("m_page3GeneralCheckBox"),
        QStringLiteral("page3GeneralCheckBoxText"), newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Any text or a mix of text and numbers"), "Radiobutton"),
        newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 3:General")));
    m_page3ListOfValuesCheckBox = newFieldAddChoice(form, m_page3, m_page3ButtonGroup,
        QStringLiteral("m_page3ListOfValuesCheckBox"), QStringLiteral("page3ListOfValuesCheckBoxText"),
        newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Selected from a list"), "Radiobutton"), newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 3:List of values")));
    layout->addLayout(form);
    // The model starts with a fixed number of blank rows to type into; listOfValues skips those
    // left blank.
    m_page3ListOfValuesModel = new QStandardItemModel(IndividualFieldSetupWidget::kListOfValuesRows, 1, this);
    m_page3ListOfValuesTableView = CustomWidgetFactory::createTableViewForListofValuesSetup(
        FontFactory::current()->individualFieldSetupFieldFont(),
        StyleAttributeLibrary::current()->individualFieldSetupFieldHeight(), m_page3ListOfValuesModel, m_page3);
    m_page3ListOfValuesTableView->setObjectName(QStringLiteral("m_page3ListOfValuesTableView"));
    m_page3ListOfValuesTableView->setToolTip(newFieldPageToolTip(QT_TRANSLATE_NOOP("Popups", "New Field, Page 3:Table of list of values")));
    // Hidden explicitly to match the number box checked below. The toggle handler compares against
    // isHidden, so the table must start in the state that fits the first choice.
    m_page3ListOfValuesTableView->hide();
    layout->addWidget(m_page3ListOfValuesTableView);
    layout->addStretch();
    m_page3NumberCheckBox->setChecked(true);
    // Connected after the default check, so building the page does not run the handler. The boxes
    // share one handler that reads the list box and ignores which box sent the signal.
    for (CustomCheckBox* box : {m_page3NumberCheckBox, m_page3DateCheckBox, m_page3IdCheckBox, m_page3GeneralCheckBox,
                                m_page3ListOfValuesCheckBox})
        connect(box, &QAbstractButton::toggled, this, &CreateNewFieldWidget::eh_page3ButtonGroupButtonStateChanged);
    return m_page3;
}

QWidget* CreateNewFieldWidget::buildPage3H()
{
    m_page3H = new QWidget(m_stackedWidget);
    auto* layout = new QVBoxLayout(m_page3H);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* panel = newFieldGreyPanel(m_page3H);
    QVBoxLayout* panelBox = newFieldPanelLayout(panel);
    // No column of its own: the wizard's field does not exist yet.
    m_historicFieldWidget = new HistoricFieldWidget(panel, QString());
    m_historicFieldWidget->setObjectName(QStringLiteral("m_historicFieldWidget"));
    m_historicFieldWidget->setMinimumWidth(panel->width());
    panelBox->addWidget(m_historicFieldWidget);
    // The stretch takes the spare height, which keeps the history widget at the top of its panel.
    panelBox->addStretch(kNewFieldHistoricStretch);
    layout->addWidget(panel);
    return m_page3H;
}

QWidget* CreateNewFieldWidget::buildPage4()
{
    m_page4 = new QWidget(m_stackedWidget);
    auto* layout = new QVBoxLayout(m_page4);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* panel = newFieldGreyPanel(m_page4);
    QVBoxLayout* panelBox = newFieldPanelLayout(panel);
    auto* title = new QLabel(newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Press finish to confirm"), "Label"), panel);
    title->setObjectName(QStringLiteral("page4TitleLabel"));
    title->setFont(FontFactory::current()->defaultSetupScreenTitleFont());
    panelBox->addWidget(title);
    m_page4ConfirmationLabel = new QLabel(panel);
    m_page4ConfirmationLabel->setObjectName(QStringLiteral("m_page4ConfirmationLabel"));
    m_page4ConfirmationLabel->setFont(FontFactory::current()->defaultSetupScreenFieldFont());
    // With the format fixed to rich text, the message is read as markup even when it holds no
    // tags, so whoever builds it must write it as such.
    m_page4ConfirmationLabel->setTextFormat(Qt::RichText);
    m_page4ConfirmationLabel->setWordWrap(true);
    // A label takes no focus by default. This lets the last page, which has no input, hold it by
    // Tab or click, and switchToPage gives it the focus on arrival.
    m_page4ConfirmationLabel->setFocusPolicy(Qt::StrongFocus);
    panelBox->addWidget(m_page4ConfirmationLabel);
    panelBox->addStretch();
    layout->addWidget(panel);
    layout->addStretch();
    return m_page4;
}

void CreateNewFieldWidget::setChildWidgetFocus()
{
    if (m_page1FieldNameLineEdit)
        m_page1FieldNameLineEdit->setFocus(Qt::OtherFocusReason);
}

// Escape steps back one page. The result is the presenter's own answer on whether it moved, and
// false while there is no presenter.
bool CreateNewFieldWidget::processEscKey()
{
    return m_presenter && m_presenter->switchToPrevPage();
}

// Adds the wizard's page to whatever the base page saves; dropping the base list would lose its
// properties.
QStringList CreateNewFieldWidget::propertiesToSave() const
{
    return BasePage::propertiesToSave() << QStringLiteral("currentPage");
}

int CreateNewFieldWidget::currentPresenterPage() const
{
    return m_presenter ? m_presenter->currentPage() : 0;
}

// Goes through the presenter and not straight to the stack, so that the presenter's idea of the
// current page cannot drift from the one shown.
void CreateNewFieldWidget::setCurrentPresenterPage(int page)
{
    if (m_presenter)
        m_presenter->switchToPage(page);
}

// Returns the text as typed, without trimming or checking. Before page 1 is built the name is
// empty.
QString CreateNewFieldWidget::labelName() const
{
    return m_page1FieldNameLineEdit ? m_page1FieldNameLineEdit->text() : QString();
}

void CreateNewFieldWidget::setLabelNameInstructionText(const QString& text)
{
    m_page1FieldNameLineEdit->setText(text);
}

void CreateNewFieldWidget::restoreOldLabelName()
{
    m_page1FieldNameLineEdit->restoreOldText();
}

QString CreateNewFieldWidget::description() const
{
    return m_page1FieldDescriptionTextEdit->toPlainText();
}

// The description's hint is a placeholder, whereas the name's hint is set as real text and is
// therefore what labelName returns until it is replaced.
void CreateNewFieldWidget::setDescriptionInstructionText(const QString& text)
{
    m_page1FieldDescriptionTextEdit->setPlaceholder(text);
}

// Safe to repeat: a second warning replaces the words, while the colours and the flag are set
// once. Call it after any change to the name, since a text change that follows puts the default
// message back.
void CreateNewFieldWidget::setLabelNameWarningMsg(const QString& message)
{
    m_page1MsgLabel->setText(message);
    if (m_page1WarningShown)
        return;
    m_page1MsgLabel->setStyleSheet(kPage1MsgWarningStyleSheet);
    m_page1FieldNameLineEdit->setFontColour(Qt::red, Qt::red);
    m_page1WarningShown = true;
}

// Undoes setLabelNameWarningMsg on the first edit after a warning. With no warning up it returns
// at once, so ordinary typing does not restyle the label at each key.
void CreateNewFieldWidget::eh_page1FieldNameLineEditTextChanged()
{
    if (!m_page1WarningShown)
        return;
    m_page1MsgLabel->setText(Page1DefaultWarningMsg());
    m_page1MsgLabel->setStyleSheet(kPage1MsgDefaultStyleSheet);
    m_page1FieldNameLineEdit->setFontColour(Qt::white, Qt::black);
    m_page1WarningShown = false;
}

// The history widget receives the name only once it passes the check. After a rejected name it
// keeps the label it had before.
void CreateNewFieldWidget::eh_page1FieldNameLineEditEditingFinished()
{
    if (m_presenter && m_presenter->checkLabelNameTypedValid())
        m_historicFieldWidget->setLabel(labelName());
}

// The three boxes on page 2 exclude one another, so this and isHistoricField are not true
// together; both false means animal lifetime information.
bool CreateNewFieldWidget::isWeighingField() const
{
    return m_page2WeightFieldCheckBox->isChecked();
}

bool CreateNewFieldWidget::isHistoricField() const
{
    return m_page2HistoryFieldCheckBox->isChecked();
}

// History is tested first because page 3 keeps a checked box even when history is chosen. With
// History on page 2 and the default Number on page 3, the answer is KindHistoric and not
// KindNumber. Text is the fallback if no box is checked.
ICreateNewFieldView::FieldKind CreateNewFieldWidget::fieldType() const
{
    if (m_page2HistoryFieldCheckBox->isChecked())
        return KindHistoric;
    if (m_page3NumberCheckBox->isChecked())
        return KindNumber;
    if (m_page3DateCheckBox->isChecked())
        return KindDate;
    // The ID box keeps its check while hidden.
    if (m_page3IdCheckBox->isChecked())
        return KindAnimalId;
    if (m_page3GeneralCheckBox->isChecked())
        return KindText;
    if (m_page3ListOfValuesCheckBox->isChecked())
        return KindList;
    return KindText;
}

// Gives the filled rows from top to bottom, keeping duplicates. Rows "Red", blank, "Blue" give a
// list of two.
QList<QString> CreateNewFieldWidget::listOfValues() const
{
    QList<QString> values;
    for (int row = 0; row < m_page3ListOfValuesModel->rowCount(); ++row) {
        const QVariant value = m_page3ListOfValuesModel->data(m_page3ListOfValuesModel->index(row, 0));
        // A cell never filled has no valid value, while one typed in and then cleared can hold an
        // empty string, so both cases are tested.
        if (!value.isValid())
            continue;
        const QString text = value.toString();
        if (!text.isEmpty())
            values << text;
    }
    return values;
}

void CreateNewFieldWidget::setListOfValues(const QStringList& values)
{
    // The rows must exist before they are written, as an index past the last row is invalid and
    // setData would do nothing. The count becomes exactly that of the values: three values leave
    // three rows, and rows beyond them are dropped.
    m_page3ListOfValuesModel->setRowCount(values.size());
    for (int row = 0; row < values.size(); ++row)
        m_page3ListOfValuesModel->setData(m_page3ListOfValuesModel->index(row, 0), values.at(row), Qt::EditRole);
}

void CreateNewFieldWidget::setConfirmationMsg(const QString& message)
{
    m_page4ConfirmationLabel->setText(message);
}

// Puts the current name into both questions; "Colour" gives: Will "Colour" typically change?
void CreateNewFieldWidget::eh_updateTitleTexts()
{
    const QString name = labelName();
    m_page2TitleLabel->setText(newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Will \"%1\" typically change?"), "Checkbox").arg(name));
    m_page3TitleLabel->setText(newFieldPageText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Will \"%1\" always be?"), "Checkbox").arg(name));
}

// Shows a page at the presenter's request and moves the focus. It does not tell the presenter, so
// calling it from elsewhere in the widget would leave the presenter on its former page.
void CreateNewFieldWidget::switchToPage(Page page)
{
    // Refreshed at each switch because the name may have been edited on page 1 since the last one.
    eh_updateTitleTexts();
    QWidget* shown = nullptr;
    switch (page) {
    case Page1:
        shown = m_page1;
        break;
    case Page2:
        shown = m_page2;
        break;
    case Page3: {
        // An ID tag belongs to the animal, never to one weighing.
        const bool id = !m_page2WeightFieldCheckBox->isChecked();
        // Worked out at each entry to page 3, since the user can go back and change the answer on
        // page 2. Hiding the box does not uncheck it.
        m_page3IdCheckBox->setVisible(id);
        m_page3IdCheckBoxText->setVisible(id);
        shown = m_page3;
        break;
    }
    case Page3H:
        shown = m_page3H;
        break;
    case Page4:
        shown = m_page4;
        break;
    }
    // A value that matches no case leaves the current page and the focus as they are.
    if (!shown)
        return;
    m_stackedWidget->setCurrentWidget(shown);
    // The focus goes to the page's first choice, the name on the first page.
    QWidget* focus = nullptr;
    // Page 3H has no branch, so focus stays null there and is not moved. A button group with
    // nothing checked also gives null.
    if (shown == m_page1)
        focus = m_page1FieldNameLineEdit;
    else if (shown == m_page2)
        focus = m_page2ButtonGroup->checkedButton();
    else if (shown == m_page3)
        focus = m_page3ButtonGroup->checkedButton();
    else if (shown == m_page4)
        focus = m_page4ConfirmationLabel;
    // While the wizard is not yet on screen, as during construction, the focus is left alone so
    // that it is not taken from another page. A disabled input is passed over too.
    if (focus && focus->isEnabled() && isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

// Moving between two boxes toggles both, so this can run twice for one click. Comparing the list
// box with the table's state makes the second run do nothing.
void CreateNewFieldWidget::eh_page3ButtonGroupButtonStateChanged()
{
    const bool list = m_page3ListOfValuesCheckBox->isChecked();
    // isHidden reports the table's own hide or show, whereas isVisible would also be false
    // whenever page 3 is not the page on screen.
    if (list && m_page3ListOfValuesTableView->isHidden()) {
        m_page3ListOfValuesTableView->show();
        m_page3ListOfValuesTableView->setFocus(Qt::OtherFocusReason);
        m_page3ListOfValuesTableView->setCurrentIndex(m_page3ListOfValuesModel->index(0, 0));
    } else if (!list && !m_page3ListOfValuesTableView->isHidden()) {
        m_page3ListOfValuesTableView->hide();
    }
}

// This and the four getters below pass straight through to the widget on page 3H, whatever page 2
// says. Their answers matter only when isHistoricField is true.
QString CreateNewFieldWidget::getHistoryDataField() const
{
    return m_historicFieldWidget->getHistoryDataField();
}

HistoricField::BASEFIELD_SOURCE CreateNewFieldWidget::getHistoricFieldSearchType() const
{
    return m_historicFieldWidget->getHistorySearchType();
}

qint64 CreateNewFieldWidget::getHistorySearchSessionId() const
{
    return m_historicFieldWidget->getHistorySearchSessionId();
}

QDate CreateNewFieldWidget::getHistoryStartDate() const
{
    return m_historicFieldWidget->getStartDate();
}

QDate CreateNewFieldWidget::getHistoryEndDate() const
{
    return m_historicFieldWidget->getEndDate();
}

// Const because it changes the widgets pointed to and not the pointers. If this leaves the name
// disabled, switchToPage no longer moves the focus to it on page 1.
void CreateNewFieldWidget::disableStep1Input() const
{
    m_page1FieldNameLineEdit->disable(false);
    m_page1FieldDescriptionTextEdit->disable();
}
