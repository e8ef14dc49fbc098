// Every page the sub-window factory makes (every step of the first-time
// wizard, the weighing screen with drafting counts of up to six rows), in
// the main window at both panel sizes with the program's style sheet and
// fonts, read as a farmer reads it:
// nothing shown beyond the panel or cut by its frame unless a scroll area can
// bring it into view, every widget the keys reach seen whole when it has the
// focus, no label or button text larger than its widget unless the widget
// shortens it on purpose, no key description, column heading, editor hint or
// date cut, no drop-down box's entry running under its triangle nor its
// triangle on the box's frame, every drop-down list readable when opened
// with its current entry marked, and every image the program names present.
// The session pages show a session with drafting counts, in every language,
// the statistics grouped by the drafting and the recalculated drafting. The span
// calibration keeps every row of its form above the message under it, in
// every language, whatever the message.

#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "customwidgets/customcombobox.h"
#include "drafting/draftingwidget.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "startup/initialise.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/spancal/spancalwidget.h"
#include "weighingscreen/formfielditem.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/subwindow.h"

#include "screens_fieldunit.h"
#include "screens_fixture.h"
#include "screens_language.h"
#include "screens_textfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTableView>

#include <cmath>

namespace {

struct PagePlace
{
    BasePage::PageType type;
    IMainLayoutWindow::BasePageLocation location;
    QVariant argument;
};

PagePlace s_place{BasePage::DummyPage, IMainLayoutWindow::LayoutArea, QVariant()};

// A screen of one page, placed where the program's own screen puts it.
class PageCheckScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(s_place.type, s_place.location, true, s_place.argument);
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new PageCheckScreen(mainLayoutWindow(), nullptr); }
};

// Where the program's screens put the pages that do not fill the layout
// area, and the argument they give the pages that take one.
PagePlace pageCheckPlace(BasePage::PageType type)
{
    using W = IMainLayoutWindow;
    switch (type) {
    case BasePage::ChangeIdTagPage: return {type, W::TopFifth, QString()};
    case BasePage::SmartPhoneWifiLinkPage: return {type, W::FullWidthFourKeyRows, QString()};
    case BasePage::FavouritesSavePage:
    case BasePage::UserLoginPage:
    case BasePage::ConfirmationPage: return {type, W::FullWidthThreeKeyRows, QString()};
    case BasePage::DeleteSessionOptionsPage: return {type, W::FullWidthTwoKeyRows, QString()};
    case BasePage::CreateNewSessionPage: return {type, W::FullWidthOneKeyRow, QString()};
    case BasePage::DraftingSetupSummaryPage: return {type, W::TopFourKeyRows, QString()};
    case BasePage::HelpBrowserPage:
    case BasePage::ChargingPage:
    case BasePage::UsbConnectedPage: return {type, W::FullWidthLayoutArea, QString()};
    case BasePage::EditDraftingRulePage: return {type, W::LayoutArea, 0};
    case BasePage::BluetoothSettingPage: return {type, W::LayoutArea, false};
    case BasePage::BluetoothDiagnosticPage: return {type, W::LayoutArea, QStringLiteral("00:11:22:33:44:55")};
    case BasePage::BluetoothSetupPage: return {type, W::LayoutArea, QStringLiteral("Reader")};
    case BasePage::IndividualFieldSetupPage: return {type, W::LayoutArea, QStringLiteral("vid")};
    case BasePage::ModifyUserPage: return {type, W::LayoutArea, QVariant::fromValue<qint64>(1)};
    case BasePage::NewUserPage: return {type, W::LayoutArea, QVariant::fromValue<qint64>(-1)};
    case BasePage::ModifyTreatmentSetupPage:
    case BasePage::RenameTreatmentPage: return {type, W::LayoutArea, QVariant::fromValue<qint64>(-1)};
    case BasePage::WiFiAccessPointConfigurePage: return {type, W::LayoutArea, QStringLiteral("Farm office")};
    case BasePage::BananaReportPage: return {type, W::LayoutArea, 0};
    default: return {type, W::LayoutArea, QString()};
    }
}

QString pageCheckName(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return name;
}

