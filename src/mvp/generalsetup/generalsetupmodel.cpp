/*
 * Holds the general settings of the device and stores them in an XML element with one child for
 * each setting. Enumerations are written as words from tables whose order must match the
 * enumerators, and the same tables serve to read them. Most setters ignore an unchanged value,
 * otherwise store it and then emit a signal. The USB mode has two parts: a custom mode that is
 * chosen and an active mode that the gadgets follow; loading, choosing and unplugging mass storage
 * bring the active mode back to the custom one.
 */
#include "mvp/generalsetup/generalsetupmodel.h"

#include "hardware/activeobject.h"
#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "misc/cast.h"
#include "mvp/generalsetup/generalsetupenumutils.h"
#include "namingservice/inamingservice.h"

#include <QCoreApplication>

namespace {
// These names are the stored format. If one is changed, load() no longer recognises that element
// in documents already saved and skips it.
const QString kGeneralVersionAttribute = QStringLiteral("version");
const QString kGeneralVersion = QStringLiteral("1");
const QString kGeneralBackLightElement = QStringLiteral("backLight");
const QString kGeneralBackLightTimeoutElement = QStringLiteral("backLightTimeout");
const QString kGeneralAutoPowerOffElement = QStringLiteral("autoPowerOff");
const QString kGeneralSoundElement = QStringLiteral("sound");
const QString kGeneralEngineeringModeElement = QStringLiteral("engineeringMode");
const QString kGeneralUsbModeElement = QStringLiteral("usbMode");
const QString kGeneralCustomUsbModeElement = QStringLiteral("customUsbMode");
const QString kGeneralWandMOnEnglishElement = QStringLiteral("wandm_On_English");
const QString kGeneralChartRangeElement = QStringLiteral("animalSummaryChartRange");
const QString kGeneralWizardFinishedElement = QStringLiteral("finishedFirstTimeSetupWizard");
const QString kGeneralApplicationModeElement = QStringLiteral("applicationMode");

// The stored words of an enumeration, in the order of its values.
template <typename T>
QString generalWordOf(T value, const QStringList& words)
{
    // The enumerator's number is the index into the list, so each list must keep the order of its
    // enumeration. An index of 2 in the sound words gives "mid"; a number outside the list gives
    // an empty string.
    const int index = static_cast<int>(value);
    return index >= 0 && index < words.size() ? words.at(index) : QString();
}

// The reverse look-up, exact and case-sensitive. For an unknown word it returns false and leaves
// the value as the caller set it; with the time-out words, "10" is found at index 3 and becomes
// enumerator 3, not 10.
template <typename T>
bool generalValueOf(const QString& text, T& value, const QStringList& words)
{
    const int index = words.indexOf(text);
    if (index < 0)
        return false;
    value = static_cast<T>(index);
    return true;
}

const QStringList& generalBackLightWords()
{
    static const QStringList kWords {QStringLiteral("off"), QStringLiteral("on"), QStringLiteral("auto")};
    return kWords;
}

const QStringList& generalBackLightTimeoutWords()
{
    // The numbers are minutes written as words; the position in the list, not the number, selects
    // the enumerator.
    static const QStringList kWords {QStringLiteral("off"), QStringLiteral("3"), QStringLiteral("5"),
                                     QStringLiteral("10"), QStringLiteral("30")};
    return kWords;
}

const QStringList& generalSoundWords()
{
    static const QStringList kWords {QStringLiteral("off"), QStringLiteral("low"), QStringLiteral("mid"),
                                     QStringLiteral("high")};
    return kWords;
}

const QStringList& generalUsbModeWords()
{
    static const QStringList kWords {QStringLiteral("mass_storage"), QStringLiteral("ethernet"),
                                     QStringLiteral("serial")};
    return kWords;
}

// A second set of words for the same modes, used by the string getter and setter. They are not
// those in the stored documents: "USB_Ethernet" here is "ethernet" there.
const QStringList& generalUsbModePropertyWords()
{
    static const QStringList kWords {QStringLiteral("USB_MassStorage"), QStringLiteral("USB_Ethernet"),
                                     QStringLiteral("USB_Serial")};
    return kWords;
}

const QStringList& generalBackLightPropertyWords()
{
    static const QStringList kWords {QStringLiteral("BACK_LIGHT_OFF"), QStringLiteral("BACK_LIGHT_ON"),
                                     QStringLiteral("BACK_LIGHT_AUTO")};
    return kWords;
}

// These words are written to the documents, so changing one makes load() fail to match the mode in
// older documents.
const QStringList& generalApplicationModeWords()
{
    static const QStringList kWords {QStringLiteral("livestock"), QStringLiteral("bananas")};
    return kWords;
}

// A USB gadget registered under that name, or null.
ActiveObject* generalUsbGadget(const QString& name)
{
    // Without a naming service, or with no object under the name, the caller gets null, and
    // setUSBMode() then changes nothing.
    if (!INamingService::isActive())
        return nullptr;
    QObject* object = INamingService::instance()->resolve(name);
    return object ? asserting_cast<ActiveObject*>(object) : nullptr;
}
} // namespace

