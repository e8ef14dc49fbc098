#pragma once

#include "windowwidgets/basepage.h"

class IFeaturesModel;

// The home screen's page: it draws nothing of its own and fills both
// soft-key columns, the menu on the left and the labels of the Help, Weigh
// and Home keys on the right.
class HomeWidget : public BasePage
{
    Q_OBJECT

public:
    static constexpr const char* kYouAreHomeIcon = ":/images/mapmarker_48x48px.png";
    static constexpr const char* kHelpIcon = ":/images/black_question_icon_49x49px.png";

    HomeWidget(IFeaturesModel* featuresModel, QWidget* parent);
    PageType pageType() const override { return HomePage; }

    QList<QSharedPointer<AbstractContextAction>> leftActions() const { return m_leftActions; }
    QList<QSharedPointer<AbstractContextAction>> rightActions() const { return m_rightActions; }

private:
    QList<QSharedPointer<AbstractContextAction>> m_leftActions;
    QList<QSharedPointer<AbstractContextAction>> m_rightActions;
};
