// The schema upgrade steps 38 to 51. As with the earlier steps, the statements
// are the schema's history and name tables and columns as they were; values
// read from the database, computed or secret are bound.

#include "database/databaseschemaupgraders.h"

#include "database/database.h"
#include "database/sqlutils.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace DatabaseSchemaVersion_38_helper {

// A password digest of the stored form (32 lower-case hexadecimal digits)
// made of random bits: it matches no password, so no built-in account can be
// logged on to with a password known beyond this unit until one is set.
QString randomDigest()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

} // namespace DatabaseSchemaVersion_38_helper

namespace DatabaseSchemaVersion_44_helper {

// One expiry-date field that version 44 creates beside a batch field.
struct TreatmentFields
{
    QString fieldName;
    QString label;
    QString description;
    QString repeat;
};

} // namespace DatabaseSchemaVersion_44_helper

bool DatabaseSchemaVersion_38::upgradeSchema()
{
    using DatabaseSchemaVersion_38_helper::randomDigest;
    if (!exec(QStringLiteral("CREATE TABLE RoleTable (roleid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                             "roledescription TEXT, rolepermissions INTEGER)"))
        || !exec(QStringLiteral("CREATE TABLE UserTable (userid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, roleid "
                                "INTEGER, username TEXT, password TEXT, FOREIGN KEY ( roleid ) REFERENCES RoleTable ( "
                                "roleid ) ON DELETE CASCADE )"))
        || !exec(QStringLiteral("ALTER TABLE WeightTable ADD modified TEXT DEFAULT NULL"))
        || !insertAttributeRow({"modified", "Modified", "generaltype", "WeightTable", 1, 1,
                                "Data modified after weight is recorded"},
                               true)
        || !exec(QStringLiteral("ALTER TABLE WeightTable ADD userstamp TEXT DEFAULT NULL"))
        || !insertAttributeRow({"userstamp", "User", "generaltype", "WeightTable", 16, 50, "Login user"}, true)
        || !exec(QStringLiteral("INSERT INTO RoleTable (roleid, roledescription, rolepermissions) VALUES (0, "
                                "'Master',65535),(50, 'Supervisor',62),(100, 'User',16)")))
        return false;

    // The built-in users; their digests are bound and never logged.
    const QString packerDigest = randomDigest();
    const QList<QVariant> users = {
        1, 0,   QStringLiteral("Master"),     randomDigest(), //
        2, 50,  QStringLiteral("Supervisor"), randomDigest(), //
        3, 100, QStringLiteral("Packer1"),    packerDigest,   //
        4, 100, QStringLiteral("Packer2"),    packerDigest,   //
        5, 100, QStringLiteral("Packer3"),    packerDigest,
    };
    return exec(SqlUtils::parameterizedQuery(
        QStringLiteral("INSERT INTO UserTable (userid, roleid, username, password) VALUES (?, ?, ?, ?),(?, ?, ?, ?),"
                       "(?, ?, ?, ?),(?, ?, ?, ?),(?, ?, ?, ?)"),
        users));
}

QStringList DatabaseSchemaVersion_38::newCreatedFields() const
{
    return {QStringLiteral("modified")};
}

bool DatabaseSchemaVersion_39::upgradeSchema()
{
    const auto identity = [](const QString& text) { return text; };
    // The type text "listtype" is none the field model reads: the field has
    // the unknown type, as it always had.
    return migrateTable(Database::kWeightTableName, identity, identity,
                        {QStringLiteral("recalcdraftdirection TEXT DEFAULT NULL")})
        && insertAttributeRow({"recalcdraftdirection", "Recalc Draft", "listtype", "WeightTable", 16, 16,
                               "Results from a recalculated draft"},
                              true);
}

QStringList DatabaseSchemaVersion_39::newCreatedFields() const
{
    return {QStringLiteral("recalcdraftdirection")};
}

bool DatabaseSchemaVersion_40::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE WeightTable ADD age INTEGER DEFAULT NULL"))
        && insertAttributeRow({"age", "Age", "numerictype", "WeightTable", 8, 8,
                               "Animal Age in months based on date of birth (DOB)"},
                              true);
}

QStringList DatabaseSchemaVersion_40::newCreatedFields() const
{
    return {QStringLiteral("age")};
}

bool DatabaseSchemaVersion_41::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE WeightTable ADD fleeceweight REAL"))
        && insertAttributeRow({"fleeceweight", "Fleece Weight", "numerictype", "WeightTable", 8, 8, "Fleece weight"},
                              true)
        && exec(QStringLiteral("ALTER TABLE WeightTable ADD velvetweight REAL"))
        && insertAttributeRow({"velvetweight", "Velvet weight", "numerictype", "WeightTable", 8, 8, "Velvet weight"},
                              true);
}

