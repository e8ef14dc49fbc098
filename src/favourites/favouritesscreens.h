/*
 * Declares the screens that list the stored favourites and save a new one. On the list side a page
 * holds a widget, the widget holds a table view and a presenter, and the presenter hands out the
 * table model that keeps the files. On the save side the page is itself the view: it implements a
 * small abstract interface through which its presenter reads the name and note.
 */
#pragma once

#include "favourites/favouritefileslist.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/infopopup.h"

#include <QAbstractTableModel>
#include <QPointer>

class CustomLineEdit;
class CustomRowSelectableTableView;

class NotesEditorWidget;
class QTableView;

namespace favourites {

// The favourites directory as a three-column table: name, description and
// the time last modified. A favourite saved in another language than the
// unit's current one is listed but not enabled.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // ColumnCount is not a column. Numbering starts at 0, so it comes to 3 here, and it stays the
    // count only while new columns are added before it.
    enum Column { NameColumn, DescriptionColumn, DateModifiedColumn, ColumnCount };

    explicit ListModel(QObject* parent);

    // Scans the directory afresh.
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString name(int row) const;
    QString fileName(int row) const;
    QString description(int row) const;
    QString modificationDate(int row) const;
    QString language(int row) const;
    bool signatureIsValid(int row) const;

private:
    void scan();
    // With two files, rows 0 and 1 pass and 2 fails. The row of an invalid QModelIndex is -1 and
    // fails too, and an empty list admits no row.
    bool validRow(int row) const { return row >= 0 && row < m_files.size(); }

    QList<FavouriteFile> m_files;
    QStringList m_dates;
    QString m_backupName;
    QString m_currentLanguage;
};

class ListPresenter : public QObject
{
    Q_OBJECT

public:
    ListPresenter(QTableView* view, QObject* parent);
    ~ListPresenter() override;

    void initialiseView();
    ListModel* getModel() const { return m_model; }
    // Only stores the flag; setting it does not start a load.
    void setLoadDeferred(bool deferred) { m_loadDeferred = deferred; }

public slots:
    void load();
    void del();
    void unload();

private:
    void loadNow(const QString& name);

    QTableView* m_view;
    ListModel* m_model;
    bool m_loadDeferred = false;
};

class ListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget* parent);
    ~ListWidget() override;

    Q_INVOKABLE void setSelectionOnly(bool selectionOnly);
    QModelIndex currentIndex() const;
    // QWidget::setFocus() is not virtual, so a call through a QWidget pointer does not reach this
    // one; call it through ListWidget.
    virtual void setFocus();
    void setChildWidgetFocus();
    CustomRowSelectableTableView* tableView() const { return m_tableView; }
    ListPresenter* presenter() const { return m_presenter; }

public slots:
    void eh_select(int row, int column);
    void eh_currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void eh_modelReset();

private:
    void _updateSoftkeys(bool enabled);
    void fitDateColumn();

    CustomRowSelectableTableView* m_tableView;
    ListPresenter* m_presenter;
    bool m_selectionOnly = false;
};

class ListBasePageWidget : public BasePage
{
    Q_OBJECT

public:
    explicit ListBasePageWidget(QWidget* parent);

    PageType pageType() const override { return FavouritesListPage; }
    void setChildWidgetFocus() override;
    ListWidget* listWidget() const { return m_widget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ListWidget* m_widget;
};

// A plain class without QObject, so it can be a second base of a widget. The name can be read and
// written through it, the note only read.
class IFavouriteDetailsDialogView
{
public:
    virtual ~IFavouriteDetailsDialogView() = default;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString note() const = 0;
};

class DetailsPresenter : public QObject
{
    Q_OBJECT

public:
    DetailsPresenter(IFavouriteDetailsDialogView* view, QObject* parent);
    ~DetailsPresenter() override;

    Q_INVOKABLE void saveAndExit();
    InfoPopup* popup() const { return m_popup; }

public slots:
    void eh_popupClosed();

private:
    IFavouriteDetailsDialogView* m_view;
    bool m_saved = false;
    bool m_leaving = false;
    // Becomes null by itself when the popup is destroyed, so popup() can return null and callers
    // must check it.
    QPointer<InfoPopup> m_popup;
};

// BasePage has to stay the first base, because moc expects the QObject side of multiple
// inheritance first.
class SaveWidget : public BasePage, public IFavouriteDetailsDialogView
{
    Q_OBJECT

public:
    explicit SaveWidget(QWidget* parent);

    PageType pageType() const override { return FavouritesSavePage; }
    void setChildWidgetFocus() override;

    QString name() const override;
    void setName(const QString& name) override;
    // Returns the stored text, not what the editor holds, so m_note must be current before the
    // note is read.
    QString note() const override { return m_note; }
    CustomLineEdit* nameEditor() const { return m_nameEditor; }
    NotesEditorWidget* notesEditor() const { return m_notesEditor; }

public slots:
    void eh_noteTextChanged();
    void eh_nameChanged(const QString& text);

private:
    CustomLineEdit* m_nameEditor;
    NotesEditorWidget* m_notesEditor;
    QString m_note;
    DetailsPresenter* m_presenter;
};

} // namespace favourites
