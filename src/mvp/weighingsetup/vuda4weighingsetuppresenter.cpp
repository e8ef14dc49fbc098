/*
 * Joins the advanced weighing page to the Vuda4 model through a table of rows, each pairing a
 * label and editor kind with a read and a write function. Page and presenter therefore exchange
 * row numbers and QVariant values. Model changes arrive through one signal per row and go to that
 * row's editor; edits take the opposite path. Choosing another set writes the index to the model
 * first and then refills the rows. The row table, the signal table and the refresh order must
 * agree on row numbers.
 */
#include "mvp/weighingsetup/vuda4weighingsetuppresenter.h"

#include "mvp/weighingsetup/advancedweighingsetupwdiget.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QVariant>

namespace {
using Model = Vuda4WeighingSetupModel;
using Kind = Vuda4WeighingSetupPresenter::Kind;
using Row = Vuda4WeighingSetupPresenter::Row;

// T is deduced from both the getter and the setter, so a pair of different types does not compile.
// QVariant::value() yields a default T, such as 0 or false, when the editor's value cannot be
// converted, and that default is what the setter receives.
template<typename T>
Row vuda4Row(const char* label, Kind kind, T (Model::*getter)() const, void (Model::*setter)(T))
{
    return Row{QString::fromLatin1(label), kind,
               [getter](const Model& model) { return QVariant::fromValue((model.*getter)()); },
               [setter](Model& model, const QVariant& value) { (model.*setter)(value.value<T>()); }};
}

// The model's changed signal of each row, in row order.
using ChangedSignal = void (Model::*)();
// The constructor indexes this by row number up to rows().size(), so a new row needs its signal
// here at the same position. Were two entries swapped, a change of one parameter would refresh the
// other's editor.
const ChangedSignal kChangedSignals[] = {
    &Model::uncertFactorChanged,
    &Model::directlyMeasuredUncertLengthCanged,
    &Model::directlyMeasuredUncertFactorCanged,
    &Model::cutoffWaveLengthChanged,
    &Model::maxSkippedPeakCounterChanged,
    &Model::halfWaveFactorChanged,
    &Model::peakSkipThresholdChanged,
    &Model::isSlidingFilterChanged,
    &Model::slidingWindowLengthChanged,
    &Model::prefilterBetaChanged,
    &Model::prefilterLengthChanged,
    &Model::gapSizeMultiplierChanged,
    &Model::moveStartTimeBackwardsFlagChanged,
};

// The order in which the page is filled: the cutoff wave length first.
const int kRefreshOrder[] = {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
} // namespace

const QVector<Row>& Vuda4WeighingSetupPresenter::rows()
{
    static const QVector<Row> table{
        vuda4Row("UncertaintyFactor:", Kind::Float, &Model::uncertFactor, &Model::setUncertFactor),
        vuda4Row("directlyMeasuredUncertaintyLength:", Kind::UnsignedShort, &Model::directlyMeasuredUncertLength,
                 &Model::setDirectlyMeasuredUncertLength),
        vuda4Row("directlyMeasuredUncertaintyFactor:", Kind::Float, &Model::directlyMeasuredUncertFactor,
                 &Model::setDirectlyMeasuredUncertFactor),
        vuda4Row("CutoffWaveLength:", Kind::UnsignedShort, &Model::cutoffWaveLength, &Model::setCutoffWaveLength),
        vuda4Row("MaxSkippedPeakCounter:", Kind::UnsignedShort, &Model::maxSkippedPeakCounter,
                 &Model::setMaxSkippedPeakCounter),
        vuda4Row("HalfWaveFactor:", Kind::Float, &Model::halfWaveFactor, &Model::setHalfWaveFactor),
        vuda4Row("PeakSkipThreshold:", Kind::Float, &Model::peakSkipThreshold, &Model::setPeakSkipThreshold),
        vuda4Row("isSlidingFilter:", Kind::Flag, &Model::isSlidingFilter, &Model::setIsSlidingFilter),
        vuda4Row("slidingFilterWindowLength:", Kind::Float, &Model::slidingWindowLength,
                 &Model::setSlidingWindowLength),
        vuda4Row("prefilterBeta:", Kind::Float, &Model::prefilterBeta, &Model::setPrefilterBeta),
        vuda4Row("prefilterLength:", Kind::UnsignedShort, &Model::prefilterLength, &Model::setPrefilterLength),
        vuda4Row("gapSizeMultiplier:", Kind::Float, &Model::gapSizeMultiplier, &Model::setGapSizeMultiplier),
        vuda4Row("moveStartTimeBackwardsFlag:", Kind::Flag, &Model::moveStartTimeBackwardsFlag,
                 &Model::setMoveStartTimeBackwardsFlag),
    };
    return table;
}

Vuda4WeighingSetupPresenter::Vuda4WeighingSetupPresenter(AdvancedWeighingSetupWdiget* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (Singleton<QuorvelApp>::exists())
        m_model = Singleton<QuorvelApp>::instance().vuda4WeighingSetupModel();
    // Without a model nothing is connected, and the null checks in the methods below make calls
    // from the page do nothing.
    if (!m_model)
        return;
    connect(m_model, &Model::vuda4IndexChanged, this, &Vuda4WeighingSetupPresenter::eh_vuda4IndexChangedFromModel);
    for (int row = 0; row < rows().size(); ++row)
        connect(m_model, kChangedSignals[row], this, [this, row] { parameterChangedFromModel(row); });
}

void Vuda4WeighingSetupPresenter::initialiseView()
{
    eh_vuda4IndexChangedFromModel();
    refreshAllFieldsExceptVuda4Index();
}

void Vuda4WeighingSetupPresenter::refreshAllFieldsExceptVuda4Index()
{
    // Each row must appear in the order table, or its editor would keep showing the previous set's
    // value after the index changes. Row 3 is CutoffWaveLength.
    for (int row : kRefreshOrder)
        parameterChangedFromModel(row);
}

void Vuda4WeighingSetupPresenter::eh_vuda4IndexChangedFromModel()
{
    if (m_model)
        m_view->setVuda4Index(m_model->vuda4Index());
}

void Vuda4WeighingSetupPresenter::vuda4IndexChangedFromView()
{
    if (!m_model)
        return;
    m_model->setVuda4Index(m_view->getVuda4Index());
    // The index is already in the model here, so the rows are read from the newly chosen set.
    refreshAllFieldsExceptVuda4Index();
}

void Vuda4WeighingSetupPresenter::parameterChangedFromModel(int row)
{
    if (m_model)
        m_view->setValue(row, rows().at(row).read(*m_model));
}

void Vuda4WeighingSetupPresenter::parameterChangedFromView(int row)
{
    if (m_model)
        rows().at(row).write(*m_model, m_view->value(row));
}
