/*
 * Runs the drafting wizard between its view, a working copy of the drafting setup and a table
 * model of the rules. initialiseView fills the view from the working copy, and the handlers named
 * after a change carry the user's choices back into it. Page changes go through switchViewToPage,
 * which also writes the summary for the confirm page. A dataChanged of the table model reloads the
 * working copy from the whole table. finish alone copies the working copy to the live setup,
 * together with the time-out and recording mode, while leaving without it drops the edits.
 */
#include "mvp/draftingsetupwizard/draftingsetupwizardpresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "database/weighttablemodel.h"
#include "drafting/abstracttypeoperator.h"
#include "drafting/draftingconfiguration.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetup/draftingsetupmodelwithoutsaving.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

QString draftingTr(const char* text, const char* comment = "Label")
{
    return QCoreApplication::translate("Settings_Drafting", text, comment);
}

// Returns null when the application singleton does not exist, so callers have to test the result
// before using it.
QuorvelApp* wizardApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

RecordingSetupModel* wizardRecordingSetup()
{
    QuorvelApp* app = wizardApp();
    return app ? app->recordingSetupModel() : nullptr;
}

// The time-out in its editor as it is typed: "12", "2.5"; a fixed decimal
// would not fit the editor's three characters ("12." for 12.0).
QString timeoutText(double seconds)
{
    // The default format drops trailing zeros, so 12.0 becomes "12" and 2.5 stays "2.5".
    return QString::number(seconds);
}

// The code of a draft value without its label: "-3 (Heavy)" gives "-3".
QString bareCode(const QString& draftValue)
{
    // Splitting an empty string still gives one empty part, so first() has something to return.
    return draftValue.split(QLatin1Char(' ')).first();
}

IRecordingSetupModel::WeightRecording weightRecordingFor(IDraftingConfiguration::DraftMode mode, bool* known)
{
    *known = true;
    // There is no default case, so a value outside the enumeration drops out of the switch and is
    // reported as unknown. The mode returned with it is a placeholder that the caller must ignore.
    switch (mode) {
    case IDraftingConfiguration::DRAFTING_MANUAL:
        return IRecordingSetupModel::WeightRecordingManual;
    case IDraftingConfiguration::DRAFTING_AUTO_NO_ID:
        return IRecordingSetupModel::WeightRecordingAutoNoId;
    case IDraftingConfiguration::DRAFTING_AUTO_WITH_ID:
        return IRecordingSetupModel::WeightRecordingAutoWithId;
    case IDraftingConfiguration::DRAFTING_AUTO_WITH_ID_TIMEOUT:
        return IRecordingSetupModel::WeightRecordingAutoWithIdTimeout;
    }
    *known = false;
    return IRecordingSetupModel::WeightRecordingManual;
}

} // namespace

DraftingSetupWizardPresenter::DraftingSetupWizardPresenter(IDraftingSetupWizardView* view,
                                                           IFieldManager* fieldManager,
                                                           DraftingConfiguration* liveSetup, QObject* parent)
    : AbstractPageSwitchablePresenter(parent)
    , m_view(view)
    , m_fieldManager(fieldManager)
    , m_liveSetup(liveSetup)
{
    // Made without a parent, so the destructor has to delete it. Everything the wizard changes in
    // the setup stays in this copy until finish.
    m_workingCopy = new DraftingSetupModelWithoutSaving(fieldManager, nullptr);
    if (m_liveSetup)
        m_workingCopy->cloneFrom(*m_liveSetup);
    // Filled before connectTableModel is called, so that loading the rules does not trigger the
    // handler and write a half-filled table into the working copy. The presenter is its parent and
    // deletes it.
    m_tableModel = DraftingPresenterHelper::createDraftingSetupTableModel(m_liveSetup, this);
    // The time-out belongs to the recording setup and not to the drafting configuration, so it is
    // held in two members here and written back by finish.
    if (RecordingSetupModel* recording = wizardRecordingSetup()) {
        m_noIdTimeoutEnabled = recording->isNoEidTimeoutEnabledForAWR();
        m_noIdTimeoutSeconds = recording->noEidTimeout();
    }
    connectTableModel();
}

DraftingSetupWizardPresenter::~DraftingSetupWizardPresenter()
{
    // Runs whether or not finish was called. Edits that finish has not copied to the live setup
    // are lost with the working copy below.
    if (QuorvelApp* app = wizardApp())
        app->saveCurrentSettings();
    delete m_workingCopy;
}

void DraftingSetupWizardPresenter::connectTableModel()
{
    if (m_tableModel)
        connect(m_tableModel, &QAbstractItemModel::dataChanged, this,
                &DraftingSetupWizardPresenter::eh_draftingSetupTableModelDataChanged);
}

