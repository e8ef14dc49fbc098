#pragma once

#include "misc/weightunits.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QStringList>

class ICurrentSettings;

// The user's weighing configuration (damping system, weigh time, tolerance,
// zero tracking, power-up zero, reverse weighing, resolution, load-bar type,
// weight units, multiple span calibration, preset tare). Every set announces
// the value to the engine (the Updated signals), a real change also to the
// screens (the Changed signals); the engine's reports come back through the
// eh_ slots. Kept in the settings document as "WeighingSetupModel".
class WeighingSetupModel : public QObject, public FavouriteClient
{
    Q_OBJECT

public:
    enum DampSystem {
        DAMP3_CATTLE = 1,
        DAMP3_SHEEP = 2,
        FIXED_WEIGHING_TIME = 3,
        SMART_DRAFTING = 4,
        AVERAGING = 5,
        IN_MOTION = 6,
        VUDA4_CATTLE = 7,
        VUDA4_SHEEP = 8,
    };
    Q_ENUM(DampSystem)

    enum WeighTime {
        WEIGH_TIME_0p1_S = 0,
        WEIGH_TIME_0p3_S = 1,
        WEIGH_TIME_0p5_S = 2,
        WEIGH_TIME_1_S = 3,
        WEIGH_TIME_1p5_S = 4,
        WEIGH_TIME_2_S = 5,
        WEIGH_TIME_2p5_S = 6,
        WEIGH_TIME_3_S = 7,
        WEIGH_TIME_4_S = 8,
        WEIGH_TIME_5_S = 9,
        WEIGH_TIME_7_S = 10,
        WEIGH_TIME_10_S = 11,
    };
    Q_ENUM(WeighTime)

    enum Tolerance {
        TOLERANCE_P1D = 0,
        TOLERANCE_P25D = 1,
        TOLERANCE_P5D = 2,
        TOLERANCE_1D = 3,
        TOLERANCE_2D = 4,
        TOLERANCE_5D = 5,
        TOLERANCE_10D = 6,
    };
    Q_ENUM(Tolerance)

    enum AutoZeroTrack {
        AUTO_ZERO_TRACK_OFF = 0,
        AUTO_ZERO_TRACK_ON_NET = 1,
        AUTO_ZERO_TRACK_ON_GROSS = 2,
    };
    Q_ENUM(AutoZeroTrack)

    enum ResolutionFineMode {
        RESOLUTION_FINE_STEPS_0 = 0,
        RESOLUTION_FINE_STEPS_1 = 1,
        RESOLUTION_FINE_STEPS_2 = 2,
        RESOLUTION_FINE_STEPS_3 = 3,
        RESOLUTION_FINE_STEPS_4 = 4,
        RESOLUTION_FINE_STEPS_5 = 5,
    };
    Q_ENUM(ResolutionFineMode)

    enum LoadBarType {
        LOAD_BAR_TYPE_KORVATH = 0,
        LOAD_BAR_TYPE_GALLAGHER_STD_2000_KG = 1,
        LOAD_BAR_TYPE_GALLAGHER_HD_3500_KG = 2,
        LOAD_BAR_TYPE_ICONIX_STD_2000_KG = 3,
        LOAD_BAR_TYPE_ICONIX_HD_3000_KG = 4,
        LOAD_BAR_TYPE_DIGISTAR_STD_3300_LB = 5,
        LOAD_BAR_TYPE_DIGISTAR_HD_6600_LB = 6,
        LOAD_BAR_TYPE_TE_PARI_T1000 = 7,
        LOAD_BAR_TYPE_TE_PARI_T4000 = 8,
        LOAD_BAR_TYPE_TE_PARI_T5000 = 9,
        LOAD_BAR_TYPE_TE_PARI_T600 = 10,
        LOAD_BAR_TYPE_TE_PARI_T6000 = 11,
    };
    Q_ENUM(LoadBarType)