QStringList DatabaseSchemaVersion_41::newCreatedFields() const
{
    return {QStringLiteral("fleeceweight"), QStringLiteral("velvetweight")};
}

bool DatabaseSchemaVersion_42::upgradeSchema()
{
    return addColumnIfMissing(Database::kWeightTableName, QStringLiteral("previousfleeceweight REAL"))
        && insertAttributeRow({"previousfleeceweight", "Prev. Fleece Weight", "historictype", "WeightTable", 8, 8,
                               "Previous fleece weight"},
                              true)
        && addColumnIfMissing(Database::kWeightTableName, QStringLiteral("previousvelvetweight REAL"))
        && insertAttributeRow({"previousvelvetweight", "Prev. Velvet weight", "historictype", "WeightTable", 8, 8,
                               "Previous velvet weight"},
                              true)
        && exec(QStringLiteral(
            "INSERT OR REPLACE INTO SettingTable (key, value) VALUES ('previousfleeceweight_baseField','fleeceweight'),"
            "('previousfleeceweight_baseFieldSource', 'Last'),('previousfleeceweight_fromSessionId', '0'),"
            "('previousfleeceweight_fromDate', ''),('previousfleeceweight_toDate', ''),"
            "('previousvelvetweight_baseField','velvetweight'),('previousvelvetweight_baseFieldSource', 'Last'),"
            "('previousvelvetweight_fromSessionId', '0'),('previousvelvetweight_fromDate', ''),"
            "('previousvelvetweight_toDate', '')"));
}

QStringList DatabaseSchemaVersion_42::newCreatedFields() const
{
    return {QStringLiteral("previousfleeceweight"), QStringLiteral("previousvelvetweight")};
}

bool DatabaseSchemaVersion_43::upgradeSchema()
{
    return exec(QStringLiteral("UPDATE roletable SET rolepermissions = '124' WHERE roleid IS '50'"))
        && exec(QStringLiteral("UPDATE roletable SET rolepermissions = '48' WHERE roleid IS '100'"));
}

bool DatabaseSchemaVersion_44::upgradeSchema()
{
    using DatabaseSchemaVersion_44_helper::TreatmentFields;
    if (!exec(QStringLiteral("ALTER TABLE TreatmentTable ADD drugexpiry TEXT")))
        return false;

    // Every per-drug batch field ("ttf0012_drugbatch") gets an expiry-date
    // field of the same drug.
    bool ok = false;
    const QList<QList<QVariant> > batchFields =
        rows(QStringLiteral("SELECT fieldname, description FROM FieldAttributeTable WHERE "
                            "FieldAttributeTable.fieldname  LIKE '%drugbatch' "),
             &ok);
    if (!ok)
        return false;
    const auto expiryName = [](const QString& batchName) {
        return batchName.split(QLatin1Char('_'), Qt::KeepEmptyParts).first() + QStringLiteral("_drugexpiry");
    };
    QList<TreatmentFields> expiryFields;
    for (const QList<QVariant>& batchField : batchFields) {
        const QString name = batchField.value(0).toString();
        const QString drugId = name.split(QLatin1Char('_'), Qt::KeepEmptyParts).first().mid(3);
        const QList<QList<QVariant> > drug = rows(
            SqlUtils::parameterizedQuery(QStringLiteral("SELECT name FROM DrugAttributeTable WHERE drugid = ?"), drugId),
            &ok);
        if (!ok)
            return false;
        const QString drugName = drug.isEmpty() ? QString() : drug.first().value(0).toString();
        expiryFields << TreatmentFields{expiryName(name),
                                        QCoreApplication::translate("Treatment", "%1 Batch Expiry Date").arg(drugName),
                                        batchField.value(1).toString(), QStringLiteral("true")};
    }
    // Each twin takes its batch field's place in the layouts below: it is no
    // new field for the start-up to add, hidden, at the end of the current
    // session's layouts, which would take it out of that place.
    for (const TreatmentFields& field : qAsConst(expiryFields)) {
        if (!exec(SqlUtils::parameterizedQuery(
                QStringLiteral("INSERT OR REPLACE INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, "
                               "maxNumOfDisplayChars,maxinputlen,description, isRepeat, isNewFieldFlag) VALUES "
                               "(?,?,'datetype','TreatmentTable',10,50,?,?,'false')"),
                field.fieldName, field.label, field.description, field.repeat)))
            return false;
    }

    // The expiry column takes the place of its batch column in every layout.
    const QList<QList<QVariant> > layoutRows =
        rows(QStringLiteral("SELECT sessionid, columnname, layoutkey, isvisible, fieldorder FROM FieldLayoutTable "
                            "WHERE FieldLayoutTable.columnname  LIKE '%drugbatch' "),
             &ok);
    if (!ok)
        return false;
    for (const QList<QVariant>& row : layoutRows) {
        if (!exec(SqlUtils::parameterizedQuery(
                QStringLiteral("INSERT OR REPLACE INTO FieldLayoutTable (sessionid, columnname, layoutkey, isvisible, "
                               "fieldorder) VALUES (?,?,?,?,?)"),
                row.value(0).toString(), expiryName(row.value(1).toString()), row.value(2).toString(),
                row.value(3).toString(), row.value(4).toString())))
            return false;
    }
    return exec(QStringLiteral("update SessionTable set sessiondirty = 'true'"));
}