bool DraftingSetupWizardPresenter::disconnectTableModel()
{
    // True only if the connection existed and was removed. Callers reconnect on true alone, so a
    // model that was not connected stays that way and the handler is not connected twice.
    return m_tableModel
           && disconnect(m_tableModel, &QAbstractItemModel::dataChanged, this,
                         &DraftingSetupWizardPresenter::eh_draftingSetupTableModelDataChanged);
}

void DraftingSetupWizardPresenter::initialiseView()
{
    if (!m_view || !m_workingCopy)
        return;
    using View = IDraftingSetupWizardView;
    // Weight is the starting choice, and the blocks below replace it where the working copy says
    // otherwise.
    m_view->setDraftBy(View::ByWeight);
    if (m_workingCopy->isMultiDrafting())
        m_view->setDraftBy(View::ByMultipleCriteria);

    switch (m_workingCopy->draftingMode()) {
    case IDraftingConfiguration::DRAFTING_AUTO_NO_ID:
        m_view->setWhenToDraft(View::WhenAutoNoId);
        break;
    case IDraftingConfiguration::DRAFTING_AUTO_WITH_ID:
        m_view->setWhenToDraft(View::WhenAutoWithId);
        break;
    case IDraftingConfiguration::DRAFTING_MANUAL:
        m_view->setWhenToDraft(View::WhenRecordKey);
        break;
    case IDraftingConfiguration::DRAFTING_AUTO_WITH_ID_TIMEOUT:
        m_view->setWhenToDraft(View::WhenAutoIdTimeout);
        break;
    }

    const bool arrows = m_workingCopy->usesArrows();
    m_view->showArrowIconsOrPenNumbers(arrows);
    // The choosers work with bare codes, so a stored "-3 (Heavy)" is passed on as "-3".
    const QString noIdCode = bareCode(m_workingCopy->noEIDDirection());
    if (arrows) {
        m_view->setDraftDirectionOption(View::ToArrows);
        m_view->setNoIdSendToDirectionArrow(noIdCode);
    } else {
        m_view->setDraftDirectionOption(View::ToPens);
        m_view->setNoIdSendToDirectionPenNumber(noIdCode);
    }

    // With a rule table the choice made above stands. Otherwise the visualisation decides first,
    // and the drafted field is compared with weight and daily gain only when the setup does not
    // use rules.
    if (!m_workingCopy->isDraftingUsingRuleTable()) {
        if (m_workingCopy->draftingVisualisation() == IDraftingConfiguration::DRAFTING_RULES)
            m_view->setDraftBy(View::ByRules);
        else if (m_workingCopy->draftBy() == WeightTableModel::kWeightColumnName)
            m_view->setDraftBy(View::ByWeight);
        else if (m_workingCopy->draftBy() == WeightTableModel::kDailyWeightGainColumnName)
            m_view->setDraftBy(View::ByDailyGain);
    }

    m_view->setNoIdTimeoutEnabled(m_noIdTimeoutEnabled);
    m_view->setNoIdTimeoutTime(timeoutText(m_noIdTimeoutSeconds));

    // Fewer than two ways is no draft, so 3 is offered instead. The call to nWayDraftingChanged
    // copies that 3 into the working copy, so that it agrees with what is shown.
    if (m_workingCopy->nWayDrafting() < 2) {
        m_view->setNWayDrafting(3);
        nWayDraftingChanged();
    } else {
        m_view->setNWayDrafting(m_workingCopy->nWayDrafting());
    }

    const QString draftBy = m_workingCopy->draftBy();
    // Without a field the draft falls back to weight, and draftByChanged writes that into the
    // working copy. It reads the number of ways from the view, so the step above has to come
    // first.
    if (draftBy.isEmpty()) {
        m_view->setDraftBy(View::ByWeight);
        m_view->showHideSingleFieldNameSelection(false);
        draftByChanged();
    } else if (draftBy != WeightTableModel::kWeightColumnName
               && draftBy != WeightTableModel::kDailyWeightGainColumnName && m_workingCopy->isSingleFieldDrafting()) {
        m_view->setDraftBy(View::BySingleCriterion);
        m_view->showHideSingleFieldNameSelection(true);
    } else {
        m_view->showHideSingleFieldNameSelection(false);
    }

    m_view->populatePossibleSingleFieldNameList(getPossibleSingleFieldList());
    // The name is taken from the first column of the table model and is null when that column has
    // no criterion.
    m_view->setSingleFieldName(singleFieldDraftingCriterionName(), true);

    QuorvelApp* app = wizardApp();
    // Without a features model the check boxes keep the visibility the view gave them.
    if (IFeaturesModel* features = app ? app->featureModel() : nullptr) {
        m_view->showHideSingleCriteriaCheckBox(!features->weightOnlyDrafting());
        m_view->showHideDailyWeightCheckBox(!features->weightOnlyDrafting());
        m_view->showHideMultiCriteriaCheckBox(features->canDoComplexDraft());
        m_view->showHideRulesBasedCheckBox(features->canDoComplexDraft());
    }

    // The wizard always opens with drafting on.
    const bool wasEnabled = m_workingCopy->isDraftingEnabled();
    // wasEnabled keeps the state found on opening, which the draft arrow setting further down
    // still needs.
    if (!wasEnabled)
        m_workingCopy->setDraftingEnabled(true);
    m_view->setDraftingEnabledSelected(true);

    bool arrowShown = false;
    if (IFieldLayoutSetupModel* layouts = m_fieldManager ? m_fieldManager->layouts() : nullptr) {
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        const QSharedPointer<LayoutField> arrow = form.field(fieldnames::kDraftArrow, false);
        arrowShown = arrow && arrow->visible();
    }
    // A setup that was off passes true here whatever the layout says; one that was on passes the
    // arrow's present visibility in the data entry form.
    m_view->enableShowDraftArrowAndSetVisible(wasEnabled ? arrowShown : true, true);

    updateTitleAndSoftKeyContextAction(m_view->currentPage());
    // These steps read the choices back from the view, so they must follow the filling above.
    // _rectifyDraftMode may still change when to draft, and for that reason the editable state of
    // the time-out is worked out after it.
    _updateDraftCriterialLabel();
    _updateIdOptions();
    _rectifyDraftMode();
    _determineNoIdTimeoutOptionEditable();
    // Taken back from the view, so that the member matches what the user sees.
    m_noIdTimeoutEnabled = m_view->isNoIdTimeoutEnabled();
}

