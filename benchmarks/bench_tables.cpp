// Times the record tables on screen against a plain QTableView on the same
// model and rows: the sliding table with its list-of-values delegate and
// heading buttons over all animals, and the list-of-values table over the
// data table of a session holding as many records. For each: the first
// painted screen, a page down, a jump to the last row, a column slide and a
// header rebuild, with the number of distinct rows whose values were read.
// Wall-clock milliseconds are printed.
//
//   bench_tables [--size N] [--dir DIR]     (N animals, default 100000)

#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/listofvaluestableview.h"
#include "customwidgets/listofvaluestableviewdelegate.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "database/animaltablemodel.h"
#include "benchboard.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqltablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "settings/settings.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// The run fills one database, opens two row-counting models on it and hands each to benchRun
// twice, first under a plain view and then under a custom one. A BenchCase carries what differs
// between the views: how one is built, slid and has its header rebuilt. benchRun keeps the shared
// order of steps, and each step starts from the scroll position and current cell the one before
// left. The settings, layouts, fonts and styles are set up before the models and views that follow
// them.
constexpr int kBenchSession = 1;
const QString kBenchLayout = FieldLayoutSetupModel::kDataTableFieldLayout;

// A record model that notes the rows whose values were read.
template <class Model>
class BenchReadRows : public Model
{
public:
    using Model::Model;
    // Mutable because data() is const. Being a set, it counts a row once however many columns or
    // repaints read it.
    mutable QSet<int> rows;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Reads for other roles, such as fonts, colours or alignment, leave the count alone.
        if (role == Qt::DisplayRole)
            rows.insert(index.row());
        return Model::data(index, role);
    }
};

bool benchTablesFill(int animals)
{
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction spans both fills; without it SQLite would commit every insert by itself and
    // the fill would take far longer. A failed insert returns before the commit, and main then
    // ends.
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid, breed) VALUES (?, ?, ?, ?)"));
    const QStringList breeds{"Angus", "Hereford", "Charolais", "Wagyu", "Jersey"};
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        // The number is padded to twelve digits, so animal 42 gets "982 000000000042".
        query.addBindValue(QStringLiteral("982 %1").arg(a, 12, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        // The five breeds repeat by remainder: animal 1 is Hereford, animal 5 is Angus.
        query.addBindValue(breeds.at(a % breeds.size()));
        if (!query.exec())
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, 1700000000, '12:00:00', ?, 1)"));
    // One record for each animal, all in the same session, so both lists have the same length and
    // their timings can be compared.
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(kBenchSession);
        // Weights run from 100 to 599: animal 499 gets 599 and animal 500 starts again at 100.
        query.addBindValue(100.0 + a % 500);
        if (!query.exec())
            return false;
    }
    return db.commit();
}

// Measures only what the operation does before it returns, so painting has to be forced inside it.
// Nanoseconds divided by 1e6 keep the fractions of a millisecond.
double benchTimed(const std::function<void()>& operation)
{
    QElapsedTimer timer;
    timer.start();
    operation();
    return timer.nsecsElapsed() / 1e6;
}

// sendEvent delivers the press directly instead of queueing it, so the view has handled the key
// when this returns and the work falls inside the timed step. No release is sent.
void benchKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// Paints the view now, as the screen would show it.
void benchPaint(QTableView* view)
{
    // A view inside a container is painted through its parent, so the container's share counts
    // too; a view without a parent is painted itself. grab() renders at once, with no wait for the
    // event loop.
    QWidget* top = view->parentWidget() ? view->parentWidget() : view;
    top->grab();
}

// make returns a view whose parent widget, or the view itself if it has none, is deleted by
// benchRun. slide and rebuild receive that same view.
struct BenchCase
{
    const char* name;
    std::function<QTableView*(QAbstractItemModel*)> make;
    std::function<void(QTableView*)> slide;
    std::function<void(QTableView*)> rebuild;
};

