/*
 * Fills the animal summary: five rows of weights, gains and days, the notes, the plot and the ID
 * heading. State machine signals lead to initializeView(), which reads the current animal's two
 * latest records and its first weight, brings earlier weights into the latest unit for the gains,
 * and writes the rows to the view. m_animalId prevents the same animal from being presented twice,
 * and m_notes prevents the same note from being sent or shown twice. clearAllFields() resets both,
 * so the next animal starts afresh.
 */
#include "animals/animalsummarypresenter.h"

#include "animals/ianimalsummaryview.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "features/weightgainrule.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "misc/weightformatter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/preidlookupbubblemediator.h"
#include "windowwidgets/tooltipmanager.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <limits>

namespace {

// The row indexes of the summary.
enum SummaryRow {
    WeightRow = 0,
    PreviousWeightRow = 1,
    RecentGainRow = 2,
    OverallGainRow = 3,
    TotalDaysRow = 4,
};

// An object registered with the naming service takes precedence over the global instance. If
// nothing is registered, or the object is not a session state machine, the global instance is
// used, which callers still check for null.
SM::ISessionStateMachine* summaryMachine()
{
    if (INamingService::isActive()) {
        if (auto* machine = dynamic_cast<SM::ISessionStateMachine*>(
                INamingService::instance()->resolve(QStringLiteral("SessionStateMachine"))))
            return machine;
    }
    return SM::ISessionStateMachine::instance();
}

QString formatWeight(double weight)
{
    // The resolution stays 0.0 when there is no application or no weighing setup, and is passed to
    // the formatter like that.
    double resolution = 0.0;
    if (Singleton<QuorvelApp>::exists())
        if (WeighingSetupModel* setup = Singleton<QuorvelApp>::instance().weighingSetupModel())
            resolution = setup->currentResolution();
    return WeightFormatter::convertDoubleToString(weight, resolution);
}

// Text that does not match the ISO format, or an empty value, gives an invalid date. Callers test
// for that instead of receiving an error.
QDate isoDate(const QVariant& value)
{
    return QDate::fromString(value.toString(), RegionalSettingsModel::kISODateFormat);
}

IToolTipManagerStatus* summaryToolTips()
{
    return INamingService::isActive()
               ? qobject_cast<ToolTipManager*>(INamingService::instance()->resolve(QStringLiteral("ToolTipManager")))
               : nullptr;
}
} // namespace

AnimalSummaryPresenter::AnimalSummaryPresenter(IAnimalSummaryView* view, IdLookupView* lookupView, QObject* parent)
    : IdLookupPresenter(lookupView, parent)
    , m_view(view)
{
    // Without a machine or its signaller nothing is connected, and the summary then changes only
    // when its methods are called directly.
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, this,
                &AnimalSummaryPresenter::eh_animalRecordOpened);
        connect(signaller, &SM::StateMachineSignaller::weightRecordOpened, this,
                &AnimalSummaryPresenter::eh_weightRecordOpened);
        connect(signaller, &SM::StateMachineSignaller::unknownAnimal, this, &AnimalSummaryPresenter::eh_unknownAnimal);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &AnimalSummaryPresenter::eh_endOfAnimal);
        connect(signaller, &SM::StateMachineSignaller::clearForm, this, &AnimalSummaryPresenter::eh_clearForm);
        connect(signaller, &SM::StateMachineSignaller::animalIDStateChanged, this,
                &AnimalSummaryPresenter::eh_animalIDStateChanged);
        connect(signaller, &SM::StateMachineSignaller::featuresUpdated, this,
                &AnimalSummaryPresenter::eh_featuresUpdated);
    }
    m_bubbleMediator = new PreIdLookupBubbleMediator(m_view, summaryToolTips(), this);
}

QList<QSharedPointer<AbstractContextAction>> AnimalSummaryPresenter::availableActions() const
{
    return IdLookupPresenter::availableActions();
}

// The first five names stand in the order of the summary rows. The date and the weight ID come
// after them because they are needed for labels, units and gains but have no row of their own.
QList<QString> AnimalSummaryPresenter::createFormColumnNameList()
{
    return {WeightTableModel::kWeightColumnName, fieldnames::kPreviousWeight,
            QStringLiteral("dailyweightgain"), QStringLiteral("overalldailyweightgain"),
            fieldnames::kDaysSinceFirstWeight, QStringLiteral("datestamp"), QStringLiteral("weightid")};
}

