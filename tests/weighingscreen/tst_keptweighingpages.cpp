// The weighing screen's table and live weight are kept, hidden, while another
// screen shows, and shown again on the next visit: what changed meanwhile -
// a record written by another route, the weight on the platform - shows on
// the kept pages as on pages built afresh.

#include "weighingscreen_fixture.h"

#include "database/weighttablemodel.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "weighingscreen/datatablepresenter.h"
#include "weighingscreen/datatablewidget.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightwidget.h"

namespace {

// The simulated board's cell that the weighing engine reads.
constexpr int kKeptPagesCellCode = 2;

template <typename Page>
Page* keptPagesShown(MainWindow* window)
{
    for (Page* page : window->findChildren<Page*>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

void keptPagesToWeighing(MainWindow* window)
{
    window->pushNewLayoutStrategy(
        new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel()));
    QApplication::processEvents();
}

void keptPagesToHome(MainWindow* window)
{
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QApplication::processEvents();
}

// The weight id of the newest record the table's model holds.
qint64 keptPagesNewestRecord(DataTableWidget* page)
{
    const QSharedPointer<AbstractTableModelWithRowSessionId> model = page->presenter()->sourceModel();
    return model && model->rowCount() > 0 ? page->presenter()->weightIdOfIndex(model->index(0, 0)) : -1;
}

double keptPagesWeightShown(LiveWeightWidget* page)
{
    bool ok = false;
    const double shown = page->numberPanel()->text().trimmed().toDouble(&ok);
    return ok ? shown : -1.0;
}

} // namespace

class TestKeptWeighingPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keptPagesShowWhatChangedWhileAway();

private:
    WeighingScreenFixture m_fixture;
};

void TestKeptWeighingPages::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kKeptPagesCellCode, true);
    WeighingScreenFixture::fields()->layouts()->setFieldVisible(fieldnames::kSessionAnimalDataTable, true);
    QVERIFY(WeighingScreenFixture::settle(0.0));
}

void TestKeptWeighingPages::cleanupTestCase()
{
    m_fixture.stop();
}

void TestKeptWeighingPages::keptPagesShowWhatChangedWhileAway()
{
    MainWindow* window = m_fixture.window;
    keptPagesToWeighing(window);
    auto* table = keptPagesShown<DataTableWidget>(window);
    auto* live = keptPagesShown<LiveWeightWidget>(window);
    QVERIFY(table && live);
    QTRY_COMPARE(keptPagesWeightShown(live), 0.0);

    keptPagesToHome(window);
    QVERIFY(!table->isVisible() && !live->isVisible());
    // Written while the weighing screen is not shown, by a route other than
    // its record key; and a load put on meanwhile.
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 written = weights->addWeightRecordWithoutWeight(-1, CurrentSessionModel::_instance->currentSessionId());
    QVERIFY(written > 0);
    QVERIFY(weights->updateWeightRow(written, WeightTableModel::kWeightColumnName, 77.0));
    QVERIFY(WeighingScreenFixture::settle(60.0));
    QApplication::processEvents();

    keptPagesToWeighing(window);
    // The same pages, not built again, showing the record and the weight.
    QCOMPARE(keptPagesShown<DataTableWidget>(window), table);
    QCOMPARE(keptPagesShown<LiveWeightWidget>(window), live);
    QCOMPARE(keptPagesNewestRecord(table), written);
    QCOMPARE(keptPagesWeightShown(live), 60.0);

    // Shown, they follow again as they did before they were kept.
    const qint64 next = weights->addWeightRecordWithoutWeight(-1, CurrentSessionModel::_instance->currentSessionId());
    QVERIFY(next > 0);
    QTRY_COMPARE(keptPagesNewestRecord(table), next);
    QVERIFY(WeighingScreenFixture::settle(0.0));
    QTRY_COMPARE(keptPagesWeightShown(live), 0.0);
}

QTEST_MAIN(TestKeptWeighingPages)
#include "tst_keptweighingpages.moc"