    static inline const QString kRootNode = QStringLiteral("WeighingSetupModel");
    static inline const QString kDampSystem = QStringLiteral("dampSystem");
    static inline const QString kWeighTime = QStringLiteral("weighTime");
    static inline const QString kTolerance = QStringLiteral("tolerance");
    static inline const QString kAutoZeroTrack = QStringLiteral("autoZeroTrack");
    static inline const QString kPowerUpZero = QStringLiteral("powerUpZero");
    static inline const QString kReverseWeighing = QStringLiteral("reverseWeighing");
    static inline const QString kResolution = QStringLiteral("resolution");
    static inline const QString kLoadBarType = QStringLiteral("loadBarType");
    static inline const QString kWeighUnits = QStringLiteral("weighunits");
    static inline const QString kMultipleSpanCal = QStringLiteral("multipleSpanCal");
    static inline const QString kSetTare = QStringLiteral("setTare");
    // More steps than this in a report leave the list at four entries.
    static constexpr int kMaxResolutionSteps = 6;
    static constexpr int kCappedResolutionSteps = 4;

    explicit WeighingSetupModel(QObject* parent);
    // With the settings documents to save to (the application's when null).
    WeighingSetupModel(QObject* parent, ICurrentSettings* currentSettings);

    DampSystem dampSystem() const { return m_dampSystem.value(); }
    WeighTime weighTime() const { return m_weighTime.value(); }
    Tolerance tolerance() const { return m_tolerance.value(); }
    AutoZeroTrack autoZeroTrack() const { return m_autoZeroTrack.value(); }
    bool powerUpZero() const { return m_powerUpZero.value(); }
    bool reverseWeighing() const { return m_reverseWeighing.value(); }
    ResolutionFineMode resolution() const { return m_resolution.value(); }
    units::weight::WeightUnits weightUnits() const { return m_weightUnits.value(); }
    LoadBarType loadBarType() const { return m_loadBarType.value(); }
    bool multiSpanCal() const { return m_multiSpanCal.value(); }
    float setTare() const { return m_setTare.value(); }

    // Division size of the chosen resolution; 0 before the engine's first report.
    double currentResolution() const;
    QStringList getResolutionStrList() const { return m_resolutionList; }
    int startResolutionCode() const { return m_startResolutionCode; }
    int resolutionSteps() const { return m_steps; }
    // Only the fixed-time and averaging systems let the user set the weigh time.
    bool isAllowModifyWeighingTimeSetting() const;
    // Whether the engine last asked for the load-bar type setting to be shown.
    bool isLoadBarTypeSetupShown() const { return m_loadBarTypeSetupShown; }

    // Each refuses a value outside its enumeration (logged), stores a changed
    // value with its Changed signal, and always emits its Updated signal.
    void setDampSystem(DampSystem value);
    void setWeighTime(WeighTime value);
    void setTolerance(Tolerance value);
    // The metrological values (zeroing, reverse weighing, resolution, units,
    // load-bar type, multiple span calibration, preset tare) change only as
    // WandMSetupModel::allowsMetrologicalChange() allows; a refused change
    // keeps the value and emits nothing.
    void setAutoZeroTrack(AutoZeroTrack value);
    void setPowerUpZero(bool value);
    void setReverseWeighing(bool value);
    void setResolution(ResolutionFineMode value);
    void setWeightUnits(units::weight::WeightUnits value);
    void setLoadBarType(LoadBarType value);
    void setMultiSpanCal(bool value);
    void setSetTare(float value);