// The parent is not passed to QObject, so it neither owns nor deletes the model; the creator must
// see to its lifetime.
GeneralSetupModel::GeneralSetupModel(QObject* parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    qRegisterMetaType<IGeneralSetupModel::BackLight>("GeneralSetupModel::BackLight");
    // The enumerations belong to the interface but are registered under this class's name as well,
    // so that look-ups by that spelling find the type.
    qRegisterMetaType<IGeneralSetupModel::BackLightTimeout>("GeneralSetupModel::BackLightTimeout");
    qRegisterMetaType<IGeneralSetupModel::Sound>("GeneralSetupModel::Sound");
    qRegisterMetaType<IGeneralSetupModel::USBMode>("GeneralSetupModel::USBMode");
    qRegisterMetaType<IGeneralSetupModel::ApplicationMode>("GeneralSetupModel::ApplicationMode");
}

// Writes one element with the version and one child for each setting, and adds it to the given
// parent. It reports true in every case.
bool GeneralSetupModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(rootNode());
    root.setAttribute(kGeneralVersionAttribute, kGeneralVersion);
    // The child is appended before it is filled. That works because a QDomElement is a handle to
    // shared data, so what save() adds later appears in the tree.
    const auto child = [&root, &document](const QString& name) {
        QDomElement element = document.createElement(name);
        root.appendChild(element);
        return element;
    };
    m_backLight.save(child(kGeneralBackLightElement), document, &GeneralSetupModel::toString);
    m_backLightTimeout.save(child(kGeneralBackLightTimeoutElement), document, &GeneralSetupModel::toString);
    m_autoPowerOff.save(child(kGeneralAutoPowerOffElement), document, isFavourite);
    m_sound.save(child(kGeneralSoundElement), document, &GeneralSetupModel::toString);
    m_engineeringMode.save(child(kGeneralEngineeringModeElement), document, isFavourite);
    // The active mode is written too, but load() has no branch for this element and derives the
    // active mode from the custom one.
    m_usbMode.save(child(kGeneralUsbModeElement), document, &GeneralSetupModel::toString);
    m_customUsbMode.save(child(kGeneralCustomUsbModeElement), document, &GeneralSetupModel::toString);
    m_wandMEnableOnEnglish.save(child(kGeneralWandMOnEnglishElement), document, isFavourite);
    m_animalSummaryChartRange.save(child(kGeneralChartRangeElement), document, isFavourite);
    m_finishedFirstTimeSetupWizard.save(child(kGeneralWizardFinishedElement), document, isFavourite);
    m_applicationMode.save(child(kGeneralApplicationModeElement), document, &GeneralSetupModel::toString);
    parent.appendChild(root);
    return true;
}

