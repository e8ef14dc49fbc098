/*
 * Six wizard steps are built as pages of one stack, and the page acts as the view that the
 * presenter reads and sets. A change in a control runs an eh_ slot, which hands over to the
 * presenter; the presenter then reads the controls back through getters and writes labels, ticks
 * and visibility through setters. The choices live in the controls themselves, and the getters
 * work them out from ticks, item data and text. The pages must exist before the presenter is
 * created, and initialiseView() must run before the controls of steps 0 to 3 are connected.
 */
#include "mvp/draftingsetupwizard/draftingsetupwizardwidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "drafting/direction.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "mvp/draftingsetupwizard/draftingdirectioncombobox.h"
#include "mvp/draftingsetupwizard/draftingsetupwizardpresenter.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "features/ifeaturesmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Looks the text up in the "Settings_Drafting" context. Because the text arrives here as a
// variable, the literals at the call sites are wrapped in QT_TRANSLATE_NOOP: that is how Qt's
// extraction tool finds them. A new label without the macro would not reach the translation files
// through this helper.
QString wizardWidgetTr(const char* text, const char* comment = "Label")
{
    return QCoreApplication::translate("Settings_Drafting", text, comment);
}

QString popupTr(const char* text)
{
    return QCoreApplication::translate("Popups", text, "Popups");
}

// Takes the factory getter as a member pointer, so the check for a missing factory stands in one
// place. Without a factory the text gets Qt's default font.
QFont wizardFont(QFont (AbstractFontFactory::*getter)() const)
{
    AbstractFontFactory* fonts = FontFactory::current();
    return fonts ? (fonts->*getter)() : QFont();
}

// Asks exists() first, so that instance() is not called when there is no application object.
// Callers have to cope with null: the presenter is then given null models, the ways list falls
// back to 10 and the field list stays empty.
QuorvelApp* wizardWidgetApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

QVBoxLayout* bareVBox(QWidget* widget)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Selects the item whose data, not its shown text, equals the value. A value that is not in the
// list leaves the present selection as it is, since findData() gives -1 and index -1 would clear
// the box.
void selectByData(QComboBox* box, const QString& value)
{
    if (!box)
        return;
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

// The order of the steps matters: fonts and texts, then pages, then the presenter, then its
// initialisation, and last the connections of the first four steps.
DraftingSetupWizardWidget::DraftingSetupWizardWidget(IRegionalSettingsModel* regional, QWidget* parent)
    : BasePage(parent)
    , m_regional(regional)
{
    // Set before the pages are built, because the create functions copy these fonts into labels
    // and boxes and measure row heights and icon sizes with them. Setting them later would not
    // reach controls that already exist.
    m_titleFont = wizardFont(&AbstractFontFactory::defaultSetupScreenTitleFont);
    m_fieldFont = wizardFont(&AbstractFontFactory::defaultSetupScreenFieldFont);
    m_labelFont = wizardFont(&AbstractFontFactory::defaultSetupScreenLabelFont);
    // The two texts are kept because the enabled choice is read and set by comparing item text.
    // The items and the comparison must use the same translated string.
    m_onText = wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "On"));
    m_offText = wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Off"));

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(5, 5, 5, 5);
    // Created before the pages, which take it as their parent.
    m_stack = new QStackedWidget(body);
    m_page0 = createPage0();
    m_page1 = createPage1();
    m_page2 = createPage2();
    m_page3 = createPage3();
    m_page4 = createPage4();
    m_page5 = createPage5();
    int number = 0;
    // The order in this list gives the stack index, and switchToPage() and currentPage() convert
    // straight between that index and the Page value. A page put in another place here would be
    // shown for the wrong step. The pages are named "Page 0" to "Page 5".
    for (QWidget* page : {m_page0, m_page1, m_page2, m_page3, m_page4, m_page5}) {
        page->setObjectName(QStringLiteral("Page %1").arg(number++));
        m_stack->addWidget(page);
    }
    layout->addWidget(m_stack);
    layout->addStretch(10);
    setWidgetResizable(true);
    setWidget(body);

    QuorvelApp* app = wizardWidgetApp();
    // The presenter receives this page as its view, so the controls it may touch are already in
    // place. It is a child of the page and is destroyed with it. Both models are null when there
    // is no application object.
    m_presenter = new DraftingSetupWizardPresenter(this, app ? app->fieldManager() : nullptr,
                                                   app ? app->draftingSetupModel() : nullptr, this);
    // Fills the controls while steps 0 to 3 are still unconnected, so ticking a box or selecting
    // an item there does not come back as if the operator had changed it. The single-criterion
    // list and step 4 are connected already, so their handlers can run during this call.
    m_presenter->initialiseView();

    connect(m_enabledComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DraftingSetupWizardWidget::eh_page0DraftingEnabledChanged);
    // In an exclusive group one click emits toggled() twice, for the box that is ticked and for
    // the box that is cleared. The slot takes no notice of the state, so draftByChanged() runs for
    // both.
    for (CustomCheckBox* box : {m_byWeightCheckBox, m_byDailyGainCheckBox, m_bySingleCriterionCheckBox,
                                m_byMultipleCriteriaCheckBox, m_byRulesCheckBox})
        connect(box, &QAbstractButton::toggled, this, &DraftingSetupWizardWidget::eh_page1SortByButtonGroupStateChanged);
    connect(m_waysComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DraftingSetupWizardWidget::eh_page2NWayDraftingChanged);
    for (CustomCheckBox* box : {m_pensCheckBox, m_arrowsCheckBox})
        connect(box, &QAbstractButton::toggled, this, &DraftingSetupWizardWidget::eh_page3DraftDirectionOptionChanged);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("drafting setup wizard loaded"));
}

// Without a style library the panel keeps the default background; the page still works.
QWidget* DraftingSetupWizardWidget::greyPanel(QWidget* parent) const
{
    auto* panel = new QWidget(parent);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        panel->setStyleSheet(style->greyBackgroundStyleSheet());
    return panel;
}

QLabel* DraftingSetupWizardWidget::createLabel(const QString& text, const QFont& font, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    return label;
}

CustomComboBox* DraftingSetupWizardWidget::createComboBox(QWidget* parent) const
{
    auto* box = new CustomComboBox(nullptr, parent, 5, false, false, false, true, 10);
    box->setFont(m_fieldFont);
    return box;
}

