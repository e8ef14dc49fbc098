/*
 * Runs a table of wiring checks as data-driven Qt Test rows against one set of started program
 * objects. A row's arrange function brings the receiver into a state without the expected result
 * and returns a check; the runner demands that the check is false, fires the stimulus, then polls
 * the check while the event loop runs. The objects are started once and are shared by the whole
 * table, so a row registers undo actions in g_undo, and these run newest first after the row. The
 * table is built at the end of initTestCase, because the row builders already fetch pointers to
 * the started objects. Most rows emit the sender's signal directly, while the drafter and output
 * rows also go through simulated serial lines.
 */
#include "../serialport/serial_simend.h"
#include "programobjects.h"
#include "testboard.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "drafting/autodrafting.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "drugs/drug.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/withholdingperiodmodel.h"
#include "features/animalagemodel.h"
#include "features/carcassweightmodel.h"
#include "features/targetweightfeatures.h"
#include "features/weightgainmodel.h"
#include "field/ifieldmanager.h"
#include "database/ifieldattributetable.h"
#include "field/historicfeaturemodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/features/daysonforagemodel.h"
#include "mvp/features/groupweighingmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/loadcellsetup/loadcellsetupmodel.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "platform/simulatedserialports_sim.h"
#include "startup/quorvelapp.h"
#include "scp/scpmodel.h"
#include "serialport/serialportmanager.h"
#include "statemachine/customevents.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "topbar/messagemediator.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// The program's start-up wiring around the session state machine, the
// weighing engine and the data-entry front: for each connection, a stimulus
// on its sender and the receiver's own result, on the real start-up objects
// of a fresh simulated board.

namespace {

using Check = std::function<bool()>;
using SpyPtr = std::shared_ptr<QSignalSpy>;

// An upper limit and not a delay: polling stops as soon as the check is true, so only a row that
// fails takes the full 5000 ms. Two drafter rows also use it while they wait for a request to
// become pending.
constexpr int kWiringWaitMs = 5000;
// For rows where the receiver only has to take note of an id or react to the signal. It also
// differs from -1, which the id checks below use for "no animal open". Rows that need a value
// computed from the database use g_animal instead.
constexpr qint64 kNoSuchAnimal = 987654321;
// The device numbers do not follow the port numbers: the drafter rows talk to port 1 through
// ttySP1, while what is sent on port 2 is read at the far end of ttySP0.
const QString kDrafterPort = QStringLiteral("ttySP1");
const QString kOutputPort = QStringLiteral("ttySP0");

// One connection: what the row sets up (returning the check of the
// receiver's result, false until the stimulus), and the stimulus.
struct WiringRow {
    // Becomes the data tag of the test row. The pointer is kept without copying the text, so it
    // must point to a string literal or something that lives as long as the table.
    const char* name;
    // Runs when the row's turn comes and not when the table is built, so the values it remembers
    // for undoing are those left by the rows before it.
    std::function<Check()> arrange;
    // Runs once, after the check has been seen to be false. It shares no return value with
    // arrange, so a value that both need is kept in a shared pointer that both capture.
    std::function<void()> stimulus;
};

// What rows changed; put back after each row.
std::vector<std::function<void()>> g_undo;
// Registers an action for cleanup(), which Qt Test calls after a failed row too. Register it as
// soon as the old value is known, so that a later failure in the row still restores it. An undo
// action must not call this function itself, since the list is being emptied while it runs.
void undoLater(std::function<void()> undo)
{
    g_undo.push_back(std::move(undo));
}

// The started application object, from which the rows reach the models and managers that have no
// instance accessor of their own here.
QuorvelApp& app()
{
    return Singleton<QuorvelApp>::instance();
}
// The cast gives null if the current instance is of another type. initTestCase checks this once,
// and the callers below then use the pointer without testing it.
SM::SessionStateMachine* machine()
{
    return dynamic_cast<SM::SessionStateMachine*>(SM::ISessionStateMachine::instance());
}
// The object whose signals the program's features and models listen to. A row that emits on it
// plays the state machine's part without driving the machine through its states.
SM::StateMachineSignaller* signaller()
{
    return machine()->getSignaller();
}
WeighScaleFacade* scale()
{
    return app().weighScaleFacade();
}
DataEntryPresenterFacade* front()
{
    return DataEntryPresenterFacade::instance();
}

// Recording starts at construction, so the spy has to be made in arrange, before the stimulus. It
// is held by a shared pointer because a Check must be copyable and a QSignalSpy, being a QObject,
// is not.
SpyPtr spyOn(const QObject* object, const char* signal)
{
    return std::make_shared<QSignalSpy>(object, signal);
}

// The result of a slot that only posts an event to the machine: the events
// of that type offered to it grow by at least count.
Check offered(int type, int count = 1)
{
    // The counter is compared with its value at this moment, since earlier rows have already
    // offered events of the same type.
    const int before = machine()->offeredEventCount(type);
    // With 4 events before and a count of 2, the check turns true at 6 and stays true if more
    // arrive. A third event from another source therefore does not fail the row.
    return [type, before, count] { return machine()->offeredEventCount(type) >= before + count; };
}

// A receiver's own signal, emitted as the result of its slot.
Check emitted(const QObject* object, const char* signal)
{
    // The new spy is empty, which makes the check false until the receiver emits. The check owns
    // the spy and so keeps it alive for as long as polling goes on.
    SpyPtr spy = spyOn(object, signal);
    return [spy] { return !spy->isEmpty(); };
}

// Filters the registered features by type. The cast gives null for the other kinds, and these are
// skipped. The list is empty if no historic feature is registered, so callers that loop over it
// have to treat that case themselves.
QList<HistoricFeatureModel*> historicFeatures()
{
    QList<HistoricFeatureModel*> found;
    // The list is read from the mapper at each call, so a row sees the features registered at that
    // time.
    for (AbstractFeature* feature : AbstractFeatureMapper::instance()->features()) {
        if (auto* historic = qobject_cast<HistoricFeatureModel*>(feature))
            found << historic;
    }
    return found;
}

// The drafting model recomputed (the drafting is off on a fresh board, so
// any recomputation gives the unknown direction). The other features also
// make it recompute when their values change; unless featuresHeard, they
// stay quiet for the row, so that only the row's own connection can.
Check draftingRecomputed(bool featuresHeard = false)
{
    DraftingModel* drafting = DraftingModel::instance();
    // The flag is true for the row in which a feature's own signal is the stimulus, and for the
    // order row, which listens to the features' signals. Blocking them there would silence what is
    // being tested.
    if (!featuresHeard) {
        for (AbstractFeature* feature : AbstractFeatureMapper::instance()->features()) {
            // The drafting model must stay able to emit. A feature that is already blocked is
            // skipped as well, because the undo below would otherwise unblock one that was blocked
            // before the row.
            if (feature == drafting || feature->signalsBlocked())
                continue;
            // A blocked object emits nothing but its slots still run, so the other features go on
            // following the state machine while the drafting model hears nothing from them.
            feature->blockSignals(true);
            undoLater([feature] { feature->blockSignals(false); });
        }
    }
    // The override is dropped before the value is set, so that nothing the first call does to the
    // value can replace the marker written by the second.
    drafting->setOverride(false, QString());
    // A marker for a stale direction. The check stays false while 3 is still there and turns true
    // once a recomputation writes the unknown-direction text over it.
    drafting->setValue(QStringLiteral("3"));
    return [drafting] { return drafting->getValue() == DraftingModel::kUnknownDirectionString; };
}

// An animal with a birth date and a days-on-forage start, for the features
// that read the animal's row.
qint64 g_animal = -1;
// The dose column of a drug whose dose is calculated from the weight.
QString g_doseColumn;

// The far ends of the drafter's line and of the output line.
std::unique_ptr<SimEnd> g_drafterLine;
// Both lines stay open for the whole run, so bytes from an earlier row can still be waiting. Rows
// that look at received data first drain the line with readFor(0).
std::unique_ptr<SimEnd> g_outputLine;

// A value an engine setting does not hold, put back after the row.
template <typename T> T otherThan(T current, T a, T b)
{
    // Gives a when the current value is anything but a, and b when it is a. With a = 0 and b = 1,
    // a current 0 gives 1 and a current 7 gives 0. The result differs from the current value as
    // long as a and b differ.
    return current == a ? b : a;
}

// Declared ahead because initTestCase calls it, while the definition follows after the test class.
// Both places are in the same unnamed namespace, so they name one function.
std::vector<WiringRow> machineRows();

} // namespace

// Qt Test finds the private slots by name: initTestCase once, then connection_data to create the
// rows, then connection and cleanup for each row, and cleanupTestCase at the end.
class TestStartupWiringMachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    // The "_data" ending is what ties this slot to connection(). Renaming one of the two without
    // the other would leave the test without its rows.
    void connection_data();
    void connection();

private:
    // A member, so it outlives the program objects, which cleanupTestCase deletes before the test
    // object and its board are destroyed.
    TestBoard m_board;
    // Owner of the started program objects. It stays null until they have started, and deleting a
    // null pointer does nothing, so a failed start needs no special case at the end.
    QObject* m_parent = nullptr;
    // The functions of the rows stay here, and the test data carries just an index into this
    // vector. The vector must not change once connection_data has handed the indexes out.
    std::vector<WiringRow> m_rows;
};

