/*
 * Arranges the weighing screen: from the visible fields, the recording mode and the window's
 * measures it plans which pages to show and where, hands the forms their fields and sets keys that
 * follow the session's state. Planning runs from arrange through planLayout, which may try several
 * form splits, to shuffleQuadrants. Showing the screen and building its pages ahead both use
 * arrange, so that they agree on pages and fields. The signal connections are made on each run and
 * undone when the strategy is popped or buried.
 */
#include "layoutstrategy/weighingscreenlayoutstrategy.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/cleardamcontextaction.h"
#include "contextaction/setdamcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/pauseweighingcontextaction.h"
#include "contextaction/fixtagcontextaction.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "database/idleslices.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drafting/draftingmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "hardware/beep.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"
#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "layoutstrategy/bananaribbonreportlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/igeneralsetupmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/fieldheightinfo.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

using WeighingPage = WeighingScreenLayoutStrategy::BasePageLayoutInfo;

// A name without a page of its own gets the dummy page, so that its quadrant is still filled.
BasePage::PageType weighingQuadrantPage(const QString& name)
{
    if (name == fieldnames::kDraftArrow)
        return BasePage::DraftingPage;
    if (name == fieldnames::kSessionAnimalDataTable)
        return BasePage::DataTablePage;
    return BasePage::DummyPage;
}

// Gives the first match or -1, which callers use to ask whether a page is in the plan at all.
int weighingIndexOfPage(const QList<WeighingPage>& pages, BasePage::PageType type)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i).type == type)
            return i;
    }
    return -1;
}

SM::ISessionStateMachine* weighingMachine()
{
    return SM::ISessionStateMachine::instance();
}

} // namespace

WeighingScreenLayoutStrategy::WeighingScreenLayoutStrategy(IRecordingSetupModel* model)
    : AbstractLayoutStrategy(nullptr, nullptr)
    , m_recordingSetupModel(model)
{
    // The planning and the soft keys read the model without testing it, so it must not be null.
    // The window, in contrast, is null at construction and is tested when the layout runs.
    QV_ASSERT(m_recordingSetupModel);
}

WeighingScreenLayoutStrategy::~WeighingScreenLayoutStrategy() = default;

AbstractLayoutStrategy* WeighingScreenLayoutStrategy::cloneStrategy()
{
    // Only the model is carried over; plan, keys and connections come from the copy's own run.
    return new WeighingScreenLayoutStrategy(m_recordingSetupModel);
}

// Whether an animal is open decides some of the soft keys, so a change of the animal ID's state
// has to rebuild them.
void WeighingScreenLayoutStrategy::connectFacade(bool connect)
{
    DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance();
    if (!facade)
        return;
    if (!connect) {
        disconnect(facade, &DataEntryPresenterFacade::animalIDStateChanged, this,
                   &WeighingScreenLayoutStrategy::eh_updateSoftKeyActions);
        return;
    }
    // The parameter hides the inherited connect function, so the call has to be qualified. A
    // failed connection is logged and the screen carries on.
    if (!QObject::connect(facade, &DataEntryPresenterFacade::animalIDStateChanged, this,
                          &WeighingScreenLayoutStrategy::eh_updateSoftKeyActions))
        QLOG(Log::System | Log::Gui) << "connectFacade" << "Failed to connect" << "true";
}

// Setting a dam changes key 0 in offspring pairing, so damIsSet rebuilds the keys as well.
void WeighingScreenLayoutStrategy::connectStateMachine(bool connect)
{
    SM::ISessionStateMachine* machine = weighingMachine();
    SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr;
    if (!signaller)
        return;
    if (!connect) {
        disconnect(signaller, &SM::StateMachineSignaller::damIsSet, this,
                   &WeighingScreenLayoutStrategy::eh_updateSoftKeyActions);
        return;
    }
    if (!QObject::connect(signaller, &SM::StateMachineSignaller::damIsSet, this,
                          &WeighingScreenLayoutStrategy::eh_updateSoftKeyActions))
        QLOG(Log::System | Log::State) << "connectStateMachine" << "Failed to connect/disconnect" << "true";
}

