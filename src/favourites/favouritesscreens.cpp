/*
 * Lists the saved favourites in a table, loads, defers or deletes the chosen one, and saves the
 * current settings under a new name. ListWidget passes the select key to its ListPresenter, which
 * takes the current row's name from ListModel and hands it to the Favourites model, where the file
 * work is done. ListModel is a snapshot of the directory taken through FilesList(), so a change on
 * the disk shows only after reload(). On the save screen SaveWidget is both the form and the view
 * its DetailsPresenter reads. The main window is looked up for each use, and without one the
 * screen changes and soft keys are skipped.
 */
#include "favourites/favouritesscreens.h"

#include "customwidgets/customrowselectabletabledelegate.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletableview.h"
#include "customwidgets/customtextedit.h"
#include "database/datavalidator.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "favourites/favourites.h"
#include "fieldlayout/layoutservices.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/savefavouritelayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "misc/firstinnextturn.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "settings/settingscontainer.h"
#include "style/abstractfontfactory.h"
#include "style/abstractstyleattributelibrary.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <memory>

namespace favourites {

namespace {
// Null while the application singleton does not exist. A caller has to test the result, or be
// reached through one that has, as load() does for loadNow().
QuorvelApp* favouritesApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

// The window is found by its registered name. The result is null when the naming service is
// inactive, when nothing is bound under that name, or when what is bound is not a MainWindow.
MainWindow* favouritesMainWindow()
{
    return INamingService::isActive()
               ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
               : nullptr;
}

// lupdate cannot follow a literal through this helper, so each call wraps its text in
// QT_TRANSLATE_NOOP. The context given there has to equal the one used here, or the translation is
// not found.
QString listText(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("Settings_Favourites", text, comment);
}

// The same for the save form's context, which Favourites::reportNotRestored() also uses for its
// message.
QString saveText(const char* text, const char* comment)
{
    return QCoreApplication::translate("Settings_Favourites_Save", text, comment);
}

const QString kErrorPopupStyleSheet = QStringLiteral("background-color: red; color: white;");
const QString kTickIcon = QStringLiteral(":/images/tick_icon_33x33px.png");
} // namespace

// ---------------------------------------------------------------- ListModel

ListModel::ListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // No view knows the model yet, so this first scan needs no reset around it; later ones go
    // through reload().
    scan();
}

// Takes the backup's name, the current language, the files and their formatted dates in one pass,
// so that all of them belong to the same moment. Changing the language or the date format later
// has no effect on the rows until the next scan.
void ListModel::scan()
{
    QuorvelApp* app = favouritesApp();
    // Needed before the files are listed: FilesList() moves the file of this name to the end, and
    // data() draws its name in italics.
    m_backupName = app && app->backupSettings() ? app->backupSettings()->name() : QStringLiteral("Settings Backup");
    RegionalSettingsModel* regional = app ? app->regionalSettingsModel() : nullptr;
    m_currentLanguage = regional ? regional->language() : RegionalSettingsModel::kDefaultLanguage;
    // Time first, then the date. With the fallback format, a document modified on 5 March 2024 at
    // 14:07 shows "14:07 05/03/2024".
    const QString format = regional ? regional->timeFormat() + QLatin1Char(' ') + regional->customDateFormat()
                                    : QStringLiteral("hh:mm dd/MM/yyyy");
    // Listed with the language, which is the default of FilesList(): flags() compares it, and a
    // listing of headers alone would leave it empty.
    m_files = FilesList(m_backupName);
    // m_dates runs parallel to m_files, one text for each row, and has to be rebuilt whenever
    // m_files is. A document without a readable time gives an empty text, not a missing entry.
    m_dates.clear();
    for (const FavouriteFile& file : qAsConst(m_files))
        m_dates << file.lastModifiedDateTime.toString(format);
}

