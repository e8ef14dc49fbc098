/*
 * Stores an undo type together with the animal and values needed to undo it. Setting the type
 * empties the data, so setUndoType has to come before setUndoData.
 */
#include "animals/fixtagundosource.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"

#include <QMetaObject>

FixTagUndoSource::FixTagUndoSource(QObject* parent)
    : QObject(parent)
{
}

FixTagUndoSource::~FixTagUndoSource() = default;

void FixTagUndoSource::clear()
{
    m_state = NoUndo;
    m_undoData.clear();
}

void FixTagUndoSource::setUndoType(UndoAnimalActionType type)
{
    m_state = type;
    m_undoData.clear();
    if (!INamingService::isActive())
        return;
    // The fix-tag presenter is bound only while its screen exists; it offers
    // updateSoftKeyActions() as an invokable method.
    QObject* presenter = INamingService::instance()->resolve(kFixTagPresenterName);
    // The direct call runs the presenter before this method returns, so it sees the new type while
    // the data is still empty. A false result means that the method could not be invoked.
    if (presenter && !QMetaObject::invokeMethod(presenter, "updateSoftKeyActions", Qt::DirectConnection)) {
        QLOG(Log::Error | Log::Data) << "FixTagUndoSource::setUndoType - presenter cannot update its soft keys";
    }
}

void FixTagUndoSource::setUndoData(qint64 animalId, const QString& column, const QVariant& value)
{
    setUndoData(animalId, AVMap{{column, value}});
}

void FixTagUndoSource::setUndoData(qint64 animalId, const AVMap& data)
{
    m_animalId = animalId;
    m_undoData = data;
}
