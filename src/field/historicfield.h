#pragma once

#include "field/field.h"
#include "settings/settings.h"

#include <QDate>

class IFieldManager;
class ISettings;

// A field that shows, for the animal being recorded, a value its base field
// took in the past: the last one recorded, the one of a chosen session or the
// latest within a date range. Keeps that configuration in the settings store
// under "<name>_<setting>" and answers type and list-of-values questions with
// the base field's answers; the user never edits its value.
class HistoricField : public Field
{
public:
    enum BASEFIELD_SOURCE {
        Last = 0,
        Session = 1,
        DateRange = 2,
    };

    static inline const QString kLast = QStringLiteral("Last");
    static inline const QString kSession = QStringLiteral("Session");
    static inline const QString kDateRange = QStringLiteral("DateRange");

    static inline const QString kBaseFieldKey = QStringLiteral("baseField");
    static inline const QString kBaseFieldSourceKey = QStringLiteral("baseFieldSource");
    static inline const QString kFromSessionIdKey = QStringLiteral("fromSessionId");
    static inline const QString kFromDateKey = QStringLiteral("fromDate");
    static inline const QString kToDateKey = QStringLiteral("toDate");

    // A null settings store means the field's own one. The named and the
    // empty form do not read the stored configuration; the attribute form does.
    HistoricField(const QString& name, IFieldManager* fieldManager, IFieldAttributeTable* fat, ISettings* settings);
    HistoricField(IFieldManager* fieldManager, IFieldAttributeTable* fat, ISettings* settings);
    HistoricField(const AVMap& attributes, IFieldManager* fieldManager, IFieldAttributeTable* fat,
                  ISettings* settings);
    HistoricField(const HistoricField&) = delete;
    HistoricField& operator=(const HistoricField&) = delete;
    ~HistoricField() override;

    bool isUserEditable() const override { return false; }
    QStringList listOfValues(bool dropTrailingBlanks, bool prependBlank) const override;
    // The base field's type while there is one.
    FieldType type() const override;

    FieldPtr baseField() const { return m_baseField; }
    // A field of the animal record is refused: nothing changes.
    void setBaseField(FieldPtr field);
    BASEFIELD_SOURCE baseFieldSource() const { return m_baseFieldSource; }
    void setBaseFieldSource(BASEFIELD_SOURCE source);
    qint64 fromSessionId() const { return m_fromSessionId; }
    void setFromSessionId(qint64 sessionId);
    QDate fromDate() const { return m_fromDate; }
    void setFromDate(const QDate& date);
    QDate toDate() const { return m_toDate; }
    void setToDate(const QDate& date);

    // The manager that owns the field.
    IFieldManager* fieldManager() const { return m_fieldManager; }

    static QString baseFieldSourceToString(BASEFIELD_SOURCE source);
    // Exact match; anything else is Last.
    static BASEFIELD_SOURCE stringToBaseFieldSource(const QString& text);
    // Historic for a historic field object, the field's own type otherwise.
    static FieldType historicTypeChecker(FieldPtr field);

private:
    void _saveToSettings(ISettings* settings);
    void _restoreFromSettings(ISettings* settings);

    FieldPtr m_baseField;
    BASEFIELD_SOURCE m_baseFieldSource = Last;
    qint64 m_fromSessionId = 0;
    QDate m_fromDate;
    QDate m_toDate;
    IFieldManager* m_fieldManager;
    Settings m_ownSettings;
    ISettings* m_settingsContainer;
};