    // Stored words of the settings document.
    static QString toString(DampSystem value);
    static QString toString(WeighTime value);
    static QString toString(Tolerance value);
    static QString toString(AutoZeroTrack value);
    static QString toString(ResolutionFineMode value);
    static QString toString(LoadBarType value);
    static QString toString(units::weight::WeightUnits value);
    static bool fromString(QString text, DampSystem& value);
    static bool fromString(QString text, WeighTime& value);
    static bool fromString(QString text, Tolerance& value);
    static bool fromString(QString text, AutoZeroTrack& value);
    static bool fromString(QString text, ResolutionFineMode& value);
    static bool fromString(QString text, LoadBarType& value);
    static bool fromString(QString text, units::weight::WeightUnits& value);

    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    // The elements a trade unit keeps from every document but its own: those
    // its weighing setup and status pages change only through the counted
    // warning.
    static bool isMetrologicalElement(const QString& name);
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

signals:
    void dampSystemChanged();
    void weighTimeChanged();
    void toleranceChanged();
    void autoZeroTrackChanged();
    void powerUpZeroChanged();
    void reverseWeighingChanged();
    void resolutionChanged();
    void resolutionItemsChanged();
    void weightUnitsChanged();
    void loadBarTypeChanged();
    void multiSpanCalChanged();
    void setTareChanged();
    void autoZeroTrackUpdated(int value);
    void powerUpZeroUpdated(int value);
    void resolutionUpdated(int value);
    void weightUnitsUpdated(int value);
    void dampSystemUpdated(quint8 value);
    void weighTimeUpdated(quint8 value);
    void toleranceUpdated(quint8 value);
    void loadBarTypeUpdated(quint8 value);
    void reverseWeighingUpdated(bool value);
    void multiSpanCalUpdated(bool value);
    void setTareUpdated(float value);
    // The cell no longer offers the chosen resolution (after a calibration
    // of the same cell): the nearest offered one took its place.
    void resolutionNoLongerOffered(const QString& chosen, const QString& taken);

public slots:
    void eh_loadcellResolutionChanged(int startResolutionCode, int steps, int FineModeValid, int fineSteps);
    void eh_dampingSetupChanged(quint8 dampSystem3, quint8 filterLength, quint8 tolerance, quint8 latching,
                                quint8 uncertaintyTime, ushort cutoffWaveLength, float uncertFactor);
    void eh_loadBarTypeSetupShowHideChanged(bool isShow);
    void eh_liveWeightUnitsChanged(int index);
    void eh_loadbarConnectStatusChanged(bool loadbarConnected);
    void eh_connectedCellCodeChanged(bool fineModeValid);

private:
    // Takes the resolution step the engine's cell record gives.
    void followCellResolution(ResolutionFineMode value);
    void applyResolution(ResolutionFineMode value);
    void adjustVuda4Configs();
    void createFineModeResolutionStrings();
    void saveCurrentSettings();
    bool refuse(const char* method, int value, int first, int last) const;

    ExtendedAttributes<DampSystem> m_dampSystem{DAMP3_CATTLE};
    ExtendedAttributes<WeighTime> m_weighTime{WEIGH_TIME_1_S};
    ExtendedAttributes<Tolerance> m_tolerance{TOLERANCE_P5D};
    ExtendedAttributes<AutoZeroTrack> m_autoZeroTrack{AUTO_ZERO_TRACK_ON_NET};
    ExtendedAttributes<bool> m_powerUpZero{true};
    ExtendedAttributes<bool> m_reverseWeighing{false};
    ExtendedAttributes<ResolutionFineMode> m_resolution{RESOLUTION_FINE_STEPS_0};
    QStringList m_resolutionList;
    int m_startResolutionCode = 0;
    int m_steps = 7;
    // The units of the last reported list, and whether the held step was
    // reset for a cell of another load-bar type: then a new list keeps the
    // step rather than the resolution.
    units::weight::WeightUnits m_listUnits = units::weight::Kilograms;
    bool m_stepForNewCell = false;
    ExtendedAttributes<units::weight::WeightUnits> m_weightUnits{units::weight::Kilograms};
    ExtendedAttributes<LoadBarType> m_loadBarType{LOAD_BAR_TYPE_KORVATH};
    ExtendedAttributes<bool> m_multiSpanCal{false};
    ExtendedAttributes<float> m_setTare{0.0f};
    ICurrentSettings* m_currentSettings = nullptr;
    bool m_loading = false;
    bool m_loadBarTypeSetupShown = false;
};
