/*
 * Declares a store with a list per parameter, a selected set index, and a pair of signals for each
 * parameter. Getters and plain setters work on the selected set, while the base setters address
 * set 0 whatever is selected. The text functions convert values for load and save, which form the
 * model's side of the favourites interface.
 */
#pragma once

#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QVector>

// The user-side copy of the Vuda4 damping parameters, by parameter set (one
// set, index 0). Every accepted value goes to the engine through the updated
// signals (set index first), a real change also to the screens through the
// changed signals. Kept in the settings document as "Vuda4WeighingSetupModel",
// with the flag that offers the advanced setup soft key.
class Vuda4WeighingSetupModel : public QObject, public FavouriteClient
{
    Q_OBJECT

public:
    // Sizes the lists and bounds the index. Saving and loading handle index 0 alone, so raising
    // this number does not by itself make further sets persist.
    static constexpr quint16 MAX_VUDA4_COUNT = 1;

    // The names from here to kMoveStartTimeBackwardsFlag are both written by save and used to find
    // the data again. If one is renamed, documents saved before lose that value on loading, as
    // unknown elements are passed over.
    static inline const QString kRootNode = QStringLiteral("Vuda4WeighingSetupModel");
    static inline const QString kShowSettingSoftkey = QStringLiteral("showSettingSoftkey");
    static inline const QString kVuda4Conf = QStringLiteral("Vuda4Conf");
    static inline const QString kIndex = QStringLiteral("index");
    static inline const QString kCutoffWaveLength = QStringLiteral("cutoffWaveLength");
    static inline const QString kUncertaintyFactor = QStringLiteral("uncertaintyFactor");
    static inline const QString kDirectlyMeasuredUncertaintyLength
        = QStringLiteral("directlyMeasuredUncertaintyLength");
    static inline const QString kDirectlyMeasuredUncertaintyFactor
        = QStringLiteral("directlyMeasuredUncertaintyFactor");
    static inline const QString kMaxSkippedPeakCounter = QStringLiteral("maxSkippedPeakCounter");
    static inline const QString kHalfWaveFactor = QStringLiteral("halfWaveFactor");
    static inline const QString kPeakSkipThreshold = QStringLiteral("peakSkipThreshold");
    static inline const QString kIsSlidingFilter = QStringLiteral("isSlidingFilter");
    static inline const QString kSlidingWindowLength = QStringLiteral("slidingWindowLength");
    static inline const QString kPrefilterBeta = QStringLiteral("prefilterBeta");
    static inline const QString kPrefilterLength = QStringLiteral("prefilterLength");
    static inline const QString kGapSizeMultiplier = QStringLiteral("gapSizeMultiplier");
    static inline const QString kMoveStartTimeBackwardsFlag = QStringLiteral("moveStartTimeBackwardsFlag");
    // Must not be 0, the one length that the cutoff setters refuse.
    static constexpr ushort kStartCutoffWaveLength = 50;

    explicit Vuda4WeighingSetupModel(QObject* parent);

    // Values of the current set.
    ushort vuda4Index() const { return m_index; }
    // The getters index their lists without a check of their own; they rely on m_index staying
    // below MAX_VUDA4_COUNT.
    ushort cutoffWaveLength() const { return m_cutoffWaveLength[m_index].value(); }
    float uncertFactor() const { return m_uncertaintyFactor[m_index].value(); }
    ushort directlyMeasuredUncertLength() const { return m_directlyMeasuredUncertaintyLength[m_index].value(); }
    float directlyMeasuredUncertFactor() const { return m_directlyMeasuredUncertaintyFactor[m_index].value(); }
    ushort maxSkippedPeakCounter() const { return m_maxSkippedPeakCounter[m_index].value(); }
    float halfWaveFactor() const { return m_halfWaveFactor[m_index].value(); }
    float peakSkipThreshold() const { return m_peakSkipThreshold[m_index].value(); }
    bool isSlidingFilter() const { return m_isSlidingFilter[m_index].value(); }
    float slidingWindowLength() const { return m_slidingWindowLength[m_index].value(); }
    float prefilterBeta() const { return m_prefilterBeta[m_index].value(); }
    ushort prefilterLength() const { return m_prefilterLength[m_index].value(); }
    float gapSizeMultiplier() const { return m_gapSizeMultiplier[m_index].value(); }
    bool moveStartTimeBackwardsFlag() const { return m_moveStartTimeBackwardsFlag[m_index].value(); }
    // One flag for the whole model, not one per set. This class gives it no setter or signal; its
    // value comes from the default or from load.
    bool showSettingSoftkey() const { return m_showSettingSoftkey.value(); }

