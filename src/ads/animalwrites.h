#pragma once

#include <QElapsedTimer>

#include <functional>

class QDomDocument;

// Writes the animals of a large posted document in slices (SqlSlicedWork):
// the animals of one slice go in one transaction of their own, and the event
// loop turns between slices, user input held back, so that no turn of the
// loop waits for the whole document. The caller checks the whole document
// before the first slice, so that a refused document writes nothing; a
// failure in a later slice undoes that slice only and leaves the slices
// committed before it written (written()). While the document is read,
// checked and written, step() lets the loop turn a slice's time at a time.
class AnimalSlicedWrites
{
public:
    // The "ads:animal" records of the document's "ads:animals", counted
    // down those elements only.
    static int animalCount(const QDomDocument& document);

    explicit AnimalSlicedWrites(const char* caller);

    // Lets the loop turn when the step since the last turn took a slice's
    // time; never inside a transaction.
    void step();
    // Runs unit(i) for every i below count in the open slice. A slice whose
    // time is used up is committed, committed() is told of it, and the loop
    // turns. Returns 0 (success), or the code of the first unit that failed,
    // or failure when a slice could not begin or commit: that slice is
    // undone.
    int run(int count, const std::function<int(int)>& unit, int failure, const std::function<void()>& committed);
    // The units committed so far.
    int written() const { return m_written; }

private:
    const char* m_caller;
    QElapsedTimer m_steps;
    int m_written = 0;
};