QString pageCheckRect(const QRect& rect)
{
    return QStringLiteral("%1x%2%3%4%5%6")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(rect.x())
        .arg(rect.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(rect.y());
}

// The scroll area whose viewport the widget is, or null.
const QAbstractScrollArea* pageCheckScrollAreaOf(const QWidget* viewport)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    return area && area->viewport() == viewport ? area : nullptr;
}

bool pageCheckShown(const QWidget* widget)
{
    return widget->isVisible() && !widget->isWindow() && widget->width() > 0 && widget->height() > 0;
}

// Heading buttons of a table that slides sideways come into view with
// their columns.
bool pageCheckInHeading(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QHeaderView*>(parent))
            return true;
    }
    return false;
}

bool pageCheckHasShownChildren(const QWidget* widget)
{
    for (const QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pageCheckShown(child))
            return true;
    }
    return false;
}

bool pageCheckTakesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() && pageCheckShown(widget);
}

// The part of a viewport its scroll area can bring into view: what its
// scroll bars reach, or, with the bars switched off, the rows of the widgets
// the keys can move the focus to.
QRect pageCheckReach(const QAbstractScrollArea* area)
{
    const QWidget* viewport = area->viewport();
    QRect reach = viewport->rect();
    const QScrollBar* h = area->horizontalScrollBar();
    const QScrollBar* v = area->verticalScrollBar();
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        reach.adjust(-(h->value() - h->minimum()), 0, h->maximum() - h->value(), 0);
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        reach.adjust(0, -(v->value() - v->minimum()), 0, v->maximum() - v->value());
        return reach;
    }
    for (const QWidget* widget : viewport->findChildren<QWidget*>()) {
        if (!pageCheckTakesFocus(widget))
            continue;
        const QRect rect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        reach |= QRect(reach.left(), rect.top(), reach.width(), rect.height());
    }
    return reach;
}

// Whether a widget lies whole inside each of its parents up to the window,
// or inside what a scroll area can bring into view; the fault when not.
QString pageCheckPlacement(const QWidget* widget, const QWidget* window)
{
    QRect rect = widget->geometry();
    for (const QWidget* child = widget; child != window;) {
        const QWidget* parent = child->parentWidget();
        if (!parent)
            return QString();
        if (const QAbstractScrollArea* area = pageCheckScrollAreaOf(parent)) {
            if (!pageCheckReach(area).contains(rect))
                return QStringLiteral("%1 at %2 lies beyond the reach of %3 (%4)")
                    .arg(pageCheckName(widget), pageCheckRect(rect), pageCheckName(area),
                         pageCheckRect(pageCheckReach(area)));
            return QString();
        }
        if (!parent->rect().contains(rect))
            return QStringLiteral("%1 at %2 is cut by %3 (%4)")
                .arg(pageCheckName(widget), pageCheckRect(rect),
                     parent == window ? QStringLiteral("the panel") : pageCheckName(parent),
                     pageCheckRect(parent->rect()));
        rect.translate(parent->pos());
        child = parent;
    }
    return QString();
}

// The part of a widget that shows, in window coordinates.
QRect pageCheckVisiblePart(const QWidget* widget, const QWidget* window)
{
    QRect rect = widget->rect();
    for (const QWidget* child = widget; child != window && child->parentWidget(); child = child->parentWidget()) {
        rect.translate(child->pos());
        rect &= child->parentWidget()->rect();
    }
    return rect;
}

