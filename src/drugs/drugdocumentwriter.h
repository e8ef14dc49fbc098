#pragma once

#include "database/documentwritemark.h"

#include <QString>

#include <functional>

class IDrugManager;

// Writes a document of many drugs into the catalogue in slices, the way of
// every document of drugs (a posted treatments document, a favourite's
// drugs): each slice is one transaction with its own beginDocument() /
// endDocument() pair, so that its drugs' fields and layouts go in its
// commit and every commit leaves whole drugs; the event loop turns between
// slices, and the settings are saved once, after the last slice. A small
// document is one slice and the loop does not turn.
class DrugDocumentWriter
{
public:
    // method names the writer in the log ("Class::method").
    DrugDocumentWriter(IDrugManager* drugs, const char* method);

    // Writes drugs 0 to count - 1 in turn: writeDrug(i) returns 0 when the
    // i-th drug is written (or left as it is), else the code the document
    // stops with. A drug that fails undoes its slice (the catalogues are read
    // again) and its code is returned; a slice whose transaction cannot
    // begin, or that the database ended or could not commit, gives
    // failureCode. The slices before stay written.
    int write(int count, int failureCode, const std::function<int(int index)>& writeDrug);
    // The drugs of the slices committed by the last write().
    int drugsWritten() const { return m_drugsWritten; }
    // A posted document's mark: each slice's commit carries how far it came.
    void setMark(const DocumentWriteMark& mark) { m_mark = mark; }
    // The GUI thread's CPU time (SqlSlicedWork::threadCpuMs()) when the turn
    // that writes began: the reading and checking of a request before
    // write() share that turn with the first slice, which counts them. When
    // they took half a slice's CPU time or more, the loop turns before the
    // first slice.
    void setTurnBegunCpuMs(double cpuMs) { m_turnBegunCpuMs = cpuMs; }

private:
    IDrugManager* m_drugs;
    QString m_method;
    int m_drugsWritten = 0;
    DocumentWriteMark m_mark;
    double m_turnBegunCpuMs = -1;
};
