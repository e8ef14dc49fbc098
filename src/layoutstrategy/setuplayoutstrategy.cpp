/*
 * Builds the settings menu as pages of soft keys. _createSoftkeys gathers the entries, leaving out
 * or disabling some by feature and user role, cuts them into pages of four and ends each page with
 * a page-turn key; the constructor and each layout run it. nextPage, prevPage and
 * runLayoutAlgorithm then show the page at m_currentPage and write its number in the title.
 * m_pages and m_currentPage are the shared state, and the index must lie within m_pages before
 * keys or title are set.
 */
#include "layoutstrategy/setuplayoutstrategy.h"

#include "contextaction/actionobject.h"
#include "contextaction/basiccontextaction.h"
#include "contextaction/contextactionutils.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"
#include "layoutstrategy/datafieldshowhidesetuplayoutstratagy.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/generalsetuplayoutstrategy.h"
#include "layoutstrategy/modifytreatmentsscreenlayoutstrategy.h"
#include "layoutstrategy/recordingbasicsetuplayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/userssettingscreenlayoutstrategy.h"
#include "layoutstrategy/weighingsetuplayoutstrategy.h"
#include "misc/screentitles.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "security/user.h"

#include <QCoreApplication>

namespace {

constexpr const char* kSetupMenuNextIcon = ":/images/black_arrow_right_48x48px.png";
constexpr const char* kSetupMenuFirstIcon = ":/images/black_arrow_left_48x48px.png";
constexpr quint32 kSetupMenuManageUsersPermission = 1;

// The text arrives as a variable, which lupdate cannot extract, so callers wrap the literal in
// QT_TRANSLATE_NOOP with this same context.
QString setupMenuText(const char* text)
{
    return QCoreApplication::translate("SettingsScreen", text, "Softkey");
}

QString setupMenuDescription(const char* text)
{
    return QCoreApplication::translate("SettingsScreen", text, "Softkey Description");
}

} // namespace

SetupLayoutStrategy::SetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
    // Filled here already, so pageCount and currentPageKeys can answer before the first layout.
    _createSoftkeys();
}

// Rebuilds the keys on each visit, since features, security and the user may have changed. The
// rebuild also corrects m_currentPage, so it must come before the keys and title. The page left
// earlier is shown again if it still exists.
void SetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    _createSoftkeys();
    setSoftKeysForCurrentPage();
    updateMsgBar();
}

AbstractLayoutStrategy* SetupLayoutStrategy::cloneStrategy()
{
    // The copy starts on the first page and builds its own keys, as its page-turn keys must call
    // nextPage on the copy and not on this object.
    return new SetupLayoutStrategy(mainLayoutWindow(), nullptr);
}

// Next Page and First Page both run nextPage; only text and icon differ, because the step past the
// last page wraps to the first.
QSharedPointer<AbstractContextAction> SetupLayoutStrategy::createNextPageAction(const QString& text,
                                                                               const QString& description,
                                                                               const QString& icon)
{
    auto key = QSharedPointer<BasicContextAction>::create(
        text, new ActionFunctor<SetupLayoutStrategy>(this, &SetupLayoutStrategy::nextPage));
    key->action()->setIcon(QIcon(icon));
    key->action()->setIconSide(ActionObject::IconAfterText);
    AbstractContextAction::appendExtraDesc(description, key.data());
    return key;
}

