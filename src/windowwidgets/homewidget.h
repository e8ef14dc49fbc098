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
    static constexpr const char* kWeighIcon = ":/images/black_3_square_icon_49x49px.png";
    static constexpr const char* kNewSessionIcon = ":/images/session_new_48x48px.png";
    static constexpr const char* kAnimalIcon = ":/images/black_cow_icon_49x49px.png";
    static constexpr const char* kBananaIcon = ":/images/banana_record_icon_49x49px.png";
    static constexpr const char* kSessionsIcon = ":/images/session_icon_48x48px.png";
    static constexpr const char* kSettingsIcon = ":/images/setup_icon_48x48px.png";
    static constexpr const char* kWiFiIcon = ":/images/wifi_48x48px.png";

    HomeWidget(IFeaturesModel* featuresModel, QWidget* parent);
    PageType pageType() const override { return HomePage; }

    QList<QSharedPointer<AbstractContextAction>> leftActions() const { return m_leftActions; }
    QList<QSharedPointer<AbstractContextAction>> rightActions() const { return m_rightActions; }

    // The five menu entries of the left-hand column, for the features, the
    // application mode and the logged-on user of the moment.
    static QList<QSharedPointer<AbstractContextAction>> homeMenuEntries(IFeaturesModel* featuresModel);

private:
    QList<QSharedPointer<AbstractContextAction>> m_leftActions;
    QList<QSharedPointer<AbstractContextAction>> m_rightActions;
};
