/*
 * Checks the weighing setup model from outside: tests set values, load XML or hand in engine
 * reports, then compare the signals, the saved XML text and the number of save requests with exact
 * expectations. SetupSaveCounter stands in for the settings store, setupElementText and setupLoad
 * turn a model into text and back, and SetupSignalLog records what the model emits. The signal log
 * empties itself on reading, so a test must take it between steps or signals of an earlier step
 * mix with the later ones. One test connects the model to the real engine in a loop, where a
 * setter's signal leads back into the model before the setter returns.
 */
#include "mvp/weighingsetup/weighingsetupenumutils.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "settings/icurrentsettings.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the saves the model asks for.
class SetupSaveCounter : public ICurrentSettings
{
public:
    int saves = 0;
    // Only this call is counted. The restore and backup calls report success without leaving a
    // trace, so a test cannot tell from the counter whether they were made.
    bool saveCurrentSettings() override
    {
        ++saves;
        return true;
    }
    bool restoreCurrentSettings() override { return true; }
    bool saveBackupSettings() override { return true; }
    bool restoreBackupSettings() override { return true; }
};

// Saves into a throwaway Settings parent, because save() adds its element below the one it is
// given. The first child is then deep-copied into a document of its own, so the text holds just
// the model's element, indented by one blank per level.
QString setupElementText(WeighingSetupModel& model)
{
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    model.save(settings, document, false);
    QDomDocument element;
    // A node belongs to the document that created it, so it has to be imported before it can be
    // appended to another one; true takes the children along.
    element.appendChild(element.importNode(settings.firstChildElement(), true));
    return element.toString(1);
}

// The root of the text is handed to load() as the model's own element, so the text must start with
// WeighingSetupModel and not with a surrounding Settings element.
void setupLoad(WeighingSetupModel& model, const QString& text)
{
    QDomDocument document;
    document.setContent(text);
    model.load(nullptr, document.documentElement(), false);
}

// Every signal of the model, in the order they came.
class SetupSignalLog : public QObject
{
public:
    // Finds the signals through the meta-object, so a signal newly added to the model is recorded
    // without a change here and then turns up in the exact lists the tests compare.
    explicit SetupSignalLog(WeighingSetupModel* model)
    {
        const QMetaObject* meta = model->metaObject();
        // Starting at methodOffset() leaves out the signals inherited from base classes, such as
        // destroyed().
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The string constructor of QSignalSpy expects what the SIGNAL() macro produces, which
            // is the signature with the digit 2 in front. The spy gets no parent, so this class
            // has to delete it.
            auto* spy = new QSignalSpy(model, QByteArray("2") + method.methodSignature());
            m_spies << qMakePair(QString::fromLatin1(method.name()), spy);
        }
    }
    ~SetupSignalLog() override { qDeleteAll(spies()); }
    // "name(args)" of every signal emitted since the last call.
    QStringList take()
    {
        // Walks the spies signal by signal, so the order in which different signals were emitted
        // is already lost here.
        QStringList names;
        for (auto& entry : m_spies) {
            for (const QList<QVariant>& arguments : *entry.second) {
                QStringList values;
                for (const QVariant& value : arguments) {
                    // 8-bit values would print as characters.
                    const bool byte = value.userType() == QMetaType::UChar || value.userType() == QMetaType::Char;
                    // A bool prints as true or false and a number as digits. That is why the
                    // expected lists hold reverseWeighingUpdated(true) but powerUpZeroUpdated(0):
                    // the latter signal does not carry a bool.
                    values << (byte ? QString::number(value.toUInt()) : value.toString());
                }
                names << entry.first + QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
            }
            // Forgetting what was reported lets the next take() show the later signals alone.
            entry.second->clear();
        }
        // Expected lists must therefore be written in alphabetical order, which is not the order
        // of emission. For example, toleranceChanged() sorts before toleranceUpdated(5).
        names.sort();
        return names;
    }

private:
    QList<QSignalSpy*> spies() const
    {
        QList<QSignalSpy*> list;
        for (const auto& entry : m_spies)
            list << entry.second;
        return list;
    }
    // Signal name without its arguments, paired with the spy owned by this object.
    QList<QPair<QString, QSignalSpy*>> m_spies;
};

} // namespace

