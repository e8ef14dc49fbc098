#pragma once

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "field/field.h"

// "Delete all sessions", with the number of sessions.
class DeleteAllSessionsConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    DeleteAllSessionsConfirmationTextGenerator(qint64 sessions, QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    qint64 m_sessions;
};

// Deleting one field, named by its long label (the field is looked up once).
class DeleteFieldConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    DeleteFieldConfirmationTextGenerator(const QString& fieldName, QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    // The long label, or the name given when no such field exists.
    QString label() const;

    QString m_fieldName;
    FieldPtr m_field;
};

// Deleting one session, named in double quotes.
class DeleteOneSessionConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    DeleteOneSessionConfirmationTextGenerator(const QString& sessionName, QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;

private:
    QString quotedName() const;

    QString m_sessionName;
};

// Powering the indicator down.
class ShutdownConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    explicit ShutdownConfirmationTextGenerator(QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;
};

// Deleting one animal with its weight records.
class DeleteAnimalConfirmationTextGenerator : public AbstractConfirmationTextGenerator
{
    Q_OBJECT

public:
    explicit DeleteAnimalConfirmationTextGenerator(QObject* parent);

    QString topBarTitle() const override;
    QString mainMsg() const override;
    QString auxMsg() const override;
    QString cancelKeyMainText() const override;
    QString okKeyMainText() const override;
};
