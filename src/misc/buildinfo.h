#pragma once

class QString;

// Constants of this build, shown in the start-up log, telemetry and the cloud
// uploader's user agent.
class BuildInfo
{
public:
    static constexpr const char* kVersion = QUORVEL_VERSION;
    static constexpr const char* kBuildNumber = "12303";
    static constexpr const char* kBranch = "master";
    static constexpr const char* kRevisionTimeStamp = "2025-12-01 16:52:57 +0000";
    static constexpr const char* kBuildDate = "2025-12-01 04:18:10";

    // "<version>.<build number>", for example "4.8.2.12303".
    static QString fullVersion();
    // The date part of the revision time stamp, "2025-12-01".
    static QString revisionDate();
};