// The weighing setup model: its settings element, Changed and Updated
// signals, range checks, the resolution list and the engine's reports.
class TestWeighingSetupModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freshElement();
    void roundTripEmitsOnlyUpdated();
    // QtTest pairs a slot ending in _data with the slot of the same name without the ending, and
    // runs the latter once for each row. Both names must be changed together.
    void changedOnlyOnChangeUpdatedAlways_data();
    void changedOnlyOnChangeUpdatedAlways();
    void weighTimeOnlyForTimedSystems();
    void badValuesAreRefused_data();
    void badValuesAreRefused();
    void resolutionList_data();
    void resolutionList();
    void dampingReportIsAdopted();
    void reentrantReportThroughTheEngine();
    void documentOrderDecidesTheWeighTime();
    void emptyWordKeepsTheValue();
    void storedWords_data();
    void storedWords();
    void displayTexts();

private:
    TestBoard m_board;
    // Shared by the tests that do not look at the number of saves; its count runs on from test to
    // test. Tests that check the count use a local counter starting at zero.
    SetupSaveCounter m_saves;
};

// QtTest runs this first and skips the test functions if it fails.
void TestWeighingSetupModel::initTestCase()
{
    QVERIFY(m_board.isValid());
}

// Fixes the element names, their order and the defaults. Other tests build on these defaults,
// above all on cattle damping, the weigh time of 1s and the tolerance of 0.5d.
void TestWeighingSetupModel::freshElement()
{
    WeighingSetupModel model(nullptr, &m_saves);
    QCOMPARE(setupElementText(model),
             QStringLiteral("<WeighingSetupModel>\n"
                            " <dampSystem>damp3_cattle</dampSystem>\n"
                            " <weighTime>1s</weighTime>\n"
                            " <tolerance>0.5d</tolerance>\n"
                            " <autoZeroTrack>net</autoZeroTrack>\n"
                            " <powerUpZero>true</powerUpZero>\n"
                            " <reverseWeighing>false</reverseWeighing>\n"
                            " <resolution>0</resolution>\n"
                            " <loadBarType>korvath</loadBarType>\n"
                            " <weighunits>kg</weighunits>\n"
                            " <multipleSpanCal>false</multipleSpanCal>\n"
                            " <setTare>0</setTare>\n"
                            "</WeighingSetupModel>\n"));
    // The stored resolution is only a step number. Without a report from
    // eh_loadcellResolutionChanged there is no start value to count from, and the result is 0.
    QCOMPARE(model.currentResolution(), 0.0);
}

