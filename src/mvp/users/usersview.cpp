/*
 * Lays out the security check box above the accounts table and connects both to a presenter that
 * it creates for itself. Changes by the user flow from the widgets to the presenter, which answers
 * through the view interface with a model, a check box state or a question about the selection.
 * The widgets are built first, then the presenter fills them, and the signals are connected last,
 * so filling the screen triggers no reaction.
 */
#include "mvp/users/usersview.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customrowselectabletableview.h"
#include "customwidgets/widgethelper.h"
#include "mvp/users/userspresenter.h"
#include "mvp/users/userslistmodel.h"
#include "security/isecuritymanager.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kUsersRoleColumnWidth = 200;
} // namespace

UsersView::UsersView(ISecurityManager* securityManager, QWidget* parent)
    : QWidget(parent)
    , m_table(nullptr)
    , m_security(nullptr)
    , m_presenter(nullptr)
    , m_securityManager(securityManager)
{
    m_table = new CustomRowSelectableTableView(this, false);
    // The check box does not exist yet, so the presenter may only keep the pointer for now; its
    // first calls to the view come with initialiseView below.
    m_presenter = new UsersPresenter(this, securityManager, this);

    QLabel* caption =
        WidgetHelper::createQLabel(QCoreApplication::translate("SecuritySettings", "Enable Security Settings:",
                                                               "Checkbox"),
                                   this);
    m_security = new CustomCheckBox(this, false);
    m_security->setToolTip(QCoreApplication::translate("Popups", "Enables the security settings", "Popups"));
    WidgetHelper::initCtrlProperties(m_security, FontFactory::current()->defaultFieldFont());
    caption->setBuddy(m_security);
    // The permission is looked up once, while the screen is built; a change of user later on does
    // not enable or disable the box of an existing view.
    const bool mayManage = securityManager->currentUser().role().hasPermission(Role::ManageUsers)
                           && securityManager->currentUser().isValid();
    caption->setEnabled(mayManage);
    m_security->setEnabled(mayManage);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(m_security);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(m_table);
    m_table->setToolTip(QCoreApplication::translate("SecuritySettings", "List of users"));
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setModel(m_presenter->getModel());
    // The header must already have its sections, so the resize modes come after setModel. The role
    // column stays at its fixed width and the name column takes up what is left.
    m_table->horizontalHeader()->setSectionResizeMode(UsersListModel::UserNameColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(UsersListModel::RoleColumn, QHeaderView::Fixed);
    m_table->setColumnWidth(UsersListModel::RoleColumn, kUsersRoleColumnWidth);
    setFocusProxy(m_security);

    // The check box gets its state before it is connected, so showing the
    // screen never writes the flag.
    m_presenter->initialiseView();
    connect(m_security, &QCheckBox::toggled, m_presenter, &UsersPresenter::enableSecurityMode);
    connect(m_table, &CustomRowSelectableTableView::currentIndexChanged, this,
            &UsersView::eh_currentIndexChangedInTable);
}

void UsersView::setChildWidgetFocus()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

void UsersView::setFocus()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

QModelIndex UsersView::currentIndex() const
{
    return m_table->currentIndex();
}

void UsersView::setUsersModel(QAbstractTableModel* model)
{
    m_table->setModel(model);
}

// The signals are blocked because the presenter calls this from within its toggled handler when it
// refuses to switch on; an emitted toggled(false) would run that handler again and write the flag.
// The earlier blocking state is put back, not simply cleared.
void UsersView::setSecurityModeEnabled(bool on)
{
    const bool wasBlocked = m_security->blockSignals(true);
    m_security->setChecked(on);
    m_security->blockSignals(wasBlocked);
}

User UsersView::getSelectedUser()
{
    // The account id is kept under Qt::UserRole in the name column, so the index is moved there
    // whichever cell of the row is current. With no current row the variant is invalid and the id
    // becomes 0, which is then looked up like any other.
    const qint64 id = m_table->currentIndex()
                          .sibling(m_table->currentIndex().row(), UsersListModel::UserNameColumn)
                          .data(Qt::UserRole)
                          .value<qint64>();
    return m_securityManager->getUser(id);
}

void UsersView::eh_currentIndexChangedInTable()
{
    m_presenter->selectedUserChangedFromView(getSelectedUser());
}