// Goes through the child elements in document order and gives each to the setting of that name.
// Unknown elements are skipped, and a setting whose element is absent keeps its value, apart from
// the active USB mode in version 0. The result is true even if nothing was recognised.
bool GeneralSetupModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    bool numeric = false;
    // A missing attribute reads as "0", and text that is no number is set to 0 as well, so both
    // are treated as the oldest format.
    int version = node.toElement().attribute(kGeneralVersionAttribute, QStringLiteral("0")).toInt(&numeric);
    if (!numeric)
        version = 0;
    if (version == 0) {
        // Older documents: the gadgets follow the custom mode from mass storage.
        m_usbMode.setValue(USB_MassStorage);
        // The line above sets the active mode directly, without touching the gadgets. If the
        // custom mode is ethernet, this call sees a difference and switches the gadgets; if it is
        // mass storage, the modes are equal and nothing is started.
        setCustomUSBMode(customUsbMode());
    }

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Comments and white-space text are nodes as well and carry no setting.
        if (!child.isElement())
            continue;
        const QString name = child.nodeName();
        if (name == kGeneralBackLightElement) {
            m_backLight.load(container, child, &GeneralSetupModel::fromString, isFavourite);
        } else if (name == kGeneralBackLightTimeoutElement) {
            // Told even when unchanged: power saving learns the time-out so.
            if (m_backLightTimeout.load(container, child, &GeneralSetupModel::fromString, isFavourite))
                emit backLightTimeoutChanged(GeneralSetupEnumUtils::backLightTimeoutEnumToMinutes(backLightTimeout()));
        } else if (name == kGeneralAutoPowerOffElement) {
            m_autoPowerOff.load(container, child, isFavourite);
        } else if (name == kGeneralSoundElement) {
            m_sound.load(container, child, &GeneralSetupModel::fromString, isFavourite);
        } else if (name == kGeneralEngineeringModeElement) {
            m_engineeringMode.load(container, child, isFavourite);
        } else if (name == kGeneralWandMOnEnglishElement) {
            m_wandMEnableOnEnglish.load(container, child, isFavourite);
        } else if (name == kGeneralWizardFinishedElement) {
            // A set-up trade unit keeps its units and formats: no document
            // opens its first-time setup again.
            const bool finished = isFinishedFirstTimeSetupWizard();
            // The flag was read first because this load may overwrite it. If it was true, the
            // document says false and a new setup is refused, the lines below put it back to true.
            m_finishedFirstTimeSetupWizard.load(container, child, isFavourite);
            if (finished && !isFinishedFirstTimeSetupWizard() && WandMSetupModel::refusesFirstTimeSetupAgain())
                m_finishedFirstTimeSetupWizard.setValue(true);
        } else if (name == kGeneralChartRangeElement) {
            m_animalSummaryChartRange.load(container, child, isFavourite);
        } else if (name == kGeneralCustomUsbModeElement) {
            // The active mode of a loaded document always follows the custom one.
            m_customUsbMode.load(container, child, &GeneralSetupModel::fromString, isFavourite);
            // Goes through the setter so that the gadgets are switched as well; loading the value
            // alone would leave the active mode behind.
            setCustomUSBMode(customUsbMode());
        } else if (name == kGeneralApplicationModeElement) {
            m_applicationMode.load(container, child, &GeneralSetupModel::fromString, isFavourite);
        }
    }
    return true;
}

// An unchanged value returns early, so no signal is sent for it. The new value is stored before
// the signal, so a slot that reads the model back sees it.
void GeneralSetupModel::setAutoPowerOff(bool on)
{
    if (on == autoPowerOff())
        return;
    m_autoPowerOff.setValue(on);
    emit autoPowerOffChanged();
}

void GeneralSetupModel::setBackLightTimeout(BackLightTimeout timeout)
{
    if (timeout == backLightTimeout())
        return;
    m_backLightTimeout.setValue(timeout);
    // The signal carries minutes, not the enumerator: the five-minute setting sends 5 and off
    // sends 0.
    emit backLightTimeoutChanged(GeneralSetupEnumUtils::backLightTimeoutEnumToMinutes(timeout));
}