// The reset makes attached views drop their current index and selection, so whoever needs the
// current row has to note it before calling this. The modelReset signal at its end brings
// ListWidget::eh_modelReset().
void ListModel::reload()
{
    beginResetModel();
    scan();
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_files.size();
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return QVariant();
    const FavouriteFile& file = m_files.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return file.name;
        case DescriptionColumn:
            return file.description;
        case DateModifiedColumn:
            return m_dates.value(index.row());
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // An empty value when there is no font factory: the view then uses its own font, and
    // fitDateColumn() measures with that one too.
    case Qt::FontRole: {
        AbstractFontFactory* fonts = FontFactory::currentConcreteFontFactory.data();
        if (!fonts)
            return QVariant();
        // The italics apply to every column of the backup's row, the date included, which is why
        // the date column is measured cell by cell with this font.
        QFont font = index.column() == NameColumn ? fonts->favouriteNameFont() : fonts->favouriteDescriptionFont();
        if (file.name == m_backupName)
            font.setItalic(true);
        return font;
    }
    default:
        return QVariant();
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return listText(QT_TRANSLATE_NOOP("Settings_Favourites", "Name"), "Table header");
    case DescriptionColumn:
        return listText(QT_TRANSLATE_NOOP("Settings_Favourites", "Description"), "Table header");
    case DateModifiedColumn:
        return listText(QT_TRANSLATE_NOOP("Settings_Favourites", "Date Modified"), "Table header");
    default:
        return QVariant();
    }
}

// A favourite of another language stays in the list but is not enabled. A document that names no
// language was listed under the default one, so it is enabled only while that is the current
// language. One whose language could not be reached has an empty language and matches no real one.
Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !validRow(index.row()))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    if (m_files.at(index.row()).language == m_currentLanguage)
        result |= Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return result;
}

// A row outside the list gives an empty name, which Favourites::loadFile() and delFile() both
// refuse.
QString ListModel::name(int row) const
{
    return validRow(row) ? m_files.at(row).name : QString();
}

// The file's name on the disk with its extension but without the directory: for
// "/data/favourites/Ewes.kvfav" this gives "Ewes.kvfav", where name() gives "Ewes".
QString ListModel::fileName(int row) const
{
    return validRow(row) ? QFileInfo(m_files.at(row).fileName).fileName() : QString();
}

QString ListModel::description(int row) const
{
    return validRow(row) ? m_files.at(row).description : QString();
}

QString ListModel::modificationDate(int row) const
{
    return validRow(row) ? m_dates.value(row) : QString();
}

QString ListModel::language(int row) const
{
    return validRow(row) ? m_files.at(row).language : QString();
}

bool ListModel::signatureIsValid(int row) const
{
    return validRow(row) && m_files.at(row).signatureIsValid;
}

// ------------------------------------------------------------ ListPresenter