// Call it after the items are added: the font is stored on the items that exist at that moment, so
// items added later need another call. The width is fixed to the contents, while the vertical
// policy is left as it was.
void DraftingSetupWizardWidget::setComboBoxItemFontAndResizeToContents(CustomComboBox* box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->font(), Qt::FontRole);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
}

// Puts the tick box in the form's label column and the text in its field column, so the text
// stands to the right of the box. The box gets the same parent as the text widget. A null group
// leaves the box independent of the others.
CustomCheckBox* DraftingSetupWizardWidget::createCheckBoxAndAddToFormLayout(QFormLayout* form, QWidget* labelWidget,
                                                                            QButtonGroup* group)
{
    auto* box = new CustomCheckBox(labelWidget->parentWidget(), true);
    box->setFont(m_fieldFont);
    if (group)
        group->addButton(box);
    // Works for a plain label. When a panel holding a label and other widgets is passed, the cast
    // gives null, and the caller has to name the label and set its buddy itself, as the daily
    // gain, single criterion and arrows rows do.
    if (auto* label = qobject_cast<QLabel*>(labelWidget)) {
        // The default object name is the translated text, so it changes with the language. A
        // caller that needs a fixed name has to set it after this call, or it is overwritten here.
        label->setObjectName(label->text());
        label->setBuddy(box);
    }
    form->addRow(box, labelWidget);
    return box;
}

// Add the form to the panel's layout before calling this. parentWidget() gives null for a form
// that is not yet part of a widget's layout, and the label and box would then be created without a
// parent.
CustomCheckBox* DraftingSetupWizardWidget::createCheckBoxAndAddToFormLayout(QFormLayout* form, const QString& text,
                                                                            QButtonGroup* group)
{
    QWidget* parent = form->parentWidget();
    return createCheckBoxAndAddToFormLayout(form, createLabel(text, m_fieldFont, parent), group);
}

// count() counts items, not rows, so the box and the text of a row are both visited. Items that
// are layouts have no widget and are skipped. A font 20 pixels high gives a minimum of 20 + 10 =
// 30. Rows added afterwards are not covered, so call it last.
void DraftingSetupWizardWidget::applyMinHeightToEachRowOfFormLayout(QFormLayout* form) const
{
    const int height = QFontMetrics(m_fieldFont).height() + 10;
    for (int i = 0; i < form->count(); ++i) {
        if (QWidget* widget = form->itemAt(i)->widget())
            widget->setMinimumHeight(height);
    }
}

