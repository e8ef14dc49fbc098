#pragma once

// Recorded sessions for the session exporter tests: the record tables of a
// private unit, a session history model of no session yet, and sessions
// written straight into the tables with the fields their data table shows.

#include "../database/models_fixture.h"

#include "database/weightrecordinghistorymodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "hardware/am335x_mac_id.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <memory>

class ExportTestSessions
{
public:
    struct Record
    {
        QString eid;
        QVariant weight;
        QDate date;
        QString time;
        QString notes;
        QString breed;
    };

    ExportTestSessions()
        : m_models(std::make_unique<ModelsFixture>(
            QList<LayoutTestDb::Row>{{"timestamp", "WeightTable", "timetype", false}}))
    {
        if (!m_models->isOpen())
            return;
        model = std::make_unique<WeightRecordingHistoryModel>(-1, m_models->fieldManager(), m_models->regional(),
                                                              &m_models->security);
        m_open = writeMac();
    }

    ~ExportTestSessions()
    {
        model.reset();
        m_models.reset();
    }

    bool isOpen() const { return m_open; }
    ModelsFixture& models() { return *m_models; }
    IFieldManager* fieldManager() const { return m_models->fieldManager(); }

    // The shown fields of every session made here, in the layout's order.
    static QStringList shownFields()
    {
        return {QStringLiteral("eid"),      QStringLiteral("weight"),      QStringLiteral("datestamp"),
                QStringLiteral("timestamp"), QStringLiteral("animalnotes"), QStringLiteral("breed")};
    }

    // Local midnight of the day, as records store their dates.
    static qint64 midnight(const QDate& date) { return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch(); }

    bool addSession(qint64 id, const QString& name, qint64 start, const QList<Record>& records,
                    const QStringList& shown = shownFields())
    {
        if (!TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate) "
                                          "VALUES (?, ?, ?)"),
                           {id, name, start}))
            return false;
        IFieldLayoutSetupModel* layouts = fieldManager()->layouts();
        FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, id);
        for (const QSharedPointer<LayoutField>& entry : layout)
            entry->setVisible(false);
        for (const QString& field : shown)
            layout.field(field, true)->setVisible(true);
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, id);
        for (const Record& record : records) {
            const qint64 animal = ModelsFixture::addAnimal(record.eid, record.breed);
            if (!TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, datestamp, "
                                              "timestamp, animalnotes) VALUES (?, ?, ?, ?, ?, ?)"),
                               {animal, id, record.weight,
                                record.date.isValid() ? QVariant(midnight(record.date)) : QVariant(QVariant::LongLong),
                                record.time, record.notes}))
                return false;
        }
        return true;
    }

    // The device read to its end with reads of at most chunk bytes; last is
    // what the read that ended it returned.
    static QByteArray readToEnd(QIODevice& device, qint64 chunk, qint64* last = nullptr)
    {
        QByteArray bytes;
        QByteArray buffer(int(chunk), '\0');
        for (;;) {
            const qint64 count = device.read(buffer.data(), chunk);
            if (count <= 0) {
                if (last)
                    *last = count;
                return bytes;
            }
            bytes.append(buffer.constData(), int(count));
        }
    }

    // The MAC address the simulated memory device gives.
    static QString mac() { return QStringLiteral("B0:A0:00:00:0D:0C"); }

    std::unique_ptr<WeightRecordingHistoryModel> model;

private:
    bool writeMac() const
    {
        const QString path = m_models->db().board().path(QStringLiteral("/dev/mem"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile memory(path);
        return memory.open(QIODevice::ReadWrite)
            && memory.resize(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMapSize)
            && memory.seek(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMacIdLowOffset)
            && memory.write(QByteArray::fromHex("0d0c0000b0a00000")) == 8;
    }

    std::unique_ptr<ModelsFixture> m_models;
    bool m_open = false;
};
