#pragma once

#include <QString>

// Builds, on the default connection, databases as older program versions left
// them. The versions 0, 27, 37 and 50 are written out by hand as those
// versions had them (tables as SQLite stores their statements after that
// version's own schema changes, catalogue rows, settings), so that a fault of
// an upgrade step cannot hide in the database the later steps are tested on;
// other versions are reached from version 0 by the program's own upgrade
// steps. Also used by the upgrade benchmark, which is why it needs nothing
// beyond the program's library.
namespace OldSchemaDb {

// The tables of version 0 (no drug, treatment, layout, role or user tables
// yet; the layouts kept as two text columns of the session), the weight
// statistics triggers and indexes its program kept, "Database_SchemaVersion"
// 0, and the catalogue rows of its columns as its start-up checks wrote them,
// none of them flagged as new.
bool createVersion0();

// Version 27, whose schema is version 11's (no step changed it in between):
// version 0's tables with the birth date and breed, the session index, the
// statistics view, "feeddays" renamed "totaldays" and the three target-weight
// columns; the catalogue rows as that program's starts wrote and its steps
// changed them, none flagged as new; the layout settings of version 0.
bool createVersion27();

// Version 37: the tables its steps rebuilt (animal, weight, session, field
// attribute and layout tables) as they stored them, the drug and treatment
// tables without expiry date or dosage increment, no role or user table; the
// catalogue rows of every column, the drug fields and the dam fields, none
// flagged as new; the dam fields' settings; no layout rows.
bool createVersion37();

// Runs the program's upgrade steps above the stored version up to and
// including `version`; then, as the program of that version did at its next
// start, gives the record tables' new columns their catalogue rows and clears
// the new-field flags. True when the stored version is then `version` or the
// last step below it.
bool upgradeTo(int version);

// A database that the program of version 50 installed new: the statements of
// today's installation without WeightTable's "daysonforage", the initial
// settings rows and no catalogue rows, roles or users.
bool installVersion50();

// The database of a unit whose stored version is `stored`: the hand-made one
// of the versions 0, 27, 37 and 50; any other is version 0 brought by the
// steps to the version `shape` and stored as `stored`.
bool createVersion(int stored, int shape);

// Stores the version number in "SettingTable".
bool setStoredVersion(int version);

} // namespace OldSchemaDb
