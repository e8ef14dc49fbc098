// Times the field setup screens with many custom fields: from the key that
// opens "Information to display and record" (the show/hide list) to its
// painted page, and from its "New" key to the painted new-field wizard; and
// the favourites list with 100 full favourites, from its key to its painted
// page; on the 7-inch panel. Wall-clock milliseconds are printed.
//
//   bench_fieldsetup [--size N] [--dir DIR]   (N custom fields, half animal
//                                              and half weight fields,
//                                              default 100)

#include "benchboard.h"
#include "favourites/favourites.h"
#include "favourites/favouritesscreens.h"
#include "field/ifieldmanager.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/createnewfield/createnewfieldwidget.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupmodel.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetuppresenter.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs the real main window inside the benchmark and sends it key events directly, without
// starting the application's event loop. A measurement presses a key, looks for a page of the
// wanted type among the sub-windows and paints the window once. Main first builds the board, the
// tables and the custom fields, then times each screen twice. Between rounds it presses the keys
// that lead back, because each timed key works only from the screen before it.
template <class Page>
Page* benchFieldSetupPage(MainWindow& window)
{
    for (SubWindow* sub : window.subWindowList()) {
        // The cast gives null for a page of another type. A page of this type that is already open
        // is found as well, so it must be closed before its key is timed.
        if (auto* found = qobject_cast<Page*>(sub->page()))
            return found;
    }
    return nullptr;
}

void benchFieldSetupPress(MainWindow& window, Qt::Key key)
{
    // Asked anew for each key, since the key before may have moved the focus; with no focused
    // widget the window itself gets the key.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Delivered at once: the handlers have run when this returns, so the caller can look for the
    // new page straight away.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// From the key to the painted page; -1 when the page did not come.
template <class Page>
double benchFieldSetupKeyToPage(MainWindow& window, Qt::Key key)
{
    QElapsedTimer timer;
    timer.start();
    benchFieldSetupPress(window, key);
    Page* page = benchFieldSetupPage<Page>(window);
    if (!page)
        return -1;
    // Forces the painting into the measured time; the picture itself is dropped. A normal repaint
    // would wait for an event loop that is not running here.
    window.grab();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString directory = QDir::currentPath();
    int custom = 100;
    const QStringList args = app.arguments();
    // An option without its value and unknown arguments are passed over. A size below 2, or one
    // that is no number (read as 0), becomes 2, so there is at least one field of each kind.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            directory = args.at(++i);
        else if (args.at(i) == QLatin1String("--size") && i + 1 < args.size())
            custom = std::max(2, args.at(++i).toInt());
    }
    QTemporaryDir work(directory + QStringLiteral("/bench-fieldsetup-XXXXXX"));
    // Declared after the application and the scratch directory and before the window, so it is
    // destroyed after the window but before those two.
    QObject parent;
    if (!benchOpenBoard(work, &app, &parent) || !benchWritePanelCommandLine())
        return 1;
    BenchOpenSecurity security;
    QuorvelApp* quorvel = benchStartRecordTables(&parent, &security);
    // The role and user tables take the field manager, so benchStartRecordTables() has to come
    // first.
    RoleTableModel::Initialise(&parent, quorvel->fieldManager(), Database::m_instance->m_roleTablePublisher);
    UserTableModel::Initialise(&parent, quorvel->fieldManager(), Database::m_instance->m_userTablePublisher);
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    if (!Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::construct(&parent);
    new BasePageMementoCaretaker(&parent);

    IFieldManager* fields = quorvel->fieldManager();
    QElapsedTimer made;
    made.start();
    for (int i = 0; i < custom; ++i) {
        // Even numbers go to the animal table and odd ones to the weight table: "Custom 000" is an
        // animal field, "Custom 001" a weight field. An odd size gives one animal field more.
        const FieldLocation location = i % 2 ? FieldLocation::WeightTable : FieldLocation::AnimalTable;
        if (!fields->addField(location, QStringLiteral("Custom %1").arg(i, 3, 10, QLatin1Char('0'))))
            return 1;
    }
    printf("%d custom fields made in %.0f ms\n\n%-36s %10s\n", custom, made.nsecsElapsed() / 1e6, "operation",
           "wall ms");

    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    MainWindow window(nullptr, Qt::FramelessWindowHint);
    window.show();
    // The focus widget that the key presses go to depends on an active window.
    QApplication::setActiveWindow(&window);
    // F9 and F7 lead to the screen from which F5 opens the show/hide list and, further down, F4
    // the favourites.
    benchFieldSetupPress(window, Qt::Key_F9);
    benchFieldSetupPress(window, Qt::Key_F7);
    int failures = 0;
    // A page that did not come is printed as -1.00 and counted, and the remaining measurements
    // still run.
    const auto report = [&failures](const char* what, double ms) {
        if (ms < 0)
            ++failures;
        printf("%-36s %10.2f\n", what, ms);
    };
    // The first round includes whatever is set up on first use; the second shows the cost of
    // opening the same page again.
    for (int round = 0; round < 2; ++round) {
        report(round ? "show/hide list, again" : "show/hide list (key to page)",
               benchFieldSetupKeyToPage<DataFieldShowHideSetupWidget>(window, Qt::Key_F5));
        if (auto* list = benchFieldSetupPage<DataFieldShowHideSetupWidget>(window))
            printf("%-36s %10d\n", "  rows", list->presenter()->model()->rowCount());
        report(round ? "new-field wizard, again" : "new-field wizard (key to page)",
               benchFieldSetupKeyToPage<CreateNewFieldWidget>(window, Qt::Key_F4));
        // F6 is for the wizard and Escape for the list below it; the next round's F5 needs the
        // screen it started from.
        benchFieldSetupPress(window, Qt::Key_F6);
        benchFieldSetupPress(window, Qt::Key_Escape);
    }

    // Every favourite holds the whole of the current settings.
    for (int i = 0; i < 100; ++i) {
        if (!quorvel->favouritesModel()->saveFile(QStringLiteral("Favourite %1").arg(i, 3, 10, QLatin1Char('0')),
                                                  QStringLiteral("Saved for the benchmark")))
            return 1;
    }
    // Goes through F9 and F7 again instead of relying on where the rounds above ended.
    benchFieldSetupPress(window, Qt::Key_F9);
    benchFieldSetupPress(window, Qt::Key_F7);
    for (int round = 0; round < 2; ++round) {
        report(round ? "favourites list, again" : "favourites list (key to page)",
               benchFieldSetupKeyToPage<favourites::ListBasePageWidget>(window, Qt::Key_F4));
        if (auto* list = benchFieldSetupPage<favourites::ListBasePageWidget>(window))
            printf("%-36s %10d\n", "  rows", list->listWidget()->presenter()->getModel()->rowCount());
        benchFieldSetupPress(window, Qt::Key_Escape);
    }
    // Slow pages do not fail the run, only missing ones.
    return failures ? 1 : 0;
}
