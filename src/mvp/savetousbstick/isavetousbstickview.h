#pragma once

class QAbstractItemModel;
class QAbstractListModel;

// The save-to-USB page as its presenter sees it.
class ISaveToUsbStickView
{
public:
    virtual ~ISaveToUsbStickView() = default;

    virtual void setFullScreen() = 0;
    virtual void showRemoveUsbStickMessage() = 0;
    virtual void showBlankMessageScreen() = 0;
    virtual void showFilesHaveBeenSavedMessage(QAbstractListModel* savedItems, bool success) = 0;
    virtual void setTableViewModel(QAbstractItemModel* sessions) = 0;
    virtual bool saveDatabaseSelected() = 0;
};
