/*
 * Runs the save-to-USB screen from the list of sessions to the removal of the stick.
 * initialiseView() fills a table whose first column holds the ticks, and saveAndExit() reads them
 * back and passes ids and names to saveSelectedData(). That mounts the stick, writes the files one
 * after another in the calling thread and ejects it, and the view then shows the outcome.
 * usbStickRemoved() ends the screen: it emits closing() and pops the layout when its pop-up has
 * closed. Four keys are blocked from the constructor to the destructor.
 */
#include "mvp/savetousbstick/savetousbstickpresenter.h"

#include "mvp/savetousbstick/filegenerateandcopyprogressdialog.h"
#include "mvp/savetousbstick/isavetousbstickview.h"

#include "contextaction/contextmenumanager.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "hardware/batterymonitor.h"
#include "hardware/usbhostportmanager.h"
#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTextStream>
#include <QVector>

namespace {
// Gives null when the naming service is not running, so that callers need a single null check for
// "no service" and "no such object"; qobject_cast passes the null on.
QObject* saveToUsbResolve(const char* name)
{
    return INamingService::isActive() ? INamingService::instance()->resolve(QString::fromLatin1(name)) : nullptr;
}

MainWindow* saveToUsbMainWindow()
{
    return qobject_cast<MainWindow*>(saveToUsbResolve("MainWindow"));
}

// Null while the application object does not exist; column lookups then yield no field, and cells
// are written as plain text.
IFieldManager* saveToUsbFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

// Without an application or a regional model the date is written year first, so 5 March 2024
// becomes 2024-03-05.
QString saveToUsbDateFormat()
{
    const RegionalSettingsModel* regional =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
    return regional ? regional->customDateFormat() : QStringLiteral("yyyy-MM-dd");
}

// The field of a data-table column, by the field name its header carries.
FieldPtr saveToUsbColumnField(const QSharedPointer<WeightRecordingHistoryModel>& model, int column)
{
    IFieldManager* fields = saveToUsbFieldManager();
    if (!fields)
        return FieldPtr();
    const QString name = model->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
    // A null field is an ordinary result here: the header then uses the column's own name and the
    // cells get no date formatting.
    return name.isEmpty() ? FieldPtr() : fields->getField(name, false);
}
} // namespace

// The naming service must exist before a presenter is built and until it is destroyed, because
// instance() is used here and in the destructor without the isActive() check of the helpers above.
SaveToUsbStickPresenter::SaveToUsbStickPresenter(ISaveToUsbStickView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::SaveToUsbStickPresenter";
    INamingService::instance()->bind(this, QStringLiteral("SaveToUsbStickPresenter"));
    m_savedItems = new QStringListModel(this);
    // The screen can only be left by pulling the stick out.
    setKeyBlocks(true);
    if (MainWindow* window = saveToUsbMainWindow()) {
        ContextMenuManager* menus = window->contextMenuManager();
        if (menus && menus->isContextMenuPresent())
            menus->closeContextMenuRequest();
    }
}

SaveToUsbStickPresenter::~SaveToUsbStickPresenter()
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::~SaveToUsbStickPresenter";
    // The flags live in the key listener and not in this object, so without this call the four
    // keys would stay disabled after the screen has gone.
    setKeyBlocks(false);
    INamingService::instance()->unbind(this);
}

// The flags are plain values and not counted: the last call wins, so unblocking also lifts a block
// that other code has set on the same keys. Without a key listener nothing happens. The symbol
// keypad is hidden in both directions.
void SaveToUsbStickPresenter::setKeyBlocks(bool blocked)
{
    auto* keys = qobject_cast<KeyListener*>(saveToUsbResolve("KeyListener"));
    if (!keys)
        return;
    keys->m_helpKeyDisabled = blocked;
    keys->m_weighKeyDisabled = blocked;
    keys->m_homeKeyDisabled = blocked;
    keys->m_escKeyDisabled = blocked;
    keys->hideSymbolKeypadIfVisible();
}

// The targets of the database, the settings, the battery log and the sessions are all built on
// this folder.
QString SaveToUsbStickPresenter::saveFolder() const
{
    return BoardPaths::path(QString::fromLatin1(kSaveFolder));
}

