/*
 * Keeps one count per draft direction of a session in a map keyed by stat item name. The
 * constructor fills the map from the database, and from then on record events change single
 * counts. An update or a deletion arrives as two events: the first saves the direction the record
 * still has, the second subtracts it and, for an update, adds the new one. A change of the
 * drafting settings decides which directions without records stay listed. The getters answer from
 * the map.
 */
#include "abstractsessionstatmodel/sessiondraftstatmodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/session/session.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QMultiMap>

namespace {
constexpr int kDraftStatDisplayChars = 8;
// Stored as the count when the database value does not read as a number. Being below 0, it lets
// eh_draftingCriteriaChanged drop the item once its direction is no longer possible.
constexpr qint64 kDraftStatUnreadableCount = -9999;

// Label joined to noEIDDirection. possibleDirectionList and _sortOrder must both use this text, or
// the sort would not find the item.
QString draftStatNoIdsText()
{
    return QCoreApplication::translate("Settings_Drafting", "No IDs", "Maximum 6 characters");
}

// Both the label of a direction that has none and the mark by which statItemLabelNameAndIconType
// recognises that case.
QString draftStatDraftText()
{
    return QCoreApplication::translate("Session_Summary", "Draft ", "Label");
}

// The record's session, 0 when it does not read as a number.
qint64 draftStatSessionOfRecord(qint64 weightId)
{
    if (!WeightTableModel::_instance)
        return 0;
    bool ok = false;
    const qint64 id = WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
                          .toLongLong(&ok);
    return ok ? id : 0;
}

QString draftStatDirectionOfRecord(qint64 weightId)
{
    if (!WeightTableModel::_instance)
        return QString();
    return WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kDraftDirectionColumnName).toString();
}
} // namespace

SessionDraftStatModel::SessionDraftStatModel(qint64 sessionId, const QString& instanceName, QObject* parent)
    : AbstractSessionStatModel(sessionId, instanceName, parent)
{
    // With a negative session id the map stays empty, and the record event handlers return early
    // on the same condition.
    if (sessionId >= 0 && WeightTableModel::_instance) {
        const QList<QList<QVariant>> rows = WeightTableModel::_instance->nonNullValueWithCountInSession(
            sessionId, WeightTableModel::kDraftDirectionColumnName);
        for (const QList<QVariant>& row : rows) {
            if (row.size() != 2) {
                QLOG(Log::Debug | Log::Data)
                    << QStringLiteral("SessionDraftStatModel::SessionDraftStatModel - row does not have two "
                                      "items. Count = %1")
                           .arg(row.size());
                continue;
            }
            const QString value = row.at(0).toString();
            if (value.isEmpty())
                continue;
            bool ok = false;
            const qint64 count = row.at(1).toLongLong(&ok);
            m_counts.insert(genStatItemName(value), ok ? count : kDraftStatUnreadableCount);
        }

        // The directions not met yet are listed only where the draft arrow is shown.
        bool arrowShown = false;
        if (Singleton<QuorvelApp>::exists()) {
            if (IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts()) {
                FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, sessionId);
                const QSharedPointer<LayoutField> arrow = layout.field(fieldnames::kDraftArrow, false);
                arrowShown = arrow && arrow->visible();
            }
        }
        if (arrowShown) {
            for (const QString& direction : possibleDirectionList()) {
                // A direction already counted keeps its figure: with 12 records it stays at 12,
                // while one without records is added at 0.
                const QString name = genStatItemName(direction);
                if (!direction.isEmpty() && !m_counts.contains(name))
                    m_counts.insert(name, 0);
            }
        }
    }

    if (Database::m_instance) {
        const DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
        connect(weights, &DatabaseTableEventPublisher::rowAboutToUpdate, this,
                &SessionDraftStatModel::eh_weightTableRowAboutToUpdate);
        connect(weights, &DatabaseTableEventPublisher::rowUpdated, this,
                &SessionDraftStatModel::eh_weightTableRowUpdated);
        connect(weights, &DatabaseTableEventPublisher::rowInserted, this,
                &SessionDraftStatModel::eh_weightTableRowInserted);
        connect(weights, &DatabaseTableEventPublisher::rowAboutToDelete, this,
                &SessionDraftStatModel::eh_weightTableRowAboutToDelete);
        connect(weights, &DatabaseTableEventPublisher::rowDeleted, this,
                &SessionDraftStatModel::eh_weightTableRowDeleted);
    }
    if (Singleton<QuorvelApp>::exists())
        connect(Singleton<QuorvelApp>::instance().draftingSetupModel(), &DraftingSetupModel::draftingCriteriaChanged,
                this, &SessionDraftStatModel::eh_draftingCriteriaChanged);
}