ListPresenter::ListPresenter(QTableView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_model(new ListModel(parent))
{
    // Unbound again in the destructor, so that a lookup cannot return a presenter that is gone.
    // The model made above is a child of the parent passed in, not of the presenter.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("favourites::ListPresenter"));
}

ListPresenter::~ListPresenter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

// Has to run before the header's columns are set up and before the selection model is connected
// to: setModel() gives the header its sections and the view a new selection model, and a
// connection to the earlier one would stay silent.
void ListPresenter::initialiseView()
{
    m_view->setModel(m_model);
}

// Acts on the view's current row and does nothing without one. Depending on m_loadDeferred, the
// favourite is only noted for a new session or goes on to loadNow().
void ListPresenter::load()
{
    QuorvelApp* app = favouritesApp();
    Favourites* model = app ? app->favouritesModel() : nullptr;
    const QModelIndex current = m_view->currentIndex();
    if (!model || !current.isValid())
        return;
    const QString name = m_model->name(current.row());
    // The load stack takes the name at its front, so the favourite chosen last is the first one
    // popped.
    if (m_loadDeferred) {
        // Chosen for the new session: the session applies it when it starts.
        model->pushToLoadStack(name);
        if (MainWindow* window = favouritesMainWindow())
            window->popSavedLayoutStrategy(1);
        return;
    }
    loadNow(name);
}

// Ends in one of three ways: the session has records and the favourite waits on the load stack,
// the load fails and the list stays, or the load succeeds and the weighing screen follows. The
// application and its favourites model are used untested here, so the caller must have checked
// both.
void ListPresenter::loadNow(const QString& name)
{
    QuorvelApp* app = favouritesApp();
    Favourites* model = app->favouritesModel();
    MainWindow* window = favouritesMainWindow();
    qint64 records = 0;
    // Without a session table, or with no count in the session's data, records stays 0 and the
    // favourite is loaded at once. A single record is enough to make it wait.
    if (SessionTableModel::_instance) {
        const AVMap session = SessionTableModel::_instance->getSessionData(layoutservices::currentSessionId());
        records = session.value(SessionTableModel::kSessionCountColumnName).toLongLong();
    }
    if (records != 0) {
        // Settings never change under a session's records: the favourite waits
        // for a new session.
        model->pushToLoadStack(name);
        // The name is already on the stack by now, so it waits for the next session even when
        // there is no window to show the new-session screen.
        if (window)
            window->pushNewLayoutStrategy(new CreateNewSessionScreenLayoutStrategy(window, nullptr));
        auto* popup = new InfoPopup(listText(QT_TRANSLATE_NOOP("Settings_Favourites", "To apply \"%1\" you need to start a new session."), "Popup").arg(name),
                                    4000, false);
        if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
            popup->setStyleSheet(style->warningPopupDialogStyleSheet());
        return;
    }
    // This returns only once the restore has ended, but the event loop turns between its steps, so
    // other queued work can run during the call.
    if (!model->loadFile(name))
        return; // the favourites model has said why and put the settings back
    // The favourite's last slice and its settings saves fill this turn: the
    // weighing screen comes before anything the restore has left for the next
    // (a message shown over the next screen), its own message after it. Its
    // pages are built a turn each before it, as the list still shows.
    showScreenAndMessageInTurnsOfTheirOwn(
        &WeighingScreenLayoutStrategy::buildNextPageAheadOfMainWindow,
        [] {
            // Runs in a later turn of the event loop, so the window and the application are looked
            // up anew instead of being captured. The message below holds its own copy of the name
            // for the same reason.
            QuorvelApp* app = favouritesApp();
            if (MainWindow* window = favouritesMainWindow(); window && app)
                window->pushNewLayoutStrategy(new WeighingScreenLayoutStrategy(app->recordingSetupModel()));
        },
        [name] {
            auto* popup = new InfoPopup(
                listText(QT_TRANSLATE_NOOP("Settings_Favourites", "Favourite \"%1\" loaded"), "Popup").arg(name), 2000,
                true);
            popup->setIcon(QIcon(kTickIcon));
        });
}

void ListPresenter::del()
{
    QuorvelApp* app = favouritesApp();
    Favourites* model = app ? app->favouritesModel() : nullptr;
    const QModelIndex current = m_view->currentIndex();
    if (!model || !current.isValid())
        return;
    // The row number is kept because the reload below makes the model index invalid.
    const int row = current.row();
    model->delFile(m_model->name(row));
    m_model->reload();
    const int count = m_model->rowCount();
    // With an empty list there is no row to select; eh_modelReset() has already disabled the soft
    // keys during the reload.
    if (count == 0)
        return;
    // The row above the deleted one becomes current: deleting row 3 selects row 2, and deleting
    // row 0 gives -1 and so row 0 again. The upper check matters when other files have gone since
    // the last scan: after row 4 with only 2 rows left, 3 is out of range and row 0 is taken.
    int next = row - 1;
    if (next < 0 || next >= count)
        next = 0;
    m_view->setCurrentIndex(m_model->index(next, 0));
}

// Brings back the automatic backup, whichever row is current, and stores it as the current
// settings. The list, the load stack and the screen stay as they are.
void ListPresenter::unload()
{
    if (QuorvelApp* app = favouritesApp())
        if (Favourites* model = app->favouritesModel())
            model->undoLoad();
}

// --------------------------------------------------------------- ListWidget

ListWidget::ListWidget(QWidget* parent)
    : QWidget(parent)
    , m_tableView(new CustomRowSelectableTableView(this, false))
    , m_presenter(new ListPresenter(m_tableView, this))
{
    m_tableView->setToolTip(QCoreApplication::translate("Popups", "List of favourites", "Popup"));
    m_tableView->setObjectName(QStringLiteral("table"));

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(listText(QT_TRANSLATE_NOOP("Settings_Favourites", "Press select to use a favourite setup.")), this);
    title->setObjectName(QStringLiteral("title"));
    if (AbstractFontFactory* fonts = FontFactory::currentConcreteFontFactory.data())
        title->setFont(fonts->favouriteSetupTitleFont());
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(title, 0);
    layout->addWidget(m_tableView, 1);

    m_presenter->initialiseView();
    QHeaderView* header = m_tableView->horizontalHeader();
    header->show();
    m_tableView->verticalHeader()->hide();
    // Without a style library the name column keeps the header's default width and resize mode.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current()) {
        header->setSectionResizeMode(ListModel::NameColumn, QHeaderView::Fixed);
        m_tableView->setColumnWidth(ListModel::NameColumn, style->favouritesNameColumnWidth());
    }
    // The description takes whatever width the two fixed columns leave.
    header->setSectionResizeMode(ListModel::DescriptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ListModel::DateModifiedColumn, QHeaderView::Fixed);
    fitDateColumn();

    connect(m_tableView, &CustomRowSelectableTableView::editKeyPressed, this, &ListWidget::eh_select);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged, this, &ListWidget::eh_currentChanged);
    connect(m_presenter->getModel(), &QAbstractItemModel::modelReset, this, &ListWidget::eh_modelReset);

    // In an empty list this index is invalid and no change of the current row is signalled, so the
    // soft keys are set explicitly instead of being left to eh_currentChanged().
    const QModelIndex first = m_presenter->getModel()->index(0, 0);
    m_tableView->setCurrentIndex(first);
    _updateSoftkeys(first.isValid());

    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("favourites::ListWidget"));
}