// Until this has run m_sessions is null, which saveAndExit() treats as a table without rows.
void SaveToUsbStickPresenter::initialiseView()
{
    m_sessions = new QStandardItemModel(0, SessionColumnCount, this);
    // One heading for each SessionColumn, in the order of the enum, because the loop below uses
    // the column number as the index. QT_TRANSLATE_NOOP only marks the texts; they are translated
    // in the loop.
    const char* headers[] = {"", QT_TRANSLATE_NOOP("Common", "ID"), QT_TRANSLATE_NOOP("Common", "Name"),
                             QT_TRANSLATE_NOOP("Common", "Date"), QT_TRANSLATE_NOOP("Common", "Count")};
    for (int column = 0; column < SessionColumnCount; ++column)
        m_sessions->setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("Common", headers[column]));
    QList<QList<QVariant>> rows;
    if (SessionTableModel::_instance) {
        // The requested columns stand in SessionColumn order, with "0" in the place of the tick,
        // since the rows are read by those indexes below. The latest start date comes first, and
        // the higher id first among sessions of the same date.
        rows = SessionTableModel::_instance->getSessions(
            {QStringLiteral("0"), SessionTableModel::kSessionIdColumnName, SessionTableModel::kSessionNameColumnName,
             SessionTableModel::kSessionStartDateColumnName, SessionTableModel::kSessionCountColumnName},
            {{SessionTableModel::kSessionStartDateColumnName, ISessionList::DESCENDING},
             {SessionTableModel::kSessionIdColumnName, ISessionList::DESCENDING}});
    }
    const QString dateFormat = saveToUsbDateFormat();
    for (const QList<QVariant>& row : rows) {
        // at() needs every index to exist, so a row with fewer than the five requested values is
        // left out of the table.
        if (row.size() < SessionColumnCount)
            continue;
        QList<QStandardItem*> items;
        auto* tick = new QStandardItem;
        // The tick is the cell's edit value and not its check state. saveAndExit() reads the same
        // role, so whatever edits the cell has to write Qt::EditRole for the tick to count.
        tick->setData(row.at(TickColumn), Qt::EditRole);
        tick->setFlags(tick->flags() | Qt::ItemIsUserCheckable);
        items.append(tick);
        // The order has to follow IdColumn to CountColumn, because the items are appended behind
        // the tick. The id is kept as text and turned back into a number in saveAndExit().
        const QString texts[] = {
            QString::number(row.at(IdColumn).toLongLong()),
            row.at(NameColumn).toString(),
            // A session never started (no record yet) has no date to show.
            recorddate::fromStoredDate(row.at(DateColumn)).toDate().toString(dateFormat),
            QString::number(row.at(CountColumn).toLongLong()),
        };
        for (const QString& text : texts) {
            auto* item = new QStandardItem(text);
            // These cells lose the editable and enabled flags, so the user can change the tick but
            // not the id and name that saveAndExit() takes from the model.
            item->setFlags((item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled)) | Qt::ItemIsUserCheckable);
            items.append(item);
        }
        m_sessions->appendRow(items);
    }
    m_view->setTableViewModel(m_sessions);
}

// The whole save runs before this returns, so the result message comes after the stick has been
// ejected or the save has failed.
void SaveToUsbStickPresenter::saveAndExit()
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::saveAndExit";
    QList<qint64> ids;
    QList<QString> names;
    for (int row = 0; m_sessions && row < m_sessions->rowCount(); ++row) {
        if (!m_sessions->index(row, TickColumn).data(Qt::EditRole).toBool())
            continue;
        // Both lists grow together: the same index in ids and names means the same session, which
        // saveSelectedData() relies on.
        ids.append(m_sessions->index(row, IdColumn).data().toLongLong());
        names.append(m_sessions->index(row, NameColumn).data().toString());
    }
    const bool database = m_view->saveDatabaseSelected();
    // Nothing ticked: the screen stays as it is, its soft keys too.
    if (!database && ids.isEmpty())
        return;
    // The soft keys go before the writing starts, so that the save cannot be started from them a
    // second time while it runs.
    if (MainWindow* window = saveToUsbMainWindow())
        window->setSoftKeyActions({}, true);
    m_view->setFullScreen();
    bool success = false;
    // The list and the flag are independent: if two of three sessions were written and the eject
    // worked, the list holds two names while success is false.
    const QStringList saved = saveSelectedData(database, ids, names, &success);
    m_savedItems->setStringList(saved);
    m_view->showFilesHaveBeenSavedMessage(m_savedItems, success);
}

