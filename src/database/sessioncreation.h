#pragma once

#include <QtGlobal>

class QDateTime;
class QString;

// Writes one empty session row (no counts, no note, not dirty) with the given
// id, which must be free. With withStartDate the start date is the local
// midnight of start's date; without it the date is NULL. True when written.
bool CreateOneSessionInSessionTable(qint64 sessionId, bool withStartDate, const QDateTime& start,
                                    const QString& environment, double resolution);
