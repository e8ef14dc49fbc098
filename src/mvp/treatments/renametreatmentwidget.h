#pragma once

#include "drugs/drug.h"
#include "windowwidgets/basepage.h"

class CustomLineEdit;
class QLabel;

// The page of "Settings > Rename Treatment": the new name, why it cannot be
// used, and the keys (Finish only for an acceptable name).
class RenameTreatmentWidget : public BasePage
{
    Q_OBJECT

public:
    RenameTreatmentWidget(const QVariant& userData, QWidget* parent);

    PageType pageType() const override { return RenameTreatmentPage; }
    void setChildWidgetFocus() override;

    CustomLineEdit* nameEditor() const { return m_name; }
    QLabel* warningLabel() const { return m_warning; }

private slots:
    void eh_treatmentNameEditFinished();

private:
    bool _drugNameUnique() const;
    QString _generateWarningMessage() const;

    Drug m_drug;
    CustomLineEdit* m_name = nullptr;
    QLabel* m_warning = nullptr;
};