// Neither end of this connection is the strategy, so destroying the strategy would leave it in
// place. It has to be undone explicitly, or a later run would add a second one and the slot would
// run twice for each signal.
void WeighingScreenLayoutStrategy::_connectBeep(bool connect)
{
    DraftingModel* drafting = DraftingModel::instance();
    Beep* beep = Beep::m_instance;
    if (!drafting || !beep)
        return;
    if (!connect) {
        disconnect(drafting, &DraftingModel::draftedToStop, beep, &Beep::eh_draftedToStop);
        return;
    }
    if (!QObject::connect(drafting, &DraftingModel::draftedToStop, beep, &Beep::eh_draftedToStop))
        QLOG(Log::System | Log::Hw) << "_connectBeep" << "Failed to connect" << "true";
}

// May be called with nothing connected, as on a first run: disconnecting what is not there changes
// nothing.
void WeighingScreenLayoutStrategy::undoConnections()
{
    connectFacade(false);
    connectStateMachine(false);
    _connectBeep(false);
}

void WeighingScreenLayoutStrategy::layoutStrategyPopped()
{
    undoConnections();
}

// While another screen is on top, a signal must not make this strategy set its own keys over that
// screen's. The next run connects again.
void WeighingScreenLayoutStrategy::layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next)
{
    Q_UNUSED(next)
    undoConnections();
}

void WeighingScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    // The radio stays off while weighing, as on the home screen; a radio
    // still switching is waited for behind a pop-up.
    HomeScreenLayoutStrategy::turnOffWifi();
    // A re-perform runs again on the current screen: connections are undone
    // first so that they are never doubled.
    undoConnections();
    connectFacade(true);
    connectStateMachine(true);
    _connectBeep(true);
    IMainLayoutWindow* window = mainLayoutWindow();
    if (!window) {
        qDebug() << "WeighingScreenLayoutStrategy::runLayoutAlgorithm - NULL window";
        return;
    }
    // Showing this screen counts as viewing the current session; the step is skipped unless both
    // models exist.
    if (SessionTableModel::_instance && CurrentSessionModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(CurrentSessionModel::_instance->currentSessionId());
    const Arrangement arranged = arrange(m_recordingSetupModel, window);
    const LayoutPlan& plan = arranged.plan;
    // The facade gets the field lists before any page is placed, so that the forms find the fields
    // of this plan.
    if (DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance())
        facade->updateFieldLists(plan.split.mainList, plan.split.secondList, plan.split.secondStartsAtTop);
    // Announced before the pages are placed, so that the window has the plan's description when
    // they arrive. In the loop below only the plan's focus page is passed true.
    window->keepBasePagesBetweenVisits(arranged.kept);
    for (const BasePageLayoutInfo& page : plan.pages)
        window->placeBasePage(page.type, page.location, page.type == plan.focusPage, QVariant(QString()));
    // The signals report later changes only, so the keys for the present state are set here.
    eh_updateSoftKeyActions();
    setTopBarTitle(QString());
    // Mementos are cleared before the main window restores any: the weighing
    // screen always starts from fresh pages.
    if (INamingService::isActive()) {
        if (auto* caretaker = qobject_cast<BasePageMementoCaretaker*>(
                INamingService::instance()->resolve(QStringLiteral("BasePageMementoCaretaker"))))
            caretaker->clearAllMementoes();
    }
}

