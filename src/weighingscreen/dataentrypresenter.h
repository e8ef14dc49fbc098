#pragma once

#include "database/idatabasetable.h"
#include "windowwidgets/ishowbubble.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class AbstractContextAction;
class Field;
class IDataEntryView;

// The presenter of one data-entry form: builds its rows from the field list
// the facade hands it, writes every value that arrives into the right row
// through one gate (an ID the user is typing is never overwritten, unusable
// values become "---"), clears the animal's rows at the end of an animal,
// keeps the ID rows' placeholders in step with the state machine and turns
// what the user does on the form into signals the facade re-emits.
class DataEntryPresenter : public QObject, public IShowBubble
{
    Q_OBJECT

public:
    static inline const QString kFeatureInvalidValueString = QStringLiteral("---");

    DataEntryPresenter(IDataEntryView* view, QObject* parent);
    ~DataEntryPresenter() override;

    // IShowBubble, forwarded to the view.
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    // Stores the list and rebuilds the form from it.
    void updateFieldList(const QList<QSharedPointer<Field> >& fields, bool startsAtTop);
    // The form attached for the list: a form built from this very list before (kept hidden for a later visit) is
    // not built again but brought back to what a form built now shows; any other is rebuilt.
    void showFieldList(const QList<QSharedPointer<Field> >& fields, bool startsAtTop);
    // A kept form is shown again: attached to the facade, which hands it its list.
    void returnedToScreen();
    // Whether its view is the screen's main form (else its second form).
    bool showsMainForm() const;
    QList<QSharedPointer<Field> > fieldList() const { return m_fieldList; }
    QList<QSharedPointer<AbstractContextAction> > availableActions() const;

    // Called by the form while the user edits.
    void dataEntryStarted(const QString& fieldName, const QString& text);
    void dataEntryCompleted(const QString& fieldName, const QString& text);
    QString combineAffix(const QString& fieldName, const QString& text, int* cursorPosition) const;
    void endOfFormReached();
    bool isSkipField(const QString& fieldName) const;
    bool isIdField(const QString& fieldName) const;

    // Called by the facade.
    bool isFieldEditing(QSharedPointer<Field> field) const;
    void setFieldFocus(QSharedPointer<Field> field);
    QSharedPointer<Field> fieldOfCurrFocusField(bool* found) const;
    bool setFocusToFirstBlankFieldInEnterKeyJumpRegion();
    void enableJumpToFirstIdField() { m_avoidJumpToFirstIdField = false; }
    bool isJumpToFirstIdFieldSuppressed() const { return m_avoidJumpToFirstIdField; }

    // The form's keyboard shortcuts.
    void zeroKeyPressed();
    void animalOntoPlatformKeyPressed();
    void animalOffPlatformKeyPressed();
    void disconnectLoadbarKeyPressed();
    void simulateMovementKeyPressed();
    void simulateChangeOfWeight(int delta);
    void emitRR();
    void emitRH();
    void emitRD();
    void emitRIO();
    void emitRIOx(const QString& code);

    // The one gate through which every shown value passes.
    void setViewFieldText(const QString& fieldName, const QString& text);
    // Writes the session's values (and, for fleece or velvet recording, the
    // recorded weights' statistics) into the named session rows.
    void updateSessionFields(const QList<QString>& names);
    // Empties the animal's rows, leaving weight and session rows.
    void clearAllFieldsWhichAreNotBeingEdited();
    // Pads an ID typed on the form to the field's prefix.
    void updatePrefix(const QString& fieldName, const QString& text);
    void updateAnimalIDState();
    int statisticsPrecision() const { return m_statisticsPrecision; }

signals:
    void zero();
    void animalOntoPlatform();
    void animalOffPlatform();
    void disconnectLoadbar();
    void userEditStarted(QString fieldName);
    void userData(QString fieldName, QString value);
    void simulateMovement();
    void simulateWeightChanged(int delta);
    void RR();
    void RH();
    void RD();
    void RIO();
    void RIOx(QString code);
    void changeFocusToAnotherFormRequest();

public slots:
    void eh_avoidJumpToFirstIdFieldBeforeEOA();

private slots:
    void eh_featureValueChanged();
    void eh_featuresUpdated(AVMap values);
    void eh_featuresAvailabilityChanged(AVMap values);
    void eh_sessionRowUpdated(qint64 id, QList<QString> columns);
    void eh_currentSessionIdChanged();
    void eh_endOfAnimal(qint64 animalId);
    void eh_clearForm();
    void eh_animalIDStateChanged();
    void eh_changeFocusToThisFormRequested();
    void eh_textChangedForField(QString fieldName, QString text);
    void eh_textChangedForColumn(QString fieldName, QString text);
    void eh_reassignDamConfirmationReceived(qint64 animalId, qint64 damId);

private:
    void reInitialiseView();
    // Writes into the rows built what a form shows as it is built: the calculated features, the session's values,
    // the animal's values and the ID rows' state.
    void showValuesOfNow();

    IDataEntryView* m_view;
    QList<QSharedPointer<Field> > m_fieldList;
    QSharedPointer<AbstractContextAction> m_fieldSetupAction;
    QSharedPointer<AbstractContextAction> m_informationToDisplayAction;
    bool m_avoidJumpToFirstIdField = false;
    int m_statisticsPrecision = 1;
    // The rows of m_fieldList are built.
    bool m_built = false;

    friend class DataEntryPresenterFacade;
    friend class DataEntryFormWidget;
};