int DraftingSetupWizardPresenter::currentPage() const
{
    return m_view ? int(m_view->currentPage()) : 0;
}

bool DraftingSetupWizardPresenter::switchToNextPage()
{
    if (!m_view)
        return false;
    using View = IDraftingSetupWizardView;
    const View::Page page = m_view->currentPage();
    View::Page next;
    switch (page) {
    case View::EnablePage:
        // With drafting off the other pages have nothing to ask, and the wizard goes straight to
        // the confirm page.
        next = m_view->isDraftingEnabledSelected() ? View::DraftByPage : View::ConfirmPage;
        break;
    case View::DraftByPage:
    case View::WaysPage:
    case View::DirectionPage:
    case View::WhenPage:
        // The middle pages follow one another by number, so the enumeration must keep them
        // consecutive and in wizard order, with the confirm page right after the last of them.
        next = View::Page(int(page) + 1);
        break;
    default:
        // The confirm page has no next page; its last soft key is the finish action instead.
        return false;
    }
    switchViewToPage(next);
    updateTitleAndSoftKeyContextAction(next);
    return true;
}

bool DraftingSetupWizardPresenter::switchToPrevPage()
{
    if (!m_view)
        return false;
    using View = IDraftingSetupWizardView;
    const View::Page page = m_view->currentPage();
    View::Page previous;
    switch (page) {
    case View::ConfirmPage:
        // Mirrors the shortcut of switchToNextPage: with drafting off, going back from the confirm
        // page leads to the enable page and not to pages that were skipped.
        previous = m_view->isDraftingEnabledSelected() ? View::WhenPage : View::EnablePage;
        break;
    case View::DraftByPage:
    case View::WaysPage:
    case View::DirectionPage:
    case View::WhenPage:
        previous = View::Page(int(page) - 1);
        break;
    default:
        return false;
    }
    switchViewToPage(previous);
    updateTitleAndSoftKeyContextAction(previous);
    return true;
}

void DraftingSetupWizardPresenter::switchToPage(IDraftingSetupWizardView::Page page)
{
    if (!m_view)
        return;
    switchViewToPage(page);
    updateTitleAndSoftKeyContextAction(page);
}

void DraftingSetupWizardPresenter::switchToPage(int page)
{
    // The number is checked before the cast, so a page outside 0 to kPageCount - 1 is ignored.
    if (page < 0 || page >= IDraftingSetupWizardView::kPageCount)
        return;
    switchToPage(IDraftingSetupWizardView::Page(page));
}

void DraftingSetupWizardPresenter::switchViewToPage(IDraftingSetupWizardView::Page page)
{
    m_view->switchToPage(page);
    // Only the confirm page needs more than being shown, as its text depends on the choices made
    // on the pages before it.
    if (page != IDraftingSetupWizardView::ConfirmPage)
        return;
    // Must come before the summary, which is built from the working copy and should describe the
    // rules as finish will store them.
    extraSettingRectification();
    QString text;
    if (m_view->isDraftingEnabledSelected()) {
        text = DraftingPresenterHelper::createSummaryMsg(m_workingCopy, m_noIdTimeoutEnabled, m_noIdTimeoutSeconds,
                                                         singleFieldDraftingCriterionName());
        if (m_view->isDraftingArrowShownOnWeighScreen())
            // Whole sentences: the arrow and the direction take other
            // articles in some languages.
            text += m_workingCopy->usesArrows()
                        ? draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "<br>The draft arrow will be included on the weigh screen."), nullptr)
                        : draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "<br>The draft direction will be included on the weigh screen."), nullptr);
        text += draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "<br>After pressing finish you will have the option to modify draft limits or rules."),
                           nullptr);
    } else {
        text = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Drafting turned off.<br>If you want to turn on drafting you need to return to Step 1."),
                          nullptr);
    }
    m_view->setConfirmationMsg(text);
}