// Works out the plan and a text describing it without placing a page, so it can also serve while
// another screen shows. Both pointers must be non-null; the two callers test them first.
WeighingScreenLayoutStrategy::Arrangement WeighingScreenLayoutStrategy::arrange(IRecordingSetupModel* model,
                                                                               IMainLayoutWindow* window)
{
    // Stays empty without an application object or field layouts, which still gives a plan, only
    // with no fields on the forms.
    QStringList visible;
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts()) {
            const FieldList form =
                layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1).onlyVisible();
            for (const QSharedPointer<LayoutField>& entry : form) {
                if (entry)
                    visible << entry->name();
            }
        }
    }
    const bool offspring = model->weightRecording() == IRecordingSetupModel::WeightRecordingOffspringPairing;
    Arrangement arranged;
    arranged.plan = planLayout(visible, offspring, window->layoutAreaHeight(), window->windowHorizontalMargin(),
                               window->horizontalSeparationLineHeight());
    const LayoutPlan& plan = arranged.plan;
    // The table and the live weight follow their models while another screen
    // shows: they are kept for the next visit that places the same pages in
    // the same recording mode and units. The forms are kept too, under what
    // they were built from: a field changed meanwhile, by whatever route,
    // builds them again.
    QString kept = QString::number(offspring);
    // The text starts with 1 for offspring pairing and 0 otherwise, then the weight unit. With a
    // unit text of kg and no pairing it begins 0kg, followed by a space and type:location for each
    // page in plan order.
    if (Singleton<QuorvelApp>::exists())
        kept += Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
    for (const BasePageLayoutInfo& page : plan.pages)
        kept += QStringLiteral(" %1:%2").arg(int(page.type)).arg(int(page.location));
    // The line breaks part the page list from the two form descriptions, and the last letter is t
    // when the second form starts at the top and - when it does not.
    kept += QLatin1Char('\n') + DataEntryFormWidget::builtFrom(plan.split.mainList) + QLatin1Char('\n')
            + DataEntryFormWidget::builtFrom(plan.split.secondList) + QLatin1Char(plan.split.secondStartsAtTop ? 't' : '-');
    arranged.kept = kept;
    return arranged;
}

// Does one step per call: it builds the first missing page, or the keys once the pages are there.
// False asks for another call; true means finished, or that there is no model or window to build
// for.
bool WeighingScreenLayoutStrategy::buildNextPageAhead(IRecordingSetupModel* model, IMainLayoutWindow* window)
{
    // On the screen, its pages are there.
    if (!model || !window || IsOnScreen<WeighingScreenLayoutStrategy>())
        return true;
    // Planned afresh in each step, so a field or unit changed between two steps gives another
    // description, and the pages are looked up under that one.
    const Arrangement arranged = arrange(model, window);
    const LayoutPlan& plan = arranged.plan;
    for (const BasePageLayoutInfo& page : plan.pages) {
        if (window->hasBasePageAhead(arranged.kept, page.type))
            continue;
        // A form is built with the fields its place will show.
        if (DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance())
            facade->updateFieldLists(plan.split.mainList, plan.split.secondList, plan.split.secondStartsAtTop);
        window->buildBasePageAhead(arranged.kept, page.type, page.location);
        // Stops after one page to keep the step short; the remaining pages are left to later
        // calls.
        return false;
    }
    // The soft keys last, for the keys the screen would show now.
    return !window->buildSoftKeysAhead(softKeyActionsNow(model));
}

// Reports finished when the main window or the application object is missing, so that the slices
// end instead of repeating without effect.
bool WeighingScreenLayoutStrategy::buildNextPageAheadOfMainWindow()
{
    auto* window = INamingService::isActive()
                       ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                       : nullptr;
    // The order of the tests matters: instance is reached only once the application object is
    // known to exist.
    return !window || !Singleton<QuorvelApp>::exists()
           || buildNextPageAhead(Singleton<QuorvelApp>::instance().recordingSetupModel(), window);
}

void WeighingScreenLayoutStrategy::buildPagesAheadInSlices(QObject* context, std::function<void()> done)
{
    // The slice answers false while work is left and true after the last step. The callback is
    // moved into the lambda, as the parameter does not outlive this function.
    IdleSlices::run(context, [done = std::move(done)] {
        if (!buildNextPageAheadOfMainWindow())
            return false;
        // Also reached when there was nothing to build. An empty function is allowed and is
        // skipped.
        if (done)
            done();
        return true;
    });
}