// Step 0 holds the on/off choice and the option to show the draft direction on the weigh screen.
QWidget* DraftingSetupWizardWidget::createPage0()
{
    auto* page = new QWidget(m_stack);
    QVBoxLayout* layout = bareVBox(page);
    // The text states the number of steps, so it has to change together with the list of pages in
    // the constructor.
    auto* notice = new QLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "There are six steps to set up. Press Next to progress")), page);
    notice->setObjectName(QStringLiteral("WarningLabel"));
    notice->setFont(wizardFont(&AbstractFontFactory::defaultDescriptionFont));
    notice->setStyleSheet(QStringLiteral("color: black; background: #F6F6C6"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    QWidget* panel = greyPanel(page);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* row = new QHBoxLayout;
    QLabel* label = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Drafting:")), m_fieldFont, panel);
    label->setObjectName(QStringLiteral("DraftingEnabledLabel"));
    m_enabledComboBox = createComboBox(panel);
    m_enabledComboBox->setObjectName(QStringLiteral("DraftingEnabledCombobox"));
    m_enabledComboBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Drafting enabled")));
    // The qualified call picks QComboBox's own addItems(), whatever CustomComboBox declares under
    // that name. Later code finds the items by text, so their order can change without breaking
    // the getter or setter.
    m_enabledComboBox->QComboBox::addItems({m_offText, m_onText});
    setComboBoxItemFontAndResizeToContents(m_enabledComboBox);
    label->setBuddy(m_enabledComboBox);
    row->addWidget(label);
    row->addWidget(m_enabledComboBox);
    row->addStretch();
    panelLayout->addLayout(row);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    panelLayout->addLayout(form);
    m_showArrowLabel = createLabel(QCoreApplication::translate("Settings_Drafting", "Show draft direction on weigh screen"),
                                   m_fieldFont, panel);
    // Stands outside any group, so it can be ticked and cleared freely. It has no change handler
    // here: its state is read on demand through isDraftingArrowShownOnWeighScreen().
    m_showArrowCheckBox = createCheckBoxAndAddToFormLayout(form, m_showArrowLabel, nullptr);
    // The name is set after the row is created, because the helper has just named the label after
    // its text.
    m_showArrowLabel->setObjectName(QStringLiteral("ShowDraftingArrow"));
    m_showArrowCheckBox->setObjectName(QStringLiteral("ShowDraftingArrowCombobox"));
    m_showArrowCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Show draft direction on weigh screen")));
    layout->addWidget(panel);
    layout->addStretch();
    return page;
}

// Step 1 puts five choices into one exclusive group. Labels that belong to a choice which can be
// hidden are kept as members, since hiding the box alone would leave its text on the page. The
// order on the form is free; the number of a choice comes from the lists in draftBy() and
// setDraftBy().
QWidget* DraftingSetupWizardWidget::createPage1()
{
    auto* page = new QWidget(m_stack);
    QVBoxLayout* layout = bareVBox(page);
    QWidget* panel = greyPanel(page);
    auto* panelLayout = new QVBoxLayout(panel);
    QLabel* heading = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Sort animals by:")), m_titleFont, panel);
    heading->setObjectName(QStringLiteral("SortAnimalsByLabel"));
    panelLayout->addWidget(heading);
    auto* form = new QFormLayout;
    panelLayout->addLayout(form);
    m_draftByGroup = new QButtonGroup(panel);
    m_draftByGroup->setObjectName(QStringLiteral("SortButtonGroup"));
    m_draftByGroup->setExclusive(true);

    m_byWeightCheckBox = createCheckBoxAndAddToFormLayout(form, wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Weight")), m_draftByGroup);
    m_byWeightCheckBox->setObjectName(QStringLiteral("SortByWeight"));
    m_byWeightCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: By Weight")));

    // The label sits in a panel with a stretch behind it. The row helper does not see a label
    // then, so the buddy is set by hand below.
    auto* gainPanel = new QWidget(panel);
    auto* gainRow = new QHBoxLayout(gainPanel);
    gainRow->setContentsMargins(0, 0, 0, 0);
    m_dailyGainLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Average daily gain (ADG)")), m_fieldFont, gainPanel);
    m_dailyGainLabel->setObjectName(QStringLiteral("SortByDailyWeightLabel"));
    gainRow->addWidget(m_dailyGainLabel);
    gainRow->addStretch();
    m_byDailyGainCheckBox = createCheckBoxAndAddToFormLayout(form, gainPanel, m_draftByGroup);
    m_byDailyGainCheckBox->setObjectName(QStringLiteral("SortByADG"));
    m_byDailyGainCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: By Average Daily Gain")));
    m_dailyGainLabel->setBuddy(m_byDailyGainCheckBox);

    auto* singlePanel = new QWidget(panel);
    auto* singleRow = new QHBoxLayout(singlePanel);
    singleRow->setContentsMargins(0, 0, 0, 0);
    m_singleCriterionLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Other single criterion")), m_fieldFont, singlePanel);
    m_singleCriterionLabel->setObjectName(QStringLiteral("SortBySingleCriterionLabel"));
    // Left empty here; populatePossibleSingleFieldNameList() fills it later and sets the item
    // fonts and width then.
    m_singleFieldComboBox = createComboBox(singlePanel);
    m_singleFieldComboBox->setObjectName(QStringLiteral("SortBySingleCriterionCombobox"));
    singleRow->addWidget(m_singleCriterionLabel);
    singleRow->addWidget(m_singleFieldComboBox);
    singleRow->addStretch();
    m_bySingleCriterionCheckBox = createCheckBoxAndAddToFormLayout(form, singlePanel, m_draftByGroup);
    m_bySingleCriterionCheckBox->setObjectName(QStringLiteral("SortBySingleCriterionCheckBox"));
    m_bySingleCriterionCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Other single criterion")));
    m_singleCriterionLabel->setBuddy(m_bySingleCriterionCheckBox);
    // Live while the presenter initialises the page; filled with signals blocked.
    connect(m_singleFieldComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DraftingSetupWizardWidget::eh_page1SingleCriterionFieldNameChanged);

    m_multipleCriteriaLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Multiple advanced criteria")), m_fieldFont, panel);
    m_byMultipleCriteriaCheckBox = createCheckBoxAndAddToFormLayout(form, m_multipleCriteriaLabel, m_draftByGroup);
    m_byMultipleCriteriaCheckBox->setObjectName(QStringLiteral("SortByMultipleAdvancedCriteriaCheckbox"));
    m_byMultipleCriteriaCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Multiple advanced criterion")));

    m_rulesLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Rules based drafting")), m_fieldFont, panel);
    m_byRulesCheckBox = createCheckBoxAndAddToFormLayout(form, m_rulesLabel, m_draftByGroup);
    m_byRulesCheckBox->setObjectName(QStringLiteral("SortByMultipleRulesCriteriaCheckbox"));
    // Runs after the last row, so that the five rows get the same minimum height, including the
    // one whose combo box may be hidden.
    applyMinHeightToEachRowOfFormLayout(form);

    layout->addWidget(panel);
    layout->addStretch();
    return page;
}

// Step 2 offers the number of ways as plain numbers, which nWayDrafting() reads back from the
// text.
QWidget* DraftingSetupWizardWidget::createPage2()
{
    auto* page = new QWidget(m_stack);
    QVBoxLayout* layout = bareVBox(page);
    QWidget* panel = greyPanel(page);
    auto* row = new QHBoxLayout(panel);
    // Looked up with the comment "label" in lower case, not the helper's default "Label". Qt
    // compares this comment by case, so the two are different translation keys.
    QLabel* split = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Split animals"), "label"), m_titleFont, panel);
    split->setObjectName(QStringLiteral("SplitAnimalsLabel"));
    m_waysComboBox = new DraftingDirectionComboBox();
    // The box is constructed without a parent; from here on the panel owns it.
    m_waysComboBox->setParent(panel);
    m_waysComboBox->setObjectName(QStringLiteral("SplitAnimalsNWaysCombobox"));
    m_waysComboBox->setFont(m_titleFont);
    m_waysComboBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Split animals n ways")));
    QuorvelApp* app = wizardWidgetApp();
    const int maxWays = app && app->featureModel() ? app->featureModel()->getMaxDraftingWays() : 10;
    // Starts at 2, as one way would not split anything. A limit of 4 gives the items "2", "3" and
    // "4". A limit below 2 leaves the list empty, and nWayDrafting() then returns 0.
    for (int ways = 2; ways <= maxWays; ++ways)
        m_waysComboBox->addItem(QString::number(ways));
    setComboBoxItemFontAndResizeToContents(m_waysComboBox);
    split->setBuddy(m_waysComboBox);
    QLabel* waysLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "ways")), m_titleFont, panel);
    waysLabel->setObjectName(QStringLiteral("WaysLabel"));
    row->addWidget(split);
    row->addWidget(m_waysComboBox);
    row->addWidget(waysLabel);
    row->addStretch();
    layout->addWidget(panel);
    layout->addStretch();
    return page;
}

