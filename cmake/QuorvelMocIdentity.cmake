# Run at the start of every build (the target quorvel_moc_identity, on which
# every AUTOMOC step waits): configures the build again when the moc behind
# the wrapper or Qwt's global header is not the one the wrapper and its
# declarations were made from. A package manager installs a new moc with the
# file time it was built at, often older than the build's files, which the
# build's own checks of file times miss. The new wrapper is newer than every
# moc output, so AUTOMOC runs moc again on every file.
#   cmake -DREAL=<moc> -DQWT_GLOBAL=<qwt_global.h> -DSTAMP=<file> -DBINARY_DIR=<build> -P QuorvelMocIdentity.cmake
file(MD5 "${REAL}" moc_sum)
set(qwt_sum "none")
if(EXISTS "${QWT_GLOBAL}")
  file(MD5 "${QWT_GLOBAL}" qwt_sum)
endif()
set(identity "${moc_sum} ${qwt_sum}")
set(stamped "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" stamped)
endif()
if(NOT stamped STREQUAL identity)
  message(STATUS "moc or Qwt changed since the configuration: configuring again, moc runs on every file")
  execute_process(COMMAND "${CMAKE_COMMAND}" "${BINARY_DIR}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${BINARY_DIR} again failed")
  endif()
endif()
