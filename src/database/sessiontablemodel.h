#pragma once

#include <QString>

// The weighing sessions of "SessionTable" with the totals the triggers keep.
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class SessionTableModel
{
public:
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kSessionNameColumnName = QStringLiteral("sessionname");
    static inline const QString kSessionStartDateColumnName = QStringLiteral("sessionstartdate");
    static inline const QString kSessionStartTimeColumnName = QStringLiteral("sessionstarttime");
    static inline const QString kSessionEndDateColumnName = QStringLiteral("sessionenddate");
    static inline const QString kSessionEndTimeColumnName = QStringLiteral("sessionendtime");
    static inline const QString kSessionCountColumnName = QStringLiteral("sessioncount");
    static inline const QString kSessionAverageColumnName = QStringLiteral("sessionaverage");
    static inline const QString kSessionTotalColumnName = QStringLiteral("sessiontotal");
    static inline const QString kSessionMinColumnName = QStringLiteral("sessionmin");
    static inline const QString kSessionMaxColumnName = QStringLiteral("sessionmax");
    static inline const QString kSessionNonNullWeightCountColumnName = QStringLiteral("sessionnonnullweightcount");
    static inline const QString kSessionWeightIdCountColumnName = QStringLiteral("sessionweightidcount");
    static inline const QString kSessionNoteColumnName = QStringLiteral("sessionnote");
    static inline const QString kSessionEnvColumnName = QStringLiteral("sessionenv");
    static inline const QString kSessionResolutionColumnName = QStringLiteral("sessionresolution");
    static inline const QString kSessionDirtyColumnName = QStringLiteral("sessiondirty");
    static inline const QString kSessionDirtyTrueStr = QStringLiteral("true");
    static inline const QString kSessionDirtyFalseStr = QStringLiteral("false");
    static inline const QString kSessionDateFormat = QStringLiteral("yyyy-MM-dd");
    static inline const QString kSessionTimeFormat = QStringLiteral("hh:mm:ss");
};
