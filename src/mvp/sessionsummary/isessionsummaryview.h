/*
 * Separates the session summary's presenter from the widget that draws it: the presenter pushes
 * rows, values and selector texts through these calls, and reads nothing back.
 */
#pragma once

#include "field/field.h"

#include <QList>
#include <QString>

// The session summary as its presenter drives it.
class ISessionSummaryView
{
public:
    // Tells populateStatItems which of two groups of rows a field list belongs to;
    // SessionSummaryWidget fills the first group once and replaces the second.
    enum StatItemType {
        SessionStatItems = 0,
        DraftStatItems = 1,
    };

    virtual ~ISessionSummaryView() = default;
    virtual void populateSessionSelector() = 0;
    virtual void populateStatItems(const QList<QSharedPointer<Field>>& fields, StatItemType type) = 0;
    virtual void setSessionIdToShow(qint64 sessionId) = 0;
    virtual void setItemValue(const QString& name, const QString& value) = 0;
    virtual void setSessionNameInSessionSelections(qint64 sessionId, const QString& name) = 0;
    virtual void setSessionDateInSessionSelections(qint64 sessionId, const QString& date) = 0;
    virtual void setSessionNotes(const QString& notes) = 0;
    // Views without a histogram ignore it.
    virtual void setWeightHistogramToShowSession(qint64 sessionId) = 0;
};
