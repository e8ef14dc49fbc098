/*
 * Builds the settings page that shows the drafting setup in words and, below it, one of four forms
 * for changing the setup in place. The constructor makes the panels, forms and soft keys first and
 * then hands the page to a presenter, which drives it through the view methods.
 * showDraftingRules() picks the form, and focus, key actions and up/down navigation follow the
 * stack's current widget. Recalculation can start from a chained soft key action or from the
 * record key, and both use the same two step objects. Soft key widths belong to the main window,
 * so they are applied again whenever the page is shown.
 */
#include "mvp/draftingsetupsummary/draftingsetupsummarywidget.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/chainingcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "drafting/recalculatedraftcontextaction.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/basicdraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/draftingsetupsummaryhelpers.h"
#include "mvp/draftingsetupsummary/draftingsetupsummarypresenter.h"
#include "mvp/draftingsetupsummary/multicriteriadraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/rulesdraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/singlefielddraftingsetupsummarywidget.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kSummaryRecalcDraftColumn = QStringLiteral("recalcdraftdirection");
const QString kDefaultStatisticsReport = QStringLiteral("Default");
constexpr int kSoftKeyCount = 5;
// Counted from zero, so this is the last of the five keys, the one that can hold the
// recalculation.
constexpr int kWideSoftKey = 4;

QString summaryLabelTr(const char* text)
{
    // Callers mark their literal with QT_TRANSLATE_NOOP, because the translation tools cannot
    // extract a text that arrives here as a variable.
    return QCoreApplication::translate("Settings_Drafting", text, "Label");
}

// Without the application object or its features model the answer is no, so the page can still be
// built and merely lacks the recalculation.
bool pageCanRecalculate()
{
    IFeaturesModel* features =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    return features && features->canDoRecalcDraft();
}

DraftingSetupModel* pageSetup()
{
    // May be null, so each caller tests the result before using it.
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}

// A panel on the grey background with a vertical layout.
QWidget* makePanel(QWidget* parent, QVBoxLayout** layout)
{
    auto* panel = new QWidget(parent);
    panel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    *layout = new QVBoxLayout(panel);
    return panel;
}

} // namespace

