# The Exec value of a menu entry that runs PROGRAM (a full path) with no
# arguments, written as the desktop entry rules require, so that any path
# works: the argument in double quotes, where a double quote, a backtick, a
# dollar sign and a backslash take a backslash before them; then the escapes
# of a string value, where every backslash is doubled once more (a literal
# backslash ends up as four); and a percent sign doubled, as it would begin a
# field code.
function(mireholt_desktop_exec program result)
  set(value "${program}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "`" "\\`" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${result} "\"${value}\"" PARENT_SCOPE)
endfunction()