// Each setting gets a value different from its default, so one that is lost in saving or loading
// shows up. A setting added to the model should be added here with a non-default value too.
void TestWeighingSetupModel::roundTripEmitsOnlyUpdated()
{
    SetupSaveCounter saves;
    WeighingSetupModel written(nullptr, &saves);
    // Has to come before setWeighTime(), which is ignored while the default cattle damping is
    // held.
    written.setDampSystem(WeighingSetupModel::AVERAGING);
    written.setWeighTime(WeighingSetupModel::WEIGH_TIME_3_S);
    written.setTolerance(WeighingSetupModel::TOLERANCE_2D);
    written.setAutoZeroTrack(WeighingSetupModel::AUTO_ZERO_TRACK_ON_GROSS);
    written.setPowerUpZero(false);
    written.setReverseWeighing(true);
    written.setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_3);
    written.setLoadBarType(WeighingSetupModel::LOAD_BAR_TYPE_TE_PARI_T5000);
    written.setWeightUnits(units::weight::Pounds);
    written.setMultiSpanCal(true);
    // 12.5 is exact in binary, so the text and the float comparison further down need no
    // tolerance.
    written.setSetTare(12.5f);
    const QString text = setupElementText(written);
    QVERIFY2(text.contains("<loadBarType>te pari cattle drafter 2000 kg</loadBarType>"), qPrintable(text));
    QVERIFY(text.contains("<setTare>12.5</setTare>"));
    QVERIFY(text.contains("<weighTime>3s</weighTime>"));

    WeighingSetupModel read(nullptr, &saves);
    // Created before the load so that it sees the signals of the load itself.
    SetupSignalLog log(&read);
    setupLoad(read, text);
    QCOMPARE(read.dampSystem(), WeighingSetupModel::AVERAGING);
    QCOMPARE(read.weighTime(), WeighingSetupModel::WEIGH_TIME_3_S);
    QCOMPARE(read.tolerance(), WeighingSetupModel::TOLERANCE_2D);
    QCOMPARE(read.autoZeroTrack(), WeighingSetupModel::AUTO_ZERO_TRACK_ON_GROSS);
    QCOMPARE(read.powerUpZero(), false);
    QCOMPARE(read.reverseWeighing(), true);
    QCOMPARE(read.resolution(), WeighingSetupModel::RESOLUTION_FINE_STEPS_3);
    QCOMPARE(read.loadBarType(), WeighingSetupModel::LOAD_BAR_TYPE_TE_PARI_T5000);
    QCOMPARE(read.weightUnits(), units::weight::Pounds);
    QCOMPARE(read.multiSpanCal(), true);
    QCOMPARE(read.setTare(), 12.5f);
    // Loading emits the Updated signals but no Changed signal, although each value differs from
    // the default. weighTimeUpdated(8) is among them because the saved element puts dampSystem
    // before weighTime, so averaging is already held when the weigh time is read.
    QCOMPARE(log.take(), QStringList({"autoZeroTrackUpdated(2)", "dampSystemUpdated(5)", "loadBarTypeUpdated(9)",
                                      "multiSpanCalUpdated(true)", "powerUpZeroUpdated(0)", "resolutionItemsChanged()",
                                      "resolutionUpdated(3)", "reverseWeighingUpdated(true)", "setTareUpdated(12.5)",
                                      "toleranceUpdated(4)", "weighTimeUpdated(8)", "weightUnitsUpdated(1)"}));
    QCOMPARE(setupElementText(read), text);
}

// The column first lists the signals of a call that changes the value, again those of a second
// call with the same value. Both are in the sorted order of SetupSignalLog::take().
void TestWeighingSetupModel::changedOnlyOnChangeUpdatedAlways_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("again");
    QTest::newRow("tolerance") << "tolerance" << QStringList({"toleranceChanged()", "toleranceUpdated(5)"})
                               << QStringList({"toleranceUpdated(5)"});
    QTest::newRow("set tare") << "setTare" << QStringList({"setTareChanged()", "setTareUpdated(2.5)"})
                              << QStringList({"setTareUpdated(2.5)"});
    // The resolution also announces its item list on both calls, even when the step stays the
    // same.
    QTest::newRow("resolution") << "resolution"
                                << QStringList({"resolutionChanged()", "resolutionItemsChanged()", "resolutionUpdated(2)"})
                                << QStringList({"resolutionItemsChanged()", "resolutionUpdated(2)"});
    QTest::newRow("power-up zero") << "powerUpZero" << QStringList({"powerUpZeroChanged()", "powerUpZeroUpdated(0)"})
                                   << QStringList({"powerUpZeroUpdated(0)"});
    QTest::newRow("units") << "units" << QStringList({"weightUnitsChanged()", "weightUnitsUpdated(1)"})
                           << QStringList({"weightUnitsUpdated(1)"});
}

void TestWeighingSetupModel::changedOnlyOnChangeUpdatedAlways()
{
    QFETCH(QString, setter);
    QFETCH(QStringList, first);
    QFETCH(QStringList, again);
    WeighingSetupModel model(nullptr, &m_saves);
    SetupSignalLog log(&model);
    // Sets the same non-default value at each call, so the first call is a change and the second a
    // repetition.
    const auto set = [&] {
        if (setter == "tolerance")
            model.setTolerance(WeighingSetupModel::TOLERANCE_5D);
        else if (setter == "setTare")
            model.setSetTare(2.5f);
        else if (setter == "resolution")
            model.setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_2);
        else if (setter == "powerUpZero")
            model.setPowerUpZero(false);
        else
            model.setWeightUnits(units::weight::Pounds);
    };
    set();
    QCOMPARE(log.take(), first);
    set();
    QCOMPARE(log.take(), again);
}

