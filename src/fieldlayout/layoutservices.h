#pragma once

#include "field/field.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

class IRecordingSetupModel;
class QObject;
class QSqlQuery;
class IRegionalSettingsModel;

// What the field layouts ask of the rest of the program, in one place: the
// application's setup models, the current session and the session's data.
namespace layoutservices {

IRegionalSettingsModel* regionalSettings();
IRecordingSetupModel* recordingSetup();
// The current session's id; -1 while there is none.
qint64 currentSessionId();
// True when user log-on is switched on.
bool securityEnabled();
// Historic for a historic field object, otherwise the field's type.
FieldType historicTypeChecker(const FieldPtr& field);
// The dosage, batch and expiry fields of the drug that owns a per-drug
// treatment field; empty for any other field and for an unknown drug.
// What is read of the drug catalogue for this is kept per drug: a writer of a
// drug's row calls forgetDrug with its id.
QList<FieldPtr> drugFields(const FieldPtr& field);
// The same for the drug of that id.
QList<FieldPtr> drugFields(qint64 drugId);
void forgetDrug(qint64 drugId);
// drugFields(drugId) for many drugs in one pass over a layout: whether what
// is kept still holds is asked once for the pass, not once for each drug.
// For one pass in which no field is dropped or replaced.
class DrugFieldsPass
{
public:
    QList<FieldPtr> fieldsOf(qint64 drugId);

private:
    bool m_asked = false;
    QSqlQuery* m_query = nullptr;
};
// How often drugFields has read the drug catalogue, for the tests.
quint64 drugReads();
// How often drugFields has looked a drug's fields up in the field manager,
// for the tests: each check of a layout asks it for every drug listed.
quint64 drugFieldLookups();
// Whether the current session holds data for the field: a value in its column
// on one of the session's records, or for a drug's field the drug applied in
// the session. False (and hasData untouched) when that cannot be told.
bool sessionHoldsData(const FieldPtr& field, bool* hasData);
// How often sessionHoldsData has read the database, for the tests.
quint64 sessionDataReads();

// The records a slice of surveySessionWeightColumns reads at most.
constexpr int kSurveyRecordsPerSlice = 4000;
// Which of the weight table's columns hold a value on one of the session's
// records, worked out in slices of records, a turn of the event loop each
// (on a full session one question of sessionHoldsData read every record in
// one turn); records written meanwhile are read too. done is called in the
// turn of the last slice with whether the records could be read and the
// columns found holding values; not at all when context goes first. Only
// columns of the weight table are read.
void surveySessionWeightColumns(qint64 sessionId, const QStringList& columns, QObject* context,
                                std::function<void(bool ok, const QSet<QString>& withData)> done);
// While one lives, sessionHoldsData answers for those columns of the session
// from a survey's findings without reading the records again.
class SurveyedSessionColumns
{
public:
    SurveyedSessionColumns(qint64 sessionId, const QStringList& columns, const QSet<QString>& withData);
    ~SurveyedSessionColumns();
    SurveyedSessionColumns(const SurveyedSessionColumns&) = delete;
    SurveyedSessionColumns& operator=(const SurveyedSessionColumns&) = delete;
};

} // namespace layoutservices