// Lists the two-form arrangements in the order planLayout tries them, which runs from the largest
// place for the live weight to the smallest.
QList<WeighingScreenLayoutStrategy::MainAuxFormConfigHeightInfo>
WeighingScreenLayoutStrategy::arrangements(int areaHeight, int margin, int lineHeight)
{
    const int third = areaHeight / 3 - 2 * margin - lineHeight;
    const int half = areaHeight / 2 - 2 * margin - lineHeight;
    const int full = areaHeight - 2 * margin;
    const int twoThirds = (2 * areaHeight) / 3 - 2 * margin - lineHeight;
    // In the last two rows the full height belongs to the left-hand place, which shuffleQuadrants
    // gives to the second form.
    return {{MainAuxThirds, third, third},
            {MainAuxHalves, half, half},
            {MainLeftFullAuxHalf, half, full},
            {MainLeftFullAuxTwoThirds, twoThirds, full}};
}

// Fills the main form category by category until one does not fit, then chooses between dividing
// that category and moving it whole to the second form. Field order is kept, so one index
// describes the split: fields before it go to the main form, the rest to the second.
WeighingScreenLayoutStrategy::FieldSplit
WeighingScreenLayoutStrategy::splitDBColumnNameListIntoTwo(const FieldHeightInfo& info, int mainHeight, int auxHeight)
{
    FieldSplit result;
    const QList<QSharedPointer<Field> >& fields = info.fieldList;
    if (fields.isEmpty())
        return result;
    const int n = FieldHeightInfo::kCategoryCount;
    // The fields are counted in category order, so this sum is also the index of the first field
    // of category c.
    const auto countBefore = [&](int c) {
        int s = 0;
        for (int d = 0; d < c; ++d)
            s += info.fieldCountPerCategoryList.at(d);
        return s;
    };
    // What the categories after c need on the second form, headings included.
    const auto laterHeight = [&](int c) {
        int h = 0;
        for (int d = c + 1; d < n; ++d)
            h += info.headingHeightPerCategoryList.at(d) + info.heightPerCategoryList.at(d);
        return h;
    };
    int splitAt = fields.size();
    int required = 0;
    bool decided = false;
    int used = 0;
    int nonEmpty = 0;
    for (int c = 0; c < n && !decided; ++c) {
        const int count = info.fieldCountPerCategoryList.at(c);
        if (count == 0)
            continue;
        ++nonEmpty;
        used += info.headingHeightPerCategoryList.at(c);
        // The heading is taken off the room first, so fields are counted only against what is left
        // below it.
        const int fitted = info.maxNFieldsFitted(c, mainHeight - used);
        if (fitted >= count) {
            used += info.heightPerCategoryList.at(c);
            continue;
        }
        decided = true;
        // The room passed above can be negative once the heading no longer fits, so the count is
        // held at 0 or more.
        const int inside = qMax(0, fitted);
        const auto splitInside = [&] {
            splitAt = countBefore(c) + inside;
            required = info.calRemainingFieldHeightInCategory(c, inside) + laterHeight(c);
        };
        // With no field fitting, the whole category moves anyway. The first non-empty category is
        // always divided, since moving it whole would leave the main form empty.
        if (inside == 0 || nonEmpty == 1) {
            splitInside();
        } else {
            const int whole = info.heightPerCategoryList.at(c) + laterHeight(c);
            // Take categories of 3 and 5 fields where the main form has room for the 3 and 2 of
            // the 5. If the second form can hold all 5 and what follows, the split is at 3 and the
            // category stays together; otherwise it is at 3 + 2 = 5.
            if (auxHeight < whole) {
                splitInside();
            } else {
                splitAt = countBefore(c);
                required = whole;
            }
        }
    }
    if (!decided) {
        // Everything fits on the main form. The last category still moves to the second form if it
        // fits there, so that the second form is not left empty; a single category stays where it
        // is.
        if (nonEmpty >= 2) {
            int last = -1;
            for (int c = n - 1; c >= 0 && last < 0; --c) {
                if (info.heightPerCategoryList.at(c) > 0)
                    last = c;
            }
            if (last >= 0 && info.heightPerCategoryList.at(last) <= auxHeight) {
                splitAt = countBefore(last);
                required = info.heightPerCategoryList.at(last);
            }
        }
    }
    // One drug's treatment fields stay together on the main form.
    while (splitAt > 0 && splitAt < fields.size()) {
        // The split moves on while the fields on both sides of it are treatments with the same
        // drug. If fields 4, 5 and 6 share a drug and the split is at 5, it goes to 6 and then 7,
        // so all three end up on the main form. A null field ends the search.
        const QSharedPointer<Field>& a = fields.at(splitAt - 1);
        const QSharedPointer<Field>& b = fields.at(splitAt);
        if (!a || !b || a->location() != FieldLocation::TreatmentTable || b->location() != FieldLocation::TreatmentTable
            || a->treatmentDrugId() != b->treatmentDrugId())
            break;
        ++splitAt;
    }
    result.mainList = fields.mid(0, splitAt);
    result.secondList = fields.mid(splitAt);
    // A need exactly equal to the room still fits.
    result.exceeded = required > auxHeight;
    result.secondStartsAtTop = !result.secondList.isEmpty();
    return result;
}