// Under cattle damping the setter does nothing: no signal, and the weigh time stays at 1 s. Under
// averaging the same call is accepted and pushed as 8, the number of the 3 s entry.
void TestWeighingSetupModel::weighTimeOnlyForTimedSystems()
{
    WeighingSetupModel model(nullptr, &m_saves);
    SetupSignalLog log(&model);
    model.setWeighTime(WeighingSetupModel::WEIGH_TIME_3_S);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(model.weighTime(), WeighingSetupModel::WEIGH_TIME_1_S);
    model.setDampSystem(WeighingSetupModel::AVERAGING);
    // Throws away the signals of the damping change, which are not the subject here.
    log.take();
    QVERIFY(model.isAllowModifyWeighingTimeSetting());
    model.setWeighTime(WeighingSetupModel::WEIGH_TIME_3_S);
    QCOMPARE(log.take(), QStringList({"weighTimeChanged()", "weighTimeUpdated(8)"}));
}

// Numbers outside the enums, cast to the enum type by the test. The damping system is tried at
// both ends, since 0 is not valid there. Fine step 6 is the first one refused; step 5 is still
// accepted, as the resolution list test shows.
void TestWeighingSetupModel::badValuesAreRefused_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::newRow("tolerance 9") << "setTolerance" << 9;
    QTest::newRow("damping system 0") << "setDampSystem" << 0;
    QTest::newRow("damping system 9") << "setDampSystem" << 9;
    QTest::newRow("fine step 6") << "setResolution" << 6;
    QTest::newRow("units 2") << "setWeightUnits" << 2;
    QTest::newRow("load-bar type 12") << "setLoadBarType" << 12;
    QTest::newRow("zero tracking 3") << "setAutoZeroTrack" << 3;
    QTest::newRow("live units 7") << "eh_liveWeightUnitsChanged" << 7;
}

// The setter column picks the call and is also the method name expected in the log message, so its
// text must match the model's method name exactly. A name unknown to the chain ends up in the live
// units branch.
void TestWeighingSetupModel::badValuesAreRefused()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    WeighingSetupModel model(nullptr, &m_saves);
    // Taken before the bad call, so the comparison covers all stored settings and not just the one
    // addressed.
    const QString before = setupElementText(model);
    SetupSignalLog log(&model);
    if (setter == "setTolerance")
        model.setTolerance(static_cast<WeighingSetupModel::Tolerance>(value));
    else if (setter == "setDampSystem")
        model.setDampSystem(static_cast<WeighingSetupModel::DampSystem>(value));
    else if (setter == "setResolution")
        model.setResolution(static_cast<WeighingSetupModel::ResolutionFineMode>(value));
    else if (setter == "setWeightUnits")
        model.setWeightUnits(static_cast<units::weight::WeightUnits>(value));
    else if (setter == "setLoadBarType")
        model.setLoadBarType(static_cast<WeighingSetupModel::LoadBarType>(value));
    else if (setter == "setAutoZeroTrack")
        model.setAutoZeroTrack(static_cast<WeighingSetupModel::AutoZeroTrack>(value));
    else
        model.eh_liveWeightUnitsChanged(value);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(setupElementText(model), before);
    // A refusal has to leave a message as well as leave the state alone; otherwise a dropped value
    // would go unnoticed.
    QVERIFY(TestSupport::logText().contains(
        QStringLiteral("WeighingSetupModel::%1 - value out of range, refused:").arg(setter)));
}