// Writes nothing and does not close the screen: it asks for the stick to be taken out, and
// usbStickRemoved() does the closing.
void SaveToUsbStickPresenter::cancel()
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::cancel";
    m_view->setFullScreen();
    m_view->showRemoveUsbStickMessage();
}

void SaveToUsbStickPresenter::usbStickRemoved()
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::usbStickRemoved";
    // Only the first removal counts. A second pass would emit closing() again and open another
    // pop-up, whose end would pop one more layout.
    if (m_stickRemoved)
        return;
    m_stickRemoved = true;
    m_view->setFullScreen();
    m_view->showBlankMessageScreen();
    emit closing();
    // The layout is popped when the pop-up reports closed, so this object has to live until then:
    // destroying it earlier drops the connection. Without a main window there is neither a pop-up
    // nor a layout to pop.
    if (saveToUsbMainWindow()) {
        auto* popup = new InfoPopup(QCoreApplication::translate("SaveToUSB", "USB STICK REMOVED", "Popup"),
                                    kRemovedPopupMs, true);
        connect(popup, &InfoPopup::closed, this, &SaveToUsbStickPresenter::eh_InfoPopupClosed);
    }
}

void SaveToUsbStickPresenter::eh_InfoPopupClosed()
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::eh_messageDelayTimerExpired";
    if (MainWindow* window = saveToUsbMainWindow())
        window->popSavedLayoutStrategy(1);
}

QString SaveToUsbStickPresenter::fileNameForSession(const QString& sessionName)
{
    QString name = sessionName;
    // The replacement is one for one, so "3/4 A?" becomes "3%4 A%.csv". Different names can
    // therefore meet, as "a/b" and "a:b" both give "a%b.csv"; saveSelectedData() sorts that out
    // with the session id.
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('%');
    }
    return name + QStringLiteral(".csv");
}

QString SaveToUsbStickPresenter::csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer pair is added, otherwise the outer pair would
    // be doubled too. The text 5" pipe, new becomes "5"" pipe, new".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The order is mount, write, eject. The result names what was written; success, which must not be
