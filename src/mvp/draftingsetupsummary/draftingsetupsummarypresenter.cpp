/*
 * Picks the form in which the live drafting rules are shown and sets the title, summary message
 * and soft keys to match. Construction only refreshes the value list of one field; the view stays
 * untouched until initialiseView() is called. Destruction saves the settings, updates the session
 * and records the resulting rules. The setup is not stored but fetched from the app in each method
 * that needs it, so each one has to cope with null.
 */
#include "mvp/draftingsetupsummary/draftingsetupsummarypresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/draftingsetupwizardlayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "misc/screentitles.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/draftingsetupsummaryhelpers.h"
#include "mvp/draftingsetupsummary/idraftingsetupsummaryview.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

// Serves both as the column queried in the weight table and as the name of the field that receives
// the values, so the two must stay the same.
const QString kRecalcDraftColumn = QStringLiteral("recalcdraftdirection");
const QString kDraftingTelemetryType = QStringLiteral("drafting");
const QString kDraftingRulesXmlKey = QStringLiteral("drafting_rules_xml");

DraftingSetupModel* summarySetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}

bool summaryCanRecalculate()
{
    IFeaturesModel* features =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    return features && features->canDoRecalcDraft();
}

qint64 summaryCurrentSession()
{
    // The -1 means no current session; the destructor relies on real ids being 0 or more.
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

void recordDraftingRules(const QString& action)
{
    DraftingSetupModel* setup = summarySetup();
    if (!setup || !Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(kDraftingRulesXmlKey, setup->toXML());
    telemetry.record(kDraftingTelemetryType, action);
}

// The text arrives here as a variable, which lupdate cannot extract, so each caller wraps its
// literal in QT_TRANSLATE_NOOP with the same context as used here.
QString softkeyTr(const char* text)
{
    return QCoreApplication::translate("Settings_Drafting", text, "softkey");
}

} // namespace

DraftingSetupSummaryPresenter::DraftingSetupSummaryPresenter(IDraftingSetupSummaryView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    _updateDraftRecalcLov();
}

DraftingSetupSummaryPresenter::~DraftingSetupSummaryPresenter()
{
    // Keep m_view out of this destructor: if the view owns the presenter, it may already be partly
    // destroyed by now.
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
    const qint64 session = summaryCurrentSession();
    if (SessionTableModel::_instance && session >= 0)
        SessionTableModel::_instance->updateSessonEnvironment(session);
    recordDraftingRules(QStringLiteral("new drafting rules"));
}

void DraftingSetupSummaryPresenter::initialiseView()
{
    DraftingSetupModel* setup = summarySetup();
    if (!m_view || !setup)
        return;
    if (!setup->isDraftingEnabled()) {
        m_view->showDraftingRules(IDraftingSetupSummaryView::NoRules);
    } else {
        m_view->setTitle(QCoreApplication::translate("Settings_Drafting", "Change drafting rules:", "Label"));
        // The order of these tests decides the form. Multi drafting wins whatever the
        // visualisation is. Single-field drafting by a numeric or date field fails the second test
        // on purpose and goes on to the visualisation, so it ends up as a rule list or as ranges,
        // while other field types are shown value by value.
        if (setup->isMultiDrafting()) {
            m_view->showDraftingRules(IDraftingSetupSummaryView::MultiCriteriaRules);
        } else if (setup->isSingleFieldDrafting() && !DraftingSetupSummaryHelpers::basicDraftingUIForSingleField()) {
            m_view->showDraftingRules(IDraftingSetupSummaryView::SingleFieldRules);
        } else if (setup->draftingVisualisation() == DraftingConfiguration::DRAFTING_RULES) {
            m_view->showDraftingRules(IDraftingSetupSummaryView::RuleListRules);
            // Replaces the general title set above, because in this form the order of the rules
            // matters to the user.
            m_view->setTitle(
                QCoreApplication::translate("Settings_Drafting", "The rules will be evaluated top to bottom.", "Label"));
        } else {
            m_view->showDraftingRules(IDraftingSetupSummaryView::RangeRules);
        }
    }
    RecordingSetupModel* recording =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().recordingSetupModel() : nullptr;
    // Without a recording setup the message is built as if the timeout were off, with 0.0 as its
    // length.
    m_view->setSummaryMsg(DraftingPresenterHelper::createSummaryMsg(
        setup, recording && recording->isNoEidTimeoutEnabledForAWR(), recording ? recording->noEidTimeout() : 0.0,
        setup->draftBy()));
    updateScreenTitleAndSoftKeyActions();
    recordDraftingRules(QStringLiteral("current drafting rules"));
}

void DraftingSetupSummaryPresenter::updateScreenTitleAndSoftKeyActions()
{
    DraftingSetupModel* setup = summarySetup();
    if (!setup || !m_view)
        return;
    const bool enabled = setup->isDraftingEnabled();
    // Looks at the visualisation alone, so it has to be combined with enabled wherever it decides
    // about keys.
    const bool rulesForm = setup->draftingVisualisation() == DraftingConfiguration::DRAFTING_RULES;
    MainWindow* window = contextActionMainWindow();
    // With drafting off the rule list is not shown, nor are its keys.
    if (window && (!rulesForm || !enabled)) {
        // The triangle is added after translation, so the translated texts do not contain it.
        const QString text = enabled ? QStringLiteral("\u25C0 ") + softkeyTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Change other draft settings"))
                                     : softkeyTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Enable and step through drafting configuration"));
        // The four placeholders push the only real action into the fifth position.
        window->setSoftKeyActions({placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction(),
                                   changeScreenAction(text, softkeyTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Step by step options")),
                                                      new DraftingSetupWizardLayoutStrategy(nullptr, nullptr))},
                                  true);
    }
    if (window)
        window->setTopBarTitle(ScreenTitles::DraftingScreenTitle());
    // This condition is the exact opposite of the one guarding the window's keys above. With
    // drafting on and the rule list chosen, the view shows its keys and the window's are left
    // alone; in the other cases the view's are hidden and the window, if there is one, gets the
    // wizard action.
    m_view->showSoftKeys(enabled && rulesForm);
}

void DraftingSetupSummaryPresenter::_updateDraftRecalcLov()
{
    // Leaves the field's present list as it is when recalculation is not available or there is no
    // table to read from.
    if (!summaryCanRecalculate() || !WeightTableModel::_instance || !Singleton<QuorvelApp>::exists())
        return;
    const QList<QList<QVariant>> rows =
        WeightTableModel::_instance->nonNullValueWithCountInSession(summaryCurrentSession(), kRecalcDraftColumn);
    QStringList values;
    for (const QList<QVariant>& row : rows) {
        // A usable row is a pair whose first item is the value; the second is ignored. Rows
        // ("Left", 12) and ("", 3) give a list with "Left" alone, since a value that is not null
        // can still be empty text.
        if (row.size() != 2)
            continue;
        const QString text = row.first().toString();
        if (!text.isEmpty())
            values.append(text);
    }
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    const FieldPtr field = fields ? fields->getField(kRecalcDraftColumn, true) : FieldPtr();
    // Also runs when no values were found, so the field is then given an empty list.
    if (field)
        field->setListOfValues(values);
}