template <class Model>
void benchRun(const char* list, const BenchCase& benchCase, BenchReadRows<Model>& counted)
{
    // Drops rows noted before this run, such as those left by the previous view on the same model.
    counted.rows.clear();
    QTableView* view = nullptr;
    // The timed operation is an argument, so it has finished before this body runs: the set then
    // holds that step's rows, and clearing it readies the next step.
    const auto report = [&](const char* what, double ms) {
        printf("%-14s %-22s %-24s %10.2f %8d\n", list, benchCase.name, what, ms, int(counted.rows.size()));
        counted.rows.clear();
    };
    report("first painted screen", benchTimed([&] {
               // Building the view belongs to the measured time, along with its first layout and
               // paint.
               view = benchCase.make(&counted);
               view->resize(StyleAttributeLibrary::current()->screenWidth() - 100, 400);
               view->show();
               view->setFocus();
               benchPaint(view);
           }));
    report("page down", benchTimed([&] {
               benchKey(view, Qt::Key_PageDown);
               benchPaint(view);
           }));
    report("jump to the last row", benchTimed([&] {
               // With Control held, End goes to the last row; alone it would move along the
               // current row.
               benchKey(view, Qt::Key_End, Qt::ControlModifier);
               benchPaint(view);
           }));
    report("column slide", benchTimed([&] {
               benchCase.slide(view);
               benchPaint(view);
           }));
    report("header rebuild", benchTimed([&] {
               benchCase.rebuild(view);
               benchPaint(view);
           }));
    // Deleting the parent takes the view with it. The model belongs to main and stays for the next
    // case.
    QWidget* top = view->parentWidget() ? view->parentWidget() : view;
    delete top;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int animals = 100000;
    const QStringList args = app.arguments();
    // An option counts only with a value after it. A size that is below 10 or not a number becomes
    // 10.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            animals = std::max(10, args.at(++i).toInt());
    }
    // Declared before the parent object, so it is destroyed after it, and the folder is removed
    // once the parent's children are gone.
    QTemporaryDir work(directory + QStringLiteral("/bench-tables-XXXXXX"));
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent) || !benchWritePanelCommandLine())
        return 1;
    QElapsedTimer fillTimer;
    fillTimer.start();
    if (!benchTablesFill(animals))
        return 1;
    printf("fill: %d animals, %d records in session %d in %.1f s\n", animals, animals, kBenchSession,
           fillTimer.elapsed() / 1000.0);
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QString::number(kBenchSession));
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    IFieldManager* fields = quorvel->fieldManager();
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);

    const QStringList columns{"eid", "vid", "breed", "dob", "dofstartdate", "dameid", "damvid"};
    FieldList layout = fields->layouts()->fieldLayout(kBenchLayout, -1);
    // Makes the seven animal columns and three record columns visible; the edited layout is then
    // stored, before either model is built.
    for (const QString& name : columns + QStringList{"weight", "datestamp", "timestamp"})
        layout.field(name, true)->setVisible(true);
    fields->layouts()->setFieldLayout(kBenchLayout, layout, -1);

    BenchReadRows<SqlTableModel> animalList(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName, fields,
                             quorvel->regionalSettingsModel(), &security);
    animalList.setColumnNames(columns);
    animalList.select();
    // All rows are requested up front, so that fetching them is not charged to whichever view runs
    // first.
    animalList.ensureLoaded(animals);
    BenchReadRows<WeightRecordingHistoryModel> session(kBenchSession, fields, quorvel->regionalSettingsModel(),
                                                       &security);
    session.ensureLoaded(animals);
    // The row counts show whether both models really loaded everything. The heading uses the same
    // column widths as benchRun's report lines.
    printf("rows: %d animals, %d session records\n\n%-14s %-22s %-24s %10s %8s\n", int(animalList.rowCount()),
           int(session.rowCount()), "list", "view", "operation", "wall ms", "rows");

    // Scrolls to the last column of the current row without moving the current cell.
    const auto plainSlide = [](QTableView* view) {
        view->scrollTo(view->model()->index(view->currentIndex().row(), view->model()->columnCount() - 1));
    };
    const auto plainRebuild = [](QTableView* view) { view->horizontalHeader()->reset(); };
    const BenchCase plain{"plain QTableView",
                          [](QAbstractItemModel* model) {
                              auto* view = new QTableView;
                              view->setModel(model);
                              view->setCurrentIndex(model->index(0, 1));
                              return view;
                          },
                          plainSlide, plainRebuild};
    // The model is set before the header widths are initialised, since those are taken from the
    // view. The current cell gives the key presses a starting point.
    const auto lovDelegate = [](ListOfValuesTableView* view, QAbstractItemModel* model) {
        auto* delegate = new ListOfValuesTableViewDelegate(view, qobject_cast<QAbstractTableModel*>(model), true);
        delegate->setLayoutKey(kBenchLayout);
        view->setItemDelegate(delegate);
        view->setModel(model);
        delegate->initialiseHorizontalHeaderWidthRequestFromView();
        view->setCurrentIndex(model->index(0, 1));
    };
    const auto headingRebuild = [](QTableView* view) {
        auto* header = qobject_cast<CustomSelectableHeaderView*>(view->horizontalHeader());
        // A changed heading forces new buttons.
        if (QWidget* button = header->widgetForSection(1))
            button->setProperty("text", QStringLiteral("changed"));
        header->resetHeader();
    };
    const BenchCase sliding{"sliding table",
                            [&lovDelegate](QAbstractItemModel* model) -> QTableView* {
                                // The container has no parent and only its table is returned;
                                // benchRun reaches the container again through the table's parent.
                                auto* container = new SlidingTableViewContainer(
                                    30, FontFactory::current()->dataTableHeaderFont(),
                                    FontFactory::current()->defaultFieldFont(), nullptr);
                                container->resize(StyleAttributeLibrary::current()->screenWidth() - 100, 400);
                                lovDelegate(container->table(), model);
                                container->show();
                                return container->table();
                            },
                            [](QTableView* view) {
                                // The cast holds because this case's make returns the container's
                                // own table.
                                auto* table = static_cast<SlidingTableView*>(view);
                                // Starting from the rightmost column of the window makes the Right
                                // key step beyond it, which moves the window and not just the
                                // current cell.
                                table->setCurrentIndex(
                                    view->model()->index(view->currentIndex().row(), table->slidingWindowRightCol()));
                                benchKey(view, Qt::Key_Right);
                            },
                            headingRebuild};
    const BenchCase lov{"list-of-values table",
                        [&lovDelegate](QAbstractItemModel* model) -> QTableView* {
                            // Without a parent the view is a top-level widget, which benchRun
                            // paints and deletes directly.
                            auto* view = new ListOfValuesTableView(nullptr);
                            lovDelegate(view, model);
                            return view;
                        },
                        [](QTableView* view) { benchKey(view, Qt::Key_Right); }, headingRebuild};

    // The plain view goes first on each model as the baseline, and the custom view then reads the
    // same loaded rows.
    benchRun("all animals", plain, animalList);
    benchRun("all animals", sliding, animalList);
    benchRun("session table", plain, session);
    benchRun("session table", lov, session);
    return 0;
}