// Start is the position of the first value in a 1-2-5 series: 17 gives 0.05 and 18 gives 0.1. With
// start 18, six steps and held step 2 the list runs from 0.1 to 5, and the entry at index 2 is
// 0.5.
void TestWeighingSetupModel::resolutionList_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("held");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("pushed");
    QTest::addColumn<double>("resolution");
    QTest::newRow("more than six steps keep four") << 17 << 9 << 0 << QStringList({"0.05", "0.1", "0.2", "0.5"}) << 0
                                                   << 0.05;
    QTest::newRow("six steps") << 18 << 6 << 2 << QStringList({"0.1", "0.2", "0.5", "1", "2", "5"}) << 2 << 0.5;
    // Step 5 does not exist in a list of four, so the last index, 3, is pushed and the resolution
    // becomes 1.
    QTest::newRow("a held step beyond the list: the last offered")
        << 18 << 4 << 5 << QStringList({"0.1", "0.2", "0.5", "1"}) << 3 << 1.0;
    // With an empty list the held step is not clamped: 1 is pushed as it is. The resolution is
    // still one step above the start, 0.2, so it does not depend on the list.
    QTest::newRow("no steps: empty list") << 18 << 0 << 1 << QStringList() << 1 << 0.2;
}

void TestWeighingSetupModel::resolutionList()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, held);
    QFETCH(QStringList, list);
    QFETCH(int, pushed);
    QFETCH(double, resolution);
    SetupSaveCounter saves;
    WeighingSetupModel model(nullptr, &saves);
    // Set before the spies exist, so the signals counted below come from the report alone.
    model.setResolution(static_cast<WeighingSetupModel::ResolutionFineMode>(held));
    QSignalSpy updated(&model, &WeighingSetupModel::resolutionUpdated);
    QSignalSpy items(&model, &WeighingSetupModel::resolutionItemsChanged);
    model.eh_loadcellResolutionChanged(start, steps, 1, 2);
    QCOMPARE(model.getResolutionStrList(), list);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toInt(), pushed);
    QCOMPARE(items.count(), 1);
    // The counter was already there for setResolution() above, so the setter and the report
    // together may ask for just one save.
    QCOMPARE(saves.saves, 1);
    QCOMPARE(model.currentResolution(), resolution);
}

// A report from the engine is taken over only where it differs from what is held. The second
// argument carries the weigh time and the third the tolerance; the weigh time is ignored while
// cattle damping is held.
void TestWeighingSetupModel::dampingReportIsAdopted()
{
    SetupSaveCounter saves;
    WeighingSetupModel model(nullptr, &saves);
    SetupSignalLog log(&model);
    // Cattle damping: only the tolerance is adopted.
    model.eh_dampingSetupChanged(1, 6, 3, 4, 10, 0, 0.0f);
    QCOMPARE(log.take(), QStringList({"toleranceChanged()", "toleranceUpdated(3)"}));
    QCOMPARE(saves.saves, 1);
    // The same report again emits nothing and saves nothing, unlike a setter, which emits Updated
    // even for an equal value. As Updated goes out to the engine and the engine answers with a
    // report, an Updated here could keep the two calling each other.
    model.eh_dampingSetupChanged(1, 6, 3, 4, 10, 0, 0.0f);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(saves.saves, 1);
    // Averaging: the weigh time is adopted as well.
    model.setDampSystem(WeighingSetupModel::AVERAGING);
    log.take();
    model.eh_dampingSetupChanged(5, 2, 3, 4, 5, 0, 0.0f);
    // Tolerance 3 is already held from the first report, so only the weigh time moves.
    QCOMPARE(log.take(), QStringList({"weighTimeChanged()", "weighTimeUpdated(3)"}));
    QCOMPARE(model.weighTime(), WeighingSetupModel::WEIGH_TIME_0p5_S);
    QCOMPARE(saves.saves, 2);
    // A weigh time beyond the table is refused, nothing saved.
    model.eh_dampingSetupChanged(5, 255, 3, 4, 5, 0, 0.0f);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(saves.saves, 2);
}

