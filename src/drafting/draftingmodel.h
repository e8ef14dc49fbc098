#pragma once

#include <QString>
#include <QStringList>

// The drafting model. So far the value functions that build and split a
// draft value: a direction code alone ("-3", "7", "S") or followed by a
// space and its label in round brackets ("-2 (No IDs)"). Everything that
// needs the code or the label of a stored value goes through them.
class DraftingModel
{
public:
    // The code and the label of a value; always at least two entries.
    static QStringList directionParts(const QString& value);
    static QString direction(const QString& value);
    static QString label(const QString& value);

    // "%1 (%2)": an empty label still gives the brackets.
    static QString valueFromDirectionAndLabel(const QString& direction, const QString& label);
    // The same from the first two entries; a missing entry counts as empty.
    static QString valueFromDirectionAndLabel(const QStringList& parts);
};