// Rearranges the places that planLayout first assigned, exchanging places or using free ones so
// that no two pages share one. It relies on which pages are in the list, not on their order.
void WeighingScreenLayoutStrategy::shuffleQuadrants(QList<BasePageLayoutInfo>* pages)
{
    const int main = weighingIndexOfPage(*pages, BasePage::DataEntryFormPage);
    const int aux = weighingIndexOfPage(*pages, BasePage::AuxDataEntryFormPage);
    if (main >= 0 && aux >= 0) {
        // The main form takes the right-hand place, the second form the left.
        std::swap((*pages)[main].location, (*pages)[aux].location);
        return;
    }
    // Without a drafting page, or with the main form over the full left side, the first places
    // stand.
    const int drafting = weighingIndexOfPage(*pages, BasePage::DraftingPage);
    if (drafting < 0 || main < 0 || pages->at(main).location == IMainLayoutWindow::LeftFull)
        return;
    (*pages)[main].location = IMainLayoutWindow::RightBottomHalf;
    (*pages)[drafting].location = IMainLayoutWindow::LeftBottomHalf;
    // The main form and drafting now hold the bottom half, so a table or dummy page moves to the
    // top left. With drafting and the table as quadrants, the result is table top left, live
    // weight top right, drafting bottom left and form bottom right.
    for (int i = 0; i < pages->size(); ++i) {
        const BasePage::PageType type = pages->at(i).type;
        if (type != BasePage::DataTablePage && type != BasePage::DummyPage)
            continue;
        if (type == BasePage::DataTablePage && pages->at(i).location == IMainLayoutWindow::BottomHalf)
            continue;
        (*pages)[i].location = IMainLayoutWindow::LeftTopHalf;
    }
}

