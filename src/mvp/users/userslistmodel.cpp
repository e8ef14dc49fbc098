/*
 * Serves the accounts to a table view from a list taken once in the constructor, so row count,
 * cell data and flags rest on the same snapshot. The bold font and the enabled state are worked
 * out at each call from the security manager's current user, so they can change while the list
 * does not.
 */
#include "mvp/users/userslistmodel.h"

#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "style/fontfactory.h"

#include <QCoreApplication>

namespace {
constexpr int kUsersListColumns = 2;
} // namespace

UsersListModel::UsersListModel(ISecurityManager* securityManager, QObject* parent)
    : QAbstractTableModel(parent)
    , m_securityManager(securityManager)
{
    QV_ASSERT(m_securityManager);
    // Without a model the list stays empty and the table has no rows.
    if (IUsersModel* model = m_securityManager->model())
        m_users = model->allUsers();
}

// A row past the end gives a user with role id -1. Negative rows must be ruled out by the caller.
User UsersListModel::userAt(int row) const
{
    return row < m_users.size() ? m_users.at(row) : User(Role(-1, 0));
}

int UsersListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell of this table, and cells have no children.
    return parent.isValid() ? 0 : m_users.size();
}

int UsersListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kUsersListColumns;
}

QVariant UsersListModel::data(const QModelIndex& index, int role) const
{
    // An index of another model, such as a proxy, is refused, since its row may stand for a
    // different account.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0)
        return QVariant();
    const User user = userAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == UserNameColumn ? QVariant(user.userName()) : QVariant(user.role().description());
    case Qt::UserRole:
        // The id is offered in the name column only, so a caller must ask column 0 for it.
        return index.column() == UserNameColumn ? QVariant::fromValue<qint64>(user.userId()) : QVariant();
    case Qt::FontRole: {
        AbstractFontFactory* fonts = FontFactory::current();
        QFont font = fonts ? fonts->individualFieldSetupFieldFont() : QFont();
        if (m_securityManager->isCurrentAccount(user))
            font.setWeight(QFont::Bold);
        return font;
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags UsersListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_users.size())
        return Qt::NoItemFlags;
    // Selectable alone is not enough: Qt's views let the user pick an item only when it is enabled
    // too.
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    // Accounts of a higher-ranking role are seen, not picked.
    if (!userAt(index.row()).role().ranksAbove(m_securityManager->currentUser().role()))
        flags |= Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return flags;
}

QVariant UsersListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == UserNameColumn)
        return QCoreApplication::translate("Settings_Favourites", "User Name", "Table header");
    if (section == RoleColumn)
        return QCoreApplication::translate("Settings_Favourites", "Role", "Table header");
    return QVariant();
}
