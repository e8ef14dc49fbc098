/*
 * Walks from the home screen to a calculated field's setup page and back with the keys a user
 * would press, once for each field in the data table. initTestCase() first makes the three fields
 * visible in the session's form layout and only then creates the one main window that all rows
 * share. Each row pushes the home screen again, so it does not depend on where the row before it
 * ended. The helpers above the class look up the current focus, form and page afresh, since these
 * change with every screen.
 */
#include "weighingscreen_fixture.h"

#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/featuresetup/fieldcarcasssetupwidget.h"
#include "mvp/featuresetup/fieldtargetweightsetupwidget.h"
#include "mvp/featuresetup/predictionfieldsetupwidget.h"
#include "weighingscreen/dataentryformwidget.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"

#include <QStandardItemModel>

namespace {

// Keys go to the widget that has the focus at that moment, or to the window when none has it. The
// focus moves between presses, so the target is asked for each time and not kept.
QWidget* fromFormKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// The form on screen that shows the field (the weighing screen may split
// its fields over more than one form).
DataEntryFormWidget* fromFormShowing(MainWindow* window, const QString& field)
{
    // Forms that are hidden are passed over. A null result means that no form shows the field yet,
    // and the test keeps asking until one does.
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isVisible() && form->hasField(field))
            return form;
    }
    return nullptr;
}

QString fromFormFocusedField(DataEntryFormWidget* form)
{
    bool found = false;
    const FieldPtr field = form->fieldOfCurrFocusField(&found);
    // An empty name stands for no focused field, which never equals a field under test, so the
    // walk down the form simply goes on.
    return found && field ? field->name() : QString();
}

template <class Page>
bool fromFormShows(MainWindow* window)
{
    // The page is recognised by its class, in whichever subwindow it sits.
    for (SubWindow* sub : window->subWindowList()) {
        if (qobject_cast<Page*>(sub->page()))
            return true;
    }
    return false;
}

} // namespace

// The setup pages of the calculated weight fields reached from the weighing
// screen: a calculated field shown on the form, reached with the arrow keys,
// offers "Modify ... settings..." in the Options menu, which opens the
// field's own setup page; Escape comes back to the weighing screen.
class TestFeatureSetupFromForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void optionsOpensTheFieldsPage_data();
    void optionsOpensTheFieldsPage();

private:
    WeighingScreenFixture m_fixture;
};

void TestFeatureSetupFromForm::initTestCase()
{
    QVERIFY(m_fixture.start(false));
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    IFieldLayoutSetupModel* layouts = WeighingScreenFixture::fields()->layouts();
    FieldList list = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, session);
    // Plain C strings, because QVERIFY2 takes one as its message and so names the field that is
    // missing from the layout.
    for (const char* name : {"carcassweight", "targetweight", "daystoweight"}) {
        const QSharedPointer<LayoutField> entry = list.field(QString::fromLatin1(name), true);
        QVERIFY2(entry, name);
        entry->setVisible(true);
    }
    // Written back under the same session id it was read for.
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, list, session);
    // The window is made after the layout, as on a unit that starts with
    // these fields shown.
    m_fixture.window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    m_fixture.window->show();
    QApplication::setActiveWindow(m_fixture.window);
    // Without an active window there is no focus widget, and the key presses of the tests would go
    // to the window itself.
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.window));
}

void TestFeatureSetupFromForm::cleanupTestCase()
{
    m_fixture.stop();
}

void TestFeatureSetupFromForm::optionsOpensTheFieldsPage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keys");
    // The last column is the text of all visible soft keys joined together, so an empty string
    // means that the page shows none.
    QTest::newRow("carcass weight") << "carcassweight" << int(BasePage::FieldCarcassSetupPage) << "";
    QTest::newRow("target weight") << "targetweight" << int(BasePage::FieldTargetWeightSetupPage) << "Reset";
    QTest::newRow("days to weight") << "daystoweight" << int(BasePage::PredictionFieldSetupPage) << "";
}

void TestFeatureSetupFromForm::optionsOpensTheFieldsPage()
{
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(QString, keys);
    MainWindow* window = m_fixture.window;
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTest::keyClick(fromFormKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    DataEntryFormWidget* form = nullptr;
    // The assignment sits inside the retried condition, so form is set as soon as a form with the
    // field appears.
    QTRY_VERIFY((form = fromFormShowing(window, field)) != nullptr);

    // Down the form to the field, as at the keypad.
    form->setChildWidgetFocus();
    // The limit of 40 presses ends the walk if the field is never reached; the comparison after
    // the loop then fails.
    for (int i = 0; i < 40 && fromFormFocusedField(form) != field; ++i)
        QTest::keyClick(fromFormKeyTarget(window), Qt::Key_Down);
    QCOMPARE(fromFormFocusedField(form), field);

    QTest::keyClick(fromFormKeyTarget(window), Qt::Key_F8);
    ContextMenuManager* manager = window->contextMenuManager().data();
    QTRY_VERIFY(manager->openMenu());
    int entry = -1;
    int columnIndex = -1;
    QStringList offered;
    const QList<CustomSingleColumnContextMenu*> columns = manager->openMenu()->columns();
    for (int c = 0; c < columns.size(); ++c) {
        for (int row = 0; row < columns.at(c)->model()->rowCount(); ++row) {
            const QString text = columns.at(c)->model()->item(row)->text().trimmed();
            offered << text;
            // The field's own title stands between the quotes, so only the fixed start and end are
            // compared. Each entry's text is also collected, to show in the failure message what
            // the menu did offer.
            if (text.startsWith(QLatin1String("Modify \"")) && text.endsWith(QLatin1String("\" settings..."))) {
                entry = row;
                columnIndex = c;
            }
        }
    }
    // Has to come before the next line, where a columnIndex of -1 would be out of range.
    QVERIFY2(entry >= 0, qPrintable(offered.join(QLatin1Char('|'))));
    columns.at(columnIndex)->setCurrentSelectedContextAction(entry);
    QTest::keyClick(fromFormKeyTarget(window), Qt::Key_Return);
    QTRY_VERIFY(IsOnScreen<FieldSetupLayoutStrategy>());
    bool shown = false;
    switch (BasePage::PageType(page)) {
    case BasePage::FieldCarcassSetupPage:
        shown = fromFormShows<FieldCarcassSetupWidget>(window);
        break;
    case BasePage::FieldTargetWeightSetupPage:
        shown = fromFormShows<FieldTargetWeightSetupWidget>(window);
        break;
    // Any page without a case of its own is checked as the prediction page, so a new table row for
    // another page needs a case here.
    default:
        shown = fromFormShows<PredictionFieldSetupWidget>(window);
        break;
    }
    QVERIFY(shown);
    QStringList texts;
    // A hidden key adds an empty string, which vanishes in the join, so "Reset" matches only when
    // no other visible key has a text.
    for (SoftKeyWidget* key : window->softKeyMenuWidget()->keys())
        texts << (key->isVisibleTo(window) ? key->text() : QString());
    // Only the target weight page has a key: "Reset".
    QCOMPARE(texts.join(QString()), keys);

    QTest::keyClick(fromFormKeyTarget(window), Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
}

QTEST_MAIN(TestFeatureSetupFromForm)
#include "tst_featuresetupfromform.moc"
