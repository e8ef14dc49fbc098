#pragma once

#include <QObject>

class ICreateNewSessionBasePageView;

// Offers the next default session name and creates the new session from
// what the page holds. Bound in the naming service by its class name while
// it lives, so that the Start Session key finds it.
class CreateNewSessionBasePagePresenter : public QObject
{
    Q_OBJECT

public:
    CreateNewSessionBasePagePresenter(ICreateNewSessionBasePageView* view, QObject* parent);
    ~CreateNewSessionBasePagePresenter() override;

    void initaliseView();
    // True when a new session became current.
    Q_INVOKABLE bool createNewSessionRequest();

private:
    ICreateNewSessionBasePageView* m_view;
};