// null, becomes true only if the chosen sessions, the database and settings if asked for, and the
// eject all worked. The names are matched to the ids by index.
QStringList SaveToUsbStickPresenter::saveSelectedData(bool saveDatabase, QList<qint64> sessionIds,
                                                      QList<QString> sessionNames, bool* success)
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::saveData started";
    QStringList saved;
    *success = false;
    auto* watcher = qobject_cast<UsbHostPortManager*>(saveToUsbResolve("UsbHostPortManager"));
    // Without the stick mounted, files would land on the unit's own folder.
    if (!watcher || !watcher->mountUsbStick()) {
        QLOG(Log::Error | Log::Msd) << "SaveToUsbStickPresenter::saveSelectedData - the stick could not be mounted";
        return saved;
    }
    bool overall = true;
    {
        // The inner block ends the dialog's life before the eject and the wait that follows it.
        // There is one overall step for each session and one for the whole database group, so
        // three sessions with the database make 4, and makeProgressOnCopy() has to be called as
        // often.
        FileGenerateAndCopyProgressDialog dialog(
            QCoreApplication::translate("SaveToUSB", "Saving To USB Stick", "Popup"),
            QCoreApplication::translate("SaveToUSB", "Overall Progress", "Popup"),
            sessionIds.size() + (saveDatabase ? 1 : 0));
        dialog.show(kProgressMinimumMs);
        if (saveDatabase) {
            const bool database = this->saveDatabase();
            if (database)
                saved.append(QCoreApplication::translate("SaveToUSB", "Database", "Label"));
            // This is the single step of the database group; the settings file and the battery log
            // below add none.
            dialog.makeProgressOnCopy();
            const bool settings = saveSettingsCurrentXml();
            if (settings)
                saved.append(QStringLiteral("%1%2").arg(QLatin1String(kSettingsFileBase),
                                                        QLatin1String(kSettingsFileSuffix)));
            // The battery log affects the list but not the outcome, so a unit that has no such log
            // can still report success.
            if (_savePowerLog())
                saved.append(QStringLiteral("battery.log"));
            overall = database && settings;
        }
        // Names compare as the stick's file system does, without case.
        QSet<QString> used;
        for (int i = 0; i < sessionIds.size(); ++i) {
            QString fileName = fileNameForSession(sessionNames.value(i));
            // With "Pen" (id 7) and "pen" (id 9) ticked, the first is written as Pen.csv and the
            // second as pen_9.csv. Without the suffix the second would replace the first on the
            // stick.
            if (used.contains(fileName.toLower()))
                fileName = fileNameForSession(QStringLiteral("%1_%2").arg(sessionNames.value(i)).arg(sessionIds.at(i)));
            used.insert(fileName.toLower());
            const bool written = saveSessionAsCsvFile(sessionIds.at(i), fileName, &dialog);
            if (written)
                saved.append(fileName);
            dialog.makeProgressOnCopy();
            // A failed session does not end the loop. The file is written before the flags are
            // combined, so an earlier failure cannot short-circuit the later sessions away.
            overall = overall && written;
        }
    }
    // Runs after failed writes too, since the stick is mounted by now. Until an unmount has
    // succeeded the data may not have reached the stick, so a failed eject empties the list even
    // if all files were written.
    const bool ejected = watcher->unMountAndEjectUsbStick();
    if (!ejected)
        saved.clear();
    // Blocks the calling thread for one second, which also holds back the result message.
    MonotonicTime::msleep(kSettleMs);
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickPresenter::saveData finished";
    *success = overall && ejected;
    return saved;
}

bool SaveToUsbStickPresenter::saveDatabase()
{
    const QString target = QStringLiteral("%0/db").arg(saveFolder());
    // QFile::copy() refuses to overwrite, so a copy left from an earlier save has to go first. The
    // same holds for the settings file and the battery log.
    if (QFile::exists(target))
        QFile::remove(target);
    // The source is a bare name and is looked up in the working directory, whereas the target is a
    // full path.
    return QFile::copy(QString::fromLatin1(kDatabaseFile), target);
}

bool SaveToUsbStickPresenter::saveSettingsCurrentXml()
{
    const QString name = QLatin1String(kSettingsFileBase) + QLatin1String(kSettingsFileSuffix);
    const QString target = QStringLiteral("%0/").arg(saveFolder()) + name;
    if (QFile::exists(target))
        QFile::remove(target);
    return QFile::copy(name, target);
}

// Moves the log rather than copying it: the unit's own file is removed, but only after the copy
// has succeeded.
bool SaveToUsbStickPresenter::_savePowerLog()
{
    const QString target = QStringLiteral("%0/%1").arg(saveFolder(), QLatin1String(kBatteryFile));
    // A target that cannot be deleted makes the copy below fail, and the unit's log is then kept.
    if (QFile::exists(target) && !QFile::remove(target))
        QLOG(Log::System) << "_savePowerLog" << "Failed to delete " << target;
    const QString log = BoardPaths::path(QString::fromLatin1(BatteryMonitor::logFileName));
    const bool copied = QFile::copy(log, target);
    // The next battery log starts empty.
    if (copied)
        QFile::remove(log);
    return copied;
}