// Step 3 is a choice of pens or arrows in an exclusive group. The arrows row is composed of
// several labels so that icons can stand inside the text.
QWidget* DraftingSetupWizardWidget::createPage3()
{
    auto* page = new QWidget(m_stack);
    QVBoxLayout* layout = bareVBox(page);
    QWidget* panel = greyPanel(page);
    auto* panelLayout = new QVBoxLayout(panel);
    QLabel* heading = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Show draft direction as:")), m_titleFont, panel);
    heading->setObjectName(QStringLiteral("ShowDraftDirectionLabel"));
    panelLayout->addWidget(heading);
    auto* form = new QFormLayout;
    panelLayout->addLayout(form);
    m_directionGroup = new QButtonGroup(panel);
    m_directionGroup->setObjectName(QStringLiteral("DraftDirectionAsButtonGroup"));
    m_directionGroup->setExclusive(true);
    m_pensCheckBox = createCheckBoxAndAddToFormLayout(form, wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Pens")), m_directionGroup);
    m_pensCheckBox->setObjectName(QStringLiteral("DraftDirectionAsPens"));
    m_pensCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Draft with pens")));
    // The arrows drawn on the panel's own grey: the arrow images are
    // painted on white.
    auto* arrowsRow = new QWidget(panel);
    auto* arrowsLayout = new QHBoxLayout(arrowsRow);
    arrowsLayout->setContentsMargins(0, 0, 0, 0);
    arrowsLayout->setSpacing(0);
    // This text opens a bracket that the label after the icons closes. With the layout spacing at
    // 0 the pieces read as one phrase, so a translation has to keep the open bracket at its end.
    QLabel* arrowsLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Arrows (")), m_fieldFont,
                                      arrowsRow);
    arrowsLayout->addWidget(arrowsLabel);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QColor grey = style ? QColor(QLatin1String(style->generalGreyBackgroundColour())) : QColor(Qt::white);
    // The ascent of the field font makes the icons as tall as the text above its baseline, so they
    // follow the font size.
    const int iconSize = QFontMetrics(m_fieldFont).ascent();
    for (Direction::DirectionType type : {Direction::Top, Direction::Left, Direction::Right}) {
        // An icon that cannot be created is left out, and the row is still complete with its
        // brackets.
        if (QLabel* icon = CustomWidgetFactory::createIconLabel(Direction::mapDirectionTypeToIconType(type), iconSize,
                                                                arrowsRow, grey))
            arrowsLayout->addWidget(icon);
    }
    arrowsLayout->addWidget(createLabel(QStringLiteral(")"), m_fieldFont, arrowsRow));
    arrowsLayout->addStretch();
    m_arrowsCheckBox = createCheckBoxAndAddToFormLayout(form, arrowsRow, m_directionGroup);
    arrowsLabel->setBuddy(m_arrowsCheckBox);
    arrowsRow->setObjectName(QStringLiteral("ArrowsLabel"));
    m_arrowsCheckBox->setObjectName(QStringLiteral("DraftDirectionAsArrows"));
    m_arrowsCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: Draft with arrows")));
    layout->addWidget(panel);
    layout->addStretch();
    return page;
}

// Step 4 has two levels of choice: record key or automatic, and below automatic one of three ID
// options. Each level has its own exclusive group, so an ID option can stay ticked while the
// record key is chosen; whenToDraft() resolves the combination. Several labels start empty and get
// their text from the presenter.
QWidget* DraftingSetupWizardWidget::createPage4()
{
    auto* page = new QWidget(m_stack);
    QVBoxLayout* layout = bareVBox(page);
    auto* panel = new QWidget(page);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        panel->setStyleSheet(style->subWindowGrayBackgroundStyleSheet());
    auto* panelLayout = new QVBoxLayout(panel);
    m_whenHeading = createLabel(QString(), m_titleFont, panel);
    m_whenHeading->setWordWrap(true);
    panelLayout->addWidget(m_whenHeading);

    auto* grid = new QGridLayout;
    panelLayout->addLayout(grid);
    m_whenGroup = new QButtonGroup(panel);
    m_whenGroup->setExclusive(true);
    m_recordKeyCheckBox = new CustomCheckBox(panel, true);
    m_recordKeyCheckBox->setObjectName(QStringLiteral("m_page4OnRecordKeyPressedCheckBox"));
    m_recordKeyCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Release animal on REC key pressed")));
    QLabel* recordLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Record key pressed, so I can enter other information")), m_labelFont,
                                      panel);
    recordLabel->setWordWrap(true);
    recordLabel->setBuddy(m_recordKeyCheckBox);
    m_autoCheckBox = new CustomCheckBox(panel, true);
    m_autoCheckBox->setObjectName(QStringLiteral("m_page4AutoDraftCheckBox"));
    m_autoCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Release animal when rule matches")));
    m_autoLabel = createLabel(QString(), m_labelFont, panel);
    m_autoLabel->setWordWrap(true);
    m_autoLabel->setBuddy(m_autoCheckBox);
    m_whenGroup->addButton(m_recordKeyCheckBox);
    m_whenGroup->addButton(m_autoCheckBox);
    grid->addWidget(m_recordKeyCheckBox, 0, 0, Qt::AlignLeft);
    grid->addWidget(recordLabel, 0, 1);
    grid->addWidget(m_autoCheckBox, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_autoLabel, 1, 1);
    // Reserves the width of a tick box for the first column, and the second column takes the rest.
    // The ID options go into the second column too, so they appear indented under the automatic
    // choice.
    grid->setColumnMinimumWidth(0, m_recordKeyCheckBox->sizeHint().width());
    grid->setColumnStretch(1, 10);

    // One container for the ID options, so that setPage4DraftIdOptionWidgetVisible() can hide or
    // show them together without touching their ticks.
    m_idOptionsPanel = new QWidget(panel);
    QVBoxLayout* idLayout = bareVBox(m_idOptionsPanel);
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    idLayout->addLayout(form);
    idLayout->addStretch();
    grid->addWidget(m_idOptionsPanel, 2, 1, 1, 1, Qt::AlignLeft);
    const QFont idFont = wizardFont(&AbstractFontFactory::liveWeightSetupLabelFont);
    m_idOptionsGroup = new QButtonGroup(m_idOptionsPanel);
    m_idOptionsGroup->setExclusive(true);

    m_noIdLabel = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "ID optional, do not wait for ID")), idFont, m_idOptionsPanel);
    m_noIdLabel->setWordWrap(true);
    m_noIdCheckBox = new CustomCheckBox(m_idOptionsPanel, true);
    m_noIdCheckBox->setObjectName(QStringLiteral("m_autoNoIDWeightRecordingCheckBox"));
    m_noIdLabel->setBuddy(m_noIdCheckBox);
    form->addRow(m_noIdCheckBox, m_noIdLabel);

    m_timeoutCheckBox = new CustomCheckBox(m_idOptionsPanel, true);
    m_timeoutCheckBox->setObjectName(QStringLiteral("m_noEIDTimeoutCheckBox"));
    m_timeoutCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "if no ID record the weight")));
    // The row reads as one sentence: first label, time editor, second label, then the direction as
    // an arrow or a pen.
    auto* timeoutRow = new QHBoxLayout;
    m_timeoutFirstLabel = createLabel(QString(), idFont, m_idOptionsPanel);
    m_timeoutFirstLabel->setBuddy(m_timeoutCheckBox);
    m_timeoutEditor = new CustomLineEdit(m_idOptionsPanel, QString());
    m_timeoutEditor->setFont(m_fieldFont);
    m_timeoutEditor->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "No EID Timeout value")));
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_timeoutEditor->setFixedHeight(style->liveWeightSetupFieldHeight());
    // Three characters including the decimal point: "2.5" and "120" fit, while "12.5" would be cut
    // to "12.". The width below is measured on four characters, so a full entry has room to spare.
    m_timeoutEditor->setMaxLength(3);
    m_timeoutEditor->setFixedWidth(QFontMetrics(m_fieldFont).horizontalAdvance(QStringLiteral("0.00")) + 10);
    m_timeoutSecondLabel = createLabel(QString(), idFont, m_idOptionsPanel);
    m_timeoutSecondLabel->setBuddy(m_timeoutEditor);
    // True builds the list of arrows, false the list of pens. Both exist from the start, and
    // showArrowIconsOrPenNumbers() shows the one in use.
    m_noIdArrowComboBox = DraftingSetupWidgetUtils::createDirectionComboBox(true);
    m_noIdArrowComboBox->setParent(m_idOptionsPanel);
    m_noIdArrowComboBox->setObjectName(QStringLiteral("NoIdDirectionCombobox"));
    m_noIdArrowComboBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: No ID Draft To Arrows")));
    m_noIdPenComboBox = DraftingSetupWidgetUtils::createDirectionComboBox(false);
    m_noIdPenComboBox->setParent(m_idOptionsPanel);
    m_noIdPenComboBox->setObjectName(QStringLiteral("m_page4NoIdSendToDirectionPenComboBox"));
    m_noIdPenComboBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Drafting Wizard: No ID Draft To Pen")));
    // In a language other than English the second label may wrap, and its height is fixed at three
    // lines of the field font. With no regional settings the label stays on one line.
    if (m_regional && m_regional->language() != QLatin1String("en")) {
        m_timeoutSecondLabel->setWordWrap(true);
        m_timeoutSecondLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_timeoutSecondLabel->setFixedHeight(3 * QFontMetrics(m_fieldFont).lineSpacing());
    }
    timeoutRow->addWidget(m_timeoutFirstLabel);
    timeoutRow->addWidget(m_timeoutEditor);
    timeoutRow->addWidget(m_timeoutSecondLabel);
    timeoutRow->addWidget(m_noIdArrowComboBox);
    timeoutRow->addWidget(m_noIdPenComboBox);
    timeoutRow->addStretch(1);
    form->addRow(m_timeoutCheckBox, timeoutRow);

    m_withIdLabel = createLabel(QString(), idFont, m_idOptionsPanel);
    m_withIdLabel->setWordWrap(true);
    m_withIdCheckBox = new CustomCheckBox(m_idOptionsPanel, true);
    m_withIdCheckBox->setObjectName(QStringLiteral("m_autoWithIDWeightRecordingCheckBox"));
    m_withIdCheckBox->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "If no ID continue to wait")));
    m_withIdLabel->setBuddy(m_withIdCheckBox);
    form->addRow(m_withIdCheckBox, m_withIdLabel);
    for (CustomCheckBox* box : {m_noIdCheckBox, m_timeoutCheckBox, m_withIdCheckBox})
        m_idOptionsGroup->addButton(box);

    panelLayout->addStretch();
    layout->addWidget(panel);
    layout->addStretch();

    // Live while the presenter initialises the page.
    for (CustomCheckBox* box : {m_recordKeyCheckBox, m_autoCheckBox})
        connect(box, &QAbstractButton::toggled, this, &DraftingSetupWizardWidget::eh_page4DraftingModeChanged);
    // The handler drops the signal of the box that is cleared, so one switch between options
    // reaches the presenter once.
    for (CustomCheckBox* box : {m_noIdCheckBox, m_timeoutCheckBox, m_withIdCheckBox})
        connect(box, &QAbstractButton::toggled, this, &DraftingSetupWizardWidget::eh_page4DraftingIdOptionsChanged);
    // The same five boxes are connected a second time because the time-out counts as enabled
    // depending on both groups. Qt runs slots in the order of connection, so for a ticked box the
    // mode or ID option handler has finished before this one runs. Keep this loop after the other
    // two.
    for (CustomCheckBox* box : {m_recordKeyCheckBox, m_autoCheckBox, m_noIdCheckBox, m_timeoutCheckBox, m_withIdCheckBox})
        connect(box, &QAbstractButton::toggled, this, &DraftingSetupWizardWidget::eh_page4NoIdTimeoutEnabledChanged);
    // Fires when the operator presses Enter or leaves the field, not on each key, so a half-typed
    // number such as "2." is not passed on while typing. setText() does not emit it.
    connect(m_timeoutEditor, &QLineEdit::editingFinished, this,
            &DraftingSetupWizardWidget::eh_page4NoIdTimeoutTimeTextChanged);
    connect(m_noIdArrowComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DraftingSetupWizardWidget::eh_page4NoIdSendToDirectionArrowChanged);
    connect(m_noIdPenComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DraftingSetupWizardWidget::eh_page4NoIdSendToDirectionPenNumberChanged);
    return page;
}

