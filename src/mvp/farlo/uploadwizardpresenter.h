#pragma once

#include "contextaction/abstractpageswitchablepresenter.h"
#include "hardware/iwifimanager.h"
#include "logging/telemetryuploader.h"
#include "mvp/farlo/iuploaderwizard.h"

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class AbstractContextAction;
class IAccountSettingsManager;
class ICSVExporter;
class ICSVUploader;
class ICurrentSettings;
class IMainLayoutWindow;
class IRegionalSettingsModel;
class ISessionList;
class IUploadService;
class QStandardItemModel;
class UploadPayload;

// Drives the cloud upload wizard of one target: Wi-Fi in station mode and a
// network joined, the service reachable, the account checked and its farms
// fetched, the ticked sessions sent one after another oldest first, then the
// unit's telemetry files, and a summary from which failed sessions can be
// sent again.
class UploadWizardPresenter : public AbstractPageSwitchablePresenter
{
    Q_OBJECT

public:
    using Session = QPair<long long, QString>;

    // Columns of the session table and of the failed-sessions table.
    enum SessionColumn { TickColumn = 0, IdColumn = 1, NameColumn = 2, DateColumn = 3, CountColumn = 4 };
    enum FailedColumn { RetryColumn = 0, FailedIdColumn = 1, FailedNameColumn = 2, ReasonColumn = 3 };
    static constexpr int kDateRole = Qt::UserRole + 1;

    static constexpr int kDisplayDelayMs = 150;
    static constexpr int kNoNetworkDelayMs = 100;
    static constexpr int kNotJoinedDelayMs = 1000;
    // Longest wait for the Wi-Fi manager to learn its configured networks:
    // beyond the supplicant's own 10 s limit for an answer.
    static constexpr int kNetworkListWaitMs = 12000;
    static constexpr int kSelectAllMinimumMs = 2000;
    static constexpr int kPageCount = 6;
    static inline const QString kCloudAccountName = QStringLiteral("Pellucar Livestock");

    // The pages that previous and next walk.
    static const QList<IUploaderWizard::Page> pageOrder;

    UploadWizardPresenter(const QString& accountName, QSharedPointer<IUploadService> service,
                          QSharedPointer<UploadPayload> payload, IUploaderWizard* view, IWiFiManager* wifiManager,
                          IAccountSettingsManager* accounts, IMainLayoutWindow* window, ISessionList* sessionList,
                          IRegionalSettingsModel* regionalSettings, ICurrentSettings* currentSettings,
                          ICSVExporter* exporter, QObject* parent);
    ~UploadWizardPresenter() override;

    void initialiseView();
    void advanceToPage(IUploaderWizard::Page page);
    void uploadTelemetry();
    void uploadSessions();
    void startTelemetryUpload();
    void setUploader(ICSVUploader* uploader);
    ICSVUploader* uploader() const { return m_uploader.data(); }
    TelemetryUploader* telemetryUploader() { return &m_telemetryUploader; }
    // Ends the upload run at once, without another result or page: the
    // request and the export in flight are abandoned. The page calls it
    // when it goes.
    void stop();
    // True while a session's export or upload is outstanding.
    bool sessionInFlight() const { return !m_uploadQueue.isEmpty() && m_view->currentPage() == IUploaderWizard::Progress; }

    QStandardItemModel* sessionTable() const { return m_sessionTable; }
    QStandardItemModel* failedSessionsTable() const { return m_failedSessions; }
    int _numberOfSessionsSelected() const;
    QString createUploadSummaryText();
    void appendFailedSession(qint64 id, const QString& name, const QString& tick, const QString& reason) const;

public slots:
    bool switchToPrevPage() override;
    bool switchToNextPage() override;
    bool finish() override;
    bool cancel() override;

    void networkConnected();
    void setAccountUserName();
    void setAccountPassword();
    void setAccountFarmName();
    void setAccountFarmName(const QString& name);
    void setAuthURL();
    void setUploadURL();
    void selectedSessionsChanged();

    void eh_select(int row, int column);
    void eh_selectAll();
    void eh_deselectAll();
    void eh_retry();
    void eh_uploadMoreSessions();
    void eh_warningAccepted();
    void eh_validateAccount();

signals:
    void uploadInProgress();

private slots:
    void eh_wifiStarted();
    void eh_displayed();
    void eh_networksListed();
    void eh_navigateToWiFiSetupScreen();
    void eh_connectingToAP(IWiFiManager::AccessPoint ap);
    void eh_connectedToAP(IWiFiManager::AccessPoint ap);
    void eh_leaseReceived(QHostAddress address);
    void eh_disconnectedFromAP(IWiFiManager::AccessPoint ap);
    void eh_wifiStatus(QString text);
    void eh_noLongerConnecting();
    void eh_hostReached();
    void eh_hostNotReachable(QString reason);
    void eh_accountValidated();
    void eh_accountInvalid(QString reason);
    void eh_getFarmsFinished();
    void eh_getDefaultFarmFinished();
    void eh_uploadOfSessionFinishedSuccessfully();
    void eh_uploadOfSessionFinishedPartialSuccess(QString reason);
    void eh_uploadOfSessionFinishedAndFailed(QString reason);
    void eh_exportOfSessionProgress(qint64 done, qint64 total);
    void eh_uploadOfSessionProgress(qint64 sent, qint64 total);
    void eh_uploadOfTelemetryFinished();
    void eh_cancelRun();

private:
    void createAvailableSessionModel();
    bool uploadNextSession();
    void eh_uploadOfSessionStarted();
    void displaySummary();
    void startValidation();
    void joinOrSetUpNetwork();
    void updateTitleAndSoftKeyContextAction(IUploaderWizard::Page page);
    QList<QSharedPointer<AbstractContextAction>> softKeys(IUploaderWizard::Page page);
    QSharedPointer<AbstractContextAction> momentaryKey(const QString& text, void (UploadWizardPresenter::*slot)(),
                                                       int highlight);
    void setAllTicks(const QVariant& value);
    // Whether the session of that table row holds any record.
    bool hasRecords(int row) const;
    void connectUploader();
    void saveSettings();
    int farmCount() const;

    QString m_accountName;
    QString m_accountLabel;
    QSharedPointer<IUploadService> m_service;
    IWiFiManager* m_wifiManager = nullptr;
    IAccountSettingsManager* m_accounts = nullptr;
    IUploaderWizard* m_view = nullptr;
    IMainLayoutWindow* m_window = nullptr;
    ISessionList* m_sessionList = nullptr;
    IRegionalSettingsModel* m_regionalSettings = nullptr;
    ICurrentSettings* m_currentSettings = nullptr;
    QStandardItemModel* m_sessionTable = nullptr;
    QStandardItemModel* m_failedSessions = nullptr;
    QSharedPointer<ICSVUploader> m_uploader;
    QSharedPointer<UploadPayload> m_payload;
    ICSVExporter* m_exporter = nullptr;
    QList<Session> m_uploadQueue;
    QList<Session> m_uploadedList;
    QList<Session> m_partlyUploadedList;
    TelemetryUploader m_telemetryUploader;
    QTimer m_networkListWait;
    bool m_stopped = false;
};
