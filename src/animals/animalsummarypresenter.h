#pragma once

#include "statemachine/isessionstatemachine.h"
#include "weighingscreen/idlookuppresenter.h"

#include <QDate>

class IAnimalSummaryView;
class PreIdLookupBubbleMediator;

// Computes the weight summary of the animal the state machine holds from its
// weight records (the latest two and the first), prefers the gains stored
// with the latest record, and passes note edits to the state machine.
class AnimalSummaryPresenter : public IdLookupPresenter
{
    Q_OBJECT

public:
    static inline const QString kInvalidValueString = QStringLiteral("---");
    static constexpr int kRowCount = 5;
    static constexpr int kGainPrecision = 2;

    AnimalSummaryPresenter(IAnimalSummaryView* view, IdLookupView* lookupView, QObject* parent);

    QList<QSharedPointer<AbstractContextAction>> availableActions() const override;

    void initializeView();
    void setAllBlankToView(qint64 animalId);
    void clearAllFields();
    void setNotes();
    void animalNoteChanged(const QString& text);
    static QString formatWeightLabel(const QString& label, const QDate& date);

    // The row columns followed by "datestamp" and "weightid".
    static QList<QString> createFormColumnNameList();
    static QList<QString> createFormLabelList();
    // (to - from) per day from one date to the other; false when either date
    // is null or not valid, or both are the same day.
    static double calculateDailyWeightGain(const QDate& from, const QDate& to, double fromWeight, double toWeight,
                                           bool* ok);
    // The narrowest width at which the text wraps onto two lines at a space.
    static int minimumPixelWidthRequiredToShowLabelOverTwoLines(const QString& text, const QFont& font);

    qint64 shownAnimalId() const { return m_animalId; }

private slots:
    void eh_weightRecordOpened(qint64 weightId);
    void eh_animalRecordOpened(qint64 animalId);
    void eh_unknownAnimal(AVMap data);
    void eh_endOfAnimal(qint64 animalId);
    void eh_clearForm();
    void eh_animalIDStateChanged();
    void eh_featuresUpdated(AVMap data);

private:
    IAnimalSummaryView* m_view;
    qint64 m_animalId = 0;
    qint64 m_weightId = -1;
    QString m_notes;
    PreIdLookupBubbleMediator* m_bubbleMediator = nullptr;
};