ListWidget::~ListWidget()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

// The presenter's way of loading and the soft keys have to change together, or the keys would
// offer one action and select would do another. The constructor has already shown keys for the
// earlier mode, so they are set again here.
void ListWidget::setSelectionOnly(bool selectionOnly)
{
    m_selectionOnly = selectionOnly;
    m_presenter->setLoadDeferred(selectionOnly);
    _updateSoftkeys(m_presenter->getModel()->index(0, 0).isValid());
}

QModelIndex ListWidget::currentIndex() const
{
    return m_tableView->currentIndex();
}

// Hides QWidget::setFocus(), which is not virtual: the table gets the focus only when this is
// called through a ListWidget, as ListBasePageWidget does. Through a QWidget pointer the container
// itself would be asked.
void ListWidget::setFocus()
{
    m_tableView->setFocus(Qt::OtherFocusReason);
}

void ListWidget::setChildWidgetFocus()
{
    m_tableView->setFocus(Qt::OtherFocusReason);
}

// The row and column of the key press are not used, since the presenter reads the view's current
// index itself.
void ListWidget::eh_select(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    if (m_tableView->currentIndex().isValid())
        m_presenter->load();
}

void ListWidget::eh_currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Q_UNUSED(previous)
    _updateSoftkeys(current.isValid());
}

// A reset leaves the view without a current row, so the keys go by the number of rows here; del()
// selects a row right afterwards. The column is fitted again because the dates or their format may
// have changed.
void ListWidget::eh_modelReset()
{
    fitDateColumn();
    _updateSoftkeys(m_presenter->getModel()->rowCount() > 0);
}

// For example, with a heading of 110 pixels, a widest date of 128 and an inset of 6, the width is
// 134, and 135 with the grid line. With no rows it is the heading's 110 plus that line.
void ListWidget::fitDateColumn()
{
    // As wide as its heading with the section's margins, or as the widest
    // date in the font its row is drawn in (the backup's is italic) when
    // that is wider, beside the cell's inset and grid line: neither a date
    // nor the heading is ever broken over two lines.
    // A date is measured as the delegate lays it out, to the part of a
    // pixel: a column a fraction too narrow wraps the date's last digit.
    const QHeaderView* header = m_tableView->horizontalHeader();
    ListModel* model = m_presenter->getModel();
    int width = header->sectionSizeHint(ListModel::DateModifiedColumn);
    // Far larger than any date, so that the text is measured at its natural width and not fitted
    // to a cell.
    const QRect unbounded(0, 0, QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX / 2);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, ListModel::DateModifiedColumn);
        const QVariant font = cell.data(Qt::FontRole);
        const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : m_tableView->font());
        const QString date = cell.data(Qt::DisplayRole).toString();
        width = qMax(width, metrics.boundingRect(unbounded, Qt::AlignLeft | Qt::AlignTop, date).width()
                                + CustomRowSelectableTableDelegate::kTextRightInsetPx);
    }
    m_tableView->setColumnWidth(ListModel::DateModifiedColumn, width + (m_tableView->showGrid() ? 1 : 0));
}

