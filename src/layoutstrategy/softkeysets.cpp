/*
 * Builds the soft-key lists for families of screens, and the service pages' menu items, out of a
 * few local helpers: one wraps a layout strategy in a key that changes the screen, the others
 * supply placeholders, the Options key, enabling, highlighting and translated text. The feature
 * model, which may be null, decides whether some keys appear; a key that is ruled out leaves a
 * placeholder, so that the later keys keep their index. The highlight is a position in the list,
 * so reordering a list also means changing the number its screens pass, such as the 2 of the
 * terminal and USB setup screens.
 */
#include "layoutstrategy/softkeysets.h"

#include "contextaction/actionobject.h"
#include "contextaction/bluetoothscanfordevicescontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/dbfixescontextaction.h"
#include "contextaction/triggeractionthenpopscreencontextaction.h"
#include "contextaction/unsetfavouriteaction.h"
#include "contextaction/usbmodesetupcontextaction.h"
#include "contextaction/wifiscanforaccesspointscontextaction.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/aboutscreenlayoutstrategy.h"
#include "layoutstrategy/animaldetailsscreenlayoutstrategy.h"
#include "layoutstrategy/animalfullhistoryscreenlayoutstrategy.h"
#include "layoutstrategy/animallistscreenlayoutstrategy.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"
#include "layoutstrategy/createnewfieldscreenlayoutstrategy.h"
#include "layoutstrategy/datatablefullscreenlayoutstrategy.h"
#include "layoutstrategy/loadcellsetupscreenlayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/recordingadvancedsetuplayoutstrategy.h"
#include "layoutstrategy/recordingbasicsetuplayoutstrategy.h"
#include "layoutstrategy/savefavouritelayoutstrategy.h"
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "layoutstrategy/sessionlistscreenlayoutstrategy.h"
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/spancalscreenlayoutstrategy.h"
#include "layoutstrategy/terminalscreenlayoutstrategy.h"
#include "layoutstrategy/usbsetupscreenlayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

namespace {

// The list length that RecordingPageSoftkeys tests its highlight against; it has to change
// together with the entries that function builds.
constexpr int kSoftKeySetKeyCount = 5;

QSharedPointer<AbstractContextAction> softKeySetPlaceholder()
{
    return placeholderAction();
}

QSharedPointer<AbstractContextAction> softKeySetOptions()
{
    return showMenuAction();
}

// The strategies handed in here are built with a null window and a null parent, so the constructor
// of a screen that gets a key must accept both.
QSharedPointer<AbstractContextAction> softKeySetChangeScreen(const QString& text, AbstractLayoutStrategy* prototype)
{
    return changeScreenAction(text, prototype);
}

// Highlights the family's key of the shown screen.
SoftKeyList softKeySetHighlighted(SoftKeyList keys, SOFTKEY_ID highlight)
{
    // This test has to come first: -1 means no highlight, but the range check below would reject
    // it.
    if (highlight == kNoSoftKeyHighlight)
        return keys;
    // The index must name a key of the list. With five keys, 4 asks for a count of 5 and passes,
    // while 5 asks for 6 and fails the assertion.
    if (highlight < 0 || keys.count() < highlight + 1)
        DebugLogger::assertFail("result.count( ) >= indexOfKeyToHighlight", __FILE__, __LINE__);
    // The list entry itself must not be null, but one without an action object is passed over. The
    // colour is set on the object behind the shared pointer, so it shows through any copy of the
    // list.
    if (ActionObject* object = keys.at(highlight)->action())
        object->setColorHighlight(ActionObject::PrimaryColorHighlight);
    return keys;
}

// Returns the key it was given, so that a call can stand inside a list initialiser. A null key, or
// one without an action object, comes back untouched.
QSharedPointer<AbstractContextAction> softKeySetEnabled(const QSharedPointer<AbstractContextAction>& key, bool enabled)
{
    if (ActionObject* object = key ? key->action() : nullptr)
        object->setEnabled(enabled);
    return key;
}

// The text is looked up at each call, so a list built after a language change has the new words.
// Callers wrap their literals in QT_TRANSLATE_NOOP because Qt's extraction tool collects literals
// and cannot follow the parameters used here.
QString softKeySetText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text, "Softkey");
}

} // namespace

