#pragma once

#include "customwidgets/colouredtextlabel.h"
#include "weighingscreen/iliveweightview.h"
#include "windowwidgets/basepage.h"

#include <QBrush>

class IRecordingSetupModel;
class LiveWeightNumberPanel;
class LiveWeightPresenter;
class QLabel;

// The weighing screen's live-weight page: the digit panel, the units at the
// bottom right (in a trade mode with the net mark before them while a tare is
// held), the diagnostic logging line at the bottom left, the weighing type at
// the top right, and the recorded background, which the page paints.
class LiveWeightWidget : public BasePage, public ILiveWeightView
{
    Q_OBJECT

public:
    LiveWeightWidget(IRecordingSetupModel* recordingSetup, QWidget* parent);

    PageType pageType() const override { return LiveWeightPage; }
    bool keptBetweenVisits() const override { return true; }
    void returnedToScreen() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void setWeight(const QString& text) override;
    void refreshWeightMarks() override;
    void setWeightUnits(const QString& text) override;
    void setLoggingMessage(const QString& text) override;
    void setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(int digits, bool withDecimalPlace) override;
    void setBackgroundToRecordedStatus(bool recorded) override;
    void reset() override {}

    LiveWeightNumberPanel* numberPanel() const { return m_numberPanel; }
    LiveWeightPresenter* presenter() const { return m_presenter; }
    QLabel* netLabel() const { return m_netLabel; }
    bool showsRecorded() const { return m_recorded; }
    // What the page's background is painted with.
    QBrush backgroundBrush() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void eh_zeroKeyPressed();

private:
    void layoutChildren();
    // The text colour of the recorded state (or not) to every label.
    void showRecordedLook();
    // The weighing settings and the models' values the page shows; a page
    // shown anew records it in the telemetry.
    void readSettingsAndModels();

    IRecordingSetupModel* m_recordingSetup;
    LiveWeightNumberPanel* m_numberPanel = nullptr;
    ColouredTextLabel* m_unitsLabel = nullptr;
    ColouredTextLabel* m_netLabel = nullptr;
    ColouredTextLabel* m_loggingMessageLabel = nullptr;
    ColouredTextLabel* m_weighingTypeLabel = nullptr;
    LiveWeightPresenter* m_presenter = nullptr;
    bool m_showCentreZero = false;
    bool m_recorded = false;
    // While hidden the digits are not drawn: the last weight waits for the
    // page to show. A page is hidden from the moment it is made, as a page
    // built ahead of its screen stays until it is first shown (no hide
    // event comes for a widget never shown).
    bool m_hidden = true;
    bool m_weightWaiting = false;
    QString m_waitingWeight;
};
