#pragma once

#include "scp/scpmodel.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class IRegionalSettingsModel;
class RESTRequester;

// The serial commands with which a PC data-transfer program browses sessions
// and records, reads and uploads records, edits field definitions and polls
// weighing events. One object serves every port and keeps the state between
// commands (data page, current session, field list, cursors). It never
// touches the database: every command is carried out as requests to the
// program's own web API through its requester, waited for with the event
// loop running. Serial session number n stands for session id n + 1.
//
// Each command's static handler obtains the one object (made on first use)
// and runs its member inside a command scope: a reset that arrives while a
// command of the set runs (a table row deleted by the command itself, a
// favourite loaded meanwhile) is carried out when the command ends.
class StatefulSCPHandler : public QObject
{
    Q_OBJECT

public:
    struct FGState
    {
        enum DataPage { SessionData = 0, SessionList = 1, LifeData = 2 };
    };

    struct FHState
    {
        // One field of the catalogue, as the web API's "/traits" describes it.
        struct FieldState
        {
            enum Type { Text = 0, Numeric = 1, Lov = 2, Date = 3 };

            QString internalName;
            bool enabled = false;
            QString recordTag;
            QString name;
            bool sessionData = true;
            Type type = Text;
            int length = 0;
            bool idField = false;
            bool readOnly = false;
        };
    };

    // The record cursor of FN, FR and FD.
    struct FNState
    {
        static constexpr int kPageSize = 100;

        QDomDocument document;
        QDomElement currentRecord;
        QMap<qint64, QDomElement> lifeData;
        int index = 0;
        int pageSize = kPageSize;
        bool holdsDocument() const { return !document.isNull(); }
    };

    // The list-of-values fields and their value texts.
    struct SOCUState
    {
        QDomDocument document;
        QList<QDomElement> lovTraits;
        QMap<QString, QStringList> values;
    };

    enum FPVariant { FPNA = 0, FPDA = 1, FPST = 2, FPNR = 5 };
    enum SLFVariant { SLFF = 0, SLFI = 1, SLFL = 2, SLFT = 3, SLFS = 4 };
    enum SFFVariant { SFFF = 0, SFFL = 1, SFFS = 2, SFFT = 3 };

    static constexpr int kDeleteBatchSize = 1000;
    static constexpr qint64 kNoSession = -1;

    StatefulSCPHandler();
    ~StatefulSCPHandler() override;

    // The one instance, made on first use.
    static StatefulSCPHandler* instance();
    // Resets the one instance; nothing to do while none exists yet (a new
    // one starts fresh).
    static void reset();

    // The requester, for tests that run the web API on another port.
    RESTRequester* requester() const { return m_requester; }

    // ---- registered command handlers ----
    static ScpModel::ScpErrorCode FCHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FDHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FEHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FFHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FGHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FHHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FIHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FLHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FNHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FPDAHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FPNAHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FPNRHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FPSTHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FRHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode FUHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SFFFHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SFFLHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SFFSHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SFFTHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SLFFHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SLFIHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SLFLHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SLFSHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SLFTHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SOCUHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SSDFHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode RPHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode SPRPHandler(const QString& parameters, QString& reply);

