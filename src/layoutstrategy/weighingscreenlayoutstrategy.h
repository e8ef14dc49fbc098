#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class AbstractContextAction;
class Field;
class FieldHeightInfo;
class IRecordingSetupModel;

// The weighing screen: the live-weight panel, one or two data-entry forms and
// up to two quadrant pages (session animals, drafting, a placeholder), placed
// by the field layout and the height its fields need. Its soft keys follow the
// recording mode, the application mode and the session state machine; while
// it is current the drafting model's drafted-to-stop reaches the beeper.
class WeighingScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    // One page of the screen.
    struct BasePageLayoutInfo {
        BasePage::PageType type;
        IMainLayoutWindow::BasePageLocation location;
        bool operator==(const BasePageLayoutInfo& other) const
        {
            return type == other.type && location == other.location;
        }
    };
    // The four arrangements of the two forms.
    enum MainAuxFormConfig {
        MainAuxThirds = 0,
        MainAuxHalves = 1,
        MainLeftFullAuxHalf = 2,
        MainLeftFullAuxTwoThirds = 3,
    };
    struct MainAuxFormConfigHeightInfo {
        MainAuxFormConfig config;
        int mainHeight;
        int auxHeight;
    };
    // How the fields were split between the two forms.
    struct FieldSplit {
        QList<QSharedPointer<Field> > mainList;
        QList<QSharedPointer<Field> > secondList;
        bool exceeded = false;
        bool secondStartsAtTop = false;
    };
    // Everything one run decides: pages in placing order, the focus page and
    // the forms' field lists.
    struct LayoutPlan {
        QList<BasePageLayoutInfo> pages;
        BasePage::PageType focusPage = BasePage::DataEntryFormPage;
        FieldSplit split;
        int arrangement = -1;
    };

    static inline const QStringList kQuadrantFieldsInPriorityOrder = {
        QStringLiteral("Draft arrow"), QStringLiteral("Session animals"), QStringLiteral("Histogram"),
        QStringLiteral("Weight graph")};

    explicit WeighingScreenLayoutStrategy(IRecordingSetupModel* model);
    ~WeighingScreenLayoutStrategy() override;

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    void layoutStrategyPopped() override;
    void layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next) override;

    // The pages and field lists for the visible fields of the data-entry
    // layout, in layout order, and the layout area's geometry.
    static LayoutPlan planLayout(const QStringList& visibleNames, bool offspringPairing, int areaHeight, int margin,
                                 int lineHeight);
    static FieldSplit splitDBColumnNameListIntoTwo(const FieldHeightInfo& info, int mainHeight, int auxHeight);
    static QList<MainAuxFormConfigHeightInfo> arrangements(int areaHeight, int margin, int lineHeight);

    // Builds the next page that the screen would place now, hidden and kept
    // for it, while another screen shows: a page a call, so that a caller
    // spreads them over turns of the loop and the screen's own turn only
    // places them. True once none is left to build (or the screen is on).
    static bool buildNextPageAhead(IRecordingSetupModel* model, IMainLayoutWindow* window);
    // The same for the program's main window and recording settings; true
    // without them.
    static bool buildNextPageAheadOfMainWindow();
    // The same for the main window, a page a turn in idle slices while
    // context lives, until none is left; then done.
    static void buildPagesAheadInSlices(QObject* context, std::function<void()> done);

    // The five soft keys as the last refresh built them.
    QList<QSharedPointer<AbstractContextAction> > softKeyActions() const { return m_softKeys; }
    void connectStateMachine(bool connect);

private slots:
    void eh_updateSoftKeyActions();

private:
    // The pages and forms the screen places now, and the key its kept pages
    // go under: what they were built from.
    struct Arrangement {
        LayoutPlan plan;
        QString kept;
    };
    static Arrangement arrange(IRecordingSetupModel* model, IMainLayoutWindow* window);
    // The five soft keys for the recording mode and the state machine now.
    static QList<QSharedPointer<AbstractContextAction> > softKeyActionsNow(IRecordingSetupModel* recordingSetup);

    void _connectBeep(bool connect);
    void connectFacade(bool connect);
    void undoConnections();
    static void shuffleQuadrants(QList<BasePageLayoutInfo>* pages);

    IRecordingSetupModel* m_recordingSetupModel;
    QList<QSharedPointer<AbstractContextAction> > m_softKeys;
};
