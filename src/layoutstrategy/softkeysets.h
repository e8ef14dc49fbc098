#pragma once

#include <QList>
#include <QSharedPointer>

class AbstractContextAction;
class IFeaturesModel;

// The shared soft-key lists of the screen families. A family's screens all
// build their keys with one of these, so that the keys that switch between
// them stay in place and the shown screen's key is highlighted. Each call
// builds a new list of exactly five actions (an empty key is an invisible
// placeholder) and keeps nothing.

// The index of the key to highlight, 0 (F4) to 4 (F8), or -1 for none.
using SOFTKEY_ID = int;
constexpr SOFTKEY_ID kNoSoftKeyHighlight = -1;

using SoftKeyList = QList<QSharedPointer<AbstractContextAction>>;

SoftKeyList animalSoftKeys(SOFTKEY_ID highlight = kNoSoftKeyHighlight);
SoftKeyList sessionSoftKeys(SOFTKEY_ID highlight = kNoSoftKeyHighlight);
SoftKeyList ServicePageSoftkeys(SOFTKEY_ID highlight);
SoftKeyList connectionSetupSoftkeys(SOFTKEY_ID highlight, IFeaturesModel* features, bool bluetoothScan,
                                    bool wifiScan);
SoftKeyList RecordingPageSoftkeys(SOFTKEY_ID highlight);

SoftKeyList optionsOnlySoftKeys();
SoftKeyList GeneralSetupPageSoftkeys();
SoftKeyList allFieldSetupSoftKeys();
// Span Cal, and Options for the page's menu of calibration and service screens.
SoftKeyList WeighingSetupPageSoftkeys();

SoftKeyList favouritesSoftKeys(bool useEnabled, bool deleteEnabled);
SoftKeyList favouritesSoftKeysForNewSession(bool useEnabled);

// The context-menu items of the four service pages (four or five).
SoftKeyList ServicePageOptionsMenuActions();

// The device capabilities that the connection keys are built with; null
// before the application object exists.
IFeaturesModel* featuresModelForKeys();