// Step 5 shows the summary, which is empty until setConfirmationMsg() is called.
QWidget* DraftingSetupWizardWidget::createPage5()
{
    auto* page = new QWidget(m_stack);
    QVBoxLayout* layout = bareVBox(page);
    QWidget* panel = greyPanel(page);
    auto* panelLayout = new QVBoxLayout(panel);
    QLabel* heading = createLabel(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Press finish to confirm")), m_titleFont, panel);
    heading->setObjectName(QStringLiteral("PressFinishLabel"));
    panelLayout->addWidget(heading);
    m_confirmationLabel = createLabel(QString(), m_fieldFont, panel);
    m_confirmationLabel->setObjectName(QStringLiteral("ConfirmationMessageLabel"));
    m_confirmationLabel->setWordWrap(true);
    // The summary is always parsed as rich text, so markup takes effect, and a literal "<" or "&"
    // in it has to arrive escaped.
    m_confirmationLabel->setTextFormat(Qt::RichText);
    panelLayout->addWidget(m_confirmationLabel);
    layout->addWidget(panel);
    layout->addStretch();
    return page;
}

void DraftingSetupWizardWidget::setChildWidgetFocus()
{
    m_enabledComboBox->setFocus(Qt::OtherFocusReason);
}

// Escape goes back one step instead of closing the page, and the presenter's answer is passed on
// as the result.
bool DraftingSetupWizardWidget::processEscKey()
{
    return m_presenter->switchToPrevPage();
}

// Collects from the last step to the first, so the controls of step 0 stand at the end of the
// list. Code that works down the list meets the dependent later steps before the earlier ones.
QList<QWidget*> DraftingSetupWizardWidget::findAllObjectsToSave() const
{
    QList<QWidget*> objects;
    for (QWidget* page : {m_page5, m_page4, m_page3, m_page2, m_page1, m_page0})
        objects << BasePage::findAllObjectsToSave(page);
    return objects;
}

// Adds the step number to what the base class saves, so the step shown is kept along with the
// controls.
QStringList DraftingSetupWizardWidget::propertiesToSave() const
{
    return BasePage::propertiesToSave() << QStringLiteral("currentPage");
}

// Goes through the presenter instead of turning the stack directly, so a restored step takes the
// presenter's path too. Before the presenter exists the number is ignored.
void DraftingSetupWizardWidget::setCurrentPageNumber(int page)
{
    if (m_presenter)
        m_presenter->switchToPage(page);
}

QWidget* DraftingSetupWizardWidget::shownStep() const
{
    return m_stack ? m_stack->currentWidget() : nullptr;
}

// An empty or missing stack gives index -1, which is reported as the first step, so callers always
// get a valid Page.
IDraftingSetupWizardView::Page DraftingSetupWizardWidget::currentPage() const
{
    const int index = m_stack ? m_stack->currentIndex() : -1;
    return index >= 0 && index < kPageCount ? Page(index) : EnablePage;
}

// A number outside the range is ignored and the present step stays. The stack is turned before the
// focus is set, because focusFirstControl() asks currentPage() which step it has to serve.
void DraftingSetupWizardWidget::switchToPage(Page page)
{
    if (int(page) < 0 || int(page) >= kPageCount)
        return;
    m_stack->setCurrentIndex(int(page));
    focusFirstControl();
}

// The keys go to the step's first choice: the ticked box of a group, or
// the first control.
void DraftingSetupWizardWidget::focusFirstControl()
{
    QWidget* target = nullptr;
    // The six steps each have a case. A new step needs one too, or target stays null for the
    // setFocus() call below.
    switch (currentPage()) {
    case EnablePage: target = m_enabledComboBox; break;
    case DraftByPage:
        // No box may be ticked, for instance after a ticked choice was hidden, so the weight box
        // stands in.
        target = m_draftByGroup->checkedButton() ? m_draftByGroup->checkedButton() : m_byWeightCheckBox;
        break;
    case WaysPage: target = m_waysComboBox; break;
    case DirectionPage:
        target = m_directionGroup->checkedButton() ? m_directionGroup->checkedButton() : m_pensCheckBox;
        break;
    case WhenPage: target = m_whenGroup->checkedButton() ? m_whenGroup->checkedButton() : m_recordKeyCheckBox; break;
    // Nothing to choose: the page keeps the keys, so Escape still steps back.
    case ConfirmPage: target = this; break;
    }
    target->setFocus(Qt::OtherFocusReason);
}

// The position in the list is the DraftBy value: with the third box ticked, i is 2 and the result
// is DraftBy(2). The list must keep the order of the enum and match the one in setDraftBy(). With
// no box ticked the answer is ByWeight.
IDraftingSetupWizardView::DraftBy DraftingSetupWizardWidget::draftBy() const
{
    const QList<CustomCheckBox*> boxes{m_byWeightCheckBox, m_byDailyGainCheckBox, m_bySingleCriterionCheckBox,
                                       m_byMultipleCriteriaCheckBox, m_byRulesCheckBox};
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i)->isChecked())
            return DraftBy(i);
    }
    return ByWeight;
}

