/*
 * Lets the presenter work without knowing the widgets: it fills the available fields, sets the
 * stored choices, and later reads choices back when one of them changes.
 */
#pragma once

#include "field/field.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// The banana report configuration page as its presenter sees it: nine
// field choices, each read and set by database column name (empty for no
// field) and filled from a list of fields.
class IBananaReportConfigurationView
{
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~IBananaReportConfigurationView() = default;

    virtual QString ribbonReport_ribbonField() const = 0;
    // After a change to workers, caliber or length the presenter reads all three of that report,
    // so each getter must return the current choice by the time the change is reported.
    virtual QString ribbonReport_workersField() const = 0;
    virtual QString ribbonReport_caliberField() const = 0;
    virtual QString ribbonReport_lengthField() const = 0;
    virtual QString rejectionsReport_causeField() const = 0;
    virtual QString lotsReport_lotsField() const = 0;
    virtual QString lotsReport_workersField() const = 0;
    virtual QString lotsReport_caliberField() const = 0;
    virtual QString lotsReport_lengthField() const = 0;

    // The name comes straight from the stored settings, so an implementation must cope with an
    // empty one and with one that is not in its list.
    virtual void ribbonReport_setRibbonField(const QString& name) = 0;
    virtual void ribbonReport_setWorkersField(const QString& name) = 0;
    virtual void ribbonReport_setCaliberField(const QString& name) = 0;
    virtual void ribbonReport_setLengthField(const QString& name) = 0;
    virtual void rejectionsReport_setCauseField(const QString& name) = 0;
    virtual void lotsReport_setLotsField(const QString& name) = 0;
    virtual void lotsReport_setWorkersField(const QString& name) = 0;
    virtual void lotsReport_setCaliberField(const QString& name) = 0;
    virtual void lotsReport_setLengthField(const QString& name) = 0;

    // The presenter hands the same list to all nine of these. QList shares its data implicitly, so
    // passing by value does not copy the elements, and the shared pointers keep the fields alive
    // for as long as a view holds them.
    virtual void ribbonReport_setRibbonAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void ribbonReport_setWorkersAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void ribbonReport_setCaliberAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void ribbonReport_setLengthAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void rejectionsReport_setCauseAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void lotsReport_setLotsAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void lotsReport_setWorkersAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void lotsReport_setCaliberAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
    virtual void lotsReport_setLengthAvailableFields(QList<QSharedPointer<Field>> fields) = 0;
};