// Chooses pages and places from plain values only, in three cases: offspring pairing with fixed
// places, one or two quadrant pages beside a single form, or no quadrant page and two forms.
WeighingScreenLayoutStrategy::LayoutPlan WeighingScreenLayoutStrategy::planLayout(const QStringList& visibleNames,
                                                                                  bool offspringPairing,
                                                                                  int areaHeight, int margin,
                                                                                  int lineHeight)
{
    LayoutPlan plan;
    if (offspringPairing) {
        const FieldHeightInfo info(visibleNames);
        // Pairing keeps every visible field on one form and returns before the shuffle, so the
        // form stays on the left.
        plan.split.mainList = info.fieldList;
        plan.pages = {{BasePage::DamSummaryPage, IMainLayoutWindow::RightTop58Percent},
                      {BasePage::DataEntryFormPage, IMainLayoutWindow::LeftTop58Percent},
                      {BasePage::DataTablePage, IMainLayoutWindow::Bottom42Percent}};
        return plan;
    }
    QStringList remaining;
    QString first;
    QString second;
    for (const QString& name : visibleNames) {
        // The weight gets no form field here, as each plan below includes the live weight page.
        if (name == WeightTableModel::kWeightColumnName)
            continue;
        const int priority = kQuadrantFieldsInPriorityOrder.indexOf(name);
        // Names outside the priority list are ordinary form fields.
        if (priority < 0) {
            remaining << name;
            continue;
        }
        // The two quadrant fields of lowest priority index get pages.
        if (first.isEmpty() || priority < kQuadrantFieldsInPriorityOrder.indexOf(first)) {
            // The former first becomes second. Priorities arriving as 4, 1, 3 give first 4, then
            // first 1 and second 4, then second 3. The field with priority 4 is then shown neither
            // as a page nor on the form.
            second = first;
            first = name;
        } else if (second.isEmpty() || priority < kQuadrantFieldsInPriorityOrder.indexOf(second)) {
            second = name;
        }
    }
    int quadrants = 0;
    if (!first.isEmpty()) {
        // A table on its own takes the whole bottom half and so counts as two quadrants, which
        // keeps the form and the live weight in the top half.
        if (first == fieldnames::kSessionAnimalDataTable && second.isEmpty()) {
            plan.pages << BasePageLayoutInfo{BasePage::DataTablePage, IMainLayoutWindow::BottomHalf};
            quadrants = 2;
        } else {
            plan.pages << BasePageLayoutInfo{weighingQuadrantPage(first), IMainLayoutWindow::RightBottomHalf};
            quadrants = 1;
        }
        if (!second.isEmpty()) {
            plan.pages << BasePageLayoutInfo{weighingQuadrantPage(second), IMainLayoutWindow::LeftBottomHalf};
            ++quadrants;
        }
    }
    const FieldHeightInfo info(remaining);
    const int half = areaHeight / 2 - 2 * margin - lineHeight;
    if (quadrants >= 2) {
        plan.split.mainList = info.fieldList;
        plan.pages << BasePageLayoutInfo{BasePage::DataEntryFormPage, IMainLayoutWindow::LeftTopHalf}
                   << BasePageLayoutInfo{BasePage::LiveWeightPage, IMainLayoutWindow::RightTopHalf};
    } else if (quadrants == 1) {
        plan.split.mainList = info.fieldList;
        // A form taller than half the area gets the full left side, and the live weight shrinks to
        // the right. With the half at 278, a form of 279 does so, while one of 278 stays in the
        // bottom half under a full-width live weight.
        if (half < info.totalHeight())
            plan.pages << BasePageLayoutInfo{BasePage::DataEntryFormPage, IMainLayoutWindow::LeftFull}
                       << BasePageLayoutInfo{BasePage::LiveWeightPage, IMainLayoutWindow::RightTopHalf};
        else
            plan.pages << BasePageLayoutInfo{BasePage::DataEntryFormPage, IMainLayoutWindow::LeftBottomHalf}
                       << BasePageLayoutInfo{BasePage::LiveWeightPage, IMainLayoutWindow::TopHalf};
    } else {
        const QList<MainAuxFormConfigHeightInfo> configs = arrangements(areaHeight, margin, lineHeight);
        // The fallback when every split exceeds the second form. It must be the last arrangement
        // tried, because plan.split then still holds the split made for that one's heights.
        plan.arrangement = MainLeftFullAuxTwoThirds;
        for (const MainAuxFormConfigHeightInfo& config : configs) {
            plan.split = splitDBColumnNameListIntoTwo(info, config.mainHeight, config.auxHeight);
            if (!plan.split.exceeded) {
                plan.arrangement = config.config;
                break;
            }
        }
        // Rows are indexed by the arrangement's value and must follow its order. Columns are main
        // form, second form and live weight, before shuffleQuadrants swaps the two forms.
        static const IMainLayoutWindow::BasePageLocation kPlaces[4][3] = {
            {IMainLayoutWindow::LeftBottomThird, IMainLayoutWindow::RightBottomThird, IMainLayoutWindow::TopTwoThirds},
            {IMainLayoutWindow::LeftBottomHalf, IMainLayoutWindow::RightBottomHalf, IMainLayoutWindow::TopHalf},
            {IMainLayoutWindow::LeftFull, IMainLayoutWindow::RightBottomHalf, IMainLayoutWindow::RightTopHalf},
            {IMainLayoutWindow::LeftFull, IMainLayoutWindow::RightBottomTwoThirds, IMainLayoutWindow::RightTopThird}};
        const auto* places = kPlaces[plan.arrangement];
        plan.pages << BasePageLayoutInfo{BasePage::DataEntryFormPage, places[0]}
                   << BasePageLayoutInfo{BasePage::AuxDataEntryFormPage, places[1]}
                   << BasePageLayoutInfo{BasePage::LiveWeightPage, places[2]};
    }
    shuffleQuadrants(&plan.pages);
    // With no field to type in, the focus goes to the table; otherwise the plan's initial focus
    // page stands.
    if (weighingIndexOfPage(plan.pages, BasePage::DataTablePage) >= 0 && info.fieldList.isEmpty())
        plan.focusPage = BasePage::DataTablePage;
    return plan;
}