QString DraftingSetupWizardPresenter::createTitleForPage(IDraftingSetupWizardView::Page page)
{
    // Pages count from 0 and steps from 1, so page 2 is shown as step 3. The total stays
    // kPageCount even when drafting is off and pages are skipped.
    return ScreenTitles::DraftingSetupWizardScreenTitle() + QStringLiteral("<a></a>")
           + draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Step %1 of %2"), nullptr).arg(int(page) + 1).arg(IDraftingSetupWizardView::kPageCount);
}

QList<QSharedPointer<AbstractContextAction>>
DraftingSetupWizardPresenter::createSoftKeyActionsForPage(IDraftingSetupWizardView::Page page)
{
    // The list has five keys in a fixed order: two placeholders, cancel, back, and next or finish.
    QList<QSharedPointer<AbstractContextAction>> keys{placeholderAction(), placeholderAction(),
                                                      popScreenAction(QCoreApplication::translate("Common", "Cancel"))};
    // The first page has no way back, but a placeholder fills the spot so that the last key keeps
    // its position.
    keys << (page == IDraftingSetupWizardView::EnablePage ? placeholderAction() : prevPageAction(this));
    keys << (page == IDraftingSetupWizardView::ConfirmPage ? finishPageAction(this) : nextPageAction(this));
    // The last key, next or finish, is the one that moves the wizard on and gets the highlight.
    if (ActionObject* object = keys.last()->action())
        object->setColorHighlight(ActionObject::SecondaryColorHighlight);
    return keys;
}

void DraftingSetupWizardPresenter::updateTitleAndSoftKeyContextAction(IDraftingSetupWizardView::Page page)
{
    // Without a main window there are no soft keys or title to set, and the page change itself
    // still stands.
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return;
    window->setSoftKeyActions(createSoftKeyActionsForPage(page), true);
    window->setTopBarTitle(createTitleForPage(page));
}

void DraftingSetupWizardPresenter::draftingEnabledChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    const bool enabled = m_view->isDraftingEnabledSelected();
    // The page order follows the view's choice at once, while the working copy is what finish
    // stores, so both have to agree. The draft arrow option goes on and off together with
    // drafting.
    m_workingCopy->setDraftingEnabled(enabled);
    m_view->enableShowDraftArrowAndSetVisible(enabled, enabled);
}

void DraftingSetupWizardPresenter::nWayDraftingChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    // Only the working copy takes the new number here; the table model keeps the rows it was built
    // with.
    m_workingCopy->setNWayDrafting(m_view->nWayDrafting(), false);
}

void DraftingSetupWizardPresenter::noIdTimeoutEnabledChanged()
{
    if (m_view)
        m_noIdTimeoutEnabled = m_view->isNoIdTimeoutEnabled();
}

void DraftingSetupWizardPresenter::noIdTimeoutTimeChanged()
{
    if (!m_view)
        return;
    bool ok = false;
    const double seconds = m_view->noIdTimeoutTime().trimmed().toDouble(&ok);
    // Text that is no number is replaced by the last accepted time: after 2.5, typing "abc" shows
    // "2.5" again.
    if (!ok) {
        m_view->setNoIdTimeoutTime(timeoutText(m_noIdTimeoutSeconds));
        return;
    }
    // An equal value returns early and leaves the text as typed, so "2.50" is not rewritten while
    // 2.5 is stored.
    if (seconds == m_noIdTimeoutSeconds)
        return;
    m_noIdTimeoutSeconds = seconds;
    // Shows a changed value in its short form, so "4.0" appears as "4".
    m_view->setNoIdTimeoutTime(timeoutText(seconds));
}

void DraftingSetupWizardPresenter::noIdSendToDirectionArrowChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    const QString code = m_view->noIdSendToDirectionArrow();
    if (code != m_workingCopy->noEIDDirection())
        m_workingCopy->setNoEIDDirection(code);
}

void DraftingSetupWizardPresenter::noIdSendToDirectionPenNumberChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    const QString code = m_view->noIdSendToDirectionPenNumber();
    if (code == m_workingCopy->noEIDDirection())
        return;
    // A typed pen is taken only if it is 1 to 9 or the stop code. For "12" the working copy keeps
    // its pen and the view is set back to it.
    if (DraftingPresenterHelper::isValidBasicDraftingPenNumber(code))
        m_workingCopy->setNoEIDDirection(code);
    else
        m_view->setNoIdSendToDirectionPenNumber(bareCode(m_workingCopy->noEIDDirection()));
}

