#include "animals/fixtagundosource.h"
#include "namingservice/inamingservice.h"

#include <QCoreApplication>
#include <QtTest>

namespace {
// Stands for the fix-tag screen's presenter while it is on show.
class SoftKeyOwner : public QObject
{
    Q_OBJECT

public:
    int updates = 0;
    Q_INVOKABLE void updateSoftKeyActions() { ++updates; }
};
} // namespace

class TestFixTagUndoSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsTheLastAction();
    void tellsTheScreenOnShow();
};

void TestFixTagUndoSource::initTestCase()
{
    // A second service is not created where one is already active; a new one is made with the
    // application object.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
}

void TestFixTagUndoSource::keepsTheLastAction()
{
    FixTagUndoSource undo;
    QCOMPARE(undo.getUndoCurrentState(), NoUndo);
    undo.setUndoType(TagChanged);
    undo.setUndoData(7, QStringLiteral("atf0001"), QStringLiteral("A"));
    QCOMPARE(undo.getUndoCurrentState(), TagChanged);
    QCOMPARE(undo.getAnimalId(), qint64(7));
    QCOMPARE(undo.getUndoData(), (AVMap{{QStringLiteral("atf0001"), QStringLiteral("A")}}));

    undo.setUndoType(IdSaved);
    QVERIFY2(undo.getUndoData().isEmpty(), "a new action drops the old data");
    undo.setUndoData(8, AVMap{{QStringLiteral("eid"), QStringLiteral("E1")}});
    undo.clear();
    QCOMPARE(undo.getUndoCurrentState(), NoUndo);
    QVERIFY(undo.getUndoData().isEmpty());
    // Clearing resets the state and the data but leaves the animal id: 8 is still there.
    QCOMPARE(undo.getAnimalId(), qint64(8));
}

void TestFixTagUndoSource::tellsTheScreenOnShow()
{
    FixTagUndoSource undo;
    SoftKeyOwner presenter;
    undo.setUndoType(IdSaved);
    INamingService::instance()->bind(&presenter, FixTagUndoSource::kFixTagPresenterName);
    // The one change made while the presenter is bound, hence the single update expected; the
    // changes before binding and after unbinding must not reach it.
    undo.setUndoType(IdDeleted);
    INamingService::instance()->unbind(FixTagUndoSource::kFixTagPresenterName);
    undo.setUndoType(TagChanged);
    QCOMPARE(presenter.updates, 1);
}

QTEST_GUILESS_MAIN(TestFixTagUndoSource)
#include "tst_fixtagundosource.moc"