void TestWeighingSetupModel::reentrantReportThroughTheEngine()
{
    // The real engine answers each damping change with its damping report,
    // inside the setter's own call.
    QObject parent;
    auto* facade = new WeighScaleFacade(&parent);
    facade->initWeighScaleEngine();
    SetupSaveCounter saves;
    WeighingSetupModel model(nullptr, &saves);
    // Model and facade live in the same thread, so these connections are plain nested calls and
    // the report has been handled when the setter returns. Queued connections would let the checks
    // run before the report arrived.
    connect(&model, &WeighingSetupModel::dampSystemUpdated, facade, &WeighScaleFacade::eh_dampSystemUpdatedFromQuorvel);
    connect(&model, &WeighingSetupModel::weighTimeUpdated, facade, &WeighScaleFacade::eh_weighTimeUpdatedFromQuorvel);
    connect(&model, &WeighingSetupModel::toleranceUpdated, facade, &WeighScaleFacade::eh_toleranceUpdatedFromQuorvel);
    connect(facade, &WeighScaleFacade::dampingSetupChanged, &model, &WeighingSetupModel::eh_dampingSetupChanged);
    QSignalSpy reports(facade, &WeighScaleFacade::dampingSetupChanged);

    model.setDampSystem(WeighingSetupModel::AVERAGING);
    // Averaging from the setup: filter length mode 3 (weigh time 0.5 s), tolerance 2.
    QCOMPARE(int(WeighScalePortPrivate::DAMPSETU.DampType), 5);
    QCOMPARE(int(WeighScalePortPrivate::DAMPSETU.FilterLengthMode), 3);
    // The model started with 1 s. The engine's own filter length for averaging came back in the
    // report and replaced it.
    QCOMPARE(model.weighTime(), WeighingSetupModel::WEIGH_TIME_0p5_S);
    QCOMPARE(model.tolerance(), WeighingSetupModel::TOLERANCE_P5D);
    // A lower bound only, as the exact number of saves during the change of system is not fixed
    // here.
    QVERIFY(saves.saves >= 1);
    // Baseline for the next step, so that the reports caused by the change of system do not count
    // there.
    const int reportsAfterSystem = reports.count();

    model.setWeighTime(WeighingSetupModel::WEIGH_TIME_5_S);
    // The new value must reach the engine and survive the report that comes back inside the call:
    // mode 10 there, 5 s here.
    QCOMPARE(int(WeighScalePortPrivate::DAMPSETU.FilterLengthMode), 10);
    QCOMPARE(model.weighTime(), WeighingSetupModel::WEIGH_TIME_5_S);
    // Exactly one more report shows that taking over the answer does not push the value out a
    // second time.
    QCOMPARE(reports.count(), reportsAfterSystem + 1);
    model.setTolerance(WeighingSetupModel::TOLERANCE_10D);
    QCOMPARE(int(WeighScalePortPrivate::DAMPSETU.ToleranceMode), 6);
    QCOMPARE(model.tolerance(), WeighingSetupModel::TOLERANCE_10D);
}

// Elements are handled in document order. Here the weigh time comes first, opposite to the order
// in which save() writes. Unlike setWeighTime(), the load keeps the value under cattle damping,
// but it emits no weighTimeUpdated, and the later change to averaging does not make up for it.
void TestWeighingSetupModel::documentOrderDecidesTheWeighTime()
{
    WeighingSetupModel model(nullptr, &m_saves);
    SetupSignalLog log(&model);
    setupLoad(model, QStringLiteral("<WeighingSetupModel><weighTime>3s</weighTime>"
                                    "<dampSystem>averaging</dampSystem></WeighingSetupModel>"));
    // The weigh time is held, but was not pushed: cattle damping was held then.
    QCOMPARE(model.weighTime(), WeighingSetupModel::WEIGH_TIME_3_S);
    QCOMPARE(log.take(), QStringList({"dampSystemUpdated(5)"}));
}

// An empty word, an unknown word and a number out of range each leave the held default, yet
// Updated is still emitted with that default. The element with an unknown name is passed over
// without a signal.
void TestWeighingSetupModel::emptyWordKeepsTheValue()
{
    WeighingSetupModel model(nullptr, &m_saves);
    SetupSignalLog log(&model);
    setupLoad(model, QStringLiteral("<WeighingSetupModel><dampSystem></dampSystem><tolerance>0.7d</tolerance>"
                                    "<setTare>1e30</setTare><unknown>1</unknown></WeighingSetupModel>"));
    QCOMPARE(model.dampSystem(), WeighingSetupModel::DAMP3_CATTLE);
    // 1e30 still fits into a float, whose limit is about 3.4e38, so it is refused for its size and
    // not because it cannot be read.
    QCOMPARE(model.setTare(), 0.0f);
    QCOMPARE(log.take(), QStringList({"dampSystemUpdated(1)", "setTareUpdated(0)", "toleranceUpdated(2)"}));
}