QStringList DatabaseSchemaVersion_44::newCreatedFields() const
{
    return {QStringLiteral("drugexpiry")};
}

bool DatabaseSchemaVersion_45::upgradeSchema()
{
    if (!exec(QStringLiteral("ALTER TABLE DrugAttributeTable ADD dosageincrement REAL")))
        return false;
    bool ok = false;
    const QList<QList<QVariant> > drugs = rows(QStringLiteral("SELECT drugid, dosage FROM DrugAttributeTable"), &ok);
    if (!ok)
        return false;
    for (const QList<QVariant>& drug : drugs) {
        // The largest step not above the dosage; 0.1 for anything smaller or
        // not a number.
        bool isNumber = false;
        const double dosage = drug.value(1).toString().toDouble(&isNumber);
        double increment = 0.1;
        for (const double step : {0.1, 1.0}) {
            if (isNumber && step <= dosage)
                increment = step;
        }
        if (!exec(SqlUtils::parameterizedQuery(
                QStringLiteral("UPDATE DrugAttributeTable Set dosageincrement = ? WHERE drugid IS ?"), increment,
                drug.value(0).toString())))
            return false;
    }
    return insertAttributeRow(
        {"dosageincrement", "dosageincrement", "numericpositivetype", "DrugAttributeTable", 8, 8, nullptr}, true);
}

QStringList DatabaseSchemaVersion_45::newCreatedFields() const
{
    return {QStringLiteral("dosageincrement")};
}

bool DatabaseSchemaVersion_46::upgradeSchema()
{
    // Only the built-in field keeps the label "Fleece Weight".
    bool ok = false;
    const QList<QList<QVariant> > fields = rows(QStringLiteral("SELECT fieldname, labelname, location FROM "
                                                               "FieldAttributeTable WHERE labelname IS 'Fleece Weight'"),
                                                &ok);
    if (!ok)
        return false;
    for (const QList<QVariant>& field : fields) {
        const QString name = field.value(0).toString();
        if (name == QLatin1String("fleeceweight"))
            continue;
        if (!exec(SqlUtils::parameterizedQuery(
                QStringLiteral("UPDATE FieldAttributeTable Set labelname = ? WHERE fieldname IS ?"),
                field.value(1).toString() + QStringLiteral("_old_") + name, name)))
            return false;
    }
    return true;
}

bool DatabaseSchemaVersion_47::upgradeSchema()
{
    // A label carried by several fields stays with the first; the others get
    // their field name added.
    bool ok = false;
    const QList<QList<QVariant> > labels =
        rows(QStringLiteral("SELECT labelname FROM(SELECT labelname, count(*) FROM FieldAttributeTable GROUP BY "
                            "labelname HAVING count(*) > 1)WHERE labelname notnull"),
             &ok);
    if (!ok)
        return false;
    for (const QList<QVariant>& label : labels) {
        const QList<QList<QVariant> > fields = rows(
            SqlUtils::parameterizedQuery(
                QStringLiteral("SELECT fieldname, labelname FROM FieldAttributeTable WHERE labelname is ?"), label.value(0)),
            &ok);
        if (!ok)
            return false;
        for (int i = 1; i < fields.size(); ++i) {
            const QString name = fields.at(i).value(0).toString();
            if (!exec(SqlUtils::parameterizedQuery(
                    QStringLiteral("UPDATE FieldAttributeTable Set labelname = ? WHERE fieldname IS ?"),
                    fields.at(i).value(1).toString() + QStringLiteral("_dup_") + name, name)))
                return false;
        }
    }
    return true;
}

bool DatabaseSchemaVersion_48::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE FieldAttributeTable ADD duplicatesallowed TEXT DEFAULT 'false'"));
}

bool DatabaseSchemaVersion_49::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE AnimalTable ADD dofstartdate INTEGER DEFAULT NULL"));
}

QStringList DatabaseSchemaVersion_49::newCreatedFields() const
{
    return {QStringLiteral("dofstartdate")};
}

bool DatabaseSchemaVersion_50::upgradeSchema()
{
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'Forage Start Date', description = 'Date "
                               "the animal started on forage.' WHERE fieldname IS 'dofstartdate'"));
}

bool DatabaseSchemaVersion_51::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE WeightTable ADD daysonforage INTEGER DEFAULT NULL"));
}

QStringList DatabaseSchemaVersion_51::newCreatedFields() const
{
    return {QStringLiteral("daysonforage")};
}
