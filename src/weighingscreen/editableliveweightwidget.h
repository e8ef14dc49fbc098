#pragma once

#include "customwidgets/customlineedit.h"
#include "weighingscreen/iliveweightview.h"

class LiveWeightPresenter;

// The weight field of the data-entry form: shows the live weight as its text
// and lets the user type a weight that overrides the platform's.
class EditableLiveWeightWidget : public CustomLineEditWithFormatter, public ILiveWeightView
{
    Q_OBJECT

public:
    explicit EditableLiveWeightWidget(QWidget* parent);

    void setWeight(const QString& text) override;
    void setWeightUnits(const QString&) override {}
    void setLoggingMessage(const QString&) override {}
    void setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(int, bool) override {}
    void setBackgroundToRecordedStatus(bool) override {}
    void reset() override;

    LiveWeightPresenter* presenter() const { return m_presenter; }

signals:
    void weightChangedManually(QString text);

private slots:
    void eh_zeroKeyPressed();
    void eh_editingFinishedFromEditableMode();

private:
    LiveWeightPresenter* m_presenter;
};