void DraftingSetupWizardPresenter::draftByChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    using View = IDraftingSetupWizardView;
    switch (m_view->draftBy()) {
    case View::ByWeight:
    case View::ByDailyGain:
        // Weight and daily gain are fixed fields, so the name from draftByAsString can be set
        // straight away.
        m_workingCopy->setNWayDrafting(m_view->nWayDrafting(), true);
        m_workingCopy->setDraftBy(draftByAsString());
        m_workingCopy->setSingleFieldDrafting();
        break;
    case View::BySingleCriterion:
        m_workingCopy->setNWayDrafting(m_view->nWayDrafting(), true);
        m_workingCopy->setSingleFieldDrafting();
        // The field of a single criterion is the user's choice, so singleCriterionChanged reads it
        // from the view and starts its rules afresh.
        singleCriterionChanged();
        break;
    case View::ByMultipleCriteria:
        // Multiple criteria and rules switch the visualisation only; the number of ways and the
        // drafted field are left as they are.
        m_workingCopy->setDraftingVisualisation(IDraftingConfiguration::DRAFTING_MULTI);
        break;
    case View::ByRules:
        m_workingCopy->setDraftingVisualisation(IDraftingConfiguration::DRAFTING_RULES);
        break;
    }
    // The labels and ID options depend on what is drafted by, so they are refreshed after each
    // choice. _rectifyDraftMode comes last because daily gain rules out drafting without an ID.
    m_view->showHideSingleFieldNameSelection(m_view->draftBy() == View::BySingleCriterion);
    _updateDraftCriterialLabel();
    _updateIdOptions();
    _rectifyDraftMode();
}

QString DraftingSetupWizardPresenter::draftByAsString() const
{
    if (!m_view)
        return QString();
    switch (m_view->draftBy()) {
    case IDraftingSetupWizardView::ByWeight:
        return WeightTableModel::kWeightColumnName;
    case IDraftingSetupWizardView::ByDailyGain:
        return WeightTableModel::kDailyWeightGainColumnName;
    // These two have no fixed column, so the answer is the field the working copy already holds.
    // Drafting by rules gives a null string.
    case IDraftingSetupWizardView::BySingleCriterion:
    case IDraftingSetupWizardView::ByMultipleCriteria:
        return m_workingCopy ? m_workingCopy->draftBy() : QString();
    default:
        return QString();
    }
}

void DraftingSetupWizardPresenter::singleCriterionChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    const QString name = m_view->singleFieldName();
    // The old rules carry limits for the previous field and are dropped. This has to happen before
    // the number of ways and the field are set, as clearing later would throw away what those
    // calls put into the rules.
    m_workingCopy->draftingRules().rules().clear();
    m_workingCopy->setNWayDrafting(m_view->nWayDrafting(), true);
    m_workingCopy->setDraftBy(name);
    _updateDraftCriterialLabel();
    _updateIdOptions();
}

QStringList DraftingSetupWizardPresenter::getPossibleSingleFieldList() const
{
    QuorvelApp* app = wizardApp();
    QStringList names = DraftingSetupModel::draftingRuleTablePossibleCriteriaList(
        app ? app->securityManager() : nullptr, m_fieldManager);
    // Weight and daily gain are choices of their own on the draft-by page, so they are not offered
    // again as a single criterion.
    names.removeAll(WeightTableModel::kWeightColumnName);
    names.removeAll(WeightTableModel::kDailyWeightGainColumnName);
    return names;
}

QString DraftingSetupWizardPresenter::_fieldLongLabel(const QString& name) const
{
    // An empty name is not looked up at all. It gives a null label, as does a name without a field
    // or a missing field manager.
    const FieldPtr field = m_fieldManager && !name.isEmpty() ? m_fieldManager->getField(name, true) : FieldPtr();
    return field ? field->longLabel() : QString();
}

QString DraftingSetupWizardPresenter::_singleCriteriaLabel() const
{
    return m_view ? _fieldLongLabel(m_view->singleFieldName()) : QString();
}

void DraftingSetupWizardPresenter::_updateDraftCriterialLabel()
{
    if (!m_view)
        return;
    QString text;
    switch (m_view->draftBy()) {
    case IDraftingSetupWizardView::ByWeight:
        text = _fieldLongLabel(WeightTableModel::kWeightColumnName);
        break;
    case IDraftingSetupWizardView::ByDailyGain:
        text = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Average daily gain (ADG)"));
        break;
    case IDraftingSetupWizardView::BySingleCriterion:
        text = _singleCriteriaLabel();
        break;
    // Multiple criteria and rules share this wording, because neither has one field that could
    // name the draft.
    default:
        text = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "multiple criteria or rules"));
        break;
    }
    m_view->setDraftCriterialLabel(text);
}

