# cmake -DSOURCES="a.cpp|b.cpp" -DSTAMP=file -P refuse_climbing_includes.cmake
# Fails when a source includes a path that climbs with "..". Its include tree gives ".."
# nothing to reach, but a compiler launcher (ccache, for one) may compile a source from its
# real folder, where ".." reaches every other; an include names the folder instead.
string(REPLACE "|" ";" sources "${SOURCES}")
set(refused)
foreach(src IN LISTS sources)
  file(STRINGS ${src} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
  foreach(include IN LISTS includes)
    string(STRIP "${include}" include)
    list(APPEND refused "${src}: ${include} climbs out of its folder: include it by its folder")
  endforeach()
endforeach()
foreach(line IN LISTS refused)
  message("${line}")
endforeach()
if(refused)
  message(FATAL_ERROR "includes that climb with \"..\"")
endif()
file(TOUCH ${STAMP})
