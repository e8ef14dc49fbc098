#pragma once

#include <QString>

// Builds, on the default connection, databases as older program versions left
// them: the tables of schema version 0 written out as that version had them,
// and every later version reached from there by the program's own upgrade
// steps. Also used by the upgrade benchmark, which is why it needs nothing
// beyond the program's library.
namespace OldSchemaDb {

// The tables of version 0 (no drug, treatment, layout, role or user tables
// yet; the layouts kept as two text columns of the session), the weight
// statistics triggers and indexes its program kept, "Database_SchemaVersion"
// 0, and the catalogue rows of its columns as its start-up checks wrote them,
// none of them flagged as new.
bool createVersion0();

// Runs the program's upgrade steps above the stored version up to and
// including `version`; then, as the program of that version did at its next
// start, gives the record tables' new columns their catalogue rows and clears
// the new-field flags. True when the stored version is then `version` or the
// last step below it.
bool upgradeTo(int version);

// A database that the program of version 50 installed new: today's tables
// without WeightTable's "daysonforage", the initial settings rows and no
// catalogue rows, roles or users.
bool installVersion50();

// Stores the version number in "SettingTable".
bool setStoredVersion(int version);

} // namespace OldSchemaDb
