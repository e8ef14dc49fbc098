#pragma once

#include <QtGlobal>

class QDateTime;
class QString;

// Writes one empty session row (no counts, no note, not dirty) with the given
// id, which must be free. With withStartDate the start date is the local
// midnight of start's date; without it the date is NULL. True when written.
bool CreateOneSessionInSessionTable(qint64 sessionId, bool withStartDate, const QDateTime& start,
                                    const QString& environment, double resolution);

// The name start-up gives the session with this id: the prefix followed by
// the id with at least three digits ("Session_001").
QString StartupSessionName(const QString& prefix, qint64 sessionId);

// The first start makes its session before anyone has chosen a language, so
// it carries the untranslated prefix. Once a language is chosen, that
// session takes the name it would have been given in it, as long as it is
// still as start-up left it: its untranslated name and no record in it. True
// when renamed; false (with the reason logged) otherwise.
bool NameStartupSessionInCurrentLanguage(qint64 sessionId);