// The order of construction matters: the forms must exist before the stack is filled, and
// everything the view methods touch must exist before the presenter is created at the end.
DraftingSetupSummaryWidget::DraftingSetupSummaryWidget(QWidget* parent)
    : BasePage(parent)
{
    AbstractFontFactory* fonts = FontFactory::current();
    const QFont titleFont = fonts->defaultSetupScreenTitleFont();
    QFont italicFont = fonts->defaultSetupScreenFieldFont();
    italicFont.setItalic(true);

    auto* content = new QWidget(this);
    m_mainLayout = new QVBoxLayout(content);
    m_mainLayout->setContentsMargins(5, 1, 5, 1);

    QVBoxLayout* summaryLayout = nullptr;
    m_summaryPanel = makePanel(content, &summaryLayout);
    auto* summaryHeading = new QLabel(summaryLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Drafting Summary:")), m_summaryPanel);
    summaryHeading->setFont(titleFont);
    m_summaryMsg = new QLabel(m_summaryPanel);
    m_summaryMsg->setObjectName(QStringLiteral("m_summaryMsg"));
    m_summaryMsg->setWordWrap(true);
    m_summaryMsg->setTextFormat(Qt::RichText);
    m_summaryMsg->setFont(italicFont);
    summaryLayout->addWidget(summaryHeading);
    summaryLayout->addWidget(m_summaryMsg);

    QVBoxLayout* rulesLayout = nullptr;
    m_rulesPanel = makePanel(content, &rulesLayout);
    m_rulesTitle = new QLabel(summaryLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Change drafting rules:")), m_rulesPanel);
    m_rulesTitle->setFont(titleFont);
    m_stack = new QStackedWidget(m_rulesPanel);
    // The page is the parent only until the loop below, where the stack takes the forms over.
    m_rangeSummary = new BasicDraftingSetupSummaryWidget(this);
    m_multiCriteriaSummary = new MultiCriteriaDraftingSetupSummaryWidget(this);
    m_singleFieldSummary = new SingleFieldDraftingSetupSummaryWidget(this);
    // The rule list sets the main soft keys when it is built; the presenter
    // below sets them again outside the rules form.
    DraftingSetupModel* rulesSetup = pageSetup();
    // Without a setup there are no rules to list: m_rulesList stays null and a plain widget takes
    // the fourth place in the stack. m_rulesSummary can therefore be shown and focused without a
    // null test.
    if (rulesSetup)
        m_rulesList = new RulesDraftingSetupSummaryWidget(
            rulesSetup->draftingRules(), Singleton<QuorvelApp>::instance().regionalSettingsModel(), this);
    m_rulesSummary = m_rulesList ? static_cast<QWidget*>(m_rulesList) : new QWidget(this);
    for (QWidget* summary : {static_cast<QWidget*>(m_rangeSummary), static_cast<QWidget*>(m_multiCriteriaSummary),
                             static_cast<QWidget*>(m_singleFieldSummary), m_rulesSummary})
        m_stack->addWidget(summary);
    rulesLayout->addWidget(m_rulesTitle);
    rulesLayout->addWidget(m_stack, 1);

    m_mainLayout->addWidget(m_summaryPanel);
    // The stretch factor gives the spare height of the page to the rules panel, while the summary
    // panel keeps the height its text needs.
    m_mainLayout->addWidget(m_rulesPanel, 1);
    setWidget(content);
    setWidgetResizable(true);

    // Recalculating the current session's drafts, then its statistics.
    m_recalcStep = QSharedPointer<RecalculateDraftContextAction>::create(-1);
    m_statisticsStep = changeScreenAction(QString(), new SessionStatisticScreenLayoutStrategy(nullptr, nullptr));
    // The chain shares its steps with the members, so processRecordKey() can run the same two
    // objects one at a time.
    m_recalcAction = QSharedPointer<ChainingContextAction>::create(
        QList<QSharedPointer<AbstractContextAction>>{m_recalcStep, m_statisticsStep},
        QCoreApplication::translate("Settings_Drafting", "Recalculate draft", "softkey") + QStringLiteral(" \u25B6"));
    AbstractContextAction::appendExtraDesc(
        QCoreApplication::translate("Settings_Drafting", "Applied to current session", "softkey"),
        m_recalcAction.data());
    if (ActionObject* action = m_recalcAction->actionImpl())
        action->setIconSide(ActionObject::IconAfterText);
    DraftingSetupModel* setup = pageSetup();
    // Four placeholders fill positions 0 to 3, so that the recalculation lands at position 4, the
    // key that is made wide.
    for (int i = 0; i < kSoftKeyCount - 1; ++i)
        m_secondarySoftKeys.append(placeholderAction());
    // Decided once, while the page is built. Nothing in this class rebuilds the list if drafting
    // is switched on or off later.
    m_secondarySoftKeys.append(setup && setup->isDraftingEnabled() && pageCanRecalculate() ? m_recalcAction
                                                                                            : placeholderAction());
    if (MainWindow* window = contextActionMainWindow())
        window->setSoftKeyActions(m_secondarySoftKeys, false);

    // The page is both the view and the QObject parent, so the presenter is deleted together with
    // it.
    m_presenter = new DraftingSetupSummaryPresenter(this, this);
    m_presenter->initialiseView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("drafting setup summary screen loaded"));
}

void DraftingSetupSummaryWidget::setChildWidgetFocus()
{
    QWidget* current = m_stack->currentWidget();
    if (m_rulesPanel->isVisible() && (current == m_multiCriteriaSummary || current == m_rangeSummary
                                      || current == m_singleFieldSummary || current == m_rulesList))
        current->setFocus(Qt::OtherFocusReason);
    else
        m_summaryMsg->setFocus(Qt::OtherFocusReason);
}

bool DraftingSetupSummaryWidget::processRecordKey()
{
    // Returns before anything is recorded or changed, so a key press without the feature leaves no
    // trace.
    if (!pageCanRecalculate())
        return false;
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("drafting"),
                                                      QStringLiteral("recalculate draft triggered"));
    if (Singleton<QuorvelApp>::exists()) {
        // The grouping is set before the statistics screen is opened further down, so the change
        // is already in the settings model by then.
        if (SessionStatisticsSettingsModel* statistics = Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel())
            statistics->setGroupBy1(kSummaryRecalcDraftColumn, kDefaultStatisticsReport);
    }
    // The recalculation command is offered only while drafting is on; the
    // record key runs it whatever the setup, then opens the statistics.
    m_recalcStep->eh_actionTriggered();
    // A step without an action opens no screen, yet the key still counts as handled because the
    // recalculation has been started.
    if (ActionObject* action = m_statisticsStep->action())
        action->activate(QAction::Trigger);
    return true;
}

QList<QSharedPointer<AbstractContextAction>> DraftingSetupSummaryWidget::actionList() const
{
    // The null test is for the page built without a setup. The other forms contribute no actions
    // and give the empty list.
    if (m_rulesList && m_stack->currentWidget() == m_rulesList)
        return m_rulesList->actionList();
    return {};
}

void DraftingSetupSummaryWidget::setSummaryMsg(const QString& text)
{
    // The label is updated even when there is no telemetry; only the record below depends on the
    // logger.
    m_summaryMsg->setText(text);
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(QStringLiteral("drafting_summary"), m_summaryMsg->text());
    telemetry.record(QStringLiteral("drafting"), QStringLiteral("current drafting summary"));
}

void DraftingSetupSummaryWidget::showArrowOrPenNumber(bool arrows)
{
    // Both forms are told, whichever is on screen, so a later switch between them shows the same
    // kind of direction. The single field form and the rule list are not affected by this call.
    m_rangeSummary->setDirectionDisplayType(arrows ? IBasicDraftingSetupSummaryView::Arrows
                                                   : IBasicDraftingSetupSummaryView::PenNumbers);
    m_multiCriteriaSummary->setDirectionDisplayType(arrows ? IMultiCriteriaDraftingSetupSummaryView::Arrows
                                                           : IMultiCriteriaDraftingSetupSummaryView::PenNumbers);
}

