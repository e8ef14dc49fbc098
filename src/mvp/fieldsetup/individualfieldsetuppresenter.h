#pragma once

#include "mvp/fieldsetup/iindividualfieldsetupview.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// The logic of one field's setup: reads every setting from the models that
// own it into the view, and writes each change the view reports straight
// back (the field and its catalogue row, the field settings, the session
// state machine's affix and auto-increment data). Repeat and auto-increment
// exclude each other, and at most one field auto-increments.
class IndividualFieldSetupPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBubbleHideMs = 3000;

    IndividualFieldSetupPresenter(IIndividualFieldSetupView* view, QObject* parent);
    // Writes the display size and the affixes, which live in the settings
    // document, to the current settings file.
    ~IndividualFieldSetupPresenter() override;

    void initialiseView();
    void labelNameChangedFromView(bool checkExists);
    void descriptionChangedFromView();
    void fieldTypeChangedFromView();
    void listOfValuesChangedFromView();
    void displaySizeChangedFromView();
    void repeatChangedFromView(const QString& column, bool on);
    void autoIncChangedFromView(const QString& column, bool on);
    void autoIncBaseValueChangedFromView(const QString& column, const QString& baseValue);
    void duplicatesAllowedChangedFromView(const QString& column, bool on);
    void mandatoryChangedFromView(const QString& column, bool on);
    void affixChangedFromView(const QString& column, const QString& value, IIndividualFieldSetupView::AffixType type);
    void historicSearchFieldChangedFromView();
    void historicSearchTypeChangedFromView();
    void historicSessionChangedFromView();
    void historicStartDateChangedFromView();
    void historicEndDateChangedFromView();

    IIndividualFieldSetupView::FieldSetupType getFieldType(const QString& column) const;
    QVector<IIndividualFieldSetupView::FieldSetupType> fieldTypes(const QString& column) const;
    static QString getLabelForFieldType(IIndividualFieldSetupView::FieldSetupType type);
    static QString affixTypeToString(IIndividualFieldSetupView::AffixType type);
    bool isFixedTypeField(const QString& column) const;
    bool isHistoricField(const QString& column) const;
    bool isID(const QString& column) const;
    bool hasRepeatAttribute(const QString& column) const;
    bool hasAutoIncAndPrefixAttribute(const QString& column) const;
    bool hasMandatoryAttribute(const QString& column) const;
    QString getLabelNameForColumn(const QString& column) const;

    static QString baseValueUsedText();

private:
    FieldPtr field(const QString& column) const;
    HistoricField* historicField() const;
    void writeFlag(const QString& column, const QString& attribute, bool on) const;

    IIndividualFieldSetupView* m_view;
    QTimer m_bubbleTimer;
};