// The text a label or button needs beyond its size; empty when it fits or
// the widget shortens its text on purpose.
QString pageCheckTextFit(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        // A text shortened with an ellipsis was fitted on purpose.
        if (label->text().trimmed().isEmpty() || label->text().contains(QChar(0x2026)))
            return QString();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                return QStringLiteral("%1 needs %2 px of height, has %3")
                    .arg(pageCheckName(widget))
                    .arg(needed)
                    .arg(label->height());
            return QString();
        }
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("%1 needs %2x%3, has %4x%5")
                .arg(pageCheckName(widget))
                .arg(needed.width())
                .arg(needed.height())
                .arg(label->width())
                .arg(label->height());
        return QString();
    }
    auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || button->text().trimmed().isEmpty())
        return QString();
    const QFontMetrics metrics(button->font());
    int needed = 0;
    int room = button->contentsRect().width();
    for (const QString& line : button->text().split(QLatin1Char('\n')))
        needed = qMax(needed, metrics.horizontalAdvance(line));
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const QStyle::PixelMetric indicator
            = qobject_cast<const QCheckBox*>(widget) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
        needed += button->style()->pixelMetric(indicator, nullptr, button)
                  + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    const int height = metrics.height() * button->text().count(QLatin1Char('\n')) + metrics.height();
    if (needed > room || height > button->contentsRect().height())
        return QStringLiteral("%1 needs %2x%3, has %4x%5")
            .arg(pageCheckName(widget))
            .arg(needed)
            .arg(height)
            .arg(room)
            .arg(button->contentsRect().height());
    return QString();
}

double pageCheckLuminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double pageCheckContrast(QRgb a, QRgb b)
{
    const double la = pageCheckLuminance(a);
    const double lb = pageCheckLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// An entry of an opened list as drawn: its commonest colour is its
// background; the pixels that stand out from it by a readable contrast are
// its text or symbol.
struct PageCheckEntry
{
    QRgb background = 0;
    int ink = 0;
};

PageCheckEntry pageCheckEntry(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    PageCheckEntry entry;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            entry.background = it.key();
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (pageCheckContrast(it.key(), entry.background) >= 3.0)
            entry.ink += it.value();
    }
    return entry;
}

// Opens a drop-down list, grabs its entries as they are drawn and tells
// what cannot be read; empty when every entry reads and the current one is
// marked.
QString pageCheckDropDown(QComboBox* box)
{
    if (auto* custom = qobject_cast<CustomComboBox*>(box); custom && custom->readOnly)
        return QString();
    if (box->count() == 0 || !box->isEnabled())
        return QString();
    box->setFocus(Qt::OtherFocusReason);
    box->showPopup();
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) {
        box->hidePopup();
        return QStringLiteral("%1 does not open").arg(pageCheckName(box));
    }
    QCoreApplication::processEvents();
    const QImage image = view->viewport()->grab().toImage();
    const QModelIndex current = view->currentIndex();
    QString fault;
    QList<QRgb> others;
    QRgb marked = 0;
    for (int row = 0; row < box->count() && fault.isEmpty(); ++row) {
        const QModelIndex index = box->model()->index(row, box->modelColumn(), box->rootModelIndex());
        // The entries in view (the list scrolls to the others); a blank
        // entry has nothing to read.
        const QRect rect = view->visualRect(index);
        if (!view->viewport()->rect().contains(rect) || (box->itemText(row).isEmpty() && box->itemIcon(row).isNull()))
            continue;
        // Entries as large as the box shows its current one.
        const QVariant font = index.data(Qt::FontRole);
        const int lineHeight = QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : box->font()).height();
        if (rect.height() < qMin(lineHeight, QFontMetrics(box->font()).height()))
            fault = QStringLiteral("%1: entry %2 \"%3\" is %4 px high, the box's text %5 px")
                        .arg(pageCheckName(box))
                        .arg(row)
                        .arg(box->itemText(row))
                        .arg(rect.height())
                        .arg(QFontMetrics(box->font()).height());
        // The line under each entry belongs to the list.
        const PageCheckEntry entry = pageCheckEntry(image, rect.adjusted(0, 0, 0, -1));
        if (fault.isEmpty() && entry.ink < 8)
            fault = QStringLiteral("%1: entry %2 \"%3\" cannot be read (%4 px stand out from its background #%5)")
                        .arg(pageCheckName(box))
                        .arg(row)
                        .arg(box->itemText(row))
                        .arg(entry.ink)
                        .arg(entry.background & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        if (index == current)
            marked = entry.background;
        else
            others << entry.background;
    }
    if (fault.isEmpty() && current.isValid() && others.contains(marked))
        fault = QStringLiteral("%1: the current entry is not marked").arg(pageCheckName(box));
    box->hidePopup();
    QCoreApplication::processEvents();
    return fault;
}

