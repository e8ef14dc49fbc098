#pragma once

#include <QtGlobal>

// Flag words of log statements: one severity bit and any number of type bits.
namespace Log {
enum Flag : quint32 {
    Debug = 0x10,
    Trace = 0x20,
    Info = 0x40,
    Warning = 0x80,
    Error = 0x100,
    System = 0x1000,
    Critical = 0x2000,
    Fatal = 0x4000,
    Assert = 0x8000,

    Sys = 0x10000,
    Key = 0x20000,
    Sql = 0x40000,
    State = 0x80000,
    Gui = 0x100000,
    Win = 0x200000,
    Msd = 0x400000,
    Hw = 0x800000,
    Ser = 0x1000000,
    Bt = 0x2000000,
    Scp = 0x4000000,
    Scale = 0x8000000,
    Eid = 0x10000000,
    Data = 0x20000000,
    Db = 0x40000000,
    Favs = 0x80000000u,
};

constexpr quint32 kSeverityMask = 0xfff0;
// Severities below SYSTEM, the ones that can be switched off.
constexpr quint32 kSwitchableSeverityMask = 0xff0;
constexpr quint32 kUnfilterableMask = 0xf000;
constexpr quint32 kTypeMask = 0xffff0000u;
constexpr quint32 kQtTypeMask = 0xf;

enum Output : quint32 {
    StdErr = 1,
    LogFile = 2,
};
} // namespace Log