void SetupLayoutStrategy::_createSoftkeys()
{
    const QString pageDescription = setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "For more setup options"));
    const QSharedPointer<AbstractContextAction> next =
        createNextPageAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Next Page")), pageDescription, QString::fromLatin1(kSetupMenuNextIcon));
    const QSharedPointer<AbstractContextAction> first =
        createNextPageAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "First Page")), pageDescription, QString::fromLatin1(kSetupMenuFirstIcon));

    // Without the application object both pointers stay null: the feature-dependent entries are
    // left out and security counts as off.
    const bool app = Singleton<QuorvelApp>::exists();
    IFeaturesModel* features = app ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    ISecurityManager* security = app ? Singleton<QuorvelApp>::instance().securityManager() : nullptr;
    const bool securityOn = security && security->isSecurityEnabled();
    // Role(-1, 0) is a filler that is not consulted: both uses of role below depend on securityOn.
    const Role role = securityOn ? security->currentUser().role() : Role(-1, 0);

    QList<QSharedPointer<AbstractContextAction>> entries;
    entries << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Favourites")), setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Load or manage saved setups")),
                                  new FavouritesListScreenLayoutStrategy(nullptr, nullptr, false))
            << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Information to display and record")),
                                  setupMenuDescription(
                                      QT_TRANSLATE_NOOP("SettingsScreen", "Customize information to store and what is shown on the weigh screen")),
                                  new DataFieldShowHideSetupLayoutStratagy(nullptr, nullptr))
            << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Drafting")), setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Configure drafting modes and ranges")),
                                  new DraftingSetupSummaryLayoutStrategy(nullptr, nullptr));
    // Eight entries are fixed; Treatments here and User Management below are optional, giving 8 to
    // 10 in all.
    if (features && features->canCreateTreatments())
        entries << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Treatments")), setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Manage treatments and dosages")),
                                      new ModifyTreatmentsScreenLayoutStrategy(nullptr, nullptr));
    entries << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Weighing Settings")),
                                  setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Damping, Load bars/cells, Resolution and more")),
                                  new WeighingSetupLayoutStrategy(nullptr, nullptr))
            << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Recording")),
                                  setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Manual and automatic recording options")),
                                  new RecordingBasicSetupLayoutStrategy(nullptr, nullptr))
            << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Connections")), setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Bluetooth and serial cable")),
                                  new BluetoothSettingScreenLayoutStrategy(nullptr, nullptr))
            << changeScreenAction(setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "General Setup")), setupMenuDescription(QT_TRANSLATE_NOOP("SettingsScreen", "Display, volume, power settings")),
                                  new GeneralSetupLayoutStrategy(nullptr, nullptr));
    if (features && features->securityFeatureEnabled()) {
        QSharedPointer<AbstractContextAction> users = changeScreenAction(
            setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "User Management")),
            QCoreApplication::translate("SettingsScreen", "Enables user authenication and restricted users", "Softkey"),
            new UsersSettingScreenLayoutStrategy(nullptr, nullptr));
        // With security off the entry is enabled for everyone; with it on, a role without the
        // permission still sees the entry, but disabled.
        if (ActionObject* object = users->action())
            object->setEnabled(!securityOn || role.hasPermission(kSetupMenuManageUsersPermission));
        entries << users;
    }
    QSharedPointer<AbstractContextAction> service = changeScreenAction(
        setupMenuText(QT_TRANSLATE_NOOP("SettingsScreen", "Service")),
        QCoreApplication::translate("SettingsScreen", "Access advanced settings (Password required)", "Softkey"),
        new ServiceLoginScreenLayoutStrategy(nullptr, nullptr));
    // With security off the entry stays as created; with it on, only the master role has it
    // enabled.
    if (securityOn) {
        if (ActionObject* object = service->action())
            object->setEnabled(role.isMasterRole());
    }
    entries << service;

    m_pages.clear();
    // With 9 entries, starts 0, 4 and 8 give three pages, the last with one entry and three
    // placeholders; 8 entries give two full pages.
    for (int start = 0; start < entries.size(); start += kEntriesPerPage) {
        QList<QSharedPointer<AbstractContextAction>> page = entries.mid(start, kEntriesPerPage);
        // Padding keeps the page-turn key in the fifth slot on a short last page.
        while (page.size() < kEntriesPerPage)
            page << placeholderAction();
        // With 8 entries, 4 + 4 >= 8 marks the second page as the last, so it gets First Page;
        // earlier pages share the one Next Page key.
        page << (start + kEntriesPerPage >= entries.size() ? first : next);
        m_pages << page;
    }
    // Entries can disappear between two visits: stay on a page that exists.
    if (m_currentPage >= m_pages.size())
        m_currentPage = m_pages.size() - 1;
}

QList<QSharedPointer<AbstractContextAction>> SetupLayoutStrategy::currentPageKeys() const
{
    // value() returns an empty list for an index out of range.
    return m_pages.value(m_currentPage);
}

void SetupLayoutStrategy::setSoftKeysForCurrentPage()
{
    setSoftKeyActions(currentPageKeys());
}

void SetupLayoutStrategy::updateMsgBar() const
{
    // The page text is completed first and both parts then go in by one arg call, so a place
    // marker inside the title is not replaced again. Index 1 of 3 pages reads "page 2 of 3".
    setTopBarTitle(QStringLiteral("%1 <a></a>%2")
                       .arg(ScreenTitles::SetupScreenTitle(),
                            QCoreApplication::translate("SettingsScreen", "page %1 of %2 ", "Message Bar")
                                .arg(m_currentPage + 1)
                                .arg(m_pages.size())));
}

void SetupLayoutStrategy::nextPage()
{
    if (m_pages.isEmpty())
        return;
    // With 3 pages the index goes 0, 1, 2 and back to 0; the check above keeps the modulo from
    // dividing by zero.
    m_currentPage = (m_currentPage + 1) % m_pages.size();
    setSoftKeysForCurrentPage();
    updateMsgBar();
}

bool SetupLayoutStrategy::prevPage()
{
    // No wrap backwards, unlike nextPage: false tells the caller that the step back was not used
    // up here.
    if (m_currentPage == 0)
        return false;
    --m_currentPage;
    setSoftKeysForCurrentPage();
    updateMsgBar();
    return true;
}
