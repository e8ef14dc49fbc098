#pragma once

#include <QString>

// The labels that the factory documents of every model and language give
// the built-in data fields, so that a document written by a unit in another
// language (an English unit's "DOF Start" on a German unit whose label is
// "Weidebeginn") still names its field. Read once from the factory documents
// delivered with the program, on the first look-up.
namespace factoryfieldlabels {

// The name of the built-in field that some factory document labels so; empty
// when none does, or when two documents give the label to different fields.
QString fieldNameForLabel(const QString& label);

} // namespace factoryfieldlabels