SessionDraftStatModel::~SessionDraftStatModel() = default;

// Reads the session's settings at each call, so the result follows the current setup. Rules or
// ranges come first, then the noEID entry; with drafting disabled the list is empty.
QList<QString> SessionDraftStatModel::possibleDirectionList() const
{
    QList<QString> possible;
    const Session session(sessionId(), nullptr);
    if (!session.isDraftingEnabled())
        return possible;
    if (session.isDraftingUsingRuleTable()) {
        for (const QString& direction : session.draftingRuleTableDirectionList()) {
            if (!direction.isEmpty() && !possible.contains(direction))
                possible << direction;
        }
    } else {
        for (int i = 0; i < session.nWayDrafting(); ++i) {
            const QString direction = session.nThRangeDirectionAndLabel(i);
            if (!possible.contains(direction))
                possible << direction;
        }
    }
    if (session.noEIDEnabled() && !session.noEIDDirection().isEmpty())
        possible << DraftingModel::valueFromDirectionAndLabel(session.noEIDDirection(), draftStatNoIdsText());
    return possible;
}

// Moves the first name that ends with the noEID entry to the end of the list, so a, noId, b
// becomes a, b, noId. The ending is tested because the list holds stat item names, not bare
// directions.
QList<QString> SessionDraftStatModel::_sortOrder(QList<QString> list) const
{
    const Session session(sessionId(), nullptr);
    const QString noId = DraftingModel::valueFromDirectionAndLabel(session.noEIDDirection(), draftStatNoIdsText());
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).endsWith(noId)) {
            list.append(list.takeAt(i));
            break;
        }
    }
    return list;
}

// Joins three groups: arrows by direction type, plain pen numbers by value, then the others in map
// key order. _sortOrder runs within the first two, so a moved entry ends its own group, not the
// whole list.
QList<QString> SessionDraftStatModel::statItemNameList() const
{
    // Within one key a QMultiMap gives the latest insertion first.
    QMultiMap<int, QString> arrows;
    QMultiMap<qint64, QString> pens;
    QList<QString> others;
    for (auto it = m_counts.constBegin(); it != m_counts.constEnd(); ++it) {
        const QString item = itemNameOfStatItemName(it.key());
        const QString code = DraftingModel::direction(item);
        bool isCode = false;
        const Direction::DirectionType type = Direction::mapStringToDirectionType(code, &isCode);
        if (isCode) {
            if (type == Direction::Stop)
                others << it.key();
            else
                arrows.insert(int(type), it.key());
            continue;
        }
        // Numeric keys put pen 9 before pen 10, which sorting as text would reverse.
        bool isNumber = false;
        const qint64 pen = item.toLongLong(&isNumber, 10);
        if (isNumber)
            pens.insert(pen, it.key());
        else
            others << it.key();
    }
    return _sortOrder(arrows.values()) + _sortOrder(pens.values()) + others;
}

// An unknown name gives an invalid QVariant, which differs from the 0 of a listed direction
// without records.
QVariant SessionDraftStatModel::statItemValue(const QString& statItemName) const
{
    const auto it = m_counts.constFind(statItemName);
    return it == m_counts.constEnd() ? QVariant() : QVariant(it.value());
}

