#include "customwidgets/sessionselectorwidget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/widgethelper.h"
#include "database/sessiontablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "customwidgets/widgetutils.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {
constexpr int kSelectorTextLeftOffset = 5;
constexpr int kSelectorArrowOffset = 10;
constexpr int kSelectorMinimumWidth = 100;
constexpr int kSelectorBoldWeight = 75;
// Before the box has a size, names are kept whole up to a width no panel of
// the unit shows: a name from outside may be a megabyte, and the box's size
// hint measures every entry.
constexpr int kSelectorUnsizedWidth = 4096;
const QString kSelectorDateSample = QStringLiteral(" (WW-WW-WWWW)");
} // namespace

SessionSelectorWidget::SessionSelectorWidget(QWidget* parent)
    : CustomComboBoxWithBuddy(nullptr, parent, kSelectorTextLeftOffset, false, false, false, true,
                              kSelectorArrowOffset)
{
    WidgetHelper::initCtrlProperties(this, QSizePolicy::Expanding, FontFactory::current()->defaultFieldFont());
    new LabelledComboBoxHeadingFinder(m_labels, this);
}

SessionSelectorWidget::~SessionSelectorWidget() = default;

void SessionSelectorWidget::resizeEvent(QResizeEvent* event)
{
    const int index = currentIndex();
    CustomComboBoxWithBuddy::resizeEvent(event);
    // The entries change with the width only where a name is shortened, or
    // where one would be now.
    if (count() > 0 && !m_anyNameShortened && m_widestName <= WidgetUtils::fieldTextRoom(nameWidth())) {
        if (m_minimumWidthPending) {
            m_minimumWidthPending = false;
            updateMinimumWidth();
        }
        return;
    }
    initialise();
    setCurrentIndex(index);
}

int SessionSelectorWidget::nameWidth() const
{
    const QFontMetrics metrics(FontFactory::current()->sessionStatSessionSelectionFont());
    return std::max(width() - metrics.horizontalAdvance(kSelectorDateSample), kSelectorMinimumWidth);
}

void SessionSelectorWidget::updateMinimumWidth()
{
    if (count() == 0) {
        setMinimumWidth(kSelectorMinimumWidth);
        return;
    }
    const QFont font = FontFactory::current()->sessionStatSessionSelectionFont();
    const QFontMetrics metrics(font);
    const TextWidthBound bound(font);
    const int addedWidth = StyleAttributeLibrary::current()->sessionStatSessionSelectionAddedWidth();
    // Widest bound first: only the entries that may be the widest are
    // measured exactly; texts beyond Latin-1 sort last and always are.
    QVector<QPair<int, int>> bounds;
    bounds.reserve(count());
    for (int i = 0; i < count(); ++i)
        bounds.append({bound.of(itemText(i)), i});
    std::sort(bounds.begin(), bounds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (const auto& entry : qAsConst(bounds)) {
        if (entry.first >= 0 && entry.first + addedWidth <= widest)
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(itemText(entry.second)) + addedWidth);
    }
    setMinimumWidth(widest);
}

void SessionSelectorWidget::initialise()
{
    const bool wasBlocked = signalsBlocked();
    if (!wasBlocked)
        blockSignals(true);
    clear();
    m_anyNameShortened = false;
    m_widestName = 0;
    m_minimumWidthPending = false;
    SessionTableModel* sessions = SessionTableModel::_instance;
    const QList<QList<QVariant>> rows =
        sessions ? sessions->getSessions({SessionTableModel::kSessionIdColumnName,
                                          SessionTableModel::kSessionNameColumnName,
                                          SessionTableModel::kSessionStartDateColumnName},
                                         {qMakePair(SessionTableModel::kSessionStartDateColumnName,
                                                    ISessionList::DESCENDING),
                                          qMakePair(SessionTableModel::kSessionIdColumnName,
                                                    ISessionList::DESCENDING)})
                 : QList<QList<QVariant>>();
    if (!rows.isEmpty()) {
        const QFont font = FontFactory::current()->sessionStatSessionSelectionFont();
        QFont bold = font;
        bold.setWeight(kSelectorBoldWeight);
        const QFontMetrics metrics(font);
        const QFontMetrics boldMetrics(bold);
        const TextWidthBound bound(font);
        const TextWidthBound boldBound(bold);
        const qint64 currentId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
        QSharedPointer<LayoutField> nameEntry;
        QSharedPointer<LayoutField> dateEntry;
        if (Singleton<QuorvelApp>::exists()) {
            if (IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager()) {
                const FieldPtr nameField = manager->getField(SessionTableModel::kSessionNameColumnName, true);
                const FieldPtr dateField = manager->getField(SessionTableModel::kSessionStartDateColumnName, true);
                if (manager->layouts()) {
                    nameEntry = manager->layouts()->findLayoutField(nameField, QString());
                    dateEntry = manager->layouts()->findLayoutField(dateField, QString());
                }
            }
        }
        // Before the box has a size of its own its width means nothing, and
        // names would be shortened only to be built again at the first
        // resize: they are kept whole until then.
        const int width = testAttribute(Qt::WA_Resized) ? nameWidth() : kSelectorUnsizedWidth;
        for (const QList<QVariant>& row : rows) {
            if (row.size() < 3)
                continue;
            bool ok = false;
            const qint64 id = row.at(0).toLongLong(&ok);
            if (m_excluded.contains(id))
                continue;
            QString name = row.at(1).toString();
            const bool current = ok && id == currentId;
            if (current && !name.startsWith(kAsteriskStr))
                name.prepend(kAsteriskStr);
            const QString shownName = WidgetUtils::formatAsField(nameEntry, name, current ? bold : font, width,
                                                                 current ? boldBound : bound);
            if (shownName != name) {
                m_anyNameShortened = true;
            } else {
                const int nameBound = (current ? boldBound : bound).of(name);
                m_widestName = std::max(m_widestName, nameBound >= 0 ? nameBound
                                                                     : (current ? boldMetrics : metrics)
                                                                           .horizontalAdvance(name));
            }
            // A session without a start date holds the epoch, whose local
            // date is not 1970-01-01 west of UTC: look at the stored value.
            const bool noStartDate = row.at(2).isNull() || row.at(2).toLongLong() == 0;
            QString text = shownName;
            if (!noStartDate) {
                const QString date =
                    QDateTime::fromSecsSinceEpoch(row.at(2).toLongLong()).toLocalTime().date().toString(Qt::ISODate);
                text = QStringLiteral("%1 (%2)").arg(shownName, WidgetUtils::formatAsField(dateEntry, date, nullptr));
            }
            addItem(text, row.at(0));
            setItemData(count() - 1, current ? bold : font, Qt::FontRole);
        }
        // Unsized, the box takes no more room than before it is filled: its
        // first size must not come from names that are still whole.
        m_minimumWidthPending = width == kSelectorUnsizedWidth;
        if (m_minimumWidthPending)
            setMinimumWidth(kSelectorMinimumWidth);
        else
            updateMinimumWidth();
        if (count() > 0)
            setCurrentIndex(-1);
    }
    if (!wasBlocked)
        blockSignals(false);
}