// Writes a heading line and one line for each record directly to the stick. The dialog may be
// null, in which case no progress is shown. The result is false if the file could not be opened or
// any write failed.
bool SaveToUsbStickPresenter::saveSessionAsCsvFile(qint64 sessionId, QString fileName,
                                                   FileGenerateAndCopyProgressDialog* dialog)
{
    const QString path = QStringLiteral("%0/%1").arg(saveFolder(), fileName);
    if (QFile::exists(path))
        QFile::remove(path);
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (!opened) {
        QLOG(Log::Error | Log::Msd) << "SaveToUsbStickPresenter::saveSessionAsCsvFile - cannot open" << path
                                    << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    // Without this, Qt 5 would encode the text by the locale, and letters outside it would be
    // lost.
    stream.setCodec("UTF-8");
    QSharedPointer<WeightRecordingHistoryModel> model = WeightRecordingHistoryModel::createEmptyModel();
    model->setBatchSize(-1);
    model->setSortOrder(Qt::AscendingOrder);
    // The model was created empty, so the session has to be set before the rows and columns are
    // counted.
    model->setSessionIdOfThisModel(sessionId);
    const int rows = static_cast<QAbstractItemModel*>(model.data())->rowCount(QModelIndex());
    const int columns = model->columnCount();

    // The fields of the columns, looked up once for the whole file.
    QVector<FieldPtr> columnFields(qMax(columns, 0));
    // Column 0 is left out of the file: this loop, the heading and the rows all start at 1, and
    // its slot here stays null.
    for (int column = 1; column < columns; ++column)
        columnFields[column] = saveToUsbColumnField(model, column);
    const QString dateFormat = saveToUsbDateFormat();
    // The weights are written as stored, in the unit the session was
    // weighed in, which the header names.
    const QString sessionUnits = SessionTableModel::sessionWeightUnitsStr(sessionId);
    QStringList header;
    for (int column = 1; column < columns; ++column) {
        const FieldPtr field = columnFields.at(column);
        // A long label may span several lines, and just the first goes into the heading.
        QString label = field ? field->longLabel().section(QLatin1Char('\n'), 0, 0)
                              : model->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
        // A label "Weight" with the unit label "kg" becomes "Weight (kg)". The unit stands only
        // here, as the cells carry bare values.
        if (field && field->unitsAreWeights())
            label += QStringLiteral(" (%1)").arg(field->unitsWithSessionLabel(sessionUnits));
        header.append(csvField(label));
    }
    stream << header.join(QLatin1Char(',')) << '\n';
    if (dialog) {
        // The generate bar starts again for each file with that file's row count; a session
        // without records gives a file with just the heading.
        dialog->setGenerateFileSteps(rows);
        dialog->setGenerateFileName(fileName);
    }
    bool ok = stream.status() == QTextStream::Ok;
    for (int row = 0; ok && row < rows; ++row) {
        if (dialog)
            dialog->makeProgressOnGenerate();
        for (int column = 1; column < columns; ++column) {
            if (column > 1)
                stream << ',';
            stream << csvField(formattedCell(columnFields.at(column),
                                             model->data(model->index(row, column), Qt::DisplayRole), dateFormat));
        }
        stream << '\n';
        // Ends the loop at the first write error, for instance on a full stick. The stream
        // buffers, so the error may show some rows after the one that caused it.
        ok = stream.status() == QTextStream::Ok;
    }
    // The order matters, because the stream and the file each hold a buffer: flush() passes the
    // stream's rest on and updates its status, and close() writes out the file's own, after which
    // error() reports a failure there. Checking earlier would miss an error in the last block.
    stream.flush();
    ok = ok && stream.status() == QTextStream::Ok;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok)
        QLOG(Log::Error | Log::Msd) << "SaveToUsbStickPresenter::saveSessionAsCsvFile - writing failed" << path;
    return ok;
}

// Looks up the field and the date format on each call, which suits single values;
// saveSessionAsCsvFile() looks both up once and calls formattedCell() directly.
QString SaveToUsbStickPresenter::formattedString(QSharedPointer<WeightRecordingHistoryModel> model,
                                                 const QVariant& value, int column)
{
    return formattedCell(saveToUsbColumnField(model, column), value, saveToUsbDateFormat());
}

QString SaveToUsbStickPresenter::formattedCell(const FieldPtr& field, const QVariant& value, const QString& dateFormat)
{
    if (field && field->type() == FieldType::Date) {
        const QDate date = value.toDate();
        // An empty or unreadable date falls through to the plain text, so the cell keeps what the
        // model gave.
        if (date.isValid() && !date.isNull())
            return date.toString(dateFormat);
    }
    return value.toString();
}