IFeaturesModel* featuresModelForKeys()
{
    // The application object is tested for before it is asked for. The key builders treat a null
    // model as a unit without the feature.
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
}

// Highlight 0 is Summary, 1 History, 2 Lifetime and 3 All Animals.
SoftKeyList animalSoftKeys(SOFTKEY_ID highlight)
{
    IFeaturesModel* features = featuresModelForKeys();
    // Without a model or the animal summary feature, index 2 holds a placeholder. All Animals then
    // stays at 3, and a screen can pass the same number either way.
    const bool lifetime = features && features->hasAnimalSummary();
    return softKeySetHighlighted(
        {softKeySetChangeScreen(softKeySetText("AnimalScreen", QT_TRANSLATE_NOOP("AnimalScreen", "Summary")),
                                new AnimalSummaryScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("AnimalScreen", QT_TRANSLATE_NOOP("AnimalScreen", "History")),
                                new AnimalFullHistoryScreenLayoutStrategy(nullptr, nullptr)),
         lifetime ? softKeySetChangeScreen(softKeySetText("AnimalScreen", QT_TRANSLATE_NOOP("AnimalScreen", "Lifetime")),
                                           new AnimalDetailsScreenLayoutStrategy(nullptr, nullptr))
                  : softKeySetPlaceholder(),
         softKeySetChangeScreen(softKeySetText("AnimalScreen", QT_TRANSLATE_NOOP("AnimalScreen", "All Animals")),
                                new AnimalListScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetOptions()},
        highlight);
}

// No feature is asked about here, so 0 to 3 stand for Summary, Statistics, Session Animals and All
// Sessions on every call.
SoftKeyList sessionSoftKeys(SOFTKEY_ID highlight)
{
    return softKeySetHighlighted(
        {softKeySetChangeScreen(softKeySetText("SessionScreen", QT_TRANSLATE_NOOP("SessionScreen", "Summary")),
                                new SessionSummaryScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("SessionScreen", QT_TRANSLATE_NOOP("SessionScreen", "Statistics")),
                                new SessionStatisticScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("SessionScreen", QT_TRANSLATE_NOOP("SessionScreen", "Session Animals")),
                                new DataTableFullScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("SessionScreen", QT_TRANSLATE_NOOP("SessionScreen", "All Sessions")),
                                new SessionListScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetOptions()},
        highlight);
}

// Status is 0, Logging 1, Terminal 2 and Load Cell 3; moving an entry would highlight the wrong
// key on the screens that pass these numbers.
SoftKeyList ServicePageSoftkeys(SOFTKEY_ID highlight)
{
    return softKeySetHighlighted(
        {softKeySetChangeScreen(softKeySetText("Settings_Service", QT_TRANSLATE_NOOP("Settings_Service", "Status")),
                                new ServiceScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("Settings_Service", QT_TRANSLATE_NOOP("Settings_Service", "Logging")),
                                new LoggingScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("Settings_Service", QT_TRANSLATE_NOOP("Settings_Service", "Terminal")),
                                new TerminalScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetChangeScreen(softKeySetText("Settings_Service", QT_TRANSLATE_NOOP("Settings_Service", "Load Cell")),
                                new LoadCellSetupScreenLayoutStrategy(nullptr, nullptr)),
         softKeySetOptions()},
        highlight);
}

// The first four keys switch between the connection screens. The fifth depends on the caller, who
// asks for a scan key with one of the two flags.
SoftKeyList connectionSetupSoftkeys(SOFTKEY_ID highlight, IFeaturesModel* features, bool bluetoothScan,
                                    bool wifiScan)
{
    // Any non-zero value brings in the WiFi key; a null model leaves it out.
    const bool uploaders = features && features->uploadersEnabled() != 0;
    // Only four keys so far: exactly one of the branches below appends the fifth.
    SoftKeyList keys{softKeySetChangeScreen(softKeySetText("Settings_Connections", QT_TRANSLATE_NOOP("Settings_Connections", "Bluetooth")),
                                            new BluetoothSettingScreenLayoutStrategy(nullptr, nullptr)),
                     softKeySetChangeScreen(softKeySetText("Settings_Connections", QT_TRANSLATE_NOOP("Settings_Connections", "Serial Cable")),
                                            new SerialSetupScreenLayoutStrategy(nullptr, nullptr)),
                     softKeySetChangeScreen(softKeySetText("Settings_Connections", QT_TRANSLATE_NOOP("Settings_Connections", "USB")),
                                            new USBSetupScreenLayoutStrategy(nullptr, nullptr)),
                     uploaders ? softKeySetChangeScreen(softKeySetText("Settings_Connections", QT_TRANSLATE_NOOP("Settings_Connections", "WiFi")),
                                                        new WiFiSetupScreenLayoutStrategy(nullptr, nullptr))
                               : softKeySetPlaceholder()};
    // A scan key needs exactly one flag set. With both true neither condition holds, and the fifth
    // place gets a placeholder just as it does with both false.
    if (bluetoothScan && !wifiScan && Singleton<QuorvelApp>::exists()) {
        keys.append(QSharedPointer<BluetoothScanForDevicesContextAction>::create(
            Singleton<QuorvelApp>::instance().bluetoothForScreens()));
    } else if (wifiScan && !bluetoothScan && uploaders && Singleton<QuorvelApp>::exists()) {
        // Reached only with uploaders on, so this key never stands beside a placeholder in the
        // WiFi place.
        keys.append(QSharedPointer<WiFiScanForAccessPointsContextAction>::create(
            Singleton<QuorvelApp>::instance().wifiManager()));
    } else {
        // Keeps the list at five when no scan is asked for, or when there is no application object
        // to supply what the scan action needs.
        keys.append(softKeySetPlaceholder());
    }
    // The highlight goes by position alone: 3 with uploaders off falls on the placeholder.
    return softKeySetHighlighted(keys, highlight);
}

SoftKeyList RecordingPageSoftkeys(SOFTKEY_ID highlight)
{
    SoftKeyList keys{softKeySetChangeScreen(softKeySetText("Settings_Recording", QT_TRANSLATE_NOOP("Settings_Recording", "Basic")),
                                            new RecordingBasicSetupLayoutStrategy(nullptr, nullptr)),
                     softKeySetChangeScreen(softKeySetText("Settings_Recording", QT_TRANSLATE_NOOP("Settings_Recording", "Advanced")),
                                            new RecordingAdvancedSetupLayoutStrategy(nullptr, nullptr)),
                     softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder()};
    // The recording pages ignore an index past the last key.
    if (highlight >= kSoftKeySetKeyCount)
        return keys;
    // Values below 5 get here: -1 returns the keys as built, 0 marks Basic, 1 marks Advanced, and
    // 2 to 4 fall on placeholders.
    return softKeySetHighlighted(keys, highlight);
}

// Options sits at index 4, the same place it has in the other lists that offer it.
SoftKeyList optionsOnlySoftKeys()
{
    return {softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder(),
            softKeySetOptions()};
}

// The last place is a placeholder too, so there is no Options key. The list does not pass through
// softKeySetHighlighted, so no key is marked.
SoftKeyList GeneralSetupPageSoftkeys()
{
    return {softKeySetChangeScreen(softKeySetText("Settings_About", QT_TRANSLATE_NOOP("Settings_About", "About")),
                                   new AboutScreenLayoutStrategy(nullptr, nullptr)),
            softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder()};
}

SoftKeyList allFieldSetupSoftKeys()
{
    return {softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder(),
            softKeySetChangeScreen(softKeySetText("Settings_Weigh", QT_TRANSLATE_NOOP("Settings_Weigh", "New")),
                                   new CreateNewFieldScreenLayoutStrategy(nullptr, nullptr)),
            softKeySetOptions()};
}

// The span calibration screen opened from here does not share this list; it shows
// optionsOnlySoftKeys.
SoftKeyList WeighingSetupPageSoftkeys()
{
    return {softKeySetChangeScreen(softKeySetText("Settings_Weighing", QT_TRANSLATE_NOOP("Settings_Weighing", "Span Cal")),
                                   new SpanCalScreenLayoutStrategy(nullptr, nullptr)),
            softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetOptions()};
}

SoftKeyList favouritesSoftKeys(bool useEnabled, bool deleteEnabled)
{
    IFeaturesModel* features = featuresModelForKeys();
    // A missing model counts as not being able to create favourites.
    const bool canCreate = features && features->canCreateFavourites();
    // Built before the feature is looked at, because both lists below begin with it.
    QSharedPointer<AbstractContextAction> use = softKeySetEnabled(
        useFavouriteAction(softKeySetText("Settings_Favourites", QT_TRANSLATE_NOOP("Settings_Favourites", "Use"))), useEnabled);
    // Delete and Save New go together: when favourites cannot be created both are left out, and
    // deleteEnabled has no effect.
    if (!canCreate)
        return {use, softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder()};
    return {use,
            softKeySetEnabled(deleteFavouriteAction(softKeySetText("Settings_Favourites", QT_TRANSLATE_NOOP("Settings_Favourites", "Delete"))), deleteEnabled),
            softKeySetChangeScreen(softKeySetText("Settings_Favourites", QT_TRANSLATE_NOOP("Settings_Favourites", "Save New")),
                                   new SaveFavouriteLayoutStrategy(nullptr, nullptr)),
            softKeySetPlaceholder(), softKeySetPlaceholder()};
}

// The feature model is not asked here, since neither Use nor Cancel creates or deletes a
// favourite.
SoftKeyList favouritesSoftKeysForNewSession(bool useEnabled)
{
    // Cancel forgets the favourite chosen for the new session, then goes back.
    QSharedPointer<AbstractContextAction> cancel = QSharedPointer<TriggerActionThenPopScreenContextAction>::create(
        QSharedPointer<UnsetFavouriteAction>::create(QStringLiteral("Unset Favourite")),
        QCoreApplication::translate("Common", "Cancel"));
    // Cancel takes index 1, where favouritesSoftKeys has Delete, and useEnabled does not touch it,
    // so the user can leave with no favourite selected.
    return {softKeySetEnabled(useFavouriteAction(softKeySetText("Settings_Favourites", QT_TRANSLATE_NOOP("Settings_Favourites", "Use"))), useEnabled), cancel,
            softKeySetPlaceholder(), softKeySetPlaceholder(), softKeySetPlaceholder()};
}

SoftKeyList ServicePageOptionsMenuActions()
{
    SoftKeyList items{QSharedPointer<USBModeSetupContextAction>::create(), createMenuItemResetToFactoryDefault(),
                      createMenuItemFactoryCalibration(), QSharedPointer<DbFixesContextAction>::create()};
    // Asked at each call, so a menu has to be built again to gain or lose the fifth item.
    if (WandMSetupModel::isWandMFeatureValid()) {
        QSharedPointer<AbstractContextAction> weights = createItemWeightAndMeasures();
        // Only this item has its category set here; the other four keep the one they were created
        // with.
        weights->setOptionCategory(AbstractContextAction::UntitledOptionCategory);
        items.append(weights);
    }
    return items;
}