// Splits the item into code and label and picks the text by the code. For an unknown name the text
// is empty, hasIcon is set to false and iconType to NoIcon.
QString SessionDraftStatModel::statItemLabelNameAndIconType(const QString& statItemName, bool* hasIcon,
                                                            IconFactory::IconType* iconType) const
{
    bool icon = false;
    IconFactory::IconType type = IconFactory::NoIcon;
    QString text;
    if (m_counts.contains(statItemName)) {
        const QStringList parts = DraftingModel::directionParts(itemNameOfStatItemName(statItemName));
        const QString code = parts.at(0);
        const QString label = parts.at(1).isEmpty() ? draftStatDraftText() : parts.at(1);
        bool isCode = false;
        const Direction::DirectionType direction = Direction::mapStringToDirectionType(code, &isCode);
        // Blank and stop have texts of their own, so they are tested before the isCode branch,
        // which would add an icon.
        if (code == Direction::kBlankForDB) {
            text = QCoreApplication::translate("Session_Summary", "Not Drafted", "Label");
        } else if (code == Direction::kStopForDB) {
            text = QCoreApplication::translate("Session_Summary", "Draft Stop", "Label");
        } else if (isCode) {
            text = label;
            icon = true;
            type = Direction::mapDirectionTypeToIconType(direction);
        } else if (label == draftStatDraftText()) {
            // Here the code is a pen. Without a label of its own, code 5 reads "Draft pen 5"; with
            // the label Heavy it reads "Draft pen 5 (Heavy)".
            text = QCoreApplication::translate("Session_Summary", "Draft pen %1", "Label").arg(code);
        } else {
            text = QCoreApplication::translate("Session_Summary", "Draft pen %1 (%2)", "Label").arg(code, label);
        }
    }
    if (hasIcon)
        *hasIcon = icon;
    if (iconType)
        *iconType = type;
    return text;
}

int SessionDraftStatModel::statItemFieldType(const QString& statItemName, bool* ok) const
{
    const bool own = m_counts.contains(statItemName);
    if (ok)
        *ok = own;
    return own ? static_cast<int>(FieldType::Numeric) : -1;
}

int SessionDraftStatModel::statItemMaxNumOfDisplayChars(const QString& statItemName, bool* ok) const
{
    const bool own = m_counts.contains(statItemName);
    if (ok)
        *ok = own;
    return own ? kDraftStatDisplayChars : -1;
}

bool SessionDraftStatModel::isSessionBeingDeleted() const
{
    return WeightTableModel::_instance && WeightTableModel::_instance->m_sessionIdBeingDeleted == sessionId();
}

qint64 SessionDraftStatModel::countInDatabase(const QString& direction) const
{
    if (!WeightTableModel::_instance)
        return 0;
    return WeightTableModel::_instance->countInSession(sessionId(), WeightTableModel::kDraftDirectionColumnName,
                                                       direction);
}

// Runs before the write, while the record still holds its old direction. The column test matches
// the one in eh_weightTableRowUpdated, so both halves act on the same updates.
void SessionDraftStatModel::eh_weightTableRowAboutToUpdate(qint64 weightId, QList<QString> changedColumnNameList)
{
    if (sessionId() >= 0 && changedColumnNameList.contains(WeightTableModel::kDraftDirectionColumnName))
        checkIfDraftNumberCountNeedToDecrementLater(weightId, nullptr);
}

void SessionDraftStatModel::eh_weightTableRowUpdated(qint64 weightId, QList<QString> changedColumnNameList)
{
    if (sessionId() >= 0 && changedColumnNameList.contains(WeightTableModel::kDraftDirectionColumnName))
        checkIfDraftNumberCountNeedToUpdate(weightId, true, true);
}

void SessionDraftStatModel::eh_weightTableRowInserted(qint64 weightId)
{
    if (sessionId() >= 0)
        checkIfDraftNumberCountNeedToUpdate(weightId, true, false);
}

// While the whole session is being deleted nothing is saved, because eh_weightTableRowDeleted
// clears the map in one go.
void SessionDraftStatModel::eh_weightTableRowAboutToDelete(qint64 weightId)
{
    if (sessionId() < 0 || isSessionBeingDeleted())
        return;
    qint64 sessionRead = -1;
    checkIfDraftNumberCountNeedToDecrementLater(weightId, &sessionRead);
    // Remembers that the record was in this session, because its session cannot be read after the
    // deletion.
    if (sessionRead == sessionId())
        m_pendingDeleteId = weightId;
}

void SessionDraftStatModel::eh_weightTableRowDeleted(qint64 weightId)
{
    if (sessionId() < 0)
        return;
    // The first event of a session delete empties the map and signals it; later ones find it empty
    // and do not signal again.
    if (isSessionBeingDeleted() && !m_counts.isEmpty()) {
        m_counts.clear();
        emit statItemNameListChanged();
    }
    checkIfDraftNumberCountNeedToUpdate(weightId, false, true);
    // Reset after the update above, which needs the id to accept the deleted record.
    if (weightId == m_pendingDeleteId)
        m_pendingDeleteId = -1;
}