// Drafting of the ways given, with arrows, and with or without a way for
// the animals without an ID; the weighing screen shows the draft arrow, so
// the session's counts list every way.
void pageCheckSetUpDrafting(ShowHideUnit& unit, int ways, bool noIds)
{
    QuorvelApp* app = unit.db->app();
    if (!Singleton<AbstractSessionStatModelLocator>::exists())
        Singleton<AbstractSessionStatModelLocator>::construct(unit.db->parent());
    DraftingSetupModel* drafting = app->draftingSetupModel();
    drafting->setDraftingEnabled(true);
    drafting->setUsesArrows(true);
    drafting->setNWayDrafting(ways, true);
    // Labels as long as the setup takes.
    const QStringList labels{QStringLiteral("Heavy"), QStringLiteral("Medium"), QStringLiteral("Light"),
                             QStringLiteral("Export"), QStringLiteral("Cull")};
    for (int way = 0; way < ways; ++way)
        drafting->draftingRules().rules()[way].setLabel(labels.at(way));
    drafting->setNoEIDDirection(noIds ? QStringLiteral("-4") : QString());
    drafting->saveSettingsAndEmitSignal();
    app->recordingSetupModel()->setNoEidTimeoutEnabled(noIds);
    IFieldLayoutSetupModel* layouts = unit.db->layouts();
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    form.field(fieldnames::kDraftArrow, true)->setVisible(true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
}

} // namespace

class TestPageCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesReadWhole_data();
    void pagesReadWhole();
    void weighingScreenReadsWhole_data();
    void weighingScreenReadsWhole();
    void spanCalibrationRowsStayAboveItsMessage_data();
    void spanCalibrationRowsStayAboveItsMessage();
    void namedImagesExist();

private:
    static QStringList checkPage(BasePage* page, MainWindow* window);
};

void TestPageCheck::initTestCase()
{
    // Text is measured at the resolution the program draws it at (a point a
    // pixel), not at the 96 dots per inch QtTest sets: bars and keys follow
    // the font heights.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // The program's style sheet and faces, as start-up installs them.
    Initialise::loadStyleSheetAndFonts();
    QVERIFY(!qApp->styleSheet().isEmpty());
}