void DraftingSetupWizardPresenter::_updateIdOptions()
{
    if (!m_view)
        return;
    using View = IDraftingSetupWizardView;
    const View::DraftBy draftBy = m_view->draftBy();
    // Daily gain is drafted only with an ID, so the option without one is hidden. Its label is
    // emptied below, and _rectifyDraftMode moves the choice away from it.
    m_view->setDraftNoIdOptionVisible(draftBy != View::ByDailyGain);
    QString automatic;
    QString noId = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "ID optional, do not wait for ID"));
    QString withId = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "ID required, wait until ID received"));
    QString timeoutFirst = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "ID required, wait up to"), "label");
    switch (draftBy) {
    case View::ByWeight:
        automatic = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Automatic, when weight stable:"));
        break;
    case View::ByDailyGain:
        automatic = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Automatic, when weight stable and ID received:"));
        noId = QString();
        withId = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Wait until ID received"));
        timeoutFirst = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Wait up to"), "label");
        break;
    case View::BySingleCriterion:
        // The quoted name is the long label of the selected field, and it is empty while no known
        // field is selected.
        automatic = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Automatic, when \"%1\" available:")).arg(_singleCriteriaLabel());
        break;
    // Multiple criteria and rules share these texts. An ID may still be waited for when a rule
    // needs the animal's information.
    default:
        automatic = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Automatic, when one rule matches:"));
        noId = draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "ID optional, only wait if rules need ID for animal information"));
        break;
    }
    // The text ends in "to pen" only when pens are chosen and the draft is not by rules; drafting
    // by rules gets the neutral ending even with pens.
    const QString timeoutSecond = m_view->draftDirectionOption() == View::ToPens && draftBy != View::ByRules
                                      ? draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "seconds for ID then draft to pen"), "time in seconds")
                                      : draftingTr(QT_TRANSLATE_NOOP("Settings_Drafting", "seconds for ID then draft to"), "time in seconds");
    m_view->setAutoDraftLabel(automatic);
    m_view->setDraftNoIdLabel(noId);
    m_view->setDraftWithIdLabel(withId);
    m_view->setDraftWithIdTimeoutFirstPartLabel(timeoutFirst);
    m_view->setDraftWithIdTimeoutSecondPartLabel(timeoutSecond);
    if (m_workingCopy)
        m_view->showArrowIconsOrPenNumbers(m_workingCopy->usesArrows());
}

IDraftingConfiguration::DraftMode DraftingSetupWizardPresenter::draftModeFor(IDraftingSetupWizardView::DraftWhen when)
{
    switch (when) {
    case IDraftingSetupWizardView::WhenAutoNoId:
        return IDraftingConfiguration::DRAFTING_AUTO_NO_ID;
    case IDraftingSetupWizardView::WhenAutoWithId:
        return IDraftingConfiguration::DRAFTING_AUTO_WITH_ID;
    case IDraftingSetupWizardView::WhenAutoIdTimeout:
        return IDraftingConfiguration::DRAFTING_AUTO_WITH_ID_TIMEOUT;
    // An unset choice counts as manual here, although _rectifyDraftMode turns it into an automatic
    // one in the view when it runs.
    case IDraftingSetupWizardView::WhenUnset:
    case IDraftingSetupWizardView::WhenRecordKey:
        break;
    }
    return IDraftingConfiguration::DRAFTING_MANUAL;
}

IDraftingConfiguration::DraftMode DraftingSetupWizardPresenter::getDraftingMode() const
{
    return draftModeFor(m_view ? m_view->whenToDraft() : IDraftingSetupWizardView::WhenUnset);
}

void DraftingSetupWizardPresenter::_rectifyDraftMode()
{
    if (!m_view)
        return;
    using View = IDraftingSetupWizardView;
    const View::DraftWhen when = m_view->whenToDraft();
    const View::DraftBy draftBy = m_view->draftBy();
    // An unset choice becomes automatic: with ID for daily gain, without ID for the others. Daily
    // gain also moves an existing choice without ID to the one with ID. Manual and time-out
    // choices are left alone.
    if (when == View::WhenUnset)
        m_view->setWhenToDraft(draftBy == View::ByDailyGain ? View::WhenAutoWithId : View::WhenAutoNoId);
    else if (when == View::WhenAutoNoId && draftBy == View::ByDailyGain)
        m_view->setWhenToDraft(View::WhenAutoWithId);
    // Uses the choice as it was before the corrections. That gives the right answer, since no
    // correction starts from or leads to the record key.
    m_view->setPage4DraftIdOptionWidgetVisible(when != View::WhenRecordKey);
}

void DraftingSetupWizardPresenter::_determineNoIdTimeoutOptionEditable()
{
    // The time-out fields can be edited only in the mode that waits for a limited time.
    if (m_view)
        m_view->setPage4NoIdTimeoutOptionEditable(m_view->whenToDraft() == IDraftingSetupWizardView::WhenAutoIdTimeout);
}