QList<QString> AnimalSummaryPresenter::createFormLabelList()
{
    return {QCoreApplication::translate("Animal_Summary", "Weight", "Label"),
            QCoreApplication::translate("Animal_Summary", "Previous weight", "Label"),
            QCoreApplication::translate("Animal_Summary", "Average gain since previous", "Label"),
            QCoreApplication::translate("Animal_Summary", "Average gain since first weighed", "Label"),
            QCoreApplication::translate("Animal_Summary", "Days since first weighed", "Label")};
}

double AnimalSummaryPresenter::calculateDailyWeightGain(const QDate& from, const QDate& to, double fromWeight,
                                                        double toWeight, bool* ok)
{
    // The gain rule's own arithmetic, as the records' stored gains have it:
    // two weighings of one day give no gain per day.
    WeightGainRule::Earlier earlier;
    // An invalid start date marks the earlier weighing as absent, so the rule does not take
    // fromWeight as a real record.
    earlier.hasRecent = from.isValid();
    earlier.recentWeight = fromWeight;
    earlier.recentDate = from;
    bool isNumber = false;
    const double gain = WeightGainRule::gains(earlier, to, toWeight).dailyGain.toDouble(&isNumber);
    if (ok)
        *ok = isNumber;
    // A failed calculation also returns 0.0, the same as a true gain of zero. Callers need ok to
    // tell the two apart; it may be null if they do not care.
    return isNumber ? gain : 0.0;
}

int AnimalSummaryPresenter::minimumPixelWidthRequiredToShowLabelOverTwoLines(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    int best = std::numeric_limits<int>::max();
    // Tries a break at each space and keeps the one whose longer line is shortest. If every
    // character were 10 pixels wide, "Days since first weighed" would need 190, 130 or 160 for its
    // three breaks, so the result would be 130.
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int width = qMax(metrics.horizontalAdvance(text.left(i)), metrics.horizontalAdvance(text.mid(i + 1)));
        best = qMin(best, width);
    }
    // A text without a space stands on one line: in Chinese or Japanese a
    // whole label is written so, and a fixed wide column would push it out
    // of sight.
    return best == std::numeric_limits<int>::max() ? metrics.horizontalAdvance(text) : best;
}

// A weighing three days back turns "Weight" into "Weight 3 days ago", and one from today into
// "Weight today". For an invalid date the invalid-value text takes the place of the number.
QString AnimalSummaryPresenter::formatWeightLabel(const QString& label, const QDate& date)
{
    if (date.isValid() && date == SystemClock::now().date())
        return label + QCoreApplication::translate("Animal_Summary", " today", "Label");
    const QString suffix = QCoreApplication::translate("Animal_Summary", " %1 days ago", "Label");
    if (date.isNull() || !date.isValid())
        return label + suffix.arg(kInvalidValueString);
    return label + suffix.arg(date.daysTo(SystemClock::now().date()));
}

void AnimalSummaryPresenter::setAllBlankToView(qint64 animalId)
{
    if (!m_view)
        return;
    // The rows are created before they are filled. The two weight labels are given an invalid
    // date, since they carry an age that is unknown here; the other labels stay plain.
    const QList<QString> labels = createFormLabelList();
    m_view->createFormFieldList(createFormColumnNameList(), kRowCount);
    for (int row = 0; row < kRowCount; ++row) {
        m_view->setFieldValue(row, kInvalidValueString);
        m_view->setFieldLabel(row, row <= PreviousWeightRow ? formatWeightLabel(labels.at(row), QDate())
                                                            : labels.at(row));
    }
    m_view->resizeFieldLabels();
    // The plot gets the ID as passed in, which can be -1 or 0 when there is no animal.
    m_view->setPlot(animalId);
}