// Stored words match only exactly: case and surrounding blanks count, and nothing is trimmed.
void TestWeighingSetupModel::storedWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("known");
    QTest::newRow("exact") << "vuda4_sheep" << true;
    QTest::newRow("other case") << "Vuda4_sheep" << false;
    QTest::newRow("leading blank") << " vuda4_sheep" << false;
    QTest::newRow("empty") << "" << false;
}

void TestWeighingSetupModel::storedWords()
{
    QFETCH(QString, text);
    QFETCH(bool, known);
    // Begins with a system other than the one the rows name, so the check below can tell a value
    // written by fromString() from one left alone. A failed conversion must not touch it.
    WeighingSetupModel::DampSystem system = WeighingSetupModel::DAMP3_SHEEP;
    QCOMPARE(WeighingSetupModel::fromString(text, system), known);
    QCOMPARE(system, known ? WeighingSetupModel::VUDA4_SHEEP : WeighingSetupModel::DAMP3_SHEEP);

    QCOMPARE(WeighingSetupModel::toString(WeighingSetupModel::TOLERANCE_P5D), QStringLiteral("0.5d"));
    // A tolerance out of range is written as the default word, whereas a damping system without a
    // stored word gives an empty string, as the next check shows.
    QCOMPARE(WeighingSetupModel::toString(static_cast<WeighingSetupModel::Tolerance>(9)), QStringLiteral("0.5d"));
    QCOMPARE(WeighingSetupModel::toString(WeighingSetupModel::SMART_DRAFTING), QString());
    QCOMPARE(WeighingSetupModel::toString(WeighingSetupModel::WEIGH_TIME_1_S), QStringLiteral("1s"));
    WeighingSetupModel::LoadBarType type = WeighingSetupModel::LOAD_BAR_TYPE_KORVATH;
    QVERIFY(WeighingSetupModel::fromString(QStringLiteral("te pari cattle drafter 2000 kg"), type));
    // The number matters as well as the name, because loadBarTypeUpdated carries it to its
    // receivers.
    QCOMPARE(int(type), 9);
    units::weight::WeightUnits units = units::weight::Kilograms;
    QVERIFY(WeighingSetupModel::fromString(QStringLiteral("lb"), units));
    QCOMPARE(units, units::weight::Pounds);
    QCOMPARE(units::weight::unitsStr(units::weight::Pounds), QStringLiteral("lb"));
}

// Texts for display come from WeighingSetupEnumUtils and are separate from the stored words, so
// changing one here does not affect saved settings. A system without a display text gives an empty
// string.
void TestWeighingSetupModel::displayTexts()
{
    QCOMPARE(WeighingSetupEnumUtils::dampSystemEnumToStr(WeighingSetupModel::IN_MOTION),
             QStringLiteral("In Motion(Banana)"));
    QCOMPARE(WeighingSetupEnumUtils::dampSystemEnumToStr(WeighingSetupModel::SMART_DRAFTING), QString());
    QCOMPARE(WeighingSetupEnumUtils::loadBarTypeEnumToStr(WeighingSetupModel::LOAD_BAR_TYPE_DIGISTAR_STD_3300_LB),
             QStringLiteral("Digi-Star 3300 lb"));
    QCOMPARE(WeighingSetupEnumUtils::autoZeroTrackEnumToStr(WeighingSetupModel::AUTO_ZERO_TRACK_ON_GROSS),
             QStringLiteral("On Gross"));
    QCOMPARE(WeighingSetupEnumUtils::weighTimeEnumToStr(WeighingSetupModel::WEIGH_TIME_10_S), QStringLiteral("10s"));
    QCOMPARE(WeighingSetupEnumUtils::toleranceEnumToStr(WeighingSetupModel::TOLERANCE_P25D), QStringLiteral("0.25d"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the test class with Q_OBJECT is defined in this source file; the two helper
// classes have no Q_OBJECT, as they declare no signals or slots.
QTEST_GUILESS_MAIN(TestWeighingSetupModel)
#include "tst_weighingsetupmodel.moc"