void GeneralSetupModel::setBackLight(BackLight mode)
{
    if (mode == backLight())
        return;
    m_backLight.setValue(mode);
    emit backLightChanged();
    // The hardware signal only says whether the light may be on: true for both on and auto, false
    // for off. A change from on to auto therefore sends true again.
    emit backLightChangedForHardware(mode != BACK_LIGHT_OFF);
}

void GeneralSetupModel::setSound(Sound level)
{
    if (level == sound())
        return;
    m_sound.setValue(level);
    emit soundChanged();
}

void GeneralSetupModel::setEngineeringMode(bool on)
{
    if (on == isEngineeringMode())
        return;
    m_engineeringMode.setValue(on);
    emit engineeringModeChanged(on);
}

// Finds the three gadgets by name on each call, so gadgets registered later are picked up, and
// leaves the switch to the overload below.
void GeneralSetupModel::setUSBMode(USBMode mode)
{
    setUSBMode(mode, generalUsbGadget(kMassStorageGadgetName), generalUsbGadget(kEthernetGadgetName),
               generalUsbGadget(kSerialGadgetName));
}

void GeneralSetupModel::setUSBMode(USBMode mode, ActiveObject* massStorage, ActiveObject* ethernet,
                                   ActiveObject* serial)
{
    // All three gadgets must be present before anything changes. If one is missing the old mode
    // stays and no signal is sent, so the stored mode does not run ahead of the gadgets.
    if (mode == usbMode() || !massStorage || !ethernet || !serial)
        return;
    QLOG(Log::System).noquote()
        << QStringLiteral("Changing USB mode[%1=>%2]").arg(toString(usbMode()), toString(mode));
    // The gadgets' start() reads the active mode.
    m_usbMode.setValue(mode);
    // In each case the other two gadgets are stopped before the wanted one is started, so this
    // method does not leave two of them started together.
    switch (mode) {
    case USB_Ethernet:
        massStorage->stop();
        serial->stop();
        ethernet->start();
        break;
    case USB_MassStorage:
        ethernet->stop();
        serial->stop();
        massStorage->start();
        break;
    case USB_Serial:
        ethernet->stop();
        massStorage->stop();
        serial->start();
        break;
    }
    emit usbModeChanged();
}

// The custom mode is stored even if the active one cannot follow, for example while a gadget is
// not registered. The two then differ until a later call succeeds.
void GeneralSetupModel::setCustomUSBMode(USBMode mode)
{
    m_customUsbMode.setValue(mode);
    setUSBMode(mode);
}

// Stored without a comparison and without a signal, so a reader has to ask for the value when it
// needs it.
void GeneralSetupModel::setWandMEnableOnEnglish(bool on)
{
    m_wandMEnableOnEnglish.setValue(on);
}

void GeneralSetupModel::setAnimalSummaryChartRange(int months)
{
    if (months == animalSummaryChartRange())
        return;
    m_animalSummaryChartRange.setValue(months);
    emit animalSummaryChartRangeChanged(months);
}

void GeneralSetupModel::setFinishedFirstTimeSetupWizard(bool done)
{
    // Setting the flag is accepted whenever it is a change. Clearing it is ignored while
    // WandMSetupModel refuses a new first-time setup, the same rule that load() keeps.
    if (done == isFinishedFirstTimeSetupWizard() || (!done && WandMSetupModel::refusesFirstTimeSetupAgain()))
        return;
    m_finishedFirstTimeSetupWizard.setValue(done);
    emit finishedFirstTimeSetupWizardChanged(done);
}

void GeneralSetupModel::setApplicationMode(ApplicationMode mode)
{
    // Readers ask for the mode when they act; nothing is announced.
    m_applicationMode.setValue(mode);
}

// True for ethernet and serial only; mass storage is not among the modes counted here.
bool GeneralSetupModel::isUserFacingUsbMode(USBMode mode)
{
    return mode == USB_Ethernet || mode == USB_Serial;
}

QString GeneralSetupModel::usbModeAsString() const
{
    return generalWordOf(usbMode(), generalUsbModePropertyWords());
}