// Saves the old direction for the event that follows the change. There is one slot for it, so the
// two events of a record must both come before those of the next.
void SessionDraftStatModel::checkIfDraftNumberCountNeedToDecrementLater(qint64 weightId, qint64* sessionIdRead)
{
    const qint64 recordSession = draftStatSessionOfRecord(weightId);
    if (recordSession == sessionId())
        m_oldDirection = draftStatDirectionOfRecord(weightId);
    if (sessionIdRead)
        *sessionIdRead = recordSession;
}

// Moves a record's count from the saved old direction to the present one and emits at most one
// signal. Going from A with 5 to B with 2 gives 4 and 3 and a value change naming both. If A had 1
// and is no longer possible, A is erased and a list change is emitted instead.
void SessionDraftStatModel::checkIfDraftNumberCountNeedToUpdate(qint64 weightId, bool takeNew, bool takeOld)
{
    // A record about to be deleted is gone by now: its session was read before.
    const bool pendingDelete = m_pendingDeleteId >= 0 && weightId == m_pendingDeleteId;
    if (!pendingDelete && draftStatSessionOfRecord(weightId) != sessionId())
        return;

    const QString newValue = takeNew ? draftStatDirectionOfRecord(weightId) : QString();
    const QString newName = newValue.isEmpty() ? QString() : genStatItemName(newValue);
    const QString oldName = (takeOld && !m_oldDirection.isEmpty()) ? genStatItemName(m_oldDirection) : QString();

    if (oldName != newName) {
        QList<QString> changed;
        bool listChanged = false;
        bool goOnWithNew = takeNew && !newName.isEmpty();
        if (takeOld && !oldName.isEmpty()) {
            bool itemGone = false;
            auto it = m_counts.find(oldName);
            if (it != m_counts.end()) {
                const qint64 left = --it.value();
                if (left != 0) {
                    changed << oldName;
                } else if (possibleDirectionList().contains(m_oldDirection)) {
                    // A direction the setup can still produce stays listed at 0.
                    changed << oldName;
                } else {
                    m_counts.erase(it);
                    itemGone = true;
                }
            } else {
                m_counts.insert(oldName, countInDatabase(m_oldDirection));
                itemGone = true;
            }
            if (itemGone) {
                listChanged = true;
                // With a new direction to follow, the signal waits until both counts are right, so
                // listeners do not read a half-made change.
                if (!goOnWithNew)
                    emit statItemNameListChanged();
            }
        }
        if (goOnWithNew) {
            auto it = m_counts.find(newName);
            if (it != m_counts.end()) {
                ++it.value();
                changed << newName;
                if (listChanged)
                    emit statItemNameListChanged();
            } else {
                // The count is read after the change and so includes this record; adding 1 would
                // count it twice.
                m_counts.insert(newName, countInDatabase(newValue));
                listChanged = true;
                emit statItemNameListChanged();
            }
        }
        if (!listChanged && !changed.isEmpty())
            emit statItemValueChanged(changed);
    }
    // Used up here, so that a later event does not subtract it again.
    if (takeOld)
        m_oldDirection.clear();
}

// Fits the list to the new settings. With items A at 3, B at 0 and C at 0 and the possible
// directions C and D, A stays because it has records, B is dropped, C stays and D is added.
void SessionDraftStatModel::eh_draftingCriteriaChanged()
{
    QList<QString> possible = possibleDirectionList();
    bool listChanged = false;
    for (auto it = m_counts.begin(); it != m_counts.end();) {
        const QString item = itemNameOfStatItemName(it.key());
        if (possible.contains(item)) {
            possible.removeAll(item);
            ++it;
        } else if (it.value() <= 0) {
            // erase returns the next item, so the iterator is not advanced here; the test for 0 or
            // less also takes in the unreadable count.
            it = m_counts.erase(it);
            listChanged = true;
        } else {
            ++it;
        }
    }
    for (const QString& direction : possible) {
        if (direction.isEmpty())
            continue;
        // Records may already carry a direction that has just become possible, so the count is
        // read and not set to 0.
        m_counts.insert(genStatItemName(direction), countInDatabase(direction));
        listChanged = true;
    }
    if (listChanged)
        emit statItemNameListChanged();
}
