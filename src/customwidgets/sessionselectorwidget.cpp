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

namespace {
constexpr int kSelectorTextLeftOffset = 5;
constexpr int kSelectorArrowOffset = 10;
constexpr int kSelectorMinimumWidth = 100;
constexpr int kSelectorBoldWeight = 75;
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
    initialise();
    setCurrentIndex(index);
}

void SessionSelectorWidget::initialise()
{
    const bool wasBlocked = signalsBlocked();
    if (!wasBlocked)
        blockSignals(true);
    clear();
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
        const int nameWidth = std::max(width() - metrics.horizontalAdvance(kSelectorDateSample), kSelectorMinimumWidth);
        const int addedWidth = StyleAttributeLibrary::current()->sessionStatSessionSelectionAddedWidth();
        int widest = 0;
        for (const QList<QVariant>& row : rows) {
            if (row.size() < 3)
                continue;
            bool ok = false;
            const qint64 id = row.at(0).toLongLong(&ok);
            QString name = row.at(1).toString();
            const QString date =
                QDateTime::fromSecsSinceEpoch(row.at(2).toLongLong()).toLocalTime().date().toString(Qt::ISODate);
            QString shownName;
            if (ok && id == currentId) {
                if (!name.startsWith(kAsteriskStr))
                    name.prepend(kAsteriskStr);
                shownName = WidgetUtils::formatAsField(nameEntry, name, bold, nameWidth);
            } else {
                shownName = WidgetUtils::formatAsField(nameEntry, name, font, nameWidth);
            }
            const QString shownDate = WidgetUtils::formatAsField(dateEntry, date, nullptr);
            // A session without a start date holds the epoch, whose local
            // date is not 1970-01-01 west of UTC: look at the stored value.
            const bool noStartDate = row.at(2).isNull() || row.at(2).toLongLong() == 0;
            const QString text =
                noStartDate ? shownName : QStringLiteral("%1 (%2)").arg(shownName, shownDate);
            if (m_excluded.contains(id))
                continue;
            addItem(text, row.at(0));
            widest = std::max(widest, metrics.horizontalAdvance(text) + addedWidth);
        }
        setMinimumWidth(count() > 0 ? widest : kSelectorMinimumWidth);
        for (int i = 0; i < count(); ++i) {
            const bool current = itemData(i, Qt::UserRole).toLongLong() == currentId;
            setItemData(i, current ? bold : font, Qt::FontRole);
        }
        if (count() > 0)
            setCurrentIndex(-1);
    }
    if (!wasBlocked)
        blockSignals(false);
}