// Has to be called whenever the rows, the current row or the mode change, because the window keeps
// the keys it was last given. The flag says whether there is a favourite to act on.
void ListWidget::_updateSoftkeys(bool enabled)
{
    if (MainWindow* window = favouritesMainWindow())
        window->setSoftKeyActions(m_selectionOnly ? favouritesSoftKeysForNewSession(enabled)
                                                  : favouritesSoftKeys(enabled, enabled),
                                  true);
}

// ------------------------------------------------------- ListBasePageWidget

ListBasePageWidget::ListBasePageWidget(QWidget* parent)
    : BasePage(parent)
    , m_widget(new ListWidget(this))
{
    Q_ASSERT(m_widget);
}

void ListBasePageWidget::setChildWidgetFocus()
{
    m_widget->setFocus();
}

void ListBasePageWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    // The list widget is placed by hand to fill the page, so it follows a change of size only
    // through this handler.
    m_widget->setGeometry(0, 0, event->size().width(), event->size().height());
}

// --------------------------------------------------------- DetailsPresenter

DetailsPresenter::DetailsPresenter(IFavouriteDetailsDialogView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("favourites::DetailsPresenter"));
}

DetailsPresenter::~DetailsPresenter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

// Saves first, then shows the result, and leaves the screen only when that message closes, through
// eh_popupClosed(). An empty name gets a message of its own; any other name the model refuses ends
// in the general "could not be saved" one, as does a failed write.
void DetailsPresenter::saveAndExit()
{
    const QString name = m_view->name();
    InfoPopup* popup = nullptr;
    if (name.isEmpty()) {
        popup = new InfoPopup(saveText(QT_TRANSLATE_NOOP("Settings_Favourites_Save", "Error: Please supply a valid favourite name"), "Popup"), 2000, true);
        popup->setStyleSheet(kErrorPopupStyleSheet);
    } else {
        QuorvelApp* app = favouritesApp();
        Favourites* model = app ? app->favouritesModel() : nullptr;
        // The favourites model refuses a name that is not a plain file name
        // in the favourites directory, and writes the file power-safe.
        if (model && model->saveFile(name, m_view->note())) {
            QLOG(Log::System | Log::Favs) << "DetailsPresenter::saveAndExit - Saved new favourite"
                                          << name;
            m_saved = true;
            popup = new InfoPopup(saveText(QT_TRANSLATE_NOOP("Settings_Favourites_Save", "Favourite \"%1\" saved"), "Popup").arg(name), 2000, true);
            popup->setIcon(QIcon(kTickIcon));
        } else {
            QLOG(Log::System | Log::Favs) << "DetailsPresenter::saveAndExit - Failed to save new favourite"
                                          << name;
            popup = new InfoPopup(saveText(QT_TRANSLATE_NOOP("Settings_Favourites_Save", "Error: Favourite \"%1\" could not be saved"), "Popup").arg(name), 2000,
                                  true);
            popup->setStyleSheet(kErrorPopupStyleSheet);
        }
    }
    m_popup = popup;
    // Set on each attempt and cleared by the first message that closes: if saving is asked for
    // twice before that, two closed signals arrive but the screens are left only once.
    m_leaving = true;
    // Queued, so that the screens are popped from the event loop and not from inside the message's
    // own signal. Qt drops the queued call if this presenter is destroyed first.
    connect(popup, &InfoPopup::closed, this, &DetailsPresenter::eh_popupClosed, Qt::QueuedConnection);
}

void DetailsPresenter::eh_popupClosed()
{
    // The pop-up may have gone (and this pointer with it) before this runs.
    if (!m_leaving)
        return; // left once already
    m_leaving = false;
    m_popup = nullptr;
    // A successful save goes back two layouts, an empty name or a failed save only one.
    if (MainWindow* window = favouritesMainWindow())
        window->popSavedLayoutStrategy(m_saved ? 2 : 1);
}

// --------------------------------------------------------------- SaveWidget