void AnimalSummaryPresenter::initializeView()
{
    if (!m_view) {
        QV_ASSERT(m_view != nullptr);
        return;
    }
    // Focus, ID state and ID values are refreshed on every call, ahead of the checks that may end
    // the method early.
    m_view->setInitialFocus();
    updateAnimalIDStateInLookupView();
    updateIdValuesInLookupView();
    SM::ISessionStateMachine* machine = summaryMachine();
    if (!machine)
        return;
    const bool noRecord = machine->isInState(QStringLiteral("NoCurrentAnimalRecord"));
    if (noRecord)
        m_view->disableNotes();
    else
        m_view->enableNotes();

    const qint64 id = machine->getAnimalID();
    // Without a valid ID the form is blanked. The method ends here if the machine has no current
    // record; otherwise it carries on so that the notes of the open record are still shown.
    if (id <= 0) {
        setAllBlankToView(id);
        if (noRecord)
            return;
    } else if (id == m_animalId) {
        // The animal is already on show, so its rows, notes and plot are left alone.
        return;
    }
    m_animalId = id;
    m_weightId = machine->getWeightID();
    QLOG(Log::Debug | Log::Data) << "AnimalSummaryPresenter::initializeView(): presenting animalid" << m_animalId
                                 << ", weightid" << m_weightId;
    m_view->enableNotes();
    setNotes();

    WeightTableModel* weights = WeightTableModel::_instance;
    const QList<QString> columns = createFormColumnNameList();
    // Asks for two records at most: the first is used as the latest weighing and the second as the
    // previous one. Without a weight model the list is empty, as it is for an animal without
    // weighings.
    const QList<QList<QVariant>> records = weights ? weights->getWeightData(id, columns, 2) : QList<QList<QVariant>>();
    if (records.isEmpty()) {
        setAllBlankToView(id);
        return;
    }
    // Each record: weight, daily gain, overall daily gain, date, weight id.
    constexpr int kWeightIndex = 0;
    // These positions count in the returned record, not in the requested column list, where the
    // date stands at index 5 and the weight ID at 6.
    constexpr int kDateIndex = 3;
    constexpr int kWeightIdIndex = 4;
    const QList<QVariant>& latest = records.at(0);
    const bool hasPrevious = records.size() > 1;
    const QList<QVariant> previous = hasPrevious ? records.at(1) : QList<QVariant>();

    // Each weight reads in the unit its session was weighed in; a gain
    // worked out here takes the earlier weight into the latest's unit.
    const auto sessionOf = [weights](const QVariant& weightId) {
        // A missing weight ID gives session -1 instead of a lookup.
        return weightId.isValid() ? weights->sessionIdInWeightTable(weightId.toLongLong()) : qint64(-1);
    };
    const qint64 latestSession = sessionOf(latest.value(kWeightIdIndex));
    // With a single record the latest session stands in for the previous one, so both weight rows
    // carry the same unit.
    const qint64 previousSession = hasPrevious ? sessionOf(previous.value(kWeightIdIndex)) : latestSession;
    const units::weight::WeightUnits latestUnits = SessionTableModel::sessionWeightUnits(latestSession);
    // If the previous weight was taken in pounds and the latest in kilograms, the factor is about
    // 0.4536, and 220 counts as about 99.8 in the gain. The previous weight's own row keeps the
    // 220.
    const double previousFactor =
        weightunitsconversion::factor(SessionTableModel::sessionWeightUnits(previousSession), latestUnits);

    // The first weighing is queried separately because it is usually not among the two latest
    // records. Its weight ID is requested as well, since the unit depends on the session.
    const QList<QList<QVariant>> first = weights->getFirstWeightData(
        id, {WeightTableModel::kWeightColumnName, QStringLiteral("datestamp"), WeightTableModel::kWeightIdColumnName});
    bool firstWeightOk = false;
    double firstWeight = 0.0;
    QDate firstDate;
    if (!first.isEmpty() && first.at(0).size() >= 3) {
        // Already converted to the latest unit here, so the overall gain below applies no further
        // factor. The flag records whether the stored value was a number at all.
        firstWeight = first.at(0).at(0).toDouble(&firstWeightOk)
            * weightunitsconversion::factor(SessionTableModel::sessionWeightUnits(sessionOf(first.at(0).at(2))),
                                            latestUnits);
        firstDate = isoDate(first.at(0).at(1));
    }
    // Counts up to today, not to the latest weighing: an animal first weighed on 1 March shows 10
    // on 11 March. An invalid first date gives 0.
    const qint64 totalDays = firstDate.isValid() ? firstDate.daysTo(SystemClock::now().date()) : 0;

    const QDate latestDate = latest.size() > kDateIndex ? isoDate(latest.at(kDateIndex)) : QDate();
    const QDate previousDate = hasPrevious && previous.size() > kDateIndex ? isoDate(previous.at(kDateIndex)) : QDate();
    // A bad date is logged but does not stop the summary; the weights still appear, and the label
    // shows the invalid-value text for the age.
    if (!latestDate.isValid() || (hasPrevious && !previousDate.isValid()))
        QLOG(Log::Error | Log::Data)
            << "AnimalSummaryPresenter::initializeView error: null date in weight record for animalID " << id;
    const double latestWeight = latest.value(kWeightIndex).toDouble();
    bool previousWeightOk = false;
    const double previousWeight = hasPrevious ? previous.value(kWeightIndex).toDouble(&previousWeightOk) : 0.0;

    m_view->createFormFieldList(columns, kRowCount);
    const QString twoDecimals = QStringLiteral("%1");
    // Position in the latest record, which lacks the previous weight and the day count. It
    // advances only for rows read from the record: the weight takes 0, the recent gain 1 and the
    // overall gain 2, while rows 1 and 4 leave it alone. Reading the record outside this branch
    // would shift the later rows.
    int next = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const QString& column = columns.at(row);
        QString text;
        // After a single weighing there is nothing to compare, so the four rows below the weight
        // show the invalid-value text.
        if (row > WeightRow && !hasPrevious) {
            m_view->setFieldValue(row, kInvalidValueString);
            continue;
        }
        if (column == fieldnames::kPreviousWeight) {
            // Shown in the unit it was weighed in, without previousFactor; its unit label is set
            // separately to match.
            text = formatWeight(previousWeight);
        } else if (column == fieldnames::kDaysSinceFirstWeight) {
            text = QString::number(totalDays);
        } else {
            const QString value = latest.value(next++).toString();
            if (row == WeightRow) {
                if (!value.isEmpty())
                    text = formatWeight(value.toDouble());
            } else if (row == RecentGainRow) {
                bool ok = false;
                double gain = 0.0;
                // A gain stored with the record takes precedence. It is calculated from the two
                // weighings only when the stored value is empty and the previous weight is a
                // number.
                if (!value.isEmpty()) {
                    gain = value.toDouble(&ok);
                } else if (hasPrevious && previousWeightOk) {
                    gain = calculateDailyWeightGain(previousDate, latestDate, previousWeight * previousFactor,
                                                    latestWeight, &ok);
                }
                // Three outcomes are possible: a number with kGainPrecision decimals, the
                // invalid-value text when both weighings fall on one day, or an empty field when
                // the gain cannot be worked out for another reason.
                if (ok)
                    text = twoDecimals.arg(gain, 0, 'f', kGainPrecision);
                else if (hasPrevious && previousWeightOk && previousDate == latestDate)
                    text = kInvalidValueString;
            } else if (row == OverallGainRow) {
                if (!value.isEmpty()) {
                    // The stored overall gain is shown as it stands; the precision below applies
                    // to a calculated one.
                    text = value;
                } else if (firstWeightOk) {
                    bool ok = false;
                    // Measured from the first weighing to the latest one, unlike the day count,
                    // which runs to today.
                    const double gain = calculateDailyWeightGain(firstDate, latestDate, firstWeight, latestWeight, &ok);
                    if (ok)
                        text = twoDecimals.arg(gain, 0, 'f', kGainPrecision);
                    else if (firstDate.isValid() && firstDate == latestDate)
                        text = kInvalidValueString;
                }
            }
        }
        m_view->setFieldValue(row, text);
    }
    const QList<QString> labels = createFormLabelList();
    // The labels follow the values because the two weight labels depend on the record dates. With
    // one record previousDate is invalid, and the label says so.
    m_view->setFieldLabel(WeightRow, formatWeightLabel(labels.at(WeightRow), latestDate));
    m_view->setFieldLabel(PreviousWeightRow, formatWeightLabel(labels.at(PreviousWeightRow), previousDate));
    for (int row = RecentGainRow; row < kRowCount; ++row)
        m_view->setFieldLabel(row, labels.at(row));
    const QString latestLabel = SessionTableModel::sessionWeightUnitsStr(latestSession);
    m_view->setFieldUnits(WeightRow, latestLabel);
    // The two weights can come from sessions with different units, so each row is labelled from
    // its own session.
    m_view->setFieldUnits(PreviousWeightRow, SessionTableModel::sessionWeightUnitsStr(previousSession));
    IFieldManager* fields =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    // Gains are expressed in the latest session's unit, matching the conversion above. Without a
    // field manager or the field itself, no unit is set for the row.
    for (int row : {RecentGainRow, OverallGainRow}) {
        const FieldPtr field = fields ? fields->getField(columns.at(row), true) : FieldPtr();
        if (field)
            m_view->setFieldUnits(row, field->unitsWithSessionLabel(latestLabel));
    }
    // The label widths can be settled only after all label texts are in place.
    m_view->resizeFieldLabels();
    m_view->setPlot(id);
}

