/*
 * Warns while the open animal may not yet be slaughtered, by posting a text and an empty text in
 * turn to one port of the top bar. Opening an animal record reads its two slaughter dates, builds
 * the text and starts the cycle; the timer then switches between showing and hiding. The end of
 * the animal stops the timer before it posts the last empty text.
 */
#include "drugs/withholdingperiodmodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sqlutils.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "topbar/imessagemediator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>

WithHoldingPeriodModel* WithHoldingPeriodModel::m_instance = nullptr;

WithHoldingPeriodModel::WithHoldingPeriodModel(QObject* parent)
    : QObject(parent)
{
    // Single shot, because the two handlers start it again themselves and stop doing so once there
    // is no text. A cycle runs: shown at 0 s, hidden at 2 s, shown at 4 s.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kFlashIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        if (m_shown)
            eh_messageTimeout();
        else
            eh_startFlashingMessage();
    });
}

WithHoldingPeriodModel::~WithHoldingPeriodModel()
{
    // Leaves the pointer alone when it refers to another object.
    if (m_instance == this)
        m_instance = nullptr;
}

void WithHoldingPeriodModel::updateMessageBar(const QString& text)
{
    QObject* named = INamingService::isActive() ? INamingService::instance()->resolve(IMessageMediator::Name())
                                                : nullptr;
    auto* mediator = asserting_cast<IMessageMediator*>(named);
    if (!mediator)
        return;
    // The port is created on first use and kept, so later texts go to the same place.
    if (m_port == -1)
        m_port = mediator->createPort();
    mediator->post(QSharedPointer<ITopBarMessage>(new WithHoldingPeriodMsg(text)), m_port);
}

void WithHoldingPeriodModel::eh_animalRecordOpened(qint64 animalId)
{
    qDebug() << "WithHoldingPeriodModel::eh_animalRecordOpened got animalID=" << animalId;
    m_animalId = animalId;
    m_text.clear();
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=? LIMIT 1")
                      .arg(AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                           AnimalTableModel::kEarliestExportSlaughterDateColumnName, Database::kAnimalTableName,
                           AnimalTableModel::kAnimalIdColumnName));
    query.addBindValue(animalId);
    bool ok = false;
    const QList<QVariant> values = SqlUtils::execSqlSingleRowQuery(query, &ok);
    if (ok && values.size() == 2) {
        bool valid = false;
        qint64 domestic = values.at(0).toLongLong(&valid);
        // Raising a negative date to 0 here also covers the export date, because qMax below then
        // never gives less than 0. With no dates at all the end falls around 1 January 1970 and no
        // warning results.
        if (!valid || domestic < 0)
            domestic = 0;
        qint64 exportDate = values.at(1).toLongLong(&valid);
        if (!valid)
            exportDate = 0;
        // The later date decides: with domestic 10 March and export 24 March, an animal opened on
        // 14 March has 10 days left and the text names 24 March.
        const QDate end = QDateTime::fromSecsSinceEpoch(qMax(domestic, exportDate)).toLocalTime().date();
        // Counts calendar days, not hours: an end later today gives 0 and no warning, an end just
        // after midnight gives 1.
        const qint64 daysLeft = SystemClock::now().date().daysTo(end);
        if (daysLeft > 0) {
            qDebug() << "daysLeftInWithHolding:" << daysLeft;
            RegionalSettingsModel* regional = Singleton<QuorvelApp>::exists()
                                                  ? Singleton<QuorvelApp>::instance().regionalSettingsModel()
                                                  : nullptr;
            const QString format = regional ? regional->customDateFormat() : QStringLiteral("dd/MM/yyyy");
            m_text = QCoreApplication::translate("WeighScreen", "In withholding period until %1")
                         .arg(end.toString(format));
        }
    }
    // A new animal starts its own flashing.
    m_timer.stop();
    // Also called without a text: it then posts the empty text, which replaces the previous
    // animal's warning, and leaves the timer stopped.
    eh_startFlashingMessage();
}

void WithHoldingPeriodModel::eh_startFlashingMessage()
{
    updateMessageBar(m_text);
    m_shown = true;
    if (!m_text.isEmpty())
        m_timer.start();
}

void WithHoldingPeriodModel::eh_messageTimeout()
{
    updateMessageBar(QString());
    m_shown = false;
    if (m_animalId != -1 && !m_text.isEmpty())
        m_timer.start();
}

void WithHoldingPeriodModel::eh_endOfAnimal(qint64)
{
    qDebug() << "WithHoldingPeriodModel::eh_endOfAnimal called.";
    m_timer.stop();
    m_text.clear();
    m_animalId = -1;
    m_shown = false;
    updateMessageBar(QString());
}

WithHoldingPeriodMsg::WithHoldingPeriodMsg(const QString& text)
    : TopBarMessage(text, 2, MessageCategory::Red, CentreRightOfIconBar,
                    QIcon(QStringLiteral("://images/yellow_alert_icon_48x48px.png")))
{
}

bool WithHoldingPeriodMsg::isVisible() const
{
    return !text().isEmpty() && IsOnScreen<WeighingScreenLayoutStrategy>();
}
