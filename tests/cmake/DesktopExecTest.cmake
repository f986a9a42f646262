# The menu entry's Exec value for install paths with each character the
# desktop entry rules reserve, as the rules spell it (run with cmake -P).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DesktopEntry.cmake)

function(expect program expected)
  mireholt_desktop_exec("${program}" actual)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "for ${program}:\n  expected ${expected}\n  got      ${actual}")
  endif()
endfunction()

expect("/usr/local/bin/mireholt" [["/usr/local/bin/mireholt"]])
expect("/opt/my games/bin/mireholt" [["/opt/my games/bin/mireholt"]])
expect("/opt/it's (new) & <best>; #1 ~ | * ?/bin/mireholt" [["/opt/it's (new) & <best>; #1 ~ | * ?/bin/mireholt"]])
expect("/opt/a \"quoted\" name/bin/mireholt" [["/opt/a \\"quoted\\" name/bin/mireholt"]])
expect("/opt/$HOME and `date`/bin/mireholt" [["/opt/\\$HOME and \\`date\\`/bin/mireholt"]])
expect("/opt/back\\slash/bin/mireholt" [["/opt/back\\\\slash/bin/mireholt"]])
expect("/opt/100%/bin/mireholt" [["/opt/100%%/bin/mireholt"]])
