#pragma once

// SQLite writes each page it keeps in a rollback journal as three writes:
// the page's number, its bytes and a checksum. A commit of a few hundred
// pages was some thousand small writes to a new file, the largest part of
// the commit's processor time after the syncs. The layer installed here
// over SQLite's own files gathers the writes that follow each other in a
// journal into one buffer and writes it whole before anything reads, syncs,
// truncates, sizes or closes that journal. SQLite writes the database file
// only after a sync of its journal, so what a power cut finds is what the
// journal's syncs wrote, as without the layer. Every other file is SQLite's
// own, untouched.
class JournalWriteBuffer
{
public:
    // Makes the layer SQLite's default for the connections opened from now
    // on; true when it is installed (once for the process).
    static bool install();

    // The writes the journals handed to the file system since the program
    // started: tests count them per commit.
    static long long journalWrites();

    // The bytes gathered at most before they are written: a commit of more
    // pages writes its journal in parts of this size. SQLite's own files
    // take no write of 128 KiB or more (they cut the length to 17 bits).
    static constexpr int kBufferBytes = 64 * 1024;
};
