#pragma once

#include "scp/scpmodel.h"

#include <QtGlobal>

namespace WeighScalePortPrivate {

// Span calibration with a test weight: the no-load reading of the empty
// platform, the reading with the test weight on it, their checks, and the
// cell record derived from them (sensitivity, platform allowance, zero). Keeps
// the message code the facade polls and reports its values through the
// facade's spanCalSettingsChanged. Everything runs on the GUI thread; all
// members are static.
class SpanCal
{
public:
    enum SpanCalMessageCode : int {
        NoMessage = 0,
        NoLoadStarted = 1,
        NoLoadDone = 2,
        TestWeightStarted = 3,
        TestWeightDone = 4,
        NoGoodReading = 5,
        TestWeightTooSmall = 6,
        TestWeightOverloads = 7,
        LargeNegativeOffset = 8,
        SignalReversed = 9,
        NoTestLoad = 10,
        ZeroCalibrationFirst = 11,
        TestWeightBelowThreePercent = 12,
        TestWeightBelowOneThird = 13,
        TestWeightAboveCapacity = 14,
        // The cell table has no room for the calibrated record: nothing stored.
        CellTableFull = 26,
    };

    static constexpr qint32 kOverloadReading = 1027583;
    static constexpr qint32 kMinimumNoLoadReading = 5216;
    static constexpr qint32 kReversedSpan = -128;
    static constexpr qint32 kNoLoadSpan = 127;
    static constexpr qint32 kAdcHeadroom = 1027584;

    // What is called with the message code when a reading has finished.
    using ActionFinishedCallBack = void (*)(int code);

    SpanCal() = default;

    static void prepare();
    // Leaves the calibration. A no-load reading that no completed
    // calibration followed gives the zero and its reference back as they
    // were before it: true when it did.
    static bool exit();
    static void clearSpanCal();
    static void calibrationZeroWeight();
    static void calibrationTestWeight();
    // The no-load or the test-weight reading, finished by the caller's
    // callback; the message and the no-load flag stay as they are.
    static void startClearPlatformAction(ActionFinishedCallBack callback);
    static void StartTestWeightOnPlatformAction(ActionFinishedCallBack callback);
    static void setTestWeightCounts(int counts);
    static void setCapacityCounts(int counts);
    static void setSpanCalResolution(int index);
    static void setLiveTestWeight(bool live);

    // 0 none; 15 to 25 are set by the cell configuration checks.
    static int getSpanCalMessageCode();
    static void setSpanCalMessageCode(int code);
    static quint32 getTestWeightCounts();
    static int getTestWeightResolutionCode();
    static quint32 getCapacityCounts();
    static int getCapacityResolutionCode();
    static int getSpanCalResolution();
    // The cell being calibrated: the last connected cell.
    static quint8 getSpanCalCellCode();
    static bool isLiveTestWeight();
    static bool isZeroWeightCalibrationDone();

    static void capacityPostChange();
    static void testWeightPostChange();
    static void resolutionPostChange();
    static void UpdateUI();
    static void CalculateTestWeightStuff();
    static void FinalCalculations();
    static void dumpCellVariables();

    // "KVDCELL": no parameter prints the working record; one character starts
    // the no-load reading, two the test-weight reading.
    static ScpModel::ScpErrorCode dumpCellVariablesScpHandler(const QString& parameters, QString& reply);

    // Reading callbacks of the two measurements and their finishing steps.
    static void clearPlatformActionCallBack(quint8 ok);
    static void TestWeightOnPlatformActionCallBack(quint8 ok);
    static void ZeroWeightCalibrationCallBack(int code);
    static void TestWeightCalibrationCallBack(int code);

    static void Initialize();

private:
    static int spanCalMessageCode;
};

} // namespace WeighScalePortPrivate