SaveWidget::SaveWidget(QWidget* parent)
    : BasePage(parent)
    , m_nameEditor(nullptr)
    , m_notesEditor(nullptr)
    , m_presenter(new DetailsPresenter(this, this))
{
    AbstractFontFactory* fonts = FontFactory::currentConcreteFontFactory.data();
    const QFont labelFont = fonts ? fonts->defaultLabelFont() : font();
    setFont(labelFont);
    const int lineHeight = QFontMetrics(labelFont).height();

    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* heading = new QLabel(saveText(QT_TRANSLATE_NOOP("Settings_Favourites_Save", "Save current settings as a favourite setup"), "Label"), this);
    heading->setFont(labelFont);
    outer->addWidget(heading);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    m_nameEditor = new CustomLineEdit(this, QString());
    m_nameEditor->setObjectName(QStringLiteral("name"));
    m_nameEditor->setToolTip(QCoreApplication::translate("Popups", "Favourite Setup:Name", "Popups"));
    // The fallback limit, for when there is no application or no field attribute table to ask.
    int maxLength = IFieldAttributeTable::kNameLimits.first;
    if (QuorvelApp* app = favouritesApp())
        if (IFieldAttributeTable* table = app->fieldAttributeTable())
            maxLength = table->maxInputLength(IFieldAttributeTable::NameLimits);
    // This limit counts characters, while Favourites::nameFits() counts UTF-8 bytes up to 255 - 6
    // - 7 = 242. If the limit allows 81 characters of three bytes each, they make 243 bytes, and
    // the save refuses the name although the editor took it.
    m_nameEditor->setMaxLength(maxLength);
    m_nameEditor->setValidator(DataValidator::create(IFieldAttributeTable::NameLimits, m_nameEditor));
    m_nameEditor->setTextMargins(2, 0, 0, 0);
    m_nameEditor->setFixedHeight(lineHeight + 4);
    m_nameEditor->setFont(labelFont);
    auto* nameLabel = new QLabel(saveText(QT_TRANSLATE_NOOP("Settings_Favourites_Save", "Name:"), "Label"), this);
    nameLabel->setFont(labelFont);
    nameLabel->setBuddy(m_nameEditor);
    form->addRow(nameLabel, m_nameEditor);

    m_notesEditor = new NotesEditorWidget(this, 3);
    m_notesEditor->setObjectName(QStringLiteral("description"));
    m_notesEditor->setToolTip(QCoreApplication::translate("Popups", "Favourite Setup:Description", "Popup"));
    auto* noteLabel = new QLabel(saveText(QT_TRANSLATE_NOOP("Settings_Favourites_Save", "Description:"), "Label"), this);
    noteLabel->setFont(labelFont);
    noteLabel->setFixedHeight(lineHeight);
    noteLabel->setBuddy(m_notesEditor);
    form->addRow(noteLabel, m_notesEditor);

    connect(m_notesEditor, &QTextEdit::textChanged, this, &SaveWidget::eh_noteTextChanged);
    // Connected while the editor is still empty, and the constructor sets no soft keys itself:
    // they change with the first change of the name.
    connect(m_nameEditor, &QLineEdit::textChanged, this, &SaveWidget::eh_nameChanged);
    m_nameEditor->setFocus(Qt::OtherFocusReason);
}

void SaveWidget::setChildWidgetFocus()
{
    m_nameEditor->setFocus(Qt::OtherFocusReason);
}

QString SaveWidget::name() const
{
    return m_nameEditor->text();
}

// Setting a different text emits textChanged just as typing does, so the soft keys follow a name
// set by the program too.
void SaveWidget::setName(const QString& name)
{
    m_nameEditor->setText(name);
}

// Keeps a plain-text copy up to date with each change, without any formatting the editor may hold.
void SaveWidget::eh_noteTextChanged()
{
    m_note = m_notesEditor->toPlainText();
}

// Only an empty name matters here. Something like "a/b", if the validator lets it through, counts
// as a name and is refused later by Favourites::saveFile().
void SaveWidget::eh_nameChanged(const QString& text)
{
    if (MainWindow* window = favouritesMainWindow())
        window->setSoftKeyActions(SaveFavouriteLayoutStrategy::softkeys(!text.isEmpty()), true);
}

} // namespace favourites