QStringList TestPageCheck::checkPage(BasePage* page, MainWindow* window)
{
    QStringList faults;
    QList<QWidget*> widgets{page};
    widgets += page->findChildren<QWidget*>();
    for (QWidget* widget : qAsConst(widgets)) {
        if (!pageCheckShown(widget))
            continue;
        // What a farmer reads lies in the widgets that hold no others.
        const QString placement = pageCheckHasShownChildren(widget) || pageCheckInHeading(widget)
                                      ? QString()
                                      : pageCheckPlacement(widget, window);
        if (!placement.isEmpty())
            faults << placement;
        // A column heading shows what its column's width allows; the whole
        // name is its tool tip.
        const QString text = pageCheckInHeading(widget) ? QString() : pageCheckTextFit(widget);
        if (!text.isEmpty())
            faults << text;
    }
    for (QComboBox* box : page->findChildren<QComboBox*>()) {
        if (!pageCheckShown(box))
            continue;
        // A box shows its entry whole beside its triangle, in a heading too;
        // a box sized to its entries shows whichever is picked, a space short
        // of the triangle.
        // A box that shortens its entry with an ellipsis does so on purpose.
        if (auto* custom = qobject_cast<CustomComboBox*>(box); custom && !custom->elidesText) {
            QStringList entries{custom->currentText()};
            const bool sized = custom->sizeAdjustPolicy() == QComboBox::AdjustToContents;
            if (sized) {
                for (int i = 0; i < custom->count(); ++i)
                    entries << custom->itemText(i);
            }
            const QFontMetrics metrics = custom->fontMetrics();
            for (const QString& entry : qAsConst(entries)) {
                const int needed
                    = metrics.horizontalAdvance(entry) + (sized ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
                if (!entry.isEmpty() && needed > custom->textArea().width()) {
                    faults << QStringLiteral("%1: \"%2\" needs %3 px beside the triangle, has %4")
                                  .arg(pageCheckName(box), entry)
                                  .arg(needed)
                                  .arg(custom->textArea().width());
                    break;
                }
            }
        }
        const QString fault = pageCheckDropDown(box);
        if (!fault.isEmpty())
            faults << fault;
    }
    faults += textFitAll(page);
    // The statistics table does not slide sideways: its columns stand
    // inside it, whatever its grouping boxes show.
    for (const QTableView* table : page->findChildren<QTableView*>(QStringLiteral("statisticTable"))) {
        const QHeaderView* header = table->horizontalHeader();
        int columns = 0;
        for (int section = 0; section < header->count(); ++section)
            columns += header->isSectionHidden(section) ? 0 : header->sectionSize(section);
        if (pageCheckShown(table) && columns > table->viewport()->width())
            faults << QStringLiteral("%1: the columns take %2 px, the table shows %3")
                          .arg(pageCheckName(table))
                          .arg(columns)
                          .arg(table->viewport()->width());
    }
    // What the keys reach shows whole once it has the focus.
    QWidget* first = QApplication::focusWidget();
    for (QWidget* widget : qAsConst(widgets)) {
        if (!pageCheckTakesFocus(widget) || qobject_cast<QAbstractScrollArea*>(widget) || pageCheckInHeading(widget))
            continue;
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        const QRect whole(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QRect shown = pageCheckVisiblePart(widget, window);
        if (shown != whole)
            faults << QStringLiteral("%1 with the focus shows %2 of %3")
                          .arg(pageCheckName(widget), pageCheckRect(shown), pageCheckRect(whole));
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    faults.removeDuplicates();
    return faults;
}

void TestPageCheck::pagesReadWhole_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("grouping");
    const QMetaEnum types = QMetaEnum::fromType<BasePage::PageType>();
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
        for (int i = 0; i < types.keyCount(); ++i)
            QTest::addRow("%s %s", size, types.key(i)) << panel << types.value(i) << QStringLiteral("en") << QString();
        // Chinese runs longer than English on the pages a technician reads.
        for (BasePage::PageType type : {BasePage::ServicePage, BasePage::AboutPage, BasePage::GeneralSetupPage})
            QTest::addRow("%s %s zh", size, types.valueToKey(type))
                << panel << int(type) << QStringLiteral("zh") << QString();
        // The session pages and the serial cable and USB pages in every
        // language, the statistics grouped by the drafting and by the
        // recalculated drafting.
        for (const char* code : {"pt", "es", "fr", "de", "nl", "hu", "zh", "ja"}) {
            for (BasePage::PageType type : {BasePage::SessionSummaryPage, BasePage::SessionListPage,
                                            BasePage::SerialSetupPage, BasePage::USBSetupPage})
                QTest::addRow("%s %s %s", size, types.valueToKey(type), code)
                    << panel << int(type) << QString::fromLatin1(code) << QString();
            for (const char* grouping : {"draftdirection", "recalcdraftdirection"})
                QTest::addRow("%s SessionStatisticsPage %s by %s", size, code, grouping)
                    << panel << int(BasePage::SessionStatisticsPage) << QString::fromLatin1(code)
                    << QString::fromLatin1(grouping);
        }
    }
}

void TestPageCheck::pagesReadWhole()
{
    QFETCH(int, panel);
    QFETCH(int, type);
    QFETCH(QString, language);
    QFETCH(QString, grouping);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    // The next rows read English again.
    // English is offered only while its translation file is installed.
    const auto english = qScopeGuard([] { screenslanguage::restoreEnglish(); });
    if (language != QLatin1String("en"))
        QVERIFY2(screenslanguage::install(language), qPrintable(language));
    switch (type) {
    case BasePage::DataTablePage:
    case BasePage::DataTableFullScreenPage:
        QSKIP("the weighing record table needs the session's weighing history, which weighingScreenReadsWhole has");
    case BasePage::ModifyTreatmentSetupPage:
        QSKIP("the page edits a treatment that exists");
    default: break;
    }
    // The session's pages show its drafting counts too.
    if (type == BasePage::SessionSummaryPage || type == BasePage::SessionStatisticsPage)
        pageCheckSetUpDrafting(unit, 4, true);
    if (!grouping.isEmpty())
        Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel()->setGroupBy1(grouping);
    unit.openWindow();
    MainWindow* window = unit.window.get();
    s_place = pageCheckPlace(BasePage::PageType(type));
    window->pushNewLayoutStrategy(new PageCheckScreen(nullptr, nullptr));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    BasePage* page = nullptr;
    for (SubWindow* sub : window->subWindowList()) {
        if (sub->page() && int(sub->page()->pageType()) == type)
            page = sub->page();
    }
    if (!page)
        QSKIP("the factory makes no page of this type");
    if (!pageCheckShown(page))
        QSKIP("the page is not shown where its screen puts it");
    saveShot(window, QStringLiteral("page-%1").arg(type));
    QStringList faults = checkPage(page, window);
    // The first-time wizard shows each of its steps in turn.
    for (QStackedWidget* steps : page->findChildren<QStackedWidget*>()) {
        if (type != BasePage::FirstTimeSetupWizardPage || !pageCheckShown(steps))
            continue;
        const int shown = steps->currentIndex();
        for (int step = 0; step < steps->count(); ++step) {
            if (step == shown)
                continue;
            steps->setCurrentIndex(step);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            saveShot(window, QStringLiteral("page-%1-%2").arg(type).arg(step));
            for (const QString& fault : checkPage(page, window))
                faults << QStringLiteral("step %1: %2").arg(step).arg(fault);
        }
        steps->setCurrentIndex(shown);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPageCheck::weighingScreenReadsWhole_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("ways");
    QTest::addColumn<bool>("noIds");
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
        QTest::addRow("%s", size) << panel << 0 << false;
        // The drafting counts beside the arrow: one row a way, and one for
        // the animals without an ID.
        QTest::addRow("%s drafting 2 ways", size) << panel << 2 << false;
        QTest::addRow("%s drafting 4 ways", size) << panel << 4 << false;
        QTest::addRow("%s drafting 5 ways and no IDs", size) << panel << 5 << true;
    }
}

void TestPageCheck::weighingScreenReadsWhole()
{
    QFETCH(int, panel);
    QFETCH(int, ways);
    QFETCH(bool, noIds);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    if (ways > 0)
        pageCheckSetUpDrafting(unit, ways, noIds);
    unit.openWindow();
    unit.press(Qt::Key_F11);
    MainWindow* window = unit.window.get();
    QTRY_VERIFY(window->subWindowList().size() > 1);
    QCoreApplication::processEvents();
    saveShot(window, QStringLiteral("weighing-%1%2").arg(ways).arg(noIds ? "-noids" : ""));
    QStringList faults;
    for (SubWindow* sub : window->subWindowList()) {
        if (sub->page() && pageCheckShown(sub->page()))
            faults += checkPage(sub->page(), window);
    }
    if (ways > 0) {
        // Each count is named in the words of its way.
        auto* counts = unit.pageOf<DraftingWidget>();
        QVERIFY(counts);
        QStringList expected = QStringList{"Heavy", "Medium", "Light", "Export", "Cull"}.mid(0, ways);
        if (noIds)
            expected << QStringLiteral("No IDs");
        QStringList named;
        for (FormFieldItem* item : counts->statItems())
            named << item->labelName(nullptr);
        QCOMPARE(named, expected);
        // Every screen that names a count by its field (the session
        // summary, a column) reads the statistics' words too, never the
        // name the count has inside the program.
        for (FormFieldItem* item : counts->statItems()) {
            for (const FieldPtr& field : item->fields())
                QVERIFY2(!field->longLabel().contains(field->name()), qPrintable(field->longLabel()));
        }
        // A count of many digits stands whole too.
        const FieldPtr first = counts->statItems().first()->fields().first();
        counts->setStatItemValue(first->name(), QStringLiteral("123456"));
        QCoreApplication::processEvents();
        const QStringList more = checkPage(counts, window);
        QVERIFY2(more.isEmpty(), qPrintable(more.join(QStringLiteral("\n  "))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPageCheck::spanCalibrationRowsStayAboveItsMessage_data()
{
    screenslanguage::addPanelAndLanguageRows();
}

// The form does not scroll while the engine's message changes under it: each
// row stands whole above the message, the longest message included.
void TestPageCheck::spanCalibrationRowsStayAboveItsMessage()
{
    QFETCH(int, panel);
    QFETCH(QString, language);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    const QString name = QStringLiteral("quorvel_%1.qm").arg(language);
    const auto english = qScopeGuard([] {
        Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(QStringLiteral("en"));
        Initialise::installLanguageTranslations();
    });
    QFile::remove(name);
    QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/") + name, name));
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(language);
    Initialise::installLanguageTranslations();
    unit.openWindow();
    MainWindow* window = unit.window.get();
    s_place = pageCheckPlace(BasePage::SpanCalPage);
    window->pushNewLayoutStrategy(new PageCheckScreen(nullptr, nullptr));
    auto* page = unit.pageOf<SpanCalWidget>();
    QVERIFY(page);
    // Every message the engine gives, and the last step's with the note of
    // a resolution no longer offered.
    QStringList messages;
    for (int code = 1; SpanCalModel::spanCalStatusToString(code) != QString::number(code); ++code)
        messages << SpanCalModel::spanCalStatusToString(code);
    QVERIFY(messages.size() > 10);
    messages << messages.at(3) + QLatin1Char('\n')
                    + QCoreApplication::translate("Settings_LoadCell",
                                                  "The resolution %1 is no longer offered: the resolution is now %2.")
                          .arg(QStringLiteral("0.001"), QStringLiteral("0.002"));
    QStringList faults;
    for (const QString& message : qAsConst(messages)) {
        page->setMessage(message);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QWidget* viewport = page->viewport();
        for (QWidget* widget : page->widget()->findChildren<QWidget*>()) {
            if (!pageCheckShown(widget) || pageCheckHasShownChildren(widget))
                continue;
            const QRect rect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
            if (!viewport->rect().contains(rect))
                faults << QStringLiteral("%1 at %2 lies outside the form's %3 under \"%4\"")
                              .arg(pageCheckName(widget), pageCheckRect(rect), pageCheckRect(viewport->rect()), message);
        }
        for (QLabel* label : page->findChildren<QLabel*>()) {
            const QString fault = pageCheckShown(label) ? pageCheckTextFit(label) : QString();
            if (!fault.isEmpty())
                faults << fault;
        }
        // The message's own lines stand inside the page.
        const QWidget* footer = page->findChild<QWidget*>(QStringLiteral("basePageFooter"), Qt::FindDirectChildrenOnly);
        if (!footer || !page->rect().contains(footer->geometry()))
            faults << QStringLiteral("the message \"%1\" does not stand whole on the page").arg(message);
        if (!faults.isEmpty())
            break;
    }
    saveShot(window, QStringLiteral("spancal-%1").arg(language));
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPageCheck::namedImagesExist()
{
    const QString source = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR");
    if (source.isEmpty())
        QSKIP("QUORVEL_TEST_SOURCE_DIR names no source tree");
    const QRegularExpression named(QStringLiteral(":/images/([A-Za-z0-9_.\\-]+)"));
    QStringList images = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    QVERIFY(!images.isEmpty());
    QStringList missing;
    int seen = 0;
    for (const QString& root : {QStringLiteral("/src"), QStringLiteral("/resources/style")}) {
        QDirIterator files(source + root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            QRegularExpressionMatchIterator matches = named.globalMatch(text);
            while (matches.hasNext()) {
                const QString name = matches.next().captured(1);
                ++seen;
                // A name the code completes ("battery_icon_37x37_" + level)
                // stands for the images that start with it.
                const bool found = name.endsWith(QLatin1Char('_'))
                                       ? std::any_of(images.cbegin(), images.cend(),
                                                     [&name](const QString& image) { return image.startsWith(name); })
                                       : images.contains(name);
                if (!found)
                    missing << QStringLiteral("%1 (%2)").arg(name, QDir(source).relativeFilePath(file.fileName()));
            }
        }
    }
    QVERIFY(seen > 50);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
