#pragma once

#include <QList>
#include "field/field.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class FileGenerateAndCopyProgressDialog;
class ISaveToUsbStickView;
class QStandardItemModel;
class QStringListModel;
class WeightRecordingHistoryModel;

// The logic of the save-to-USB screen: lists the sessions to tick, writes the
// ticked sessions as CSV files and the database backup onto the stick behind
// a progress dialog, reports what was saved, and closes the screen once the
// stick is pulled out.
class SaveToUsbStickPresenter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kSaveFolder = "/mnt/usb";
    static constexpr const char* kDatabaseFile = "db";
    static constexpr const char* kSettingsFileBase = "settings_current";
    static constexpr const char* kSettingsFileSuffix = ".kvfav";
    static constexpr const char* kBatteryFile = "battery.csv";
    static constexpr int kProgressMinimumMs = 1000;
    static constexpr int kSettleMs = 1000;
    static constexpr int kRemovedPopupMs = 3000;

    enum SessionColumn { TickColumn = 0, IdColumn, NameColumn, DateColumn, CountColumn, SessionColumnCount };

    SaveToUsbStickPresenter(ISaveToUsbStickView* view, QObject* parent);
    ~SaveToUsbStickPresenter() override;

    void initialiseView();
    QStandardItemModel* sessionsModel() const { return m_sessions; }
    QStringListModel* savedItemsModel() const { return m_savedItems; }

    QStringList saveSelectedData(bool saveDatabase, QList<qint64> sessionIds, QList<QString> sessionNames,
                                 bool* success);
    bool saveDatabase();
    bool saveSettingsCurrentXml();
    bool _savePowerLog();
    bool saveSessionAsCsvFile(qint64 sessionId, QString fileName, FileGenerateAndCopyProgressDialog* dialog);
    QString formattedString(QSharedPointer<WeightRecordingHistoryModel> model, const QVariant& value, int column);
    // A cell as written: dates of a Date field in the regional format, the
    // rest as the data table shows it.
    static QString formattedCell(const FieldPtr& field, const QVariant& value, const QString& dateFormat);

    // A session name as a file name a FAT stick accepts: "/" and the other
    // characters it refuses become "%".
    static QString fileNameForSession(const QString& sessionName);
    // One CSV field: quoted when it holds a comma, a double quote or a line
    // break, a double quote doubled.
    static QString csvField(const QString& text);

signals:
    // The stick has gone: the screen is closing.
    void closing();

public slots:
    void saveAndExit();
    void cancel();
    void usbStickRemoved();

private slots:
    void eh_InfoPopupClosed();

private:
    QString saveFolder() const;
    void setKeyBlocks(bool blocked);

    ISaveToUsbStickView* m_view;
    QStandardItemModel* m_sessions = nullptr;
    QStringListModel* m_savedItems = nullptr;
    bool m_stickRemoved = false;
};
