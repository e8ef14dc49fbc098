#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The model's element as text, written as a favourite or not.
QString vuda4ElementText(Vuda4WeighingSetupModel& model, bool favourite)
{
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    model.save(settings, document, favourite);
    QDomDocument element;
    element.appendChild(element.importNode(settings.firstChildElement(), true));
    return element.toString(-1);
}

void vuda4Load(Vuda4WeighingSetupModel& model, const QString& text, bool favourite = false)
{
    QDomDocument document;
    QVERIFY(document.setContent(text));
    model.load(nullptr, document.documentElement(), favourite);
}

QString vuda4Element(const QString& sets, const QString& flag = QString())
{
    return QStringLiteral("<Vuda4WeighingSetupModel>%1%2</Vuda4WeighingSetupModel>").arg(flag, sets);
}

// Every signal of the model as "name(args)", in the order they came.
class Vuda4SignalLog : public QObject
{
public:
    explicit Vuda4SignalLog(Vuda4WeighingSetupModel* model)
    {
        const QMetaObject* meta = model->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names.insert(i, QString::fromLatin1(method.name()));
            auto* spy = new QSignalSpy(model, QByteArray("2") + method.methodSignature());
            m_spies << qMakePair(i, spy);
        }
    }
    ~Vuda4SignalLog() override
    {
        for (auto& entry : m_spies)
            delete entry.second;
    }
    // Sorted "name(args)" of every signal since the last call.
    QStringList take()
    {
        QStringList names;
        for (auto& entry : m_spies) {
            for (const QList<QVariant>& arguments : *entry.second) {
                QStringList values;
                for (const QVariant& value : arguments)
                    values << value.toString();
                names << m_names.value(entry.first) + QLatin1Char('(') + values.join(QLatin1Char(','))
                             + QLatin1Char(')');
            }
            entry.second->clear();
        }
        names.sort();
        return names;
    }

private:
    QMap<int, QString> m_names;
    QList<QPair<int, QSignalSpy*>> m_spies;
};

} // namespace

// The Vuda4 setup: its setters, its element in the settings document, and
// that every loaded value goes on to the engine.
class TestVuda4WeighingSetupModel : public QObject
{
    Q_OBJECT

private slots:
    void freshElement();
    void favouriteLeavesOutTheSoftkeyFlag();
    void ignoredValues_data();
    void ignoredValues();
    void sameValueOnlyUpdates();
    void onlyIndexZero();
    void floatTexts_data();
    void floatTexts();
    void loadTexts_data();
    void loadTexts();
    void setElementsByIndex();
    void loadingEqualValuesStillPushes();
    void roundTrip();
};

void TestVuda4WeighingSetupModel::freshElement()
{
    Vuda4WeighingSetupModel model(nullptr);
    QCOMPARE(vuda4ElementText(model, false),
             QStringLiteral("<Vuda4WeighingSetupModel><showSettingSoftkey>false</showSettingSoftkey>"
                            "<Vuda4Conf index=\"0\"><cutoffWaveLength>50</cutoffWaveLength>"
                            "<uncertaintyFactor>0</uncertaintyFactor>"
                            "<directlyMeasuredUncertaintyLength>0</directlyMeasuredUncertaintyLength>"
                            "<directlyMeasuredUncertaintyFactor>0</directlyMeasuredUncertaintyFactor>"
                            "<maxSkippedPeakCounter>0</maxSkippedPeakCounter><halfWaveFactor>0</halfWaveFactor>"
                            "<peakSkipThreshold>0</peakSkipThreshold><isSlidingFilter>false</isSlidingFilter>"
                            "<slidingWindowLength>0</slidingWindowLength><prefilterBeta>0</prefilterBeta>"
                            "<prefilterLength>0</prefilterLength><gapSizeMultiplier>0</gapSizeMultiplier>"
                            "<moveStartTimeBackwardsFlag>false</moveStartTimeBackwardsFlag></Vuda4Conf>"
                            "</Vuda4WeighingSetupModel>"));
}

void TestVuda4WeighingSetupModel::favouriteLeavesOutTheSoftkeyFlag()
{
    Vuda4WeighingSetupModel model(nullptr);
    vuda4Load(model, vuda4Element(QString(), QStringLiteral("<showSettingSoftkey>yes</showSettingSoftkey>")));
    QVERIFY(model.showSettingSoftkey());
    const QString favourite = vuda4ElementText(model, true);
    QVERIFY(!favourite.contains(QStringLiteral("showSettingSoftkey")));
    QVERIFY(vuda4ElementText(model, false).contains(QStringLiteral("<showSettingSoftkey>true</showSettingSoftkey>")));
    // A favourite without the flag leaves it as it is.
    vuda4Load(model, favourite, true);
    QVERIFY(model.showSettingSoftkey());
    vuda4Load(model, vuda4Element(QString(), QStringLiteral("<showSettingSoftkey>FALSE</showSettingSoftkey>")));
    QVERIFY(!model.showSettingSoftkey());
    vuda4Load(model, vuda4Element(QString(), QStringLiteral("<showSettingSoftkey>True</showSettingSoftkey>")));
    QVERIFY(model.showSettingSoftkey());
}