void AnimalSummaryPresenter::clearAllFields()
{
    clearAllIdValuesInLookupView();
    if (m_view) {
        m_view->clearNotes();
        m_view->disableNotes();
    }
    // Passing -1 also gives the plot an ID that belongs to no animal.
    setAllBlankToView(-1);
    // Forgetting the animal matters: if the same one is opened again, initializeView() would
    // otherwise take it as already shown and leave the blank form standing.
    m_animalId = -1;
    // Must match the emptied notes in the view, or setNotes() would skip an identical note when
    // the animal comes back.
    m_notes.clear();
}

void AnimalSummaryPresenter::setNotes()
{
    SM::ISessionStateMachine* machine = summaryMachine();
    const QString text = machine ? machine->getData(WeightTableModel::kAnimalNotesColumnName).toString() : QString();
    QLOG(Log::Debug | Log::Data) << "AnimalSummaryPresenter::initAnimalNotes(): " << QStringLiteral("\"%1\"").arg(text);
    // m_notes also holds what the user typed last, so a note that returns from the machine
    // unchanged is not written over the text being edited.
    if (text == m_notes)
        return;
    m_notes = text;
    if (m_view)
        m_view->setNotes(text);
}

void AnimalSummaryPresenter::animalNoteChanged(const QString& text)
{
    QLOG(Log::Debug | Log::Gui) << "AnimalSummaryPresenter:animalNoteChanged: " << QStringLiteral("\"%1\"").arg(text);
    // An unchanged note is not sent again.
    if (text == m_notes)
        return;
    // Stored before the signal goes out, so that if the change comes straight back through
    // eh_featuresUpdated(), setNotes() finds the same text and leaves the view alone.
    m_notes = text;
    emit userData(WeightTableModel::kAnimalNotesColumnName, text);
}