void DraftingSetupSummaryWidget::showDraftingRules(DraftingRules kind)
{
    // The rule list takes the whole page, so the summary in words is hidden for it and shown for
    // the other kinds, including NoRules.
    m_summaryPanel->setVisible(kind != RuleListRules);
    switch (kind) {
    case RangeRules:
        m_stack->setCurrentWidget(m_rangeSummary);
        // Asked for again on each switch to this form, so the limit editors follow the helper's
        // current answer and not the one from an earlier call.
        m_rangeSummary->setDraftingLimitsWidgetType(IBasicDraftingSetupSummaryView::DraftingLimitsWidgetType(
            DraftingSetupSummaryHelpers::basicDraftingLimitWidgetType()));
        m_rulesPanel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
        break;
    case MultiCriteriaRules:
        m_stack->setCurrentWidget(m_multiCriteriaSummary);
        m_rulesPanel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
        break;
    case SingleFieldRules:
        m_stack->setCurrentWidget(m_singleFieldSummary);
        m_rulesPanel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
        break;
    case RuleListRules:
        // The list form stands on white and the others on grey. Since the panel is shared, each
        // form has to set its own style sheet or it would keep the one of the form before.
        m_rulesPanel->setStyleSheet(StyleAttributeLibrary::current()->subWindowWhiteBackgroundStyleSheet());
        m_stack->setCurrentWidget(m_rulesSummary);
        m_rulesSummary->setFocus(Qt::OtherFocusReason);
        break;
    case NoRules:
        // The stack keeps its last page; the panel around it is hidden below.
        break;
    }
    m_rulesPanel->setVisible(kind != NoRules);
    // With drafting off the summary sits at the top of an otherwise empty page.
    QLayoutItem* last = m_mainLayout->count() > 0 ? m_mainLayout->itemAt(m_mainLayout->count() - 1) : nullptr;
    // A trailing spacer marks that the page was last laid out for NoRules. Testing for it keeps
    // repeated calls harmless: with the two panels the count is 2, NoRules makes it 3, a second
    // NoRules adds nothing, and another kind takes item 2 out again.
    const bool stretch = last && last->spacerItem();
    // takeAt() hands the item over to the caller, hence the delete.
    if (stretch && kind != NoRules)
        delete m_mainLayout->takeAt(m_mainLayout->count() - 1);
    else if (!stretch && kind == NoRules)
        m_mainLayout->addStretch(0);
}

void DraftingSetupSummaryWidget::showSoftKeys(bool shown)
{
    // Remembered in any case. On a hidden page the arrangement waits for the show event, so that
    // it does not resize keys that belong to another screen.
    m_softKeysShown = shown;
    if (isVisible())
        applySoftKeyArrangement();
}

void DraftingSetupSummaryWidget::setTitle(const QString& title)
{
    m_rulesTitle->setText(title);
}

QWidget* DraftingSetupSummaryWidget::nextWidgetUp(QWidget* widget)
{
    // Moving between fields is left to the form on screen. The multi-criteria form and the rule
    // list have no such navigation here and give null.
    if (m_stack->currentWidget() == m_rangeSummary)
        return m_rangeSummary->nextWidgetUp(widget);
    if (m_stack->currentWidget() == m_singleFieldSummary)
        return m_singleFieldSummary->nextWidgetUp(widget);
    return nullptr;
}

QWidget* DraftingSetupSummaryWidget::nextWidgetDown(QWidget* widget)
{
    if (m_stack->currentWidget() == m_rangeSummary)
        return m_rangeSummary->nextWidgetDown(widget);
    if (m_stack->currentWidget() == m_singleFieldSummary)
        return m_singleFieldSummary->nextWidgetDown(widget);
    return nullptr;
}

bool DraftingSetupSummaryWidget::event(QEvent* event)
{
    // Done ahead of the base class, which still receives the event.
    if (event->type() == QEvent::Show)
        applySoftKeyArrangement();
    return BasePage::event(event);
}

void DraftingSetupSummaryWidget::applySoftKeyArrangement()
{
    MainWindow* window = contextActionMainWindow();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    if (!window || !style)
        return;
    // Keys 0 to 3 get the normal width; the last key is widened for both values of the flag below.
    for (int key = 0; key < kWideSoftKey; ++key)
        window->setSoftKeyWidth(key, style->softKeyMenuNormalWidth(), true);
    // The integer division comes first, so a remainder is dropped before doubling: a screen 1024
    // wide gives 204 * 2 + 10 = 418.
    const int wide = (style->screenWidth() / kSoftKeyCount) * 2 + 10;
    window->setSoftKeyWidth(kWideSoftKey, wide, true);
    window->setSoftKeyWidth(kWideSoftKey, wide, false);
    // A page that is not placed directly in a sub window gets the key widths but no resizing.
    if (auto* sub = qobject_cast<SubWindow*>(parentWidget()))
        window->resizeSubWindow(sub, m_softKeysShown ? IMainLayoutWindow::TopFourKeyRows
                                                     : IMainLayoutWindow::FullWidthFourKeyRows);
}