// The slot behind both key signals, also called directly by each run. It rebuilds the whole list
// rather than changing single keys.
void WeighingScreenLayoutStrategy::eh_updateSoftKeyActions()
{
    m_softKeys = softKeyActionsNow(m_recordingSetupModel);
    setSoftKeyActions(m_softKeys);
}

// Builds the keys for the state at the moment of the call and sets nothing, so that
// buildNextPageAhead can use it without the screen being shown. Each branch adds exactly one key,
// which makes five in every case.
QList<QSharedPointer<AbstractContextAction> >
WeighingScreenLayoutStrategy::softKeyActionsNow(IRecordingSetupModel* recordingSetup)
{
    SM::ISessionStateMachine* machine = weighingMachine();
    // A missing state machine counts as no open animal, so the keys that need one are replaced.
    const bool animalOpen =
        machine && (machine->isInState(SM::ChartNames::kUnknownID) || machine->isInState(SM::ChartNames::kAnimalRecordOpen));
    // True only if the application object exists, which is why the branch below can use it without
    // testing again.
    const bool bananas = Singleton<QuorvelApp>::exists()
                         && Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode()
                                == IGeneralSetupModel::APPLICATION_BANANAS;
    const bool offspring =
        recordingSetup->weightRecording() == IRecordingSetupModel::WeightRecordingOffspringPairing;
    QList<QSharedPointer<AbstractContextAction> > keys;
    // Key 0: in offspring pairing a set dam can be unset and an open animal
    // made the dam; otherwise reweigh.
    if (!offspring)
        keys << reWeighAction();
    else if (machine && machine->getDamID() != -1)
        keys << QSharedPointer<AbstractContextAction>(new ClearDamContextAction);
    else if (animalOpen)
        keys << QSharedPointer<AbstractContextAction>(new SetDamContextAction);
    else
        keys << placeholderAction();
    if (bananas) {
        ISessionStatisticsSettingsModel* statistics =
            Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel();
        // The key reads the same in both cases; only the screen behind it differs, as an
        // unconfigured report leads to its configuration first.
        const QString text = QCoreApplication::translate("HomeScreen", "Statistics", "Softkey");
        if (BananaReportsLayoutStrategyHelpers::bananaReportConfigured(statistics,
                                                                        ISessionStatisticsSettingsModel::kRibbonReport))
            keys << changeScreenAction(text, new BananaRibbonReportLayoutStrategy(nullptr, nullptr, statistics));
        else
            keys << changeScreenAction(text, new BananaReportConfigurationLayoutStrategy(nullptr, nullptr, statistics));
    } else {
        keys << changeScreenAction(QCoreApplication::translate("WeighScreen", "Animal", "Softkey"),
                                   new AnimalSummaryScreenLayoutStrategy(nullptr, nullptr));
    }
    keys << changeScreenAction(QCoreApplication::translate("WeighScreen", "Session", "Softkey"),
                               new SessionSummaryScreenLayoutStrategy(nullptr, nullptr));
    // Key 3 keeps its place when no animal is open: the placeholder carries the same text as the
    // fix-tag key but is greyed out.
    if (bananas)
        keys << QSharedPointer<AbstractContextAction>(new PauseWeighingContextAction);
    else if (animalOpen)
        keys << QSharedPointer<AbstractContextAction>(new FixTagContextAction);
    else
        keys << QSharedPointer<AbstractContextAction>(
            new GreyoutPlaceholderContextAction(FixTagContextAction::actionObjectText()));
    keys << showMenuAction();
    return keys;
}