// Ticks one box and leaves it to the exclusive group to clear the other. A value outside the list
// is ignored. Signals are not blocked, so once the step is connected a real change also runs
// draftByChanged().
void DraftingSetupWizardWidget::setDraftBy(DraftBy draftBy)
{
    const QList<CustomCheckBox*> boxes{m_byWeightCheckBox, m_byDailyGainCheckBox, m_bySingleCriterionCheckBox,
                                       m_byMultipleCriteriaCheckBox, m_byRulesCheckBox};
    if (int(draftBy) >= 0 && int(draftBy) < boxes.size())
        boxes.at(int(draftBy))->setChecked(true);
}

// Shows the long label and stores the field name as item data, which singleFieldName() returns.
// Names the field manager does not know, or whose type, category or location is unset, are left
// out. Items are appended to what is there, so a second call would list the fields twice.
void DraftingSetupWizardWidget::populatePossibleSingleFieldNameList(const QStringList& names)
{
    QuorvelApp* app = wizardWidgetApp();
    IFieldManager* fields = app ? app->fieldManager() : nullptr;
    // Adding the first item to an empty combo box moves its index from -1 to 0. Unblocked, that
    // would reach the presenter as a choice made by the operator.
    const QSignalBlocker blocker(m_singleFieldComboBox);
    for (const QString& name : names) {
        const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
        if (!field || field->type() == FieldType::Unknown || field->category() == -1
            || field->location() == FieldLocation::Unknown)
            continue;
        m_singleFieldComboBox->addItem(field->longLabel(), name);
    }
    setComboBoxItemFontAndResizeToContents(m_singleFieldComboBox);
}

// The result is empty when the list has no selection, as the item data is then an invalid variant.
QString DraftingSetupWizardWidget::singleFieldName() const
{
    return m_singleFieldComboBox ? m_singleFieldComboBox->currentData().toString() : QString();
}

// Selects by stored name, matching case. If the name is missing, the first item is taken when
// asked for; otherwise the selection stays. The change is silent, so a caller that allows the
// first item has to read singleFieldName() to learn which field was chosen.
void DraftingSetupWizardWidget::setSingleFieldName(const QString& name, bool selectFirstIfMissing)
{
    const QSignalBlocker blocker(m_singleFieldComboBox);
    const int index = m_singleFieldComboBox->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_singleFieldComboBox->setCurrentIndex(index);
    else if (selectFirstIfMissing && m_singleFieldComboBox->count() > 0)
        m_singleFieldComboBox->setCurrentIndex(0);
}

// Showing the list also moves the keys to it, so the operator can pick a field at once.
void DraftingSetupWizardWidget::showHideSingleFieldNameSelection(bool show)
{
    m_singleFieldComboBox->setVisible(show);
    if (show)
        m_singleFieldComboBox->setFocus(Qt::OtherFocusReason);
}

