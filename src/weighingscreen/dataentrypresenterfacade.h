#pragma once

#include "database/idatabasetable.h"
#include "weighingscreen/idataentrypresenterfacadeforfocusinfo.h"
#include "windowwidgets/ishowbubble.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class AbstractContextAction;
class DataEntryPresenter;
class Field;

// The one long-lived front of the weighing screen's data-entry forms: relays
// the state machine's, the treatment manager's and the session's news to the
// presenters attached at the moment, re-emits what the user does on a form
// under its own name, routes requests by field to the form that shows the
// field, and moves the focus to the first blank field once an animal has been
// identified by EID. Found in the naming service under Name().
class DataEntryPresenterFacade : public QObject, public IDataEntryPresenterFacadeForFocusInfo, public IShowBubble
{
    Q_OBJECT

public:
    static QString Name() { return QStringLiteral("DataEntryPresenterFacade"); }

    // Makes the one facade (a second call is a programming error).
    static void Initialise(QObject* parent);
    // The one facade; null before Initialise and after its destruction.
    static DataEntryPresenterFacade* instance() { return m_instance; }

    explicit DataEntryPresenterFacade(QObject* parent);
    ~DataEntryPresenterFacade() override;

    void attachDataEntryPresenter(DataEntryPresenter* presenter);
    void detachDataEntryPresenter(DataEntryPresenter* presenter);
    // Frees both slots; the field lists are kept.
    void detachAllDataEntryPresenters();

    // The field lists of the main and the second form; secondStartsAtTop tells
    // the second form that its first category begins at its top.
    void updateFieldLists(const QList<QSharedPointer<Field> >& first, const QList<QSharedPointer<Field> >& second,
                          bool secondStartsAtTop);
    // The first list followed by the second (duplicates kept).
    QList<QSharedPointer<Field> > getAllFieldsShownOnDataEntryForm() const;
    // Whether the form that shows the field is editing it.
    bool isFieldEditing(QSharedPointer<Field> field) const;
    // Move up, move down and remove, those that apply now, in that order.
    QList<QSharedPointer<AbstractContextAction> > availableActions() const;

    DataEntryPresenter* firstPresenter() const { return m_firstPresenter; }
    DataEntryPresenter* secondPresenter() const { return m_secondPresenter; }
    QString pendingEid() const { return m_pendingEid; }

    // IDataEntryPresenterFacadeForFocusInfo
    void fieldLists(QList<QSharedPointer<Field> >* first, QList<QSharedPointer<Field> >* second) const override;
    QSharedPointer<Field> fieldOfCurrFocusEditor(bool* found) const override;
    void setFocusToField(QSharedPointer<Field> field) override;
    // IShowBubble
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    static DataEntryPresenterFacade* m_instance;

signals:
    void featuresUpdated(AVMap values);
    void featuresAvailabilityChanged(AVMap values);
    void preEOADueToIDEntryStarted();
    void endOfAnimal(qint64 animalId);
    void clearForm();
    void animalIDStateChanged();
    void zero();
    void userEditStarted(QString fieldName);
    void userData(QString fieldName, QString value);
    void sessionRowUpdated(qint64 id, QList<QString> columns);
    void currentSessionIdChanged();
    void RR();
    void RH();
    void RD();
    void RIO();
    void RIOx(QString code);
    void disconnectLoadbar();
    void reassignDamConfirmationReceived(qint64 animalId, qint64 damId);

public slots:
    void eh_featuresUpdated(AVMap values);
    void eh_featureAvailabilityChanged(AVMap values);
    void eh_eidReceived(QString eid);

private slots:
    void eh_timerForSetFocusToFirstBlankField();

private:
    // Connections both ways between a presenter and the facade.
    void connectPresenter(DataEntryPresenter* presenter);
    void disconnectPresenter(DataEntryPresenter* presenter);
    // The first form hands the focus on to the second, never back.
    void connectFormChain();

    DataEntryPresenter* m_firstPresenter = nullptr;
    QList<QSharedPointer<Field> > m_firstFieldList;
    DataEntryPresenter* m_secondPresenter = nullptr;
    QList<QSharedPointer<Field> > m_secondFieldList;
    QSharedPointer<AbstractContextAction> m_moveUpAction;
    QSharedPointer<AbstractContextAction> m_moveDownAction;
    QSharedPointer<AbstractContextAction> m_removeAction;
    QString m_pendingEid;
    QTimer m_focusTimer;
};