// The steps depend on each other: the board must be set up before the program objects start, and
// the database, the drug manager and the serial ports are used only after that. A failed QVERIFY
// returns from the function at once, so the later steps do not run on half-started objects.
void TestStartupWiringMachine::initTestCase()
{
    QVERIFY(m_board.isValid());
    QVERIFY(m_board.finishFirstTimeWizard());
    QString reason;
    // On failure the function returns null and fills in the reason, which the next line prints
    // with the failed test.
    m_parent = TestSupport::startProgramObjects(false, &reason);
    QVERIFY2(m_parent, qPrintable(reason));
    // This single check covers the later uses of machine() and signaller(), which would otherwise
    // dereference a null pointer in the middle of a row.
    QVERIFY(machine());
    // The top bar's messages, which the main window otherwise brings.
    new MessageMediator(m_parent);

    // A query made without a database argument works on Qt's default connection, so this can only
    // come after the program objects have started.
    QSqlQuery insert;
    // The table and column names are put into the text because SQL placeholders can stand for
    // values but not for names.
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,?)")
                               .arg(Database::kAnimalTableName, AnimalTableModel::kDOBColumnName,
                                    AnimalTableModel::kDOFStartDateColumnName)));
    // A year back gives the age and the days on forage something to compute, so that their values
    // can be told from the empty ones they are reset to.
    const qint64 yearAgo = QDateTime::currentDateTime().addYears(-1).toSecsSinceEpoch();
    // The values are bound by position, so the birth date comes first and the forage start second,
    // as in the column list. Both are bound as text holding seconds since the epoch.
    insert.addBindValue(QString::number(yearAgo));
    insert.addBindValue(QString::number(yearAgo));
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    // If the database gives no row id, the conversion yields 0, which the check on the next line
    // rejects.
    g_animal = insert.lastInsertId().toLongLong();
    QVERIFY(g_animal > 0);

    IDrugManager* drugs = app().drugManager();
    Drug drug = drugs->newDrug();
    drug.setDrugName(QStringLiteral("Wiring drench"));
    drug.setDosage(2.0);
    QVERIFY(drugs->saveDrug(drug));
    // Done after the drug has been saved. The treatment rows need a dose that is calculated,
    // because they test what happens when such a dose is entered by hand.
    drugs->setDrugAutoCalculation(drug, true);
    // Checked before the name is read from it, since a drug without a dosage field would give a
    // null pointer here.
    QVERIFY(drug.dosageField());
    // Just the column name is kept, as a string, so nothing of the local drug object is needed
    // after this function returns.
    g_doseColumn = drug.dosageField()->name();

    // Opened after the program objects have started. A line that failed to open stops the run
    // here, which is easier to understand than drafter rows that time out one after the other.
    g_drafterLine = std::make_unique<SimEnd>(SimulatedSerialPorts::simPath(kDrafterPort));
    QVERIFY(g_drafterLine->isOpen());
    g_outputLine = std::make_unique<SimEnd>(SimulatedSerialPorts::simPath(kOutputPort));
    QVERIFY(g_outputLine->isOpen());
    // The builders call app(), scale() and the models' instance functions while they build and
    // keep the pointers in their lambdas. Building the table before the start would therefore
    // store invalid pointers.
    m_rows = machineRows();
}

// Takes things down in the reverse direction: the far ends of the lines first, then the history
// model, and the program objects last.
void TestStartupWiringMachine::cleanupTestCase()
{
    g_drafterLine.reset();
    g_outputLine.reset();
    // Released separately and before the parent, so that this model is gone by the time the
    // program objects are deleted.
    WeightRecordingHistoryModel::m_instance.reset();
    // A QObject deletes its children with itself. The pointers held by the row table are dangling
    // from here on, so no row may run after this.
    delete m_parent;
}

// Qt Test calls this after each data row, whether it passed or failed, which is what lets a row
// change shared objects without a try or guard of its own.
void TestStartupWiringMachine::cleanup()
{
    // Newest first, so nested changes unwind correctly. If a row changes a field's attribute and
    // then sets data for that field, the data is cleared first and the attribute goes back after
    // it.
    while (!g_undo.empty()) {
        // The action is called before it is removed, because removing it would destroy the
        // function and the values it captured.
        g_undo.back()();
        g_undo.pop_back();
    }
    // The row and its undo actions may have posted events. Delivering them now keeps them from
    // being taken for the result of the next row's stimulus.
    QCoreApplication::processEvents();
}

void TestStartupWiringMachine::connection_data()
{
    // An int can be stored as test data without registering a type, which a struct of functions
    // cannot.
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < m_rows.size(); ++i)
        QTest::newRow(m_rows[i].name) << int(i);
}

// Runs one connection. The check can be called many times while polling, so it may gather data
// between calls but must not depend on being called once.
void TestStartupWiringMachine::connection()
{
    QFETCH(int, row);
    const WiringRow& wiring = m_rows.at(size_t(row));
    // Kept in a local variable, so the spies and buffers that the check owns are released when the
    // row ends, also when it ends by a failure.
    const Check effect = wiring.arrange();
    // Guards against a row that would pass without its connection. If the result is already there,
    // for example because the arranged value equals the expected one, the row fails here and the
    // stimulus is not fired.
    QVERIFY2(!effect(), "the receiver shows the result before the stimulus");
    wiring.stimulus();
    // Polls with the event loop running, which receivers need that only post an event or wait for
    // bytes from a serial line. Results that come at once pass on the first call.
    QTRY_VERIFY_WITH_TIMEOUT(effect(), kWiringWaitMs);
}