// A choice is cleared before it is hidden, since draftBy() looks at ticks and not at visibility,
// and a hidden ticked box would still count. Clearing emits toggled(), so once the step is
// connected draftByChanged() runs while no box is ticked and draftBy() gives ByWeight. Showing the
// choice again does not bring the tick back.
void DraftingSetupWizardWidget::showHideDraftByChoice(CustomCheckBox* box, QWidget* label, bool show)
{
    if (!show && box->isChecked()) {
        // An exclusive group keeps one box ticked: lift it for the moment.
        m_draftByGroup->setExclusive(false);
        box->setChecked(false);
        m_draftByGroup->setExclusive(true);
    }
    box->setVisible(show);
    if (label)
        label->setVisible(show);
}

void DraftingSetupWizardWidget::showHideDailyWeightCheckBox(bool show)
{
    showHideDraftByChoice(m_byDailyGainCheckBox, m_dailyGainLabel, show);
}

void DraftingSetupWizardWidget::showHideSingleCriteriaCheckBox(bool show)
{
    showHideDraftByChoice(m_bySingleCriterionCheckBox, m_singleCriterionLabel, show);
    // The field list disappears with its choice. It does not return when the choice is shown
    // again; that takes showHideSingleFieldNameSelection().
    if (!show)
        m_singleFieldComboBox->hide();
}

void DraftingSetupWizardWidget::showHideMultiCriteriaCheckBox(bool show)
{
    showHideDraftByChoice(m_byMultipleCriteriaCheckBox, m_multipleCriteriaLabel, show);
}

void DraftingSetupWizardWidget::showHideRulesBasedCheckBox(bool show)
{
    showHideDraftByChoice(m_byRulesCheckBox, m_rulesLabel, show);
}

int DraftingSetupWizardWidget::nWayDrafting() const
{
    return m_waysComboBox->currentText().toInt();
}

// Selects by text, so the number must be among those offered. With a limit of 4, asking for 5
// finds nothing, the selection is cleared and nWayDrafting() then gives 0.
void DraftingSetupWizardWidget::setNWayDrafting(int ways)
{
    m_waysComboBox->setCurrentIndex(m_waysComboBox->findText(QString::number(ways)));
}

// With neither box ticked the answer is ToArrows.
IDraftingSetupWizardView::DraftDirectionOption DraftingSetupWizardWidget::draftDirectionOption() const
{
    return m_pensCheckBox->isChecked() ? ToPens : ToArrows;
}

void DraftingSetupWizardWidget::setDraftDirectionOption(DraftDirectionOption option)
{
    if (option == ToPens)
        m_pensCheckBox->setChecked(true);
    else if (option == ToArrows)
        m_arrowsCheckBox->setChecked(true);
}

// The record key is tested first because the ID options keep their ticks when it is chosen: record
// key and time-out both ticked gives WhenRecordKey. An ID option counts only under the automatic
// choice, and automatic without an option is WhenUnset.
IDraftingSetupWizardView::DraftWhen DraftingSetupWizardWidget::whenToDraft() const
{
    if (m_recordKeyCheckBox->isChecked())
        return WhenRecordKey;
    if (!m_autoCheckBox->isChecked())
        return WhenUnset;
    if (m_noIdCheckBox->isChecked())
        return WhenAutoNoId;
    if (m_timeoutCheckBox->isChecked())
        return WhenAutoIdTimeout;
    if (m_withIdCheckBox->isChecked())
        return WhenAutoWithId;
    return WhenUnset;
}

// The automatic box is ticked before the ID option, and both signals are live. Starting with
// nothing ticked, WhenAutoNoId first lets the presenter see WhenUnset and then, after the second
// tick, WhenAutoNoId. A handler must therefore accept the state in between. WhenUnset leaves the
// boxes as they are.
void DraftingSetupWizardWidget::setWhenToDraft(DraftWhen when)
{
    switch (when) {
    case WhenRecordKey: m_recordKeyCheckBox->setChecked(true); break;
    case WhenAutoNoId:
        m_autoCheckBox->setChecked(true);
        m_noIdCheckBox->setChecked(true);
        break;
    case WhenAutoWithId:
        m_autoCheckBox->setChecked(true);
        m_withIdCheckBox->setChecked(true);
        break;
    case WhenAutoIdTimeout:
        m_autoCheckBox->setChecked(true);
        m_timeoutCheckBox->setChecked(true);
        break;
    case WhenUnset: break;
    }
}

// A time-out tick left over from the automatic choice does not count while the record key is
// chosen. The automatic box itself is not tested: with neither mode ticked this can be true while
// whenToDraft() gives WhenUnset.
bool DraftingSetupWizardWidget::isNoIdTimeoutEnabled() const
{
    return m_timeoutCheckBox->isChecked() && !m_recordKeyCheckBox->isChecked();
}

void DraftingSetupWizardWidget::setNoIdTimeoutEnabled(bool enabled)
{
    // Silences the time-out box alone. If ticking it makes the group clear another option, that
    // box still emits toggled(), and the time-out handler runs for it.
    const QSignalBlocker blocker(m_timeoutCheckBox);
    m_timeoutCheckBox->setChecked(enabled);
}

QString DraftingSetupWizardWidget::noIdTimeoutTime() const
{
    return m_timeoutEditor->text();
}

void DraftingSetupWizardWidget::setNoIdTimeoutTime(const QString& text)
{
    m_timeoutEditor->setText(text);
}

QString DraftingSetupWizardWidget::noIdSendToDirectionArrow() const
{
    return m_noIdArrowComboBox->currentData().toString();
}

// Takes the direction code stored as item data. An unknown code keeps the present arrow. A real
// change is reported to the presenter, because this list is connected and not blocked.
void DraftingSetupWizardWidget::setNoIdSendToDirectionArrow(const QString& code)
{
    selectByData(m_noIdArrowComboBox, code);
}

QString DraftingSetupWizardWidget::noIdSendToDirectionPenNumber() const
{
    return m_noIdPenComboBox->currentData().toString();
}

void DraftingSetupWizardWidget::setNoIdSendToDirectionPenNumber(const QString& code)
{
    selectByData(m_noIdPenComboBox, code);
}

// Leaves exactly one of the two direction lists visible. Both keep their own selection, so
// switching back shows the earlier choice again.
void DraftingSetupWizardWidget::showArrowIconsOrPenNumbers(bool arrows)
{
    m_noIdArrowComboBox->setVisible(arrows);
    m_noIdPenComboBox->setVisible(!arrows);
}

bool DraftingSetupWizardWidget::isDraftingEnabledSelected() const
{
    return m_enabledComboBox->currentText() == m_onText;
}