void DraftingSetupWizardPresenter::draftModeChanged()
{
    // The correction must run first, so that draftIdOptionChanged stores a choice that the current
    // kind of draft allows.
    _rectifyDraftMode();
    draftIdOptionChanged();
}

void DraftingSetupWizardPresenter::draftIdOptionChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    const IDraftingConfiguration::DraftMode mode = getDraftingMode();
    if (mode != m_workingCopy->draftingMode())
        m_workingCopy->setDraftingMode(mode);
    _determineNoIdTimeoutOptionEditable();
}

void DraftingSetupWizardPresenter::draftDirectionOptionChanged()
{
    if (!m_view || !m_workingCopy)
        return;
    const bool arrows = m_view->draftDirectionOption() == IDraftingSetupWizardView::ToArrows;
    // Directions are translated only on a real switch. A second pass would take the pen "3" for an
    // unknown arrow and turn it into "1".
    if (arrows != m_workingCopy->usesArrows()) {
        m_workingCopy->setUsesArrows(arrows);
        const QString noId = m_workingCopy->noEIDDirection();
        m_view->showArrowIconsOrPenNumbers(arrows);
        QList<DraftRule>& rules = m_workingCopy->draftingRules().rules();
        // Bounded by both counts, as the list of rules may be shorter than the number of ways.
        // Labels survive the translation: "-2 (Light)" becomes "2 (Light)".
        for (int j = 0; j < m_workingCopy->nWayDrafting() && j < rules.size(); ++j) {
            const QString direction = rules.at(j).direction();
            rules[j].setDirection(arrows ? DraftingPresenterHelper::translatePenNumberToValidArrowString(direction)
                                         : DraftingPresenterHelper::translateArrowToValidPenNumberString(direction));
        }
        // The direction for animals without ID is not part of the rules, so it needs its own
        // translation.
        m_workingCopy->setNoEIDDirection(arrows ? DraftingPresenterHelper::translatePenNumberToValidArrowString(noId)
                                                : DraftingPresenterHelper::translateArrowToValidPenNumberString(noId));
        // The choosers hold bare codes; a label stays in the working copy.
        const QString code = bareCode(m_workingCopy->noEIDDirection());
        if (arrows)
            m_view->setNoIdSendToDirectionArrow(code);
        else
            m_view->setNoIdSendToDirectionPenNumber(code);
    }
    updateDraftingTableModelArrowOrPenNumbers(m_tableModel, arrows);
    // Comes after the switch, because the time-out text and the choosers shown depend on whether
    // arrows or pens are in use.
    _updateIdOptions();
    QLOG(Log::Debug) << "DraftingSetupWizardPresenter::draftDirectionOptionChanged" << m_workingCopy->toXML();
}

void DraftingSetupWizardPresenter::updateDraftingTableModelArrowOrPenNumbers(AdvancedDraftingSetupTableModel* model,
                                                                             bool arrows)
{
    if (!model)
        return;
    const bool disconnected =
        disconnect(model, &QAbstractItemModel::dataChanged, this,
                   &DraftingSetupWizardPresenter::eh_draftingSetupTableModelDataChanged);
    model->setData(model->index(0, model->columnCount() - 1),
                   arrows ? AdvancedDraftingSetupTableModel::kArrowHeadingString()
                          : AdvancedDraftingSetupTableModel::kPenHeadingString());
    if (disconnected)
        connect(model, &QAbstractItemModel::dataChanged, this,
                &DraftingSetupWizardPresenter::eh_draftingSetupTableModelDataChanged);
}

QString DraftingSetupWizardPresenter::singleFieldDraftingCriterionName() const
{
    // A single field draft keeps its criterion in column 0 of the table model.
    return m_tableModel ? m_tableModel->criteriaName(0) : QString();
}

void DraftingSetupWizardPresenter::setSingleFieldDraftingCriterionThreshold(int way, const QString& text)
{
    // The offset of 2 skips the criterion and operator rows. With three ways the table has five
    // rows, so way 2 lies in row 4 and is allowed, while way 3 would be row 5 and is ignored.
    if (!m_tableModel || way < 0 || way + 2 >= m_tableModel->rowCount())
        return;
    m_tableModel->setData(m_tableModel->index(way + 2, 0), text);
}

void DraftingSetupWizardPresenter::setSingleFieldDraftingDirection(int way, const QString& text)
{
    if (!m_tableModel || way < 0 || way + 2 >= m_tableModel->rowCount())
        return;
    m_tableModel->setData(m_tableModel->index(way + 2, m_tableModel->columnCount() - 1), text);
}