void TestVuda4WeighingSetupModel::ignoredValues_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("taken");
    QTest::newRow("cutoff 0") << "cutoff 0" << false;
    QTest::newRow("cutoff 1") << "cutoff 1" << true;
    QTest::newRow("uncertainty 0") << "uncertainty 0" << false;
    QTest::newRow("uncertainty -1") << "uncertainty -1" << false;
    QTest::newRow("uncertainty 0.01") << "uncertainty 0.01" << true;
    QTest::newRow("direct 0") << "direct 0" << true;
    QTest::newRow("direct -0.5") << "direct -0.5" << false;
    QTest::newRow("base cutoff 0") << "basecutoff 0" << false;
    QTest::newRow("base uncertainty -1") << "baseuncertainty -1" << false;
    QTest::newRow("base uncertainty 2") << "baseuncertainty 2" << true;
}

void TestVuda4WeighingSetupModel::ignoredValues()
{
    QFETCH(QString, call);
    QFETCH(bool, taken);
    Vuda4WeighingSetupModel model(nullptr);
    model.setDirectlyMeasuredUncertFactor(3.0f);
    Vuda4SignalLog log(&model);
    const QString what = call.section(QLatin1Char(' '), 0, 0);
    const float value = call.section(QLatin1Char(' '), 1).toFloat();
    if (what == QLatin1String("cutoff"))
        model.setCutoffWaveLength(ushort(value));
    else if (what == QLatin1String("uncertainty"))
        model.setUncertFactor(value);
    else if (what == QLatin1String("direct"))
        model.setDirectlyMeasuredUncertFactor(value);
    else if (what == QLatin1String("basecutoff"))
        model.setBaseCutoffWaveLength(ushort(value));
    else
        model.setBaseUncertFactor(value);
    QCOMPARE(log.take().size(), taken ? 2 : 0);
}

void TestVuda4WeighingSetupModel::sameValueOnlyUpdates()
{
    Vuda4WeighingSetupModel model(nullptr);
    Vuda4SignalLog log(&model);
    model.setCutoffWaveLength(50);
    QCOMPARE(log.take(), QStringList({"cutoffWaveLengthUpdated(0,50)"}));
    model.setHalfWaveFactor(0.5f);
    QCOMPARE(log.take(), QStringList({"halfWaveFactorChanged()", "halfWaveFactorUpdated(0,0.5)"}));
    model.setHalfWaveFactor(0.5f);
    QCOMPARE(log.take(), QStringList({"halfWaveFactorUpdated(0,0.5)"}));
    model.setMoveStartTimeBackwardsFlag(true);
    QCOMPARE(log.take(),
             QStringList({"moveStartTimeBackwardsFlagChanged()", "moveStartTimeBackwardsFlagUpdated(0,true)"}));
}

void TestVuda4WeighingSetupModel::onlyIndexZero()
{
    Vuda4WeighingSetupModel model(nullptr);
    Vuda4SignalLog log(&model);
    model.setVuda4Index(1);
    QCOMPARE(log.take(), QStringList());
    model.setVuda4Index(0);
    model.setVuda4Index(0);
    QCOMPARE(log.take(), QStringList({"vuda4IndexUpdated(0)", "vuda4IndexUpdated(0)"}));
    QCOMPARE(model.vuda4Index(), ushort(0));
}

void TestVuda4WeighingSetupModel::floatTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.83") << 0.83f << "0.83";
    QTest::newRow("six digits") << 1.2345678f << "1.23457";
    QTest::newRow("whole") << 3.0f << "3";
}

void TestVuda4WeighingSetupModel::floatTexts()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    Vuda4WeighingSetupModel model(nullptr);
    model.setUncertFactor(value);
    QVERIFY(vuda4ElementText(model, false)
                .contains(QStringLiteral("<uncertaintyFactor>%1</uncertaintyFactor>").arg(text)));
}