void DraftingSetupWizardWidget::setDraftingEnabledSelected(bool enabled)
{
    m_enabledComboBox->setCurrentIndex(m_enabledComboBox->findText(enabled ? m_onText : m_offText));
}

bool DraftingSetupWizardWidget::isDraftingArrowShownOnWeighScreen() const
{
    return m_showArrowCheckBox->isChecked();
}

// The tick is set even when the option is hidden, and isDraftingArrowShownOnWeighScreen() reads it
// regardless of visibility. Pass false for a hidden option that must not count.
void DraftingSetupWizardWidget::enableShowDraftArrowAndSetVisible(bool checked, bool visible)
{
    m_showArrowCheckBox->setChecked(checked);
    m_showArrowCheckBox->setVisible(visible);
    m_showArrowLabel->setVisible(visible);
}

void DraftingSetupWizardWidget::setConfirmationMsg(const QString& text)
{
    m_confirmationLabel->setText(text);
}

// Hides the option without clearing it. If it is ticked, whenToDraft() can still return
// WhenAutoNoId, so another option has to be chosen separately.
void DraftingSetupWizardWidget::setDraftNoIdOptionVisible(bool visible)
{
    m_noIdLabel->setVisible(visible);
    m_noIdCheckBox->setVisible(visible);
}

// Locks or opens the time editor and both direction lists together, so the hidden list is in the
// right state when it is shown later. Locked fields turn the panel's grey; without a style library
// they stay white.
void DraftingSetupWizardWidget::setPage4NoIdTimeoutOptionEditable(bool editable)
{
    m_timeoutEditable = editable;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QColor background = editable || !style ? QColor(Qt::white)
                                                 : QColor(QLatin1String(style->generalGreyBackgroundColour()));
    if (editable)
        m_timeoutEditor->enable();
    else
        m_timeoutEditor->disable(false);
    for (CustomDirectionComboBox* box : {m_noIdArrowComboBox, m_noIdPenComboBox}) {
        box->setBackgroundColourWhenNoFocus(background);
        // A plain member, so setting it repaints nothing; update() below does that. NoFocus also
        // keeps Tab and mouse clicks from moving the keys to a locked list.
        box->readOnly = !editable;
        box->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
        box->update();
    }
}

// The ticks survive hiding, so the earlier ID option is still there when the automatic choice
// comes back.
void DraftingSetupWizardWidget::setPage4DraftIdOptionWidgetVisible(bool visible)
{
    m_idOptionsPanel->setVisible(visible);
}

void DraftingSetupWizardWidget::setDraftCriterialLabel(const QString& text)
{
    // The text is inserted after translation, so a translated string has to keep %1. "Weight"
    // gives: Draft by "Weight" when.
    m_whenHeading->setText(wizardWidgetTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Draft by \"%1\" when")).arg(text));
}

void DraftingSetupWizardWidget::setAutoDraftLabel(const QString& text)
{
    m_autoLabel->setText(text);
}

void DraftingSetupWizardWidget::setDraftNoIdLabel(const QString& text)
{
    m_noIdLabel->setText(text);
}

void DraftingSetupWizardWidget::setDraftWithIdLabel(const QString& text)
{
    m_withIdLabel->setText(text);
}

// First half of the sentence around the time editor; the second half is set separately and stands
// behind the editor.
void DraftingSetupWizardWidget::setDraftWithIdTimeoutFirstPartLabel(const QString& text)
{
    m_timeoutFirstLabel->setText(text);
}

void DraftingSetupWizardWidget::setDraftWithIdTimeoutSecondPartLabel(const QString& text)
{
    m_timeoutSecondLabel->setText(text);
}

// Treats both lists alike. After showing them, showArrowIconsOrPenNumbers() has to run to leave
// just the arrows or the pens on the page.
void DraftingSetupWizardWidget::setDraftWithIdTimeoutDirectionVisible(bool visible)
{
    m_noIdArrowComboBox->setVisible(visible);
    m_noIdPenComboBox->setVisible(visible);
}

// The handlers test for the presenter because some controls are connected while the pages are
// being built, before the constructor has assigned it.
void DraftingSetupWizardWidget::eh_page0DraftingEnabledChanged()
{
    if (m_presenter)
        m_presenter->draftingEnabledChanged();
}

void DraftingSetupWizardWidget::eh_page1SortByButtonGroupStateChanged()
{
    if (m_presenter)
        m_presenter->draftByChanged();
}

void DraftingSetupWizardWidget::eh_page1SingleCriterionFieldNameChanged()
{
    if (m_presenter)
        m_presenter->singleCriterionChanged();
}

void DraftingSetupWizardWidget::eh_page2NWayDraftingChanged()
{
    if (m_presenter)
        m_presenter->nWayDraftingChanged();
}

void DraftingSetupWizardWidget::eh_page3DraftDirectionOptionChanged()
{
    if (m_presenter)
        m_presenter->draftDirectionOptionChanged();
}

// A switch between the two modes toggles two boxes; passing on the ticked one alone gives the
// presenter a single call, made when the new mode is already readable.
void DraftingSetupWizardWidget::eh_page4DraftingModeChanged(bool checked)
{
    if (checked && m_presenter)
        m_presenter->draftModeChanged();
}

void DraftingSetupWizardWidget::eh_page4DraftingIdOptionsChanged(bool checked)
{
    if (checked && m_presenter)
        m_presenter->draftIdOptionChanged();
}

// Unlike the two handlers above, this one also reacts to a box being cleared, so one click can
// call the presenter twice. The presenter method has to bear repeated calls with the same state.
void DraftingSetupWizardWidget::eh_page4NoIdTimeoutEnabledChanged()
{
    if (m_presenter)
        m_presenter->noIdTimeoutEnabledChanged();
}

void DraftingSetupWizardWidget::eh_page4NoIdTimeoutTimeTextChanged()
{
    if (m_presenter)
        m_presenter->noIdTimeoutTimeChanged();
}

// Runs for selections made by setNoIdSendToDirectionArrow() as well as by the operator, as the
// signal does not tell them apart.
void DraftingSetupWizardWidget::eh_page4NoIdSendToDirectionArrowChanged()
{
    if (m_presenter)
        m_presenter->noIdSendToDirectionArrowChanged();
}

void DraftingSetupWizardWidget::eh_page4NoIdSendToDirectionPenNumberChanged()
{
    if (m_presenter)
        m_presenter->noIdSendToDirectionPenNumberChanged();
}
