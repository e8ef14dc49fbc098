/*
 * Stores the filter parameters by set and announces writes to them. A setter drops a value its
 * parameter cannot take, if there is such a limit, and passes the rest to setParameter, which
 * stores and signals. Loading runs through the same setters, so values from a document meet the
 * same checks and reach the same listeners as edits. The plain setters write to the set in
 * m_index, which load therefore moves to 0 for a while. Saving reads set 0 directly and emits
 * nothing.
 */
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"

#include <cmath>

namespace {
constexpr int kVuda4ModelFloatDigits = 6;
} // namespace

// Every list gets MAX_VUDA4_COUNT entries, so an index that setVuda4Index accepts is valid in all
// of them. The uncertainty factor starts at 0, a value its own setter refuses: once a positive
// factor is stored, the setters cannot bring it back to 0.
Vuda4WeighingSetupModel::Vuda4WeighingSetupModel(QObject* parent)
    : QObject(parent)
    , m_cutoffWaveLength(MAX_VUDA4_COUNT, ExtendedAttributes<ushort>(kStartCutoffWaveLength))
    , m_uncertaintyFactor(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_directlyMeasuredUncertaintyLength(MAX_VUDA4_COUNT, ExtendedAttributes<ushort>(0))
    , m_directlyMeasuredUncertaintyFactor(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_maxSkippedPeakCounter(MAX_VUDA4_COUNT, ExtendedAttributes<ushort>(0))
    , m_halfWaveFactor(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_peakSkipThreshold(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_isSlidingFilter(MAX_VUDA4_COUNT, ExtendedAttributes<bool>(false))
    , m_slidingWindowLength(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_prefilterBeta(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_prefilterLength(MAX_VUDA4_COUNT, ExtendedAttributes<ushort>(0))
    , m_gapSizeMultiplier(MAX_VUDA4_COUNT, ExtendedAttributes<float>(0.0f))
    , m_moveStartTimeBackwardsFlag(MAX_VUDA4_COUNT, ExtendedAttributes<bool>(false))
{
}

// Shared end of the parameter setters; the two signals come in as member pointers. With 50 stored,
// writing 50 emits only updated(0, 50), while writing 60 stores it, emits changed and then
// updated(0, 60). The index is not checked here, so callers must pass one below MAX_VUDA4_COUNT.
template <typename T>
void Vuda4WeighingSetupModel::setParameter(QVector<ExtendedAttributes<T>>& list, ushort index, T value,
                                           void (Vuda4WeighingSetupModel::*changed)(),
                                           void (Vuda4WeighingSetupModel::*updated)(ushort, T))
{
    // Floats are compared exactly: any edit is a change.
    if (!(list[index].value() == value)) {
        list[index].setValue(value);
        // The changed signal carries no value, so listeners have to ask a getter; the new value
        // must be stored before this line. A directly connected listener should not call the same
        // setter with another value, since the outer call would still send its own value last.
        emit(this->*changed)();
    }
    // This stands outside the comparison on purpose of the contract: an equal value is sent again,
    // so a repeated write can refresh the engine.
    emit(this->*updated)(index, value);
}

void Vuda4WeighingSetupModel::setVuda4Index(ushort index)
{
    // This check keeps m_index a valid subscript for the getters and setters, which do not test it
    // again. With one set, index 1 is dropped without a signal.
    if (index >= MAX_VUDA4_COUNT)
        return;
    if (index != m_index) {
        m_index = index;
        emit vuda4IndexChanged();
    }
    emit vuda4IndexUpdated(index);
}

void Vuda4WeighingSetupModel::setCutoffWaveLength(ushort value)
{
    // Returning here skips both signals: a 0 written over 50 leaves 50 in place and the engine
    // hears nothing.
    if (value == 0)
        return;
    setParameter(m_cutoffWaveLength, m_index, value, &Vuda4WeighingSetupModel::cutoffWaveLengthChanged,
                 &Vuda4WeighingSetupModel::cutoffWaveLengthUpdated);
}

void Vuda4WeighingSetupModel::setUncertFactor(float value)
{
    // The negated comparison also refuses NaN, for which every ordered comparison is false; a test
    // for value <= 0 would let it through.
    if (!(value > 0.0f))
        return;
    setParameter(m_uncertaintyFactor, m_index, value, &Vuda4WeighingSetupModel::uncertFactorChanged,
                 &Vuda4WeighingSetupModel::uncertFactorUpdated);
}

// Passes set 0 instead of m_index, so the result does not depend on which set is selected, and the
// updated signal names set 0.
void Vuda4WeighingSetupModel::setBaseCutoffWaveLength(ushort value)
{
    if (value == 0)
        return;
    setParameter(m_cutoffWaveLength, 0, value, &Vuda4WeighingSetupModel::cutoffWaveLengthChanged,
                 &Vuda4WeighingSetupModel::cutoffWaveLengthUpdated);
}

void Vuda4WeighingSetupModel::setBaseUncertFactor(float value)
{
    if (!(value > 0.0f))
        return;
    setParameter(m_uncertaintyFactor, 0, value, &Vuda4WeighingSetupModel::uncertFactorChanged,
                 &Vuda4WeighingSetupModel::uncertFactorUpdated);
}

// Zero is accepted here, unlike for the cutoff wave length.
void Vuda4WeighingSetupModel::setDirectlyMeasuredUncertLength(ushort value)
{
    setParameter(m_directlyMeasuredUncertaintyLength, m_index, value,
                 &Vuda4WeighingSetupModel::directlyMeasuredUncertLengthCanged,
                 &Vuda4WeighingSetupModel::directlyMeasuredUncertLengthUpdated);
}

void Vuda4WeighingSetupModel::setDirectlyMeasuredUncertFactor(float value)
{
    // Only values below zero are refused: -0.5 is dropped, while 0 is stored and sent on.
    if (value < 0.0f)
        return;
    setParameter(m_directlyMeasuredUncertaintyFactor, m_index, value,
                 &Vuda4WeighingSetupModel::directlyMeasuredUncertFactorCanged,
                 &Vuda4WeighingSetupModel::directlyMeasuredUncertFactorUpdated);
}

// This setter and those after it, down to setMoveStartTimeBackwardsFlag, have no range check; what
// the type can hold is stored and sent on.
void Vuda4WeighingSetupModel::setMaxSkippedPeakCounter(ushort value)
{
    setParameter(m_maxSkippedPeakCounter, m_index, value, &Vuda4WeighingSetupModel::maxSkippedPeakCounterChanged,
                 &Vuda4WeighingSetupModel::maxSkippedPeakCounterUpdated);
}

void Vuda4WeighingSetupModel::setHalfWaveFactor(float value)
{
    setParameter(m_halfWaveFactor, m_index, value, &Vuda4WeighingSetupModel::halfWaveFactorChanged,
                 &Vuda4WeighingSetupModel::halfWaveFactorUpdated);
}

void Vuda4WeighingSetupModel::setPeakSkipThreshold(float value)
{
    setParameter(m_peakSkipThreshold, m_index, value, &Vuda4WeighingSetupModel::peakSkipThresholdChanged,
                 &Vuda4WeighingSetupModel::peakSkipThresholdUpdated);
}

void Vuda4WeighingSetupModel::setIsSlidingFilter(bool value)
{
    setParameter(m_isSlidingFilter, m_index, value, &Vuda4WeighingSetupModel::isSlidingFilterChanged,
                 &Vuda4WeighingSetupModel::isSlidingFilterUpdated);
}

void Vuda4WeighingSetupModel::setSlidingWindowLength(float value)
{
    setParameter(m_slidingWindowLength, m_index, value, &Vuda4WeighingSetupModel::slidingWindowLengthChanged,
                 &Vuda4WeighingSetupModel::slidingWindowLengthUpdated);
}

void Vuda4WeighingSetupModel::setPrefilterBeta(float value)
{
    setParameter(m_prefilterBeta, m_index, value, &Vuda4WeighingSetupModel::prefilterBetaChanged,
                 &Vuda4WeighingSetupModel::prefilterBetaUpdated);
}

void Vuda4WeighingSetupModel::setPrefilterLength(ushort value)
{
    setParameter(m_prefilterLength, m_index, value, &Vuda4WeighingSetupModel::prefilterLengthChanged,
                 &Vuda4WeighingSetupModel::prefilterLengthUpdated);
}

void Vuda4WeighingSetupModel::setGapSizeMultiplier(float value)
{
    setParameter(m_gapSizeMultiplier, m_index, value, &Vuda4WeighingSetupModel::gapSizeMultiplierChanged,
                 &Vuda4WeighingSetupModel::gapSizeMultiplierUpdated);
}

void Vuda4WeighingSetupModel::setMoveStartTimeBackwardsFlag(bool value)
{
    setParameter(m_moveStartTimeBackwardsFlag, m_index, value,
                 &Vuda4WeighingSetupModel::moveStartTimeBackwardsFlagChanged,
                 &Vuda4WeighingSetupModel::moveStartTimeBackwardsFlagUpdated);
}

// ---- texts ----

QString Vuda4WeighingSetupModel::toString(ushort value)
{
    return QString::number(value);
}

QString Vuda4WeighingSetupModel::toString(float value)
{
    // QString::number writes a decimal point whatever the system language, and toFloat reads it
    // the same way, so documents can move between locales. Small values use an exponent: 0.00001
    // becomes "1e-05", which also reads back.
    return QString::number(double(value), 'g', kVuda4ModelFloatDigits);
}

QString Vuda4WeighingSetupModel::toString(bool value)
{
    // fromString compares with exactly this lower-case "true", so the two have to change together.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool Vuda4WeighingSetupModel::fromString(const QString& text, ushort& value)
{
    bool ok = false;
    // Base 10 is fixed, so "0x10" does not convert. Neither does "70000", which exceeds a ushort;
    // in such cases value becomes 0 and the result is false.
    value = text.toUShort(&ok, 10);
    return ok;
}

bool Vuda4WeighingSetupModel::fromString(const QString& text, float& value)
{
    bool ok = false;
    value = text.toFloat(&ok);
    // "nan" and "inf" are no parameter values: they read as a text that
    // does not convert.
    if (!ok || !std::isfinite(value)) {
        // The caller's variable is cleared because loadSet uses it without looking at the result;
        // otherwise a NaN or an infinity could reach a setter.
        value = 0.0f;
        return false;
    }
    return true;
}

bool Vuda4WeighingSetupModel::fromString(const QString& text, bool& value)
{
    // Any text other than "true" reads as false, including "True" and "1". This overload never
    // reports a failure.
    value = text == QLatin1String("true");
    return true;
}

// ---- settings document ----

bool Vuda4WeighingSetupModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(kRootNode);
    const auto append = [&document](QDomElement& to, const QString& name, QString text) {
        QDomElement element = document.createElement(name);
        // The text is escaped here, and loadSet undoes it with unescape before converting.
        element.appendChild(document.createTextNode(escape(text)));
        to.appendChild(element);
    };
    // A favourite leaves the soft key flag out, so it carries the filter parameters alone.
    if (!isFavourite)
        append(root, kShowSettingSoftkey, toString(m_showSettingSoftkey.value()));
    QDomElement set = document.createElement(kVuda4Conf);
    // load recognises the set by this attribute and would skip an element without it.
    set.setAttribute(kIndex, 0);
    // Set 0 is named outright here and below, so the selected index has no influence on what is
    // saved.
    append(set, kCutoffWaveLength, toString(m_cutoffWaveLength[0].value()));
    append(set, kUncertaintyFactor, toString(m_uncertaintyFactor[0].value()));
    append(set, kDirectlyMeasuredUncertaintyLength, toString(m_directlyMeasuredUncertaintyLength[0].value()));
    append(set, kDirectlyMeasuredUncertaintyFactor, toString(m_directlyMeasuredUncertaintyFactor[0].value()));
    append(set, kMaxSkippedPeakCounter, toString(m_maxSkippedPeakCounter[0].value()));
    append(set, kHalfWaveFactor, toString(m_halfWaveFactor[0].value()));
    append(set, kPeakSkipThreshold, toString(m_peakSkipThreshold[0].value()));
    append(set, kIsSlidingFilter, toString(m_isSlidingFilter[0].value()));
    append(set, kSlidingWindowLength, toString(m_slidingWindowLength[0].value()));
    append(set, kPrefilterBeta, toString(m_prefilterBeta[0].value()));
    append(set, kPrefilterLength, toString(m_prefilterLength[0].value()));
    append(set, kGapSizeMultiplier, toString(m_gapSizeMultiplier[0].value()));
    append(set, kMoveStartTimeBackwardsFlag, toString(m_moveStartTimeBackwardsFlag[0].value()));
    root.appendChild(set);
    // QDom nodes are handles to shared data, so appending to this by-value parent changes the
    // caller's tree.
    parent.appendChild(root);
    return true;
}

bool Vuda4WeighingSetupModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // The setters called by loadSet write to the set in m_index. It is assigned directly, not
    // through setVuda4Index, so that no index signal goes out for this temporary move.
    const ushort remembered = m_index;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == kShowSettingSoftkey)
            m_showSettingSoftkey.load(container, child, isFavourite);
        bool ok = false;
        const short index = child.attribute(kIndex).toShort(&ok, 10);
        // A missing attribute does not convert and is skipped, as is any index but 0. The soft key
        // element, which save writes without an index, also leaves the loop body here.
        if (!ok || index != 0)
            continue;
        m_index = 0;
        loadSet(child);
    }
    m_index = remembered;
    return true;
}

// Parameters are matched by element name, so their order is free and unknown names are passed
// over. A parameter with no element keeps its present value, and with repeated elements the last
// accepted one stays.
void Vuda4WeighingSetupModel::loadSet(const QDomElement& set)
{
    for (QDomElement child = set.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        QString text = child.text();
        unescape(text);
        // A text that does not convert gives 0 (false), which the setter may ignore.
        ushort whole = 0;
        // The three targets are fresh for each element, so no value carries over from the one
        // before.
        float real = 0.0f;
        bool flag = false;
        if (name == kCutoffWaveLength) {
            // The result is not needed: the text "abc" gives 0, which setCutoffWaveLength ignores,
            // so the old length stays. The same text for the half wave factor stores 0, because
            // that setter accepts it.
            fromString(text, whole);
            setCutoffWaveLength(whole);
        } else if (name == kUncertaintyFactor) {
            fromString(text, real);
            setUncertFactor(real);
        } else if (name == kDirectlyMeasuredUncertaintyLength) {
            fromString(text, whole);
            setDirectlyMeasuredUncertLength(whole);
        } else if (name == kDirectlyMeasuredUncertaintyFactor) {
            fromString(text, real);
            setDirectlyMeasuredUncertFactor(real);
        } else if (name == kMaxSkippedPeakCounter) {
            fromString(text, whole);
            setMaxSkippedPeakCounter(whole);
        } else if (name == kHalfWaveFactor) {
            fromString(text, real);
            setHalfWaveFactor(real);
        } else if (name == kPeakSkipThreshold) {
            fromString(text, real);
            setPeakSkipThreshold(real);
        } else if (name == kIsSlidingFilter) {
            fromString(text, flag);
            setIsSlidingFilter(flag);
        } else if (name == kSlidingWindowLength) {
            fromString(text, real);
            setSlidingWindowLength(real);
        } else if (name == kPrefilterBeta) {
            fromString(text, real);
            setPrefilterBeta(real);
        } else if (name == kPrefilterLength) {
            fromString(text, whole);
            setPrefilterLength(whole);
        } else if (name == kGapSizeMultiplier) {
            fromString(text, real);
            setGapSizeMultiplier(real);
        } else if (name == kMoveStartTimeBackwardsFlag) {
            fromString(text, flag);
            setMoveStartTimeBackwardsFlag(flag);
        }
    }
}
