#pragma once

#include "windowwidgets/basepage.h"

class DamSummaryWidget;

// The dam summary beside the data-entry form in offspring pairing; follows
// the state machine's dam and every deleted weight record.
class DamSummaryBasePage : public BasePage
{
    Q_OBJECT

public:
    explicit DamSummaryBasePage(QWidget* parent);

    PageType pageType() const override { return DamSummaryPage; }

    DamSummaryWidget* summaryWidget() const { return m_widget; }

private slots:
    void eh_damInfoChanged(qint64 damId, qint64 damWeightRecordId);
    void eh_weightRecordDeleted();

private:
    DamSummaryWidget* m_widget;
};