namespace {

// ---- historic features ----

void historicRows(std::vector<WiringRow>& rows)
{
    // The id has no history to find, so the values need not differ afterwards. The change signal
    // is what shows that a feature handled the record.
    rows.push_back({"E1 1 animalRecordOpened to every historic feature",
                    [] {
                        // One spy for each feature, so that several signals from one feature
                        // cannot hide that another got none.
                        std::vector<SpyPtr> spies;
                        for (HistoricFeatureModel* feature : historicFeatures())
                            spies.push_back(spyOn(feature, SIGNAL(valueChanged())));
                        return Check([spies] {
                            // With no features the loop below would find nothing wrong and report
                            // success. Returning false makes such a row time out instead.
                            if (spies.empty())
                                return false;
                            // All of them must have emitted. The first spy that is still empty
                            // ends this attempt, and the next poll starts again from the front.
                            for (const SpyPtr& spy : spies) {
                                if (spy->isEmpty())
                                    return false;
                            }
                            return true;
                        });
                    },
                    [] { emit signaller()->animalRecordOpened(kNoSuchAnimal); }});
    rows.push_back({"E1 2 endOfAnimal to every historic feature",
                    [] {
                        const QList<HistoricFeatureModel*> features = historicFeatures();
                        // Gives each feature a value that the end of the animal has to clear,
                        // since a feature that is already invalid would show the expected result
                        // from the start.
                        for (HistoricFeatureModel* feature : features)
                            feature->setValue(QStringLiteral("5"));
                        // Needed only if the stimulus did not clear the values. It keeps a failed
                        // row from leaving a 5 in the features for the rows that follow.
                        undoLater([features] {
                            for (HistoricFeatureModel* feature : features)
                                feature->setValue(AbstractFeature::kInvalidValue);
                        });
                        return Check([features] {
                            if (features.isEmpty())
                                return false;
                            // One feature that still holds its 5 keeps the result false, so the
                            // row also fails if just one of the connections is missing.
                            for (HistoricFeatureModel* feature : features) {
                                if (feature->getValue() != AbstractFeature::kInvalidValue)
                                    return false;
                            }
                            return true;
                        });
                    },
                    [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});
    rows.push_back({"E1 3 a historic feature's valueChanged to the drafting model",
                    [] {
                        // Registered before the stimulus sets the value. It clears the whole list,
                        // though the stimulus changes just the first feature.
                        undoLater([] {
                            for (HistoricFeatureModel* feature : historicFeatures())
                                feature->setValue(AbstractFeature::kInvalidValue);
                        });
                        // The features are left unblocked here, because the signal under test
                        // comes from one of them.
                        return draftingRecomputed(true);
                    },
                    [] {
                        const QList<HistoricFeatureModel*> features = historicFeatures();
                        // One feature is enough to show this connection. If the list is empty
                        // nothing is fired and the row times out.
                        if (!features.isEmpty())
                            features.first()->setValueAndEmitEvent(QStringLiteral("5"));
                    }});
}

// ---- the state machine to the calculated features ----

void draftingRows(std::vector<WiringRow>& rows)
{
    // The drafting rows differ only in name and stimulus, so this helper adds the common check. It
    // holds the vector by reference and may not be used after the function returns.
    const auto row = [&rows](const char* name, std::function<void()> stimulus) {
        rows.push_back({name, [] { return draftingRecomputed(); }, std::move(stimulus)});
    };
    // The id need not belong to an animal: the row asks whether the drafting model recomputes, and
    // with drafting off the outcome is the unknown direction in any case.
    row("E2 1 animalRecordOpened to the drafting model", [] { emit signaller()->animalRecordOpened(kNoSuchAnimal); });
    row("E2 2 endOfAnimal to the drafting model", [] { emit signaller()->endOfAnimal(kNoSuchAnimal); });
    // An empty map will do, since it is the arrival of the signal and not its content that has to
    // trigger the recomputation.
    row("E2 3 unknownAnimal to the drafting model", [] { emit signaller()->unknownAnimal(AVMap()); });
    row("E2 4 weightRecordOpened to the drafting model", [] { emit signaller()->weightRecordOpened(kNoSuchAnimal); });
    row("E2 5 dataEnteredForAnimalTable to the drafting model",
        [] { emit signaller()->dataEnteredForAnimalTable(kNoSuchAnimal); });
    row("E2 6 dataEnteredForWeightTable to the drafting model",
        [] { emit signaller()->dataEnteredForWeightTable(kNoSuchAnimal); });
    row("E2 7 noIDTimerStarted to the drafting model", [] { emit signaller()->noIDTimerStarted(); });
}

void featureRows(std::vector<WiringRow>& rows)
{
    // The carcass weight offers no stored id to look at, so its own change signal is taken as the
    // result in this row and the next.
    rows.push_back({"E2 8 animalRecordOpened to the carcass weight",
                    [] { return emitted(CarcassWeightModel::instance(), SIGNAL(valueChanged())); },
                    [] { emit signaller()->animalRecordOpened(kNoSuchAnimal); }});
    rows.push_back({"E2 9 unknownAnimal to the carcass weight",
                    [] { return emitted(CarcassWeightModel::instance(), SIGNAL(valueChanged())); },
                    [] { emit signaller()->unknownAnimal(AVMap()); }});
    rows.push_back({"E2 10 animalRecordOpened to the weight gain",
                    [] {
                        // Calls the receiver's slot directly to bring the stored id to -1,
                        // whatever an earlier row left there. The connection under test is not
                        // used for arranging.
                        WeightGainModel::instance()->eh_endOfAnimal(-1);
                        return Check([] { return WeightGainModel::instance()->animalId() == kNoSuchAnimal; });
                    },
                    [] { emit signaller()->animalRecordOpened(kNoSuchAnimal); }});
    rows.push_back({"E2 11 endOfAnimal to the weight gain",
                    [] {
                        // The counterpart of the row before: the id is set through the slot, so
                        // that the change back to -1 can come from the signal.
                        WeightGainModel::instance()->eh_animalID(kNoSuchAnimal);
                        return Check([] { return WeightGainModel::instance()->animalId() == -1; });
                    },
                    [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});

    // The three target features have a common base class with the same slots, so one loop can
    // build their rows. This struct holds the three row names and the way to reach the feature.
    struct Target {
        const char* opened;
        const char* ended;
        const char* unknown;
        // A function and not a pointer, so the instance is fetched when a row runs. It also turns
        // the three derived pointers into the common base type.
        std::function<TargetFeature*()> feature;
    };
    const Target targets[] = {
        {"E2 12 animalRecordOpened to the target weight", "E2 13 endOfAnimal to the target weight",
         "E2 14 unknownAnimal to the target weight", [] { return TargetWeightFeature::instance(); }},
        {"E2 15 animalRecordOpened to the target weight difference",
         "E2 16 endOfAnimal to the target weight difference", "E2 17 unknownAnimal to the target weight difference",
         [] { return TargetWeightDifferenceFeature::instance(); }},
        {"E2 18 animalRecordOpened to the target weight percentage",
         "E2 19 endOfAnimal to the target weight percentage", "E2 20 unknownAnimal to the target weight percentage",
         [] { return TargetWeightPercentageFeature::instance(); }},
    };
    // Three features with three rows each give the nine rows E2 12 to E2 20.
    for (const Target& target : targets) {
        // A copy, because the lambdas below live on in the table after the local array of targets
        // is gone.
        const auto feature = target.feature;
        rows.push_back({target.opened,
                        [feature] {
                            // Clears the stored id, so that the id seen afterwards can only have
                            // come with the signal.
                            feature()->reset();
                            return Check([feature] { return feature()->animalId() == kNoSuchAnimal; });
                        },
                        [] { emit signaller()->animalRecordOpened(kNoSuchAnimal); }});
        // Shared by the end-of-animal and unknown-animal rows, since both start from an open
        // animal and end with the id at -1.
        const auto opened = [feature] {
            feature()->eh_animalRecordOpened(kNoSuchAnimal);
            return Check([feature] { return feature()->animalId() == -1; });
        };
        rows.push_back({target.ended, opened, [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});
        rows.push_back({target.unknown, opened, [] { emit signaller()->unknownAnimal(AVMap()); }});
    }

    // Age and days on forage: computed from the animal's row, reset to their
    // empty values.
    struct FromRow {
        const char* opened;
        const char* updated;
        const char* ended;
        const char* unknown;
        // Returns the plain feature type, because the rows below read nothing from these two
        // models but their value. Resetting and opening are not part of that common type and have
        // their own functions.
        std::function<AbstractFeature*()> feature;
        std::function<void()> reset;
        std::function<void()> open;
        // The two models use different empty values, so the value to compare with goes along with
        // the model.
        QString resetValue;
    };
    const FromRow fromRows[] = {
        {"E2 21 animalRecordOpened to the animal's age", "E2 22 dataEnteredForAnimalTable to the animal's age",
         "E2 23 endOfAnimal to the animal's age", "E2 24 unknownAnimal to the animal's age",
         [] { return AnimalAgeModel::instance(); }, [] { AnimalAgeModel::instance()->reset(); },
         [] { AnimalAgeModel::instance()->eh_animalRecordOpened(g_animal); }, AbstractFeature::kInvalidValue},
        {"E2 25 animalRecordOpened to the days on forage", "E2 26 dataEnteredForAnimalTable to the days on forage",
         "E2 27 endOfAnimal to the days on forage", "E2 28 unknownAnimal to the days on forage",
         [] { return DaysOnForageModel::instance(); }, [] { DaysOnForageModel::instance()->reset(); },
         [] { DaysOnForageModel::instance()->eh_animalRecordOpened(g_animal); }, DaysOnForageModel::kResetValue},
    };
    // Two models with four rows each give the eight rows E2 21 to E2 28. The members are copied
    // first, since the lambdas outlive the array.
    for (const FromRow& fromRow : fromRows) {
        const auto feature = fromRow.feature;
        const QString resetValue = fromRow.resetValue;
        const auto reset = fromRow.reset;
        const auto open = fromRow.open;
        // Any value other than the empty one counts as computed. The exact number is not compared,
        // as it depends on the current date.
        const auto computed = [feature, reset, resetValue] {
            reset();
            return Check([feature, resetValue] { return feature()->getValue() != resetValue; });
        };
        // Needs the real animal, because the value comes from the dates in its row. The id is read
        // from the global when the stimulus runs.
        rows.push_back({fromRow.opened, computed, [] { emit signaller()->animalRecordOpened(g_animal); }});
        // Starts from the same reset model, so the signal about entered data alone has to bring
        // the value back.
        rows.push_back({fromRow.updated, computed, [] { emit signaller()->dataEnteredForAnimalTable(g_animal); }});
        // The reverse arrangement: the model is opened on the real animal first, so that it holds
        // a computed value which the signal has to remove. If opening gave no value, the row would
        // already fail at the test before the stimulus.
        const auto emptied = [feature, open, reset, resetValue] {
            open();
            // Leaves the model empty even when the stimulus did not, so the animal does not stay
            // open for later rows.
            undoLater(reset);
            return Check([feature, resetValue] { return feature()->getValue() == resetValue; });
        };
        rows.push_back({fromRow.ended, emptied, [] { emit signaller()->endOfAnimal(g_animal); }});
        rows.push_back({fromRow.unknown, emptied, [] { emit signaller()->unknownAnimal(AVMap()); }});
    }

    rows.push_back({"E2 29 animalRecordOpened to the withholding period",
                    [] {
                        // Puts the id of the open animal to -1 through the slot, so that the real
                        // animal's id can only appear through the signal.
                        WithHoldingPeriodModel::m_instance->eh_endOfAnimal(-1);
                        return Check([] { return WithHoldingPeriodModel::m_instance->openAnimalId() == g_animal; });
                    },
                    [] { emit signaller()->animalRecordOpened(g_animal); }});
    rows.push_back({"E2 30 endOfAnimal to the withholding period",
                    [] {
                        // Opens the animal directly, which gives the end-of-animal signal
                        // something to close.
                        WithHoldingPeriodModel::m_instance->eh_animalRecordOpened(g_animal);
                        return Check([] { return WithHoldingPeriodModel::m_instance->openAnimalId() == -1; });
                    },
                    [] { emit signaller()->endOfAnimal(g_animal); }});
}

// ---- recording annunciator, session resolution, serial output ----

void annunciatorRows(std::vector<WiringRow>& rows)
{
    rows.push_back({"E3 1 weightRecordingStatus to the record annunciator",
                    [] {
                        RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance();
                        // The status may still be set from an earlier row, so it is switched off
                        // through the slot before the signal switches it on.
                        annunciator->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
                        // The same call as above. The annunciator is left off whether or not the
                        // row succeeded.
                        undoLater([annunciator] {
                            annunciator->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
                        });
                        return Check([annunciator] { return annunciator->status(); });
                    },
                    [] {
                        emit signaller()->weightRecordingStatus(true, AVMap{{WeightTableModel::kWeightColumnName, 7}},
                                                               false);
                    }});
    rows.push_back({"E3 2 overwrittenRecord to the record annunciator",
                    [] {
                        // Clears the overwritten mark. This row and the next are mirror images,
                        // each arranging with the slot that the other one tests.
                        RecordAnnunciatorModel::instance()->eh_EOA();
                        undoLater([] { RecordAnnunciatorModel::instance()->eh_EOA(); });
                        return Check([] { return RecordAnnunciatorModel::instance()->isOverwritten(); });
                    },
                    [] { emit signaller()->overwrittenRecord(); }});
    rows.push_back({"E3 3 endOfAnimal to the record annunciator",
                    [] {
                        // Sets the mark directly. The undo then clears it again in case the signal
                        // did not.
                        RecordAnnunciatorModel::instance()->eh_overwrittenRecord();
                        undoLater([] { RecordAnnunciatorModel::instance()->eh_EOA(); });
                        return Check([] { return !RecordAnnunciatorModel::instance()->isOverwritten(); });
                    },
                    [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});

    // The current session's stored resolution is put back to the weighing
    // setup's.
    const auto resolutionStored = [] {
        // The session is looked up when the row runs, and its id is kept so that the check reads
        // the same row of the table that was changed.
        const qint64 session = CurrentSessionModel::_instance->currentSessionId();
        // 123.0 serves as a marker for a resolution that the weighing setup does not have. Both
        // resolution rows wait for it to be replaced.
        SessionTableModel::_instance->updateSessionRow(session, SessionTableModel::kSessionResolutionColumnName, 123.0);
        // Reads the table again at each poll. An unreadable field converts to 0, which differs
        // from 123.0, so the row would then fail at the test before the stimulus and not pass by
        // mistake.
        return Check([session] {
            return SessionTableModel::_instance
                       ->getOneField(session, SessionTableModel::kSessionResolutionColumnName)
                       .toDouble()
                != 123.0;
        });
    };
    rows.push_back({"E3 4 the weighing setup's resolutionChanged to the current session", resolutionStored,
                    [] { emit app().weighingSetupModel()->resolutionChanged(); }});
    rows.push_back({"E3 5 sessionResolutionRequestToUpdate to the current session", resolutionStored,
                    [] { emit signaller()->sessionResolutionRequestToUpdate(); }});

    // Port 2 prints a label and sends a line for each recorded weight.
    const auto outputPort = [] {
        SerialPortManager* ports = app().serialPortManager();
        // The name of the configuration in use, read before anything changes, so that the undo can
        // apply it again.
        const QString before = ports->getAppliedPortConfigurationName(SerialPortManager::kSerial2Name);
        ISerialPortManager::PortConfiguration output;
        // The label and the sent line both contain the electronic id, so one check on that number
        // serves both output rows.
        output.barcodeField = AnimalTableModel::kEIDColumnName;
        output.textField = AnimalTableModel::kVIDColumnName;
        output.outputFormat = QStringLiteral("${eid},${weight}");
        // The configuration is stored under its name first, because the next call refers to it by
        // that name.
        ports->setPortConfiguration(QStringLiteral("wiring output"), output);
        ports->configurePort(SerialPortManager::kSerial2Name, QStringLiteral("wiring output"));
        // The port goes back to its former configuration before the temporary one is removed, so
        // it does not refer to a configuration that is gone.
        undoLater([ports, before] {
            ports->configurePort(SerialPortManager::kSerial2Name, before);
            ports->removePortConfiguration(QStringLiteral("wiring output"));
        });
        // Throws away what earlier output left on the line. Without this, old bytes could contain
        // the number the check looks for.
        g_outputLine->readFor(0);
        // The text can arrive in pieces over several polls. If one read gives "98200000" and the
        // next "0000301", only the joined buffer contains the whole number.
        auto received = std::make_shared<QByteArray>();
        return Check([received] {
            *received += g_outputLine->readFor(0);
            return received->contains("982000000000301");
        });
    };
    // The values are given as text. The stimuli capture the map by value, since this variable is
    // gone when the rows run.
    const AVMap record{{AnimalTableModel::kEIDColumnName, QStringLiteral("982000000000301")},
                       {AnimalTableModel::kVIDColumnName, QStringLiteral("A1")},
                       {WeightTableModel::kWeightColumnName, QStringLiteral("7")}};
    rows.push_back({"E3 6 printAnimalLabel to the serial ports", outputPort,
                    [record] { emit signaller()->printAnimalLabel(record); }});
    rows.push_back({"E3 7 weightRecorded to the serial ports", outputPort,
                    [record] { emit signaller()->weightRecorded(record); }});
}

// ---- the weighing setups with the weigh-scale facade ----

// A setting sent to the engine: the engine's value becomes the new one.
template <typename T>
WiringRow engineRow(const char* name, std::function<T()> engine, std::function<void(T)> send, T a, T b,
                    std::function<void(T)> putBack)
{
    // The new value depends on what the engine holds when the row runs, so arrange chooses it and
    // leaves it here for the stimulus, which runs later.
    auto chosen = std::make_shared<T>();
    return {name,
            [engine, a, b, chosen, putBack] {
                // Take a = 0, b = 1 and an engine holding 1. The chosen value is 0, the check is
                // false because 1 is not 0, the stimulus sends 0 and the check turns true. The
                // undo then puts the 1 back.
                const T before = engine();
                *chosen = otherThan(before, a, b);
                // putBack is expected to act on the receiver directly and not through the signal,
                // so that the old value also comes back when the connection under test is missing.
                undoLater([putBack, before] { putBack(before); });
                // Compares exactly, so floating-point pairs have to be values that survive the way
                // to the engine and back unchanged, such as 1.5 and 2.5.
                return Check([engine, chosen] { return engine() == *chosen; });
            },
            [send, chosen] { send(*chosen); }};
}

// Each row reads the engine's own variable and not the facade, so it shows that the setting
// arrived where the weighing uses it. The undo calls the facade's slot with the old value.
void weighingSetupRows(std::vector<WiringRow>& rows)
{
    using namespace WeighScalePortPrivate;
    WeighingSetupModel* setup = app().weighingSetupModel();
    WeighScaleFacade* facade = scale();
    // The engine field is converted to int, so the comparison is between equal types whatever the
    // field's own width is.
    rows.push_back(engineRow<int>(
        "E4 1 autoZeroTrackUpdated to the facade", [] { return int(SYSTSETU_Setups.AutoZeroTrack); },
        [setup](int v) { emit setup->autoZeroTrackUpdated(v); }, 0, 1,
        [facade](int v) { facade->eh_autoZeroTrackUpdatedFromQuorvel(v); }));
    // The same engine field is also set from the trade mode's setup in row E4 30. Each row puts
    // the old value back, so the two do not disturb each other.
    rows.push_back(engineRow<int>(
        "E4 2 powerUpZeroUpdated to the facade", [] { return int(SYSTSETU_Setups.PowerUpZero); },
        [setup](int v) { emit setup->powerUpZeroUpdated(v); }, 0, 1,
        [facade](int v) { facade->eh_powerUpZeroUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<int>(
        "E4 3 resolutionUpdated to the facade", [] { return int(CELLIDData.FineSteps); },
        [setup](int v) { emit setup->resolutionUpdated(v); }, 0, 1,
        [facade](int v) { facade->eh_resolutionUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<quint8>(
        "E4 4 dampSystemUpdated to the facade", [] { return quint8(DAMPSETU.DampType); },
        [setup](quint8 v) { emit setup->dampSystemUpdated(v); }, quint8(1), quint8(2),
        [facade](quint8 v) { facade->eh_dampSystemUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<quint8>(
        "E4 5 weighTimeUpdated to the facade", [] { return quint8(DAMPSETU.FilterLengthMode); },
        [setup](quint8 v) { emit setup->weighTimeUpdated(v); }, quint8(2), quint8(3),
        [facade](quint8 v) { facade->eh_weighTimeUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<quint8>(
        "E4 6 toleranceUpdated to the facade", [] { return quint8(DAMPSETU.ToleranceMode); },
        [setup](quint8 v) { emit setup->toleranceUpdated(v); }, quint8(1), quint8(2),
        [facade](quint8 v) { facade->eh_toleranceUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<quint8>(
        "E4 7 loadBarTypeUpdated to the facade", [] { return quint8(SYSTSETU_Setups.LoadBarType); },
        [setup](quint8 v) { emit setup->loadBarTypeUpdated(v); }, quint8(0), quint8(1),
        [facade](quint8 v) { facade->eh_loadBarTypeChangedFromQuorvel(v); }));
    // The engine's number is turned into a bool, so any non-zero value counts as switched on and
    // can be compared with true.
    rows.push_back(engineRow<bool>(
        "E4 8 reverseWeighingUpdated to the facade", [] { return SYSTSETU_Setups.ReverseWeighing != 0; },
        [setup](bool v) { emit setup->reverseWeighingUpdated(v); }, true, false,
        [facade](bool v) { facade->eh_reverseWeighingChangedFromQuorvel(v); }));
    // The engine keeps the set tare only for some base resolutions: the
    // facade's log line of a new set tare is the result.
    rows.push_back({"E4 9 setTareUpdated to the facade",
                    [setup, facade] {
                        const float before = setup->setTare();
                        undoLater([facade, before] { facade->eh_setTareChangedFromQuorvel(before); });
                        // Counts the log lines that name the slot, since earlier rows may have
                        // written some. One more line than now is the result. The stimulus sends
                        // the present tare plus 5.0, so that it is a new value.
                        const int lines = TestSupport::logText().count(QStringLiteral("eh_setTareChangedFromQuorvel"));
                        return Check([lines] {
                            return TestSupport::logText().count(QStringLiteral("eh_setTareChangedFromQuorvel")) > lines;
                        });
                    },
                    [setup] { emit setup->setTareUpdated(setup->setTare() + 5.0f); }});
}

// The signals and slots here carry the index of a parameter set as well as the value, so the rows
// also show that the index arrives: a value stored in another set would not be seen.
void vuda4Rows(std::vector<WiringRow>& rows)
{
    using WeighScalePortPrivate::Vuda4Utils;
    Vuda4WeighingSetupModel* vuda4 = app().vuda4WeighingSetupModel();
    WeighScaleFacade* facade = scale();
    // The one parameter set that all these rows write and read. Being constexpr, it can be used in
    // the lambdas without a capture.
    constexpr ushort set = 1;
    // Looks the set up anew at each read and gives a pointer into the engine's own storage, so a
    // later read sees the changed field.
    const auto config = [] { return &Vuda4Utils::getConfigByIndex(set); };
// A macro, because the field, the signal and the slot are names that cannot be passed as function
// arguments. T converts the field and both test values to one type, so that 11 becomes a ushort
// before it is compared.
#define VUDA4_ROW(name, T, field, sig, slot, a, b)                                                                    \
    rows.push_back(engineRow<T>(                                                                                      \
        name, [config] { return T(config()->field); }, [vuda4](T v) { emit vuda4->sig(set, v); }, T(a), T(b),          \
        [facade](T v) { facade->slot(set, v); }))
    VUDA4_ROW("E4 10 cutoffWaveLengthUpdated to the facade", ushort, cutoffWaveLength, cutoffWaveLengthUpdated,
              eh_cutoffWaveLengthUpdatedByIndexFromQuorvel, 11, 12);
    // 1.5 and 2.5 have exact binary forms, so the equality test in engineRow holds for float
    // fields too.
    VUDA4_ROW("E4 11 uncertFactorUpdated to the facade", float, uncertaintyFactor, uncertFactorUpdated,
              eh_uncertaintyFactorUpdatedByIndexFromQuorvel, 1.5, 2.5);
    VUDA4_ROW("E4 12 directlyMeasuredUncertLengthUpdated to the facade", ushort, directlyMeasuredUncertaintyLength,
              directlyMeasuredUncertLengthUpdated, eh_directlyMeasuredUncertaintyLengthUpdatedByIndexFromQuorvel, 11,
              12);
    VUDA4_ROW("E4 13 directlyMeasuredUncertFactorUpdated to the facade", float, directlyMeasuredUncertaintyFactor,
              directlyMeasuredUncertFactorUpdated, eh_directlyMeasuredUncertaintyFactorUpdatedByIndexFromQuorvel, 1.5,
              2.5);
    VUDA4_ROW("E4 14 maxSkippedPeakCounterUpdated to the facade", ushort, maxSkippedPeakCounter,
              maxSkippedPeakCounterUpdated, eh_maxSkippedPeakCounterUpdatedByIndexFromQuorvel, 11, 12);
    VUDA4_ROW("E4 15 halfWaveFactorUpdated to the facade", float, halfWaveFactor, halfWaveFactorUpdated,
              eh_halfWaveFactorUpdatedByIndexFromQuorvel, 1.5, 2.5);
    VUDA4_ROW("E4 16 peakSkipThresholdUpdated to the facade", float, peakSkipThreshold, peakSkipThresholdUpdated,
              eh_peakSkipThresholdUpdatedByIndexFromQuorvel, 1.5, 2.5);
    // For a bool field the two values amount to a switch: the row sends the opposite of what the
    // engine holds.
    VUDA4_ROW("E4 17 isSlidingFilterUpdated to the facade", bool, isSlidingFilter, isSlidingFilterUpdated,
              eh_isSlidingFilterUpdatedByIndexFromQuorvel, true, false);
    VUDA4_ROW("E4 18 slidingWindowLengthUpdated to the facade", float, slidingWindowLength,
              slidingWindowLengthUpdated, eh_slidingWindowLengthUpdatedByIndexFromQuorvel, 1.5, 2.5);
    VUDA4_ROW("E4 19 prefilterBetaUpdated to the facade", float, prefilterBeta, prefilterBetaUpdated,
              eh_prefilterBetaUpdatedByIndexFromQuorvel, 1.5, 2.5);
    VUDA4_ROW("E4 20 prefilterLengthUpdated to the facade", ushort, prefilterLength, prefilterLengthUpdated,
              eh_prefilterLengthUpdatedByIndexFromQuorvel, 11, 12);
    VUDA4_ROW("E4 21 gapSizeMultiplierUpdated to the facade", float, gapSizeMultiplier, gapSizeMultiplierUpdated,
              eh_gapSizeMultiplierUpdatedByIndexFromQuorvel, 1.5, 2.5);
    VUDA4_ROW("E4 22 moveStartTimeBackwardsFlagUpdated to the facade", bool, moveStartTimeBackwardsFlag,
              moveStartTimeBackwardsFlagUpdated, eh_moveStartTimeBackwardsFlagUpdatedByIndexFromQuorvel, true, false);
#undef VUDA4_ROW
}

// The first rows go the other way, from the facade to the models, by emitting the facade's signals
// and watching the receiving model. From E4 28 on, most of them are settings sent to the facade
// again.
void facadeReportRows(std::vector<WiringRow>& rows)
{
    rows.push_back({"E4 23 animalMovementDetected to the live weight",
                    [] {
                        // The movement is reported while the machine is in this state, and the
                        // undo takes it out again. The flag is cleared afterwards and not restored
                        // to an earlier value.
                        machine()->setIsInPEOAStartState(true);
                        undoLater([] { machine()->setIsInPEOAStartState(false); });
                        return emitted(LiveWeightModel::_instance, SIGNAL(movement()));
                    },
                    [] { emit scale()->animalMovementDetected(); }});
    rows.push_back({"E4 24 liveWeightWentToNearZero to the live weight",
                    [] { return emitted(LiveWeightModel::_instance, SIGNAL(returnToZero())); },
                    [] { emit scale()->liveWeightWentToNearZero(); }});
    // The load cell's connection signal has two receivers. This row watches the live weight, and
    // row E4 27 watches the weighing setup.
    rows.push_back({"E4 25 loadcellConnectedStatusChanged to the live weight",
                    [] { return emitted(LiveWeightModel::_instance, SIGNAL(stableChanged(double,bool))); },
                    [] { emit scale()->loadcellConnectedStatusChanged(false); }});
    rows.push_back({"E4 26 loadBarTypeSetupShowOrHideChanged to the weighing setup",
                    [] {
                        WeighingSetupModel* setup = app().weighingSetupModel();
                        // Hides the setting first, so that its being shown can only come from the
                        // facade's signal.
                        setup->eh_loadBarTypeSetupShowHideChanged(false);
                        return Check([setup] { return setup->isLoadBarTypeSetupShown(); });
                    },
                    [] { emit scale()->loadBarTypeSetupShowOrHideChanged(true); }});
    rows.push_back({"E4 27 loadcellConnectedStatusChanged to the weighing setup",
                    [] { return emitted(app().weighingSetupModel(), SIGNAL(resolutionChanged())); },
                    [] { emit scale()->loadcellConnectedStatusChanged(true); }});
    // Here the stimulus is the model's real setter and not a bare emit, so the row covers the
    // setter's own signal as well.
    rows.push_back({"E4 28 weightRecordingTypeUpdated to the facade",
                    [] {
                        RecordingSetupModel* recording = app().recordingSetupModel();
                        const auto before = recording->weightRecordingType();
                        undoLater([recording, before] { recording->setWeightRecordingType(before); });
                        // The result is a change of the engine's near-zero divisions. A recording
                        // type with the same divisions as the one in use could not be told apart,
                        // so the row relies on the fleece weight having different ones.
                        const qint32 divisions = WeighScalePortPrivate::CELLID_NearZeroDivisions;
                        return Check([divisions] { return WeighScalePortPrivate::CELLID_NearZeroDivisions != divisions; });
                    },
                    [] { app().recordingSetupModel()->setWeightRecordingType(IRecordingSetupModel::FleeceWeight); }});

    using namespace WeighScalePortPrivate;
    WandMSetupModel* wandm = WandMSetupModel::instance();
    WeighScaleFacade* facade = scale();
    // This setting cannot be put back with one call. The undo therefore takes two, as the next
    // lines show.
    rows.push_back(engineRow<quint8>(
        "E4 29 the trade mode's modeChanged to the facade", [] { return quint8(SPECIAL.WeightsAndMeasuresMode); },
        [wandm](quint8 v) { emit wandm->modeChanged(v); }, quint8(0), quint8(1), [facade](quint8 v) {
            // The auto resolution is read before the mode goes back and is written again
            // afterwards, so that changing the mode cannot take that setting with it.
            const bool autoResolution = CELLCODE_CellVariables.AutoResolution != 0;
            facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(v);
            facade->eh_autoResolutionChanged(autoResolution);
        }));
    // Watches the same engine field as E4 2 but reaches it through another signal and another slot
    // of the facade.
    rows.push_back(engineRow<bool>(
        "E4 30 the trade mode's powerUpZeroChanged to the facade", [] { return SYSTSETU_Setups.PowerUpZero != 0; },
        [wandm](bool v) { emit wandm->powerUpZeroChanged(v); }, true, false,
        [facade](bool v) { facade->eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<quint8>(
        "E4 31 the trade mode's zeroTrackChanged to the facade", [] { return quint8(SPECIAL.ZeroTrackStepLimit); },
        [wandm](quint8 v) { emit wandm->zeroTrackChanged(v); }, quint8(3), quint8(4),
        [facade](quint8 v) { facade->eh_weightsAndMeasuresZeroTrackUpdatedFromQuorvel(v); }));
    rows.push_back(engineRow<bool>(
        "E4 32 the trade mode's highResolutionModeChanged to the facade",
        [] { return SPECIAL.HighResolutionControl != 0; }, [wandm](bool v) { emit wandm->highResolutionModeChanged(v); },
        true, false, [facade](bool v) { facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(v); }));
    // The slot's log line is the result here, counted in the same way as for the set tare.
    rows.push_back({"E4 33 weightsAndMeasuresWarningOccured to the trade mode",
                    [] {
                        const int before = TestSupport::logText().count(QStringLiteral("WandMSetupModel::eh_warningMessage"));
                        return Check([before] {
                            return TestSupport::logText().count(QStringLiteral("WandMSetupModel::eh_warningMessage"))
                                > before;
                        });
                    },
                    [] { emit scale()->weightsAndMeasuresWarningOccured(2); }});
}

// ---- data-entry front, treatments, sessions, logging, group weighing ----

void frontRows(std::vector<WiringRow>& rows)
{
    // Builds an arrange function for a given signal of the front. The spy is made when the row
    // runs, and the text of the signal comes from the SIGNAL macro, a literal that outlives the
    // table.
    const auto frontEmits = [](const char* signal) {
        return [signal] { return emitted(front(), signal); };
    };
    rows.push_back({"E5 1 featuresUpdated to the data-entry front", frontEmits(SIGNAL(featuresUpdated(AVMap))),
                    [] { emit signaller()->featuresUpdated(AVMap{{QStringLiteral("comment"), QStringLiteral("x")}}); }});
    rows.push_back({"E5 2 preEOADueToIDEntryStarted to the data-entry front",
                    frontEmits(SIGNAL(preEOADueToIDEntryStarted())),
                    [] { emit signaller()->preEOADueToIDEntryStarted(); }});
    rows.push_back({"E5 3 animalIDStateChanged to the data-entry front", frontEmits(SIGNAL(animalIDStateChanged())),
                    [] { emit signaller()->animalIDStateChanged(); }});
    rows.push_back({"E5 4 endOfAnimal to the data-entry front", frontEmits(SIGNAL(endOfAnimal(qint64))),
                    [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});
    rows.push_back({"E5 5 clearForm to the data-entry front", frontEmits(SIGNAL(clearForm())),
                    [] { emit signaller()->clearForm(); }});
    rows.push_back({"E5 6 reassignDamConfirmation to the data-entry front",
                    frontEmits(SIGNAL(reassignDamConfirmationReceived(qint64,qint64))),
                    [] { emit signaller()->reassignDamConfirmation(1, 2); }});
    // From here the direction changes: the front emits, and the row counts the events offered to
    // the state machine. It does not matter to the row whether the machine acts on them in its
    // present state.
    rows.push_back({"E5 7 the front's zero to the state machine", [] { return offered(SM::ZERO); },
                    [] { emit front()->zero(); }});
    // Two connections lead from this signal to the machine, and one of them alone would give a
    // single event. Requiring two makes the row fail if either is missing.
    rows.push_back({"E5 8 and 23 the front's userEditStarted reaches the state machine twice",
                    [] { return offered(SM::IDEntryStarted, 2); },
                    [] { emit front()->userEditStarted(AnimalTableModel::kVIDColumnName); }});
    rows.push_back({"E5 9 the front's userData to the state machine", [] { return offered(SM::DataEntry); },
                    [] { emit front()->userData(QStringLiteral("comment"), QStringLiteral("x")); }});

    // A made-up field name, so that no other row and no real feature can put a value under it.
    const QString dose = QStringLiteral("wiringdose");
    rows.push_back({"E5 10 the treatments' featuresUpdated to the state machine",
                    [dose] {
                        // An invalid QVariant takes the value away again, so that the made-up
                        // field does not remain in the machine's data.
                        undoLater([dose] { machine()->setData(dose, QVariant()); });
                        // The value is compared as text, in the form in which the stimulus sends
                        // it.
                        return Check([dose] { return machine()->getData(dose) == QVariant(QStringLiteral("2.5")); });
                    },
                    [dose] { emit app().treatmentManager()->featuresUpdated(AVMap{{dose, QStringLiteral("2.5")}}); }});
    // The same signal as in the row before with its second receiver. Each row sees one connection,
    // so a missing one can be told from the other.
    rows.push_back({"E5 11 the treatments' featuresUpdated to the data-entry front",
                    frontEmits(SIGNAL(featuresUpdated(AVMap))),
                    [dose] { emit app().treatmentManager()->featuresUpdated(AVMap{{dose, QStringLiteral("2.5")}}); }});
    // Emits the live weight's own signal with a stable 50.0. The treatment manager's
    // featuresUpdated shows that it took the weight up.
    rows.push_back({"E5 12 stableChanged to the treatments",
                    [] { return emitted(app().treatmentManager(), SIGNAL(featuresUpdated(AVMap))); },
                    [] { emit LiveWeightModel::_instance->stableChanged(50.0, true); }});
    // The two signal names differ by one letter: the treatments report "feature" availability and
    // the front passes it on as "features" availability.
    rows.push_back({"E5 13 the treatments' featureAvailabilityChanged to the data-entry front",
                    frontEmits(SIGNAL(featuresAvailabilityChanged(AVMap))),
                    [dose] { emit app().treatmentManager()->featureAvailabilityChanged(AVMap{{dose, true}}); }});
}

// Read through a function at each use, so the rows need not capture the name. An empty name means
// that no dose column was found, and both treatment checks then stay false.
QString autoDoseField()
{
    return g_doseColumn;
}

void sessionRows(std::vector<WiringRow>& rows)
{
    rows.push_back({"E5 14 the front's userData to the treatments",
                    [] {
                        TreatmentManager* treatments = app().treatmentManager();
                        // The slot is called by name through the meta-object. A misspelt name
                        // would compile and just fail at run time, so keep the text in step with
                        // the slot.
                        undoLater([treatments] { QMetaObject::invokeMethod(treatments, "eh_EOA"); });
                        // A dose entered by hand has to appear among the disabled columns. The
                        // test for an empty name keeps a missing dose column from being taken for
                        // a result.
                        return Check([treatments] {
                            return !autoDoseField().isEmpty() && treatments->disabledFeatureColumns().contains(autoDoseField());
                        });
                    },
                    [] { emit front()->userData(autoDoseField(), QStringLiteral("4")); }});
    rows.push_back({"E5 15 endOfAnimal to the treatments",
                    [] {
                        TreatmentManager* treatments = app().treatmentManager();
                        // Enters the dose by hand, which puts its column on the disabled list, so
                        // that the end of the animal has something to clear. The argument types
                        // must match the slot's parameters for the call to be found.
                        QMetaObject::invokeMethod(treatments, "eh_dataEntry", Q_ARG(QString, autoDoseField()),
                                                  Q_ARG(QString, QStringLiteral("4")));
                        undoLater([treatments] { QMetaObject::invokeMethod(treatments, "eh_EOA"); });
                        return Check([treatments] {
                            return !autoDoseField().isEmpty() && treatments->disabledFeatureColumns().isEmpty();
                        });
                    },
                    [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});
    rows.push_back({"E5 16 the session table's rowUpdated to the data-entry front",
                    [] { return emitted(front(), SIGNAL(sessionRowUpdated(qint64,QList<QString>))); },
                    [] {
                        // Emits as the table's publisher would after a change, naming the session
                        // and the changed column, without writing to the table.
                        emit Database::m_instance->m_sessionTablePublisher->rowUpdated(
                            CurrentSessionModel::_instance->currentSessionId(), {SessionTableModel::kSessionResolutionColumnName});
                    }});
    rows.push_back({"E5 17 currentSessionIdChanged to the data-entry front",
                    [] { return emitted(front(), SIGNAL(currentSessionIdChanged())); },
                    [] { emit CurrentSessionModel::_instance->currentSessionIdChanged(); }});
    // The change of session has several receivers. This row and its neighbours E5 17 and E5 19 use
    // the same stimulus and look at different ones.
    rows.push_back({"E5 18 currentSessionIdChanged to the state machine's repeat values",
                    [] {
                        IFieldAttributeTable* attributes = app().fieldAttributeTable();
                        // Gives an empty string when no repeat field is set up, which the next
                        // step handles.
                        QString field = attributes->getRepeatFields().value(0);
                        if (field.isEmpty()) {
                            // With no repeat field present, the breed is made one for this row.
                            // The undo is registered just in this branch, so a field that was
                            // already a repeat field keeps its setting.
                            field = AnimalTableModel::kBreedColumnName;
                            attributes->setAttribute(field, IFieldAttributeTable::kIsRepeatColumnName,
                                                     QStringLiteral("true"));
                            undoLater([attributes, field] {
                                attributes->setAttribute(field, IFieldAttributeTable::kIsRepeatColumnName,
                                                         QStringLiteral("false"));
                            });
                        }
                        // Stores a value to be cleared by the change of session. It follows the
                        // choice of the field, since the value belongs to that field.
                        machine()->setRepeatData(field, QStringLiteral("wiring"));
                        // Registered after the attribute's undo and therefore run before it, so
                        // the value is cleared while the field still counts as a repeat field.
                        undoLater([field] { machine()->setRepeatData(field, QString()); });
                        return Check([field] {
                            return !field.isEmpty() && machine()->getRepeatData(field).toString().isEmpty();
                        });
                    },
                    [] { emit CurrentSessionModel::_instance->currentSessionIdChanged(); }});
    rows.push_back({"E5 19 currentSessionIdChanged to the state machine's system settings",
                    [] { return offered(SM::SystemSettingChanged); },
                    [] { emit CurrentSessionModel::_instance->currentSessionIdChanged(); }});
    rows.push_back({"E5 20 the front's userData to the logging model",
                    [] {
                        // An empty id clears what is pending, so that "W20" can only have come
                        // through the front's signal.
                        LoggingModel::instance()->eh_IdReceived(AnimalTableModel::kVIDColumnName, QString());
                        undoLater([] { LoggingModel::instance()->eh_IdReceived(AnimalTableModel::kVIDColumnName, QString()); });
                        return Check([] { return LoggingModel::instance()->pendingVid() == QLatin1String("W20"); });
                    },
                    [] { emit front()->userData(AnimalTableModel::kVIDColumnName, QStringLiteral("W20")); }});
    // Events of this type also come from the front's user data. The count is taken when the row is
    // arranged, so those of earlier rows are not included.
    rows.push_back({"E5 21 the logging model's unlogVid to the state machine", [] { return offered(SM::DataEntry); },
                    [] { emit LoggingModel::instance()->unlogVid(QStringLiteral("comment"), QStringLiteral("x")); }});
    rows.push_back({"E5 22 the logging model's unlogVidEntryStarted to the state machine",
                    [] { return offered(SM::IDEntryStarted); },
                    [] { emit LoggingModel::instance()->unlogVidEntryStarted(AnimalTableModel::kVIDColumnName); }});
}

// The same commands reach the state machine from two sides, from the front by signals and from the
// drafter by frames on the serial line, so both groups share arrangements such as
// directionAnswered and overridden.
void drafterCommandRows(std::vector<WiringRow>& rows)
{
    rows.push_back({"E5 24 the front's RR to the state machine", [] { return offered(SM::RR); },
                    [] { emit front()->RR(); }});
    rows.push_back({"E5 25 the front's RH to the state machine", [] { return offered(SM::RH); },
                    [] { emit front()->RH(); }});
    rows.push_back({"E5 26 the front's RD to the state machine", [] { return offered(SM::RD); },
                    [] { emit front()->RD(); }});
    // Gives the drafting model a known direction, so that there is an answer to give. The result
    // is the response signal, which shows that the question went through the machine and came
    // back.
    const auto directionAnswered = [] {
        DraftingModel::instance()->setOverride(true, QStringLiteral("2"));
        undoLater([] { DraftingModel::instance()->eh_endOfAnimal(-1); });
        return emitted(signaller(), SIGNAL(RIOResponse(QString)));
    };
    rows.push_back({"E5 27 the front's RIO to the state machine", directionAnswered, [] { emit front()->RIO(); }});
    // Starts from the unknown direction and waits for any other, so the row does not depend on how
    // the model words the direction it was given.
    const auto overridden = [] {
        DraftingModel::instance()->eh_endOfAnimal(-1);
        undoLater([] { DraftingModel::instance()->eh_endOfAnimal(-1); });
        return Check([] { return DraftingModel::instance()->getValue() != DraftingModel::kUnknownDirectionString; });
    };
    rows.push_back({"E5 28 the front's RIOx to the state machine", overridden,
                    [] { emit front()->RIOx(QStringLiteral("2")); }});
    rows.push_back({"E5 29 the front's disconnectLoadbar to the facade",
                    [] {
                        using namespace WeighScalePortPrivate;
                        // Both engine variables are saved because the stimulus is expected to
                        // change both.
                        const bool attached = VCELL_Attached;
                        const auto code = VCELL_Code;
                        // Set to false so that the check cannot be true at the start, whatever the
                        // simulated board reports.
                        VCELL_Attached = false;
                        undoLater([attached, code] {
                            VCELL_Attached = attached;
                            VCELL_Code = code;
                        });
                        // Attached alone would not be enough: the code must also be the one for a
                        // cell without resistors.
                        return Check([] { return VCELL_Attached && VCELL_Code == CELLID_NoResistorsCellCode; });
                    },
                    [] { emit front()->disconnectLoadbar(); }});
    rows.push_back({"E5 30 featuresUpdated to the group weighing",
                    [] { return emitted(GroupWeighingModel::instance(), SIGNAL(groupCountChanged())); },
                    [] {
                        emit signaller()->featuresUpdated(
                            AVMap{{WeightTableModel::kGroupCountColumnName, QStringLiteral("3")}});
                    }});
    rows.push_back({"E5 31 the front's userData to the group weighing",
                    [] {
                        GroupWeighingModel* group = GroupWeighingModel::instance();
                        // The present count is kept for the undo before the row writes its own
                        // starting value.
                        const QString before = group->getValue();
                        undoLater([group, before] { group->eh_DataEntry(WeightTableModel::kGroupCountColumnName, before); });
                        // A fixed starting count of 1 makes sure that the 4 sent by the stimulus
                        // is a change.
                        group->eh_DataEntry(WeightTableModel::kGroupCountColumnName, QStringLiteral("1"));
                        return Check([group] { return group->getValue() == QLatin1String("4"); });
                    },
                    [] { emit front()->userData(WeightTableModel::kGroupCountColumnName, QStringLiteral("4")); }});

    // The automatic drafter's commands over port 1, as a drafter sends them.
    const auto command = [](QByteArray frame) {
        // Returns a stimulus that writes the frame at the far end of the line. The bytes then pass
        // through the port and the command reader, so the result comes only after the event loop
        // has run, which the polling takes care of.
        return [frame] {
            g_drafterLine->write(frame);
        };
    };
    rows.push_back({"E6 1 the drafter's RR to the state machine", [] { return offered(SM::RR); }, command("{RR}")});
    const auto rhOffered = [](int type) {
        return [type] {
            // An RH request stays pending until it is answered. It is reset after the row, so that
            // a response in a later row is not taken as the answer to this one.
            undoLater([] { AutoDrafting::m_instance->resetRHScpCommand(); });
            return offered(type);
        };
    };
    rows.push_back({"E6 2 the drafter's RH to the state machine", rhOffered(SM::RH), command("{RH}")});
    rows.push_back({"E6 3 the drafter's RH1 to the state machine", rhOffered(SM::RH1), command("{RH1}")});
    // This command is started from the drafting object's own signal and not by a frame, so the row
    // covers the connection but not the reading of the command.
    rows.push_back({"E6 4 the drafter's RD to the state machine", [] { return offered(SM::RD); },
                    [] { emit AutoDrafting::m_instance->scpRD(); }});
    rows.push_back({"E6 5 the drafter's RI to the state machine", directionAnswered, command("{RI0}")});
    // The frame carries the direction after the comma, here 2, while the plain {RI0} of the row
    // before only asks for the present one.
    rows.push_back({"E6 6 the drafter's RI0x to the state machine", overridden, command("{RI0,2}")});
    rows.push_back({"E6 7 the drafter's setup command to the state machine",
                    [] {
                        // The flag is lowered first, since a setup command from before would leave
                        // it raised and the check true.
                        signaller()->setAutoDraftingInProcess(false);
                        undoLater([] { signaller()->setAutoDraftingInProcess(false); });
                        return Check([] { return signaller()->isAutoDraftingInProgress(); });
                    },
                    command("{SSWR}")});
    rows.push_back({"E6 8 noID to the drafting model",
                    [] {
                        RecordingSetupModel* recording = app().recordingSetupModel();
                        const bool before = recording->isNoEidTimeoutEnabledForAWR();
                        // Comes before the drafting model is given its marker value, so that a
                        // recomputation caused by this setting cannot be mistaken for the result.
                        recording->setNoEidTimeoutEnabled(true);
                        undoLater([recording, before] { recording->setNoEidTimeoutEnabled(before); });
                        return draftingRecomputed();
                    },
                    [] { emit signaller()->noID(); }});
    // A direction asked for with "RH": the answer goes back on the port.
    rows.push_back({"E6 9 RHResponse to the drafter",
                    [] {
                        // The response needs a request to answer. The row therefore sends one and
                        // waits until it is pending before it lets the stimulus emit the response.
                        g_drafterLine->write("{RH}");
                        // Removes earlier bytes, since the check below accepts any byte as the
                        // answer.
                        g_drafterLine->readFor(0);
                        (void)QTest::qWaitFor([] { return AutoDrafting::m_instance->isRHPending(); }, kWiringWaitMs);
                        undoLater([] { AutoDrafting::m_instance->resetRHScpCommand(); });
                        auto received = std::make_shared<QByteArray>();
                        return Check([received] {
                            *received += g_drafterLine->readFor(0);
                            // The content is not compared, only that something came back after the
                            // line had been drained.
                            return !received->isEmpty();
                        });
                    },
                    [] { emit signaller()->RHResponse(QStringLiteral("2")); }});
    rows.push_back({"E6 10 RDResponse to the drafter",
                    [] {
                        // If the request does not become pending within the time limit, the check
                        // below is already true, and the row fails at the test before the
                        // stimulus. That is why the result of the wait can be ignored.
                        g_drafterLine->write("{RH}");
                        (void)QTest::qWaitFor([] { return AutoDrafting::m_instance->isRHPending(); }, kWiringWaitMs);
                        undoLater([] { AutoDrafting::m_instance->resetRHScpCommand(); });
                        return Check([] { return !AutoDrafting::m_instance->isRHPending(); });
                    },
                    [] { emit signaller()->RDResponse(true); }});
    // Covers the whole way: the command comes in on the line, the machine emits the response and
    // the answer goes out on the same line. The response is not emitted by hand here.
    rows.push_back({"E6 11 RIOResponse to the drafter",
                    [] {
                        DraftingModel::instance()->setOverride(true, QStringLiteral("2"));
                        undoLater([] { DraftingModel::instance()->eh_endOfAnimal(-1); });
                        // Drained after the override is set and before the command is sent, so
                        // what is read later belongs to this row.
                        g_drafterLine->readFor(0);
                        auto received = std::make_shared<QByteArray>();
                        return Check([received] {
                            *received += g_drafterLine->readFor(0);
                            // An opening square bracket marks the reply. The commands themselves
                            // use curly brackets, so the two cannot be confused.
                            return received->contains('[');
                        });
                    },
                    command("{RI0}")});
    // Emitted by the weigh-scale facade and not by the drafter. The machine turns it into a
    // stability event.
    rows.push_back({"E6 12 nearZeroStableChanged to the state machine", [] { return offered(SM::STABILITY); },
                    [] { emit scale()->nearZeroStableChanged(true); }});
}

// ---- span calibration, load-cell setup, scanned data ----

void calibrationRows(std::vector<WiringRow>& rows)
{
    using WeighScalePortPrivate::SpanCal;
    // The pointers are fetched once while the table is built and are captured by value in the
    // rows, which is allowed because the models live until cleanupTestCase.
    SpanCalModel* spanCal = SpanCalModel::instance();
    LoadCellSetupModel* loadCell = LoadCellSetupModel::instance();
    WeighScaleFacade* facade = scale();
    // The first five rows go from the calibration screen's model to the engine, and the next three
    // go back from the facade to the model.
    rows.push_back(engineRow<int>(
        "E7 1 spanCalCapacityCountsChangedFromUI to the facade", [] { return int(SpanCal::getCapacityCounts()); },
        [spanCal](int v) { emit spanCal->spanCalCapacityCountsChangedFromUI(v); }, 3000, 4000,
        [facade](int v) { facade->eh_spanCalCapacityChanged(v); }));
    rows.push_back(engineRow<int>(
        "E7 2 spanCalResolutionChangedFromUI to the facade", [] { return SpanCal::getSpanCalResolution(); },
        [spanCal](int v) { emit spanCal->spanCalResolutionChangedFromUI(v); }, 1, 2,
        [facade](int v) { facade->eh_spanCalResolutionChanged(v); }));
    rows.push_back(engineRow<int>(
        "E7 3 spanCalTestWeightCountsChangedFromUI to the facade", [] { return int(SpanCal::getTestWeightCounts()); },
        [spanCal](int v) { emit spanCal->spanCalTestWeightCountsChangedFromUI(v); }, 300, 400,
        [facade](int v) { facade->eh_spanCalTestWeightChanged(v); }));
    rows.push_back(engineRow<bool>(
        "E7 4 spanCalLiveTestWeightChangedFromUI to the facade", [] { return SpanCal::isLiveTestWeight(); },
        [spanCal](bool v) { emit spanCal->spanCalLiveTestWeightChangedFromUI(v); }, true, false,
        [facade](bool v) { facade->eh_spanCalLiveTestWeight(v); }));
    // Read from the facade, which keeps this state. The load-cell setup screen sets the same flag
    // in row E8 1.
    rows.push_back(engineRow<bool>(
        "E7 5 spanCalScreenActiveStatusChangedFromUI to the facade", [facade] { return facade->isSpanCalScreenActive(); },
        [spanCal](bool v) { emit spanCal->spanCalScreenActiveStatusChangedFromUI(v); }, true, false,
        [facade](bool v) { facade->eh_spanCalScreenAtive(v); }));
    // The signal carries the whole group of settings. Only the capacity is new, and the other six
    // are read back from the model, so nothing else changes with it.
    rows.push_back(engineRow<quint32>(
        "E7 6 spanCalSettingsChanged to the span calibration", [spanCal] { return spanCal->capacityCounts(); },
        [facade, spanCal](quint32 v) {
            emit facade->spanCalSettingsChanged(v, spanCal->capacityResolutionCode(), spanCal->testWeightCounts(),
                                                spanCal->testWeightResolutionCode(), spanCal->resolution(),
                                                spanCal->isLiveTestWeight(), spanCal->cellCode());
        },
        quint32(3000), quint32(4000), [spanCal](quint32 v) {
            // The undo works in the same way: the old capacity with the other values as they are
            // at that time.
            spanCal->eh_spanCalSettingsChangedFromWeighScale(v, spanCal->capacityResolutionCode(),
                                                             spanCal->testWeightCounts(),
                                                             spanCal->testWeightResolutionCode(), spanCal->resolution(),
                                                             spanCal->isLiveTestWeight(), spanCal->cellCode());
        }));
    // Both values have exact binary forms, so the measurement can be compared for equality after
    // it has passed through the signal.
    rows.push_back(engineRow<double>(
        "E7 7 loadcellMeasurementChanged to the span calibration", [spanCal] { return spanCal->loadcellMeasurement(); },
        [facade](double v) { emit facade->loadcellMeasurementChanged(v); }, 1.25, 1.5,
        [spanCal](double v) { spanCal->eh_loadcellMeasurementChanged(v); }));
    rows.push_back(engineRow<int>(
        "E7 8 spanCalMessageCodeChanged to the span calibration", [spanCal] { return spanCal->messageCode(); },
        [facade](int v) { emit facade->spanCalMessageCodeChanged(v); }, 2, 3,
        [spanCal](int v) { spanCal->eh_messageChanged(v); }));

    using namespace WeighScalePortPrivate;
    // Follows the pattern of E7 5 with another sender. The old state is put back through the same
    // slot of the facade.
    rows.push_back(engineRow<bool>(
        "E8 1 loadCellSetupScreenActiveStatusChangedFromUI to the facade",
        [facade] { return facade->isSpanCalScreenActive(); },
        [loadCell](bool v) { emit loadCell->loadCellSetupScreenActiveStatusChangedFromUI(v); }, true, false,
        [facade](bool v) { facade->eh_spanCalScreenAtive(v); }));
    rows.push_back(engineRow<int>(
        "E8 2 platformAllowanceChangeFromUI to the facade",
        [] { return int(CELLCODE_CellVariables.PlatformAllowance.Counts); },
        [loadCell](int v) { emit loadCell->platformAllowanceChangeFromUI(v); }, 30, 40,
        [facade](int v) { facade->eh_loadCellPlatformAllowanceChanged(v); }));
    // The signal and the slot carry the sensitivity as whole ten-thousandths: 2.5 travels as 25000
    // and 3.0 as 30000. The engine holds the plain value, which is what the check compares.
    rows.push_back(engineRow<float>(
        "E8 3 sensitivityChangedFromUI to the facade", [] { return CELLCODE_CellProperties.SensitivitymVpV; },
        [loadCell](float v) { emit loadCell->sensitivityChangedFromUI(qint32(v * 10000)); }, 2.5f, 3.0f,
        [facade](float v) { facade->eh_sensitivityChanged(qint32(v * 10000)); }));
    // The same engine field that the undo of the trade mode's row E4 29 has to preserve.
    rows.push_back(engineRow<bool>(
        "E8 4 autoResolutionChangedFromUI to the facade", [] { return CELLCODE_CellVariables.AutoResolution != 0; },
        [loadCell](bool v) { emit loadCell->autoResolutionChangedFromUI(v); }, true, false,
        [facade](bool v) { facade->eh_autoResolutionChanged(v); }));
    rows.push_back(engineRow<bool>(
        "E8 5 fineModeValidChangedFromUI to the facade", [] { return CELLCODE_CellVariables.FineModeValid != 0; },
        [loadCell](bool v) { emit loadCell->fineModeValidChangedFromUI(v); }, true, false,
        [facade](bool v) { facade->eh_fineModeValidChanged(v); }));
    // Collects the model's present values, so that a row can send the full set of data with one
    // value changed. The order follows the arguments of the signal, and the divisions stand at
    // index 3.
    const auto cellData = [](LoadCellSetupModel* model, qint32 divisions) {
        return std::make_tuple(model->platformAllowanceCounts(), model->platformAllowanceResolutionCode(),
                               qint32(model->sensitivity() * 10000), divisions, model->autoResolution(),
                               model->fineModeValid(), model->spanCalibrated(), model->modified());
    };
    rows.push_back(engineRow<qint32>(
        "E8 6 loadcellDataChanged to the load-cell setup", [loadCell] { return loadCell->divisions(); },
        [facade, loadCell, cellData](qint32 v) {
            // Read when the stimulus runs and not when the table is built, so the values sent
            // along are those the model has at that moment.
            const auto d = cellData(loadCell, v);
            emit facade->loadcellDataChanged(std::get<0>(d), std::get<1>(d), std::get<2>(d), v, std::get<4>(d),
                                             std::get<5>(d), std::get<6>(d), std::get<7>(d), 0, 0);
        },
        qint32(3000), qint32(4000), [loadCell, cellData](qint32 v) {
            // The values are read again for the undo, which leaves changes to the other fields
            // alone and puts back just the divisions.
            const auto d = cellData(loadCell, v);
            loadCell->eh_loadcellDataChanged(std::get<0>(d), std::get<1>(d), std::get<2>(d), v, std::get<4>(d),
                                             std::get<5>(d), std::get<6>(d), std::get<7>(d), 0, 0);
        }));
    // The sender here is the live weight model and not the facade. The second argument is false in
    // both the stimulus and the undo.
    rows.push_back(engineRow<double>(
        "E8 7 weightChanged to the load-cell setup", [loadCell] { return loadCell->weight(); },
        [](double v) { emit LiveWeightModel::_instance->weightChanged(v, false); }, 12.5, 13.5,
        [loadCell](double v) { loadCell->eh_weightChanged(v, false); }));
    // The message is an enumeration. It is handled as an int so that engineRow can choose between
    // two values, and it is converted back where the facade or the model needs it.
    rows.push_back(engineRow<int>(
        "E8 8 liveWeightMessageChanged to the load-cell setup", [loadCell] { return int(loadCell->liveWeightMessage()); },
        [facade](int v) { emit facade->liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage(v)); },
        int(WeighScaleFacade::NoLoadBar), int(WeighScaleFacade::ZeroPending),
        [loadCell](int v) { loadCell->eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage(v)); }));

    rows.push_back({"E9 1 dataScanned to the state machine",
                    [] {
                        // A scanned value is followed to the far side of the state machine: the
                        // row waits for the signal with which the machine reports updated fields.
                        SpyPtr spy = spyOn(signaller(), SIGNAL(featuresUpdated(AVMap)));
                        return Check([spy] {
                            // Goes through all recorded signals, since others may be emitted in
                            // between. A map without the field gives an invalid value, which does
                            // not equal the scanned text.
                            for (const QList<QVariant>& arguments : *spy) {
                                if (arguments.at(0).value<AVMap>().value(QStringLiteral("comment"))
                                    == QVariant(QStringLiteral("scanned")))
                                    return true;
                            }
                            return false;
                        });
                    },
                    [] { emit app().serialPortManager()->dataScanned(QStringLiteral("comment"), QStringLiteral("scanned")); }});
}

// The end of an animal reaches its receivers in the order of their
// connections: the historic features first, the data-entry front after the
// calculated features. Each receiver shows its turn by a signal of its slot.
void endOfAnimalOrderRow(std::vector<WiringRow>& rows)
{
    // The row does not emit the receivers' signals itself. It listens to them and notes the order
    // in which they answer one end-of-animal signal.
    rows.push_back(
        {"endOfAnimal reaches the historic features first, the data-entry front after the calculated features",
         [] {
             // Shared by the connections and the check, and kept alive by them after arrange has
             // returned.
             auto order = std::make_shared<QStringList>();
             // The context object of all the connections made here. Deleting it in the undo
             // disconnects them together, so later rows no longer write to the list.
             auto* probe = new QObject;
             undoLater([probe] { delete probe; });
             QStringList expected;
             for (HistoricFeatureModel* feature : historicFeatures()) {
                 // The value is set before the connection is made, so that a change signal from
                 // this step does not count as an answer.
                 feature->setValue(QStringLiteral("5"));
                 QObject::connect(feature, &AbstractFeature::valueChanged, probe,
                                  [order] { order->append(QStringLiteral("historic")); });
             }
             // The historic features share one name, so together they take one place in the
             // expected order, however many there are.
             if (!historicFeatures().isEmpty())
                 expected << QStringLiteral("historic");
             undoLater([] {
                 for (HistoricFeatureModel* feature : historicFeatures())
                     feature->setValue(AbstractFeature::kInvalidValue);
             });
             (void)draftingRecomputed(true);
             // The position in this array is the expected order, and the names are added to the
             // list in the same loop that makes the connections. A change in the order of the
             // program's connections has to be repeated here. The drafting model was given its
             // marker value just before, so that recomputing it is a change.
             const std::pair<AbstractFeature*, QString> features[] = {
                 {DraftingModel::instance(), QStringLiteral("drafting")},
                 {WeightGainModel::instance(), QStringLiteral("weight gain")},
                 {TargetWeightFeature::instance(), QStringLiteral("target weight")},
                 {TargetWeightDifferenceFeature::instance(), QStringLiteral("target weight difference")},
                 {TargetWeightPercentageFeature::instance(), QStringLiteral("target weight percentage")},
                 {AnimalAgeModel::instance(), QStringLiteral("age")},
                 {DaysOnForageModel::instance(), QStringLiteral("days on forage")},
             };
             for (const auto& feature : features) {
                 // A copy, because the lambda outlives this local array.
                 const QString name = feature.second;
                 QObject::connect(feature.first, &AbstractFeature::valueChanged, probe,
                                  [order, name] { order->append(name); });
                 expected << name;
             }
             // Connected to the front's own forwarded signal, which shows the moment when the
             // front handled the end of the animal.
             QObject::connect(front(), &DataEntryPresenterFacade::endOfAnimal, probe,
                              [order] { order->append(QStringLiteral("data-entry front")); });
             expected << QStringLiteral("data-entry front");
             // Polling calls the check many times. This flag, shared between the calls, keeps the
             // warning below to one message.
             auto reported = std::make_shared<bool>(false);
             return Check([order, expected, reported] {
                 // Reduces the list to the first appearance of each name, since receivers may emit
                 // more than once. From "historic, historic, drafting, weight gain, drafting"
                 // remains "historic, drafting, weight gain".
                 QStringList firsts;
                 for (const QString& name : *order) {
                     if (!firsts.contains(name))
                         firsts << name;
                 }
                 // With historic features present there are nine names to wait for: one for them,
                 // seven for the calculated features and one for the front. Until then the order
                 // cannot be judged.
                 if (firsts.size() < expected.size())
                     return false;
                 // std::exchange sets the flag and returns its old value, so the condition holds
                 // the first time and not again. It is evaluated only when the order is wrong.
                 if (firsts != expected && !std::exchange(*reported, true))
                     qWarning().noquote() << "endOfAnimal reached" << firsts.join(QStringLiteral(", "));
                 // A wrong order cannot become right later, because first appearances do not move.
                 // The row then times out, and the warning shows the order that was found.
                 return firsts == expected;
             });
         },
         [] { emit signaller()->endOfAnimal(kNoSuchAnimal); }});
}

// Collects the rows in the order in which they will run. It may be called only after the program
// objects have started.
std::vector<WiringRow> machineRows()
{
    std::vector<WiringRow> rows;
    // Placed first, so the order is observed before any other row has changed the shared objects.
    endOfAnimalOrderRow(rows);
    historicRows(rows);
    draftingRows(rows);
    featureRows(rows);
    annunciatorRows(rows);
    weighingSetupRows(rows);
    vuda4Rows(rows);
    facadeReportRows(rows);
    frontRows(rows);
    sessionRows(rows);
    drafterCommandRows(rows);
    calibrationRows(rows);
    return rows;
}

} // namespace

// Supplies the main function with an application object, whose event loop the polling and the
// serial lines need. The moc file is included below because the test class is declared in this
// source file and not in a header.
QTEST_MAIN(TestStartupWiringMachine)
#include "tst_startupwiringmachine.moc"