    // Only index 0 exists; another is ignored.
    void setVuda4Index(ushort index);
    // Each ignores the values its parameter cannot take (a cutoff wave length
    // of 0, an uncertainty factor of 0 or less, a negative directly measured
    // uncertainty factor); an accepted value always goes to the engine.
    void setCutoffWaveLength(ushort value);
    void setUncertFactor(float value);
    void setDirectlyMeasuredUncertLength(ushort value);
    void setDirectlyMeasuredUncertFactor(float value);
    void setMaxSkippedPeakCounter(ushort value);
    void setHalfWaveFactor(float value);
    void setPeakSkipThreshold(float value);
    void setIsSlidingFilter(bool value);
    void setSlidingWindowLength(float value);
    void setPrefilterBeta(float value);
    void setPrefilterLength(ushort value);
    void setGapSizeMultiplier(float value);
    void setMoveStartTimeBackwardsFlag(bool value);
    // The engine's own base values, always into set 0.
    void setBaseCutoffWaveLength(ushort value);
    // Also refuses 0, negative values and NaN. An accepted factor is announced through the same
    // signals as a user's edit.
    void setBaseUncertFactor(float value);

    // Texts of the settings document.
    static QString toString(ushort value);
    // The overloads are picked by argument type and decide the text format, so pass exactly a
    // ushort, float or bool; a plain int is ambiguous and does not compile.
    static QString toString(float value);
    static QString toString(bool value);
    // The number overloads return false when the text does not convert and then leave 0 in value,
    // so the old content is lost either way.
    static bool fromString(const QString& text, ushort& value);
    static bool fromString(const QString& text, float& value);
    static bool fromString(const QString& text, bool& value);

    QString rootNode() const override { return kRootNode; }
    // Loading emits the setters' signals, so listeners connected beforehand receive each accepted
    // value. The selected index is the same afterwards as before.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

signals:
    // A changed signal means that the stored value differs from before, and its listeners read the
    // new one through a getter. The updated signal follows each accepted write, changed or not,
    // and carries the set index and value along.
    void vuda4IndexChanged();
    void vuda4IndexUpdated(ushort index);
    void cutoffWaveLengthChanged();
    void cutoffWaveLengthUpdated(ushort index, ushort value);
    void uncertFactorChanged();
    void uncertFactorUpdated(ushort index, float value);
    void directlyMeasuredUncertLengthCanged();
    void directlyMeasuredUncertLengthUpdated(ushort index, ushort value);
    void directlyMeasuredUncertFactorCanged();
    void directlyMeasuredUncertFactorUpdated(ushort index, float value);
    void maxSkippedPeakCounterChanged();
    void maxSkippedPeakCounterUpdated(ushort index, ushort value);
    void halfWaveFactorChanged();
    void halfWaveFactorUpdated(ushort index, float value);
    void peakSkipThresholdChanged();
    void peakSkipThresholdUpdated(ushort index, float value);
    void isSlidingFilterChanged();
    void isSlidingFilterUpdated(ushort index, bool value);
    void slidingWindowLengthChanged();
    void slidingWindowLengthUpdated(ushort index, float value);
    void prefilterBetaChanged();
    void prefilterBetaUpdated(ushort index, float value);
    void prefilterLengthChanged();
    void prefilterLengthUpdated(ushort index, ushort value);
    void gapSizeMultiplierChanged();
    void gapSizeMultiplierUpdated(ushort index, float value);
    void moveStartTimeBackwardsFlagChanged();
    void moveStartTimeBackwardsFlagUpdated(ushort index, bool value);

private:
    // The template is defined in the source file, so it can be instantiated only there. The list,
    // the value and the updated signal must agree on T, which makes a mismatched signal a compile
    // error.
    template <typename T>
    void setParameter(QVector<ExtendedAttributes<T>>& list, ushort index, T value,
                      void (Vuda4WeighingSetupModel::*changed)(), void (Vuda4WeighingSetupModel::*updated)(ushort, T));
    // Writes through the plain setters, so m_index must already point to the set being filled.
    void loadSet(const QDomElement& set);

    // Subscript into every list below, always less than MAX_VUDA4_COUNT.
    ushort m_index = 0;
    // The lists run in parallel: entry n of each one belongs to parameter set n, and all have the
    // same length from construction on.
    QVector<ExtendedAttributes<ushort>> m_cutoffWaveLength;
    QVector<ExtendedAttributes<float>> m_uncertaintyFactor;
    QVector<ExtendedAttributes<ushort>> m_directlyMeasuredUncertaintyLength;
    QVector<ExtendedAttributes<float>> m_directlyMeasuredUncertaintyFactor;
    QVector<ExtendedAttributes<ushort>> m_maxSkippedPeakCounter;
    QVector<ExtendedAttributes<float>> m_halfWaveFactor;
    QVector<ExtendedAttributes<float>> m_peakSkipThreshold;
    QVector<ExtendedAttributes<bool>> m_isSlidingFilter;
    QVector<ExtendedAttributes<float>> m_slidingWindowLength;
    QVector<ExtendedAttributes<float>> m_prefilterBeta;
    QVector<ExtendedAttributes<ushort>> m_prefilterLength;
    QVector<ExtendedAttributes<float>> m_gapSizeMultiplier;
    QVector<ExtendedAttributes<bool>> m_moveStartTimeBackwardsFlag;
    // False until a document supplies a value, and written back by save except for a favourite.
    ExtendedAttributes<bool> m_showSettingSoftkey{false};
};
