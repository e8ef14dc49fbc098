#pragma once

#include "customwidgets/customlineedit.h"
#include "weighingscreen/actionablewidget.h"
#include "weighingscreen/idlookupview.h"

#include <QList>
#include <QString>

class CustomFocusableLabel;
class CustomIdFieldContainer;
class ScopedEidAndSerialDisconnector;

// The ID heading of the animal screens: VID and EID editors and up to two
// user-defined ID editors above an animal's data. Typed IDs go to the
// registered presenter when an edit ends; while the heading exists a read
// EID waits in the EID editor instead of reaching the state machine.
class HeadingWidgetContainer : public ActionableWidget, public IdLookupView
{
    Q_OBJECT

public:
    enum TranslationContext {
        AnimalLifetimeContext = 0,
        AnimalSummaryContext = 1,
        AnimalFullHistoryContext = 2,
    };
    static constexpr int kMaxCustomIdFields = 2;

    HeadingWidgetContainer(TranslationContext context, QWidget* parent);
    ~HeadingWidgetContainer() override;

    void setIDFieldIDState(CustomLineEdit::IDState state) override;
    QList<QString> idNameList() const override { return m_idNameList; }
    void setIdFieldValues(const QMap<QString, QString>& values) override;
    void registerPresenter(IdLookupPresenter* presenter) override { m_presenter = presenter; }

    CustomLineEdit* lineEditOfIdFieldNameInHeadingWidget(const QString& fieldName) const;
    static void setValueToLineEdit(CustomLineEdit* editor, const QString& value);
    QString vidLineEditTranslatedToolTipText() const;
    QString eidLineEditTranslatedToolTipText() const;
    void createCustomIdWidgets(const QList<QString>& names);

    CustomLineEditWithFormatter* vidLineEdit() const { return m_vidEdit; }
    CustomLineEditWithFormatter* eidLineEdit() const { return m_eidEdit; }
    CustomIdFieldContainer* customIdContainer() const { return m_customIds; }
    IdLookupPresenter* presenter() const { return m_presenter; }
    // The grid of ID editors that the screens place above their content.
    QWidget* headingWidget() const { return m_heading; }

private slots:
    void eh_fieldValueChanged();
    void eh_editStarted(QString text);
    void eh_eidReceived(QString eid);

private:
    void connectEditor(CustomLineEdit* editor);

    QWidget* m_heading = nullptr;
    CustomLineEditWithFormatter* m_vidEdit = nullptr;
    CustomLineEditWithFormatter* m_eidEdit = nullptr;
    CustomFocusableLabel* m_vidLabel = nullptr;
    CustomFocusableLabel* m_eidLabel = nullptr;
    CustomIdFieldContainer* m_customIds = nullptr;
    IdLookupPresenter* m_presenter = nullptr;
    QList<QString> m_idNameList;
    TranslationContext m_context;
    ScopedEidAndSerialDisconnector* m_disconnector;
};