    // ---- the commands ----
    ScpModel::ScpErrorCode _FCHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FDHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FEHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FFHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FGHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FHHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FIHandler(const QString& parameters, QString& reply, bool makeVisible);
    ScpModel::ScpErrorCode _FLHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FNHandler(const QString& parameters, QString& reply,
                                      IRegionalSettingsModel* regionalSettings);
    ScpModel::ScpErrorCode _FPXXHandler(FPVariant variant, const QString& parameters, QString& reply,
                                        IRegionalSettingsModel* regionalSettings);
    ScpModel::ScpErrorCode _FRHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _FUHandler(const QString& parameters, QString& reply,
                                      IRegionalSettingsModel* regionalSettings);
    ScpModel::ScpErrorCode _SFFXHandler(SFFVariant variant, const QString& parameters, QString& reply,
                                        IRegionalSettingsModel* regionalSettings);
    ScpModel::ScpErrorCode _SLFXHandler(SLFVariant variant, const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _SOCUHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _SSDFHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _RPHandler(const QString& parameters, QString& reply);
    ScpModel::ScpErrorCode _SPRPHandler(const QString& parameters, QString& reply);

    // ---- field catalogue and field list ----
    virtual void _defaultFIFields();
    virtual QStringList _fetchDefaultFIFields();
    virtual bool _setFieldsVisible(const QList<QString>& ids);
    virtual QString _FN_findCustomValue(const QString& name, const QString& containerTag, QDomElement record,
                                        bool* ok);
    virtual void _populateSCPFieldInformationFromREST();

    QString _mapSCPFieldIdToInternalFieldName(const QString& id) const;
    QString _mapInternalFieldNameToSCPFieldId(const QString& column) const;
    static QChar _fieldTypeToChar(FHState::FieldState::Type type);
    QString _traitNodeToFieldState(QDomElement trait, bool* ok);
    void _resetSOCU();
    QString _mapIndexToLovValue(const QString& fieldName, int index);
    QString _mapLovValueToIndex(const QString& fieldName, const QString& value);
    void _resetFHFields();
    bool _validateAndAddToSpecifyFields(const QList<QString>& ids, bool makeVisible);

    // ---- state, readable by tests ----
    FGState::DataPage dataPage() const { return m_dataPage; }
    qint64 currentSessionId() const { return m_currentSessionId; }
    const QStringList& selectedFields() const { return m_selectedFields; }
    const QMap<QString, FHState::FieldState>& fieldCatalogue() const { return m_fieldCatalogue; }
    const QString& primaryField() const { return m_primaryField; }
    qint64 nextEventNumber() const { return m_nextEventNumber; }

public slots:
    void eh_favouriteLoaded();

protected:
    // Runs one command of the set on the one instance: builds the default
    // field list first when a creation or reset left it to be built, and
    // carries out a reset that arrived meanwhile once the command ends.
    template <typename Command>
    static ScpModel::ScpErrorCode runCommand(Command command)
    {
        StatefulSCPHandler* handler = instance();
        handler->beginCommand();
        const ScpModel::ScpErrorCode result = command(*handler);
        handler->endCommand();
        return result;
    }
    void beginCommand();
    void endCommand();

    // Empties the state (the primary field and the next event number stay).
    void _reset();
    // Logs a failed request of a command: the code and what was asked.
    static void logRequestError(const char* where, int code);

    // One request, waited for: the reply document (null when the requester
    // refused it at once, empty after a failure) and whether the error
    // callback ran.
    enum class RequestMethod { Get, Post, Put, Delete };
    QDomDocument requestDocument(RequestMethod method, const QString& path, const QByteArray& body,
                                 const char* where, bool* failed);
    QDomDocument getDocument(const QString& path, const char* where, bool* failed = nullptr);
    // The element at the path of tags below the root "ads:body"; null when a
    // step is missing.
    static QDomElement adsPath(const QDomDocument& document, const QStringList& tags);

    int m_deleteBatchSize = kDeleteBatchSize;
    FGState::DataPage m_dataPage = FGState::SessionData;
    int m_fieldHeaderIndex = 0;
    QMap<QString, FHState::FieldState> m_fieldCatalogue;
    QStringList m_selectedFields;
    qint64 m_currentSessionId = kNoSession;
    QDomDocument m_sessionListDocument;
    QDomElement m_sessionListCursor;
    FNState m_recordCursor;
    SOCUState m_socuState;
    QDomDocument m_lifeFieldDocument;
    QList<QDomElement> m_lifeFieldTraits;
    QString m_primaryField;
    qint64 m_nextEventNumber = 0;
    RESTRequester* m_requester = nullptr;

    // Commands of the set running (nested when a second port's command
    // arrives during a wait), a reset owed to their end, and a default
    // field list still to be built.
    int m_commandDepth = 0;
    bool m_resetPending = false;
    bool m_defaultFieldsPending = true;
};

// Resets the stateful command set whenever a row of a table it reads is
// deleted (sessions, animals, field attributes, field layouts, treatments,
// drug attributes).
class StatefulSCPResetter : public QObject
{
    Q_OBJECT

public:
    explicit StatefulSCPResetter(QObject* parent);

public slots:
    void eh_resetStatefulSCPHandler();
};
