#pragma once

#include "customwidgets/customabstractscrollarea.h"
#include "field/historicfield.h"

#include <QDate>
#include <QString>

class CustomComboBox;
class CustomDateEdit;
class QLabel;
class QStackedWidget;
class SessionSelectorWidget;

// The panel on which a setup screen says what a historic field shows: the
// weight-record field it looks back at and where the value comes from (the
// animal's last record, a chosen session, or the latest record in a date
// range), with the session or the dates that source needs. It holds no field
// itself; its owner reads and sets the choices and follows its signals.
class HistoricFieldWidget : public CustomAbstractScrollArea
{
    Q_OBJECT

public:
    // ownColumn, when not empty, is left out of the base fields: a historic
    // field cannot look back at itself.
    HistoricFieldWidget(QWidget* parent, const QString& ownColumn);

    void setLabel(const QString& name);
    void setHistoryDataField(const QString& column);
    QString getHistoryDataField() const;
    void setHistorySearchType(HistoricField::BASEFIELD_SOURCE source);
    HistoricField::BASEFIELD_SOURCE getHistorySearchType() const;
    void setHistorySearchSessionId(qint64 id);
    qint64 getHistorySearchSessionId() const;
    QDate getStartDate() const;
    void setStartDate(const QDate& date);
    QDate getEndDate() const;
    void setEndDate(const QDate& date);

    bool processUpDownArrowKeyForScrolling(bool up) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Columns never offered as a base field.
    static QStringList excludedBaseColumns();

signals:
    void dataFieldChanged();
    void searchTypeChanged();
    void sessionIdChanged();
    void startDateChanged();
    void endDateChanged();

private slots:
    void eh_historyDataFieldChanged(int index);
    void eh_historySearchTypeChanged(int index);
    void eh_historySearchSessionIdChanged(int index);
    void eh_historyStartDateChanged(QDate date);
    void eh_historyEndDateChanged(QDate date);

private:
    QWidget* createSessionPage();
    QWidget* createDateRangePage();
    void _refreshHistorySettings();
    void _buildHistoryTypeField();
    void _refreshHistoryTypeField();
    void _switchHistorySettingWidget(HistoricField::BASEFIELD_SOURCE source);

    QString m_labelName;
    QString m_ownColumn;
    QWidget* m_content = nullptr;
    QLabel* m_title = nullptr;
    CustomComboBox* m_availableDataField = nullptr;
    CustomComboBox* m_historyTypeComboBox = nullptr;
    QStackedWidget* m_settings = nullptr;
    QWidget* m_sessionPage = nullptr;
    SessionSelectorWidget* m_sessionSelector = nullptr;
    QWidget* m_dateRangePage = nullptr;
    CustomDateEdit* m_startDate = nullptr;
    CustomDateEdit* m_endDate = nullptr;
    QLabel* m_emptyPage = nullptr;
};
