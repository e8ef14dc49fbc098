#pragma once

#include "mvp/savetousbstick/isavetousbstickview.h"
#include "windowwidgets/basepage.h"

class CustomCheckBox;
class CustomListView;
class CustomRowSelectableTableView;
class QLabel;
class QStackedWidget;
class SaveToUsbStickPresenter;

// The save-to-USB page: the database and the sessions to tick, then either
// the message to pull the stick out or the list of what was saved. Its
// presenter writes the files and closes the screen when the stick is pulled.
class SaveToUsbStickBasePageWidget : public BasePage, private ISaveToUsbStickView
{
    Q_OBJECT

public:
    enum SubPage { TickSubPage = 0, MessageSubPage = 1, SavedSubPage = 2 };

    explicit SaveToUsbStickBasePageWidget(QWidget* parent);

    PageType pageType() const override { return SaveToUsbStickPage; }
    void setChildWidgetFocus() override;
    bool prohibitPowerDownWhenOnCharger() const override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    SaveToUsbStickPresenter* presenter() const { return m_presenter; }
    QStackedWidget* stack() const { return m_stack; }
    QLabel* messageLabel() const { return m_message; }
    CustomCheckBox* databaseCheckBox() const { return m_database; }
    CustomRowSelectableTableView* sessionsTable() const { return m_sessions; }
    QLabel* resultLabel() const { return m_result; }
    CustomListView* savedItemsList() const { return m_savedItems; }

private:
    // ISaveToUsbStickView
    void setFullScreen() override;
    void showRemoveUsbStickMessage() override;
    void showBlankMessageScreen() override;
    void showFilesHaveBeenSavedMessage(QAbstractListModel* savedItems, bool success) override;
    void setTableViewModel(QAbstractItemModel* sessions) override;
    bool saveDatabaseSelected() override;

    QWidget* createTickPage();
    QWidget* createMessagePage();
    QWidget* createSavedPage();

    SaveToUsbStickPresenter* m_presenter = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_message = nullptr;
    CustomCheckBox* m_database = nullptr;
    CustomRowSelectableTableView* m_sessions = nullptr;
    QLabel* m_result = nullptr;
    CustomListView* m_savedItems = nullptr;
};