// Takes the property words, not the stored ones, so "USB_Serial" is accepted and "serial" is
// ignored. An unknown word changes nothing.
void GeneralSetupModel::setUSBModeFromString(const QString& word)
{
    USBMode mode = usbMode();
    if (generalValueOf(word, mode, generalUsbModePropertyWords()))
        setUSBMode(mode);
}

QString GeneralSetupModel::backLightAsString() const
{
    return generalWordOf(backLight(), generalBackLightPropertyWords());
}

// Expects words such as "BACK_LIGHT_AUTO"; any other text is ignored. A known one goes through
// setBackLight(), so its signals are sent only on a change.
void GeneralSetupModel::setBackLightFromString(const QString& word)
{
    BackLight mode = backLight();
    if (generalValueOf(word, mode, generalBackLightPropertyWords()))
        setBackLight(mode);
}

// When mass storage is disconnected, the active mode returns to the custom one. With custom
// ethernet and active mass storage, unplugging starts ethernet; a connection, or modes that
// already agree, changes nothing.
void GeneralSetupModel::eh_usbMassStorageConnectStatusChanged(bool connected)
{
    if (!connected && customUsbMode() != usbMode())
        setUSBMode(customUsbMode());
}

// This and the overloads below give the words written by save(). The overload is picked by the
// enumeration type, which lets save() pass one name for different settings.
QString GeneralSetupModel::toString(Sound value)
{
    return generalWordOf(value, generalSoundWords());
}

QString GeneralSetupModel::toString(USBMode value)
{
    return generalWordOf(value, generalUsbModeWords());
}

QString GeneralSetupModel::toString(BackLight value)
{
    return generalWordOf(value, generalBackLightWords());
}

QString GeneralSetupModel::toString(BackLightTimeout value)
{
    return generalWordOf(value, generalBackLightTimeoutWords());
}

QString GeneralSetupModel::toString(ApplicationMode value)
{
    return generalWordOf(value, generalApplicationModeWords());
}

// Reads what toString() writes, from the same word list, so the two cannot drift apart. False
// means an unknown word, and the value is left untouched.
bool GeneralSetupModel::fromString(QString text, Sound& value)
{
    return generalValueOf(text, value, generalSoundWords());
}

bool GeneralSetupModel::fromString(QString text, USBMode& value)
{
    return generalValueOf(text, value, generalUsbModeWords());
}

bool GeneralSetupModel::fromString(QString text, BackLight& value)
{
    return generalValueOf(text, value, generalBackLightWords());
}

bool GeneralSetupModel::fromString(QString text, BackLightTimeout& value)
{
    return generalValueOf(text, value, generalBackLightTimeoutWords());
}

bool GeneralSetupModel::fromString(QString text, ApplicationMode& value)
{
    return generalValueOf(text, value, generalApplicationModeWords());
}

QString GeneralSetupModel::shortFormMonthName(int month)
{
    // The array holds only the marked source texts. They are translated at each call, so a change
    // of language takes effect although the array is static.
    static const char* const kMonths[] = {
        QT_TRANSLATE_NOOP("Locale", "Jan"), QT_TRANSLATE_NOOP("Locale", "Feb"), QT_TRANSLATE_NOOP("Locale", "Mar"),
        QT_TRANSLATE_NOOP("Locale", "Apr"), QT_TRANSLATE_NOOP("Locale", "May"), QT_TRANSLATE_NOOP("Locale", "Jun"),
        QT_TRANSLATE_NOOP("Locale", "Jul"), QT_TRANSLATE_NOOP("Locale", "Aug"), QT_TRANSLATE_NOOP("Locale", "Sep"),
        QT_TRANSLATE_NOOP("Locale", "Oct"), QT_TRANSLATE_NOOP("Locale", "Nov"), QT_TRANSLATE_NOOP("Locale", "Dec")};
    // Months count from 1 and the array from 0: month 4 reads index 3, "Apr". The check keeps 0
    // and 13 from reading outside the array and gives an empty string for them.
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("Locale", kMonths[month - 1]);
}