void AnimalSummaryPresenter::eh_weightRecordOpened(qint64 weightId)
{
    Q_UNUSED(weightId)
    QLOG(Log::Debug | Log::Data) << "AnimalSummaryPresenter::eh_weightRecordOpened()";
    // The notes are re-read even when the animal is unchanged, a case in which initializeView()
    // would return before reaching them.
    setNotes();
}

void AnimalSummaryPresenter::eh_animalRecordOpened(qint64 animalId)
{
    Q_UNUSED(animalId)
    QLOG(Log::Debug | Log::Data) << "AnimalSummaryPresenter::eh_animalRecordOpened()";
    initializeView();
}

void AnimalSummaryPresenter::eh_unknownAnimal(AVMap data)
{
    Q_UNUSED(data)
    QLOG(Log::Debug | Log::Data) << "AnimalSummaryPresenter::eh_unknownAnimal()";
    initializeView();
}

// The finished animal's summary stays visible; clearing is left to the clearForm signal.
void AnimalSummaryPresenter::eh_endOfAnimal(qint64 animalId)
{
    Q_UNUSED(animalId)
    QLOG(Log::Debug | Log::Data) << "AnimalSummaryPresenter::eh_endOfAnimal()";
}

void AnimalSummaryPresenter::eh_clearForm()
{
    clearAllFields();
}

void AnimalSummaryPresenter::eh_animalIDStateChanged()
{
    updateAnimalIDStateInLookupView();
}

void AnimalSummaryPresenter::eh_featuresUpdated(AVMap data)
{
    // Updates that do not contain the notes column are ignored, and the weight rows are not
    // recalculated here.
    if (data.contains(WeightTableModel::kAnimalNotesColumnName))
        setNotes();
}