void DraftingSetupWizardPresenter::saveDraftingRuleTableModelToDraftingSetupModel()
{
    if (!m_tableModel || !m_workingCopy)
        return;
    // The whole table is converted and loaded, not just the changed cell, so the working copy's
    // rules are taken anew from the table each time.
    DraftingConfiguration::RuleTable table;
    QAbstractItemModelToVVS(*m_tableModel, table);
    m_workingCopy->fromVectorVector(table);
}

void DraftingSetupWizardPresenter::eh_draftingSetupTableModelDataChanged()
{
    // Which cells changed does not matter, as the complete table is taken over. Code that changes
    // several cells or has just corrected the rules should disconnect this handler first.
    saveDraftingRuleTableModelToDraftingSetupModel();
}

void DraftingSetupWizardPresenter::extraSettingRectification()
{
    if (!m_view || !m_workingCopy)
        return;
    QList<DraftRule>& rules = m_workingCopy->draftingRules().rules();
    switch (m_view->draftBy()) {
    case IDraftingSetupWizardView::BySingleCriterion: {
        const FieldPtr field = m_fieldManager ? m_fieldManager->getField(m_view->singleFieldName(), true) : FieldPtr();
        // Numbers and dates can be drafted by ranges. Other types, and a field that is not found,
        // are compared for equality.
        const bool ordered = field && (field->type() == FieldType::Numeric || field->type() == FieldType::Date);
        const QString lessThan = AbstractTypeOperator::mapOperatorTypeToString(AbstractTypeOperator::LessThan);
        const QString equals = AbstractTypeOperator::mapOperatorTypeToString(AbstractTypeOperator::EqualsTo);
        for (int r = 0; r < rules.size(); ++r) {
            // Ranges: the last way catches everything above the limits.
            const bool catchAll = ordered && rules.size() >= 2 && r == rules.size() - 1;
            for (DraftCondition& condition : rules[r].conditions())
                condition.setOperatorText(!ordered ? equals : catchAll ? QString() : lessThan);
        }
        if (m_tableModel) {
            // The handler must not run here, as it would load the table over the operators just
            // corrected above.
            const bool disconnected = disconnectTableModel();
            for (int j = m_workingCopy->nWayDrafting(); j < m_tableModel->maxNCriteria(); ++j) {
                setSingleFieldDraftingCriterionThreshold(j, QString());
                setSingleFieldDraftingDirection(j, QString());
            }
            if (disconnected)
                connectTableModel();
        }
        break;
    }
    // The rules of a multi-criteria draft carry no labels, so those left from another kind of
    // draft are dropped.
    case IDraftingSetupWizardView::ByMultipleCriteria:
        for (DraftRule& rule : rules)
            rule.setLabel(QString());
        break;
    // Weight, daily gain and rules need no adjustment.
    default:
        break;
    }
}

bool DraftingSetupWizardPresenter::finish()
{
    // Repeated here so that the rules copied below are adjusted even when the confirm page was not
    // shown.
    extraSettingRectification();
    if (RecordingSetupModel* recording = wizardRecordingSetup()) {
        recording->setNoEidTimeoutValue(m_noIdTimeoutSeconds);
        recording->setNoEidTimeoutEnabled(m_noIdTimeoutEnabled);
        bool known = false;
        // Without a working copy the mode is -1, which weightRecordingFor reports as unknown, and
        // the recording setup then keeps its present mode.
        const IRecordingSetupModel::WeightRecording mode =
            weightRecordingFor(m_workingCopy ? m_workingCopy->draftingMode() : IDraftingConfiguration::DraftMode(-1),
                               &known);
        if (known)
            recording->setWeightRecording(mode);
    }
    // The cast gives null for a missing live setup or one of another type, and nothing is copied
    // then.
    if (auto* live = qobject_cast<DraftingSetupModel*>(m_liveSetup); live && m_workingCopy) {
        live->cloneFrom(*m_workingCopy);
        // Saving and signalling must follow the copy, so that listeners find the new setup in
        // place.
        live->saveSettingsAndEmitSignal();
    }
    if (IFieldLayoutSetupModel* layouts = m_fieldManager ? m_fieldManager->layouts() : nullptr) {
        if (m_view) {
            // The arrow follows its own option on the weigh screen, while the direction column is
            // visible exactly when drafting is on.
            layouts->setFieldVisible(fieldnames::kDraftArrow, m_view->isDraftingArrowShownOnWeighScreen());
            layouts->setFieldVisible(WeightTableModel::kDraftDirectionColumnName, m_view->isDraftingEnabledSelected());
        }
    }
    // Comes after the recording, drafting and layout changes, so that this save covers them.
    if (QuorvelApp* app = wizardApp())
        app->saveCurrentSettings();
    QLOG(Log::Info | Log::Gui) << "DraftingSetupWizardPresenter::finish - drafting"
                               << (m_workingCopy && m_workingCopy->isDraftingEnabled() ? "on" : "off");
    return true;
}