void TestVuda4WeighingSetupModel::loadTexts_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The cutoff wave length ignores the 0 that an unreadable text gives.
    QTest::newRow("cutoff abc") << "cutoffWaveLength" << "abc" << "50";
    QTest::newRow("cutoff 0") << "cutoffWaveLength" << "0" << "50";
    QTest::newRow("cutoff 70000") << "cutoffWaveLength" << "70000" << "50";
    QTest::newRow("cutoff 120") << "cutoffWaveLength" << "120" << "120";
    QTest::newRow("prefilter abc") << "prefilterLength" << "abc" << "0";
    QTest::newRow("prefilter 70000") << "prefilterLength" << "70000" << "0";
    QTest::newRow("prefilter 9") << "prefilterLength" << "9" << "9";
    QTest::newRow("sliding True") << "isSlidingFilter" << "True" << "false";
    QTest::newRow("sliding true") << "isSlidingFilter" << "true" << "true";
    QTest::newRow("gap 4.95") << "gapSizeMultiplier" << "4.95" << "4.95";
    QTest::newRow("gap nan") << "gapSizeMultiplier" << "nan" << "0";
    QTest::newRow("uncertainty -2") << "uncertaintyFactor" << "-2" << "0.5";
}

void TestVuda4WeighingSetupModel::loadTexts()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Vuda4WeighingSetupModel model(nullptr);
    model.setPrefilterLength(5);
    model.setGapSizeMultiplier(2.0f);
    model.setUncertFactor(0.5f);
    vuda4Load(model, vuda4Element(QStringLiteral("<Vuda4Conf index=\"0\"><%1>%2</%1></Vuda4Conf>").arg(element, text)));
    QVERIFY2(vuda4ElementText(model, false).contains(QStringLiteral("<%1>%2</%1>").arg(element, expected)),
             qPrintable(vuda4ElementText(model, false)));
}

void TestVuda4WeighingSetupModel::setElementsByIndex()
{
    Vuda4WeighingSetupModel model(nullptr);
    // Index 1 and a set without an index are skipped; any name with index 0 is read.
    vuda4Load(model,
              vuda4Element(QStringLiteral("<Vuda4Conf index=\"1\"><cutoffWaveLength>11</cutoffWaveLength></Vuda4Conf>"
                                          "<Vuda4Conf><cutoffWaveLength>12</cutoffWaveLength></Vuda4Conf>")));
    QCOMPARE(model.cutoffWaveLength(), ushort(50));
    vuda4Load(model, vuda4Element(QStringLiteral("<Other index=\"0\"><cutoffWaveLength>13</cutoffWaveLength>"
                                                 "<unknown>5</unknown></Other>")));
    QCOMPARE(model.cutoffWaveLength(), ushort(13));
}

void TestVuda4WeighingSetupModel::loadingEqualValuesStillPushes()
{
    Vuda4WeighingSetupModel model(nullptr);
    const QString fresh = vuda4ElementText(model, false);
    Vuda4SignalLog log(&model);
    // The fresh uncertainty factor 0 is one its setter ignores: twelve pushes.
    vuda4Load(model, fresh);
    QCOMPARE(log.take().size(), 12);
    model.setUncertFactor(0.83f);
    const QString written = vuda4ElementText(model, false);
    log.take();
    vuda4Load(model, written);
    const QStringList signalsSeen = log.take();
    QCOMPARE(signalsSeen.size(), 13);
    for (const QString& name : signalsSeen)
        QVERIFY2(name.contains(QStringLiteral("Updated(0,")), qPrintable(name));
}

void TestVuda4WeighingSetupModel::roundTrip()
{
    Vuda4WeighingSetupModel model(nullptr);
    model.setCutoffWaveLength(96);
    model.setUncertFactor(2.17f);
    model.setDirectlyMeasuredUncertLength(40);
    model.setDirectlyMeasuredUncertFactor(0.87f);
    model.setMaxSkippedPeakCounter(10);
    model.setHalfWaveFactor(1.66f);
    model.setPeakSkipThreshold(2.59f);
    model.setIsSlidingFilter(true);
    model.setSlidingWindowLength(1.5f);
    model.setPrefilterBeta(3.0f);
    model.setPrefilterLength(9);
    model.setGapSizeMultiplier(5.95f);
    model.setMoveStartTimeBackwardsFlag(true);
    const QString written = vuda4ElementText(model, false);
    Vuda4WeighingSetupModel read(nullptr);
    vuda4Load(read, written);
    QCOMPARE(vuda4ElementText(read, false), written);
    QCOMPARE(read.uncertFactor(), 2.17f);
    QCOMPARE(read.prefilterLength(), ushort(9));
    QVERIFY(read.moveStartTimeBackwardsFlag());
}

QTEST_GUILESS_MAIN(TestVuda4WeighingSetupModel)
#include "tst_vuda4weighingsetupmodel.moc"
