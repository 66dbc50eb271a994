# Fails when a file under src/ includes a header its module may not see: a path that
# climbs out of its folder with "..", or a header of a module that is not among its
# dependencies. The compiler stops most of these on its own, since every module's include
# path holds only what it may see; this also covers a header that nothing in its own
# module compiles.
#
#   cmake -DRULES=<file> -DSOURCE_DIR=<checkout> -DSTAMP=<file> -P IncludeCheck.cmake
#
# RULES (written at configure time) sets CAVEKEY_MODULES, and for each module m the
# folder under src/ that holds it (m_DIR) and the folders or headers it may include
# (m_SEES).
include(${RULES})

set(ours)
foreach(m IN LISTS CAVEKEY_MODULES)
  list(APPEND ours ${${m}_DIR})
endforeach()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
set(faults "")
foreach(m IN LISTS CAVEKEY_MODULES)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src
    ${SOURCE_DIR}/src/${${m}_DIR}/*.h ${SOURCE_DIR}/src/${${m}_DIR}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/src/${file} lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${include_line}" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "(^|/)\\.\\.(/|$)")
        string(APPEND faults "src/${file}: #include \"${header}\" climbs out of its folder; "
          "name the header from src/ (\"${${m}_DIR}/...\")\n")
        continue()
      endif()
      # Library headers and a folder's own unprefixed headers are not ours to check.
      set(owner "")
      foreach(dir IN LISTS ours)
        if(header MATCHES "^${dir}/")
          set(owner ${dir})
        endif()
      endforeach()
      if(owner STREQUAL "")
        continue()
      endif()
      set(allowed FALSE)
      foreach(seen IN LISTS ${m}_SEES)
        if(header STREQUAL seen OR header MATCHES "^${seen}/")
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        list(JOIN ${m}_SEES ", " sees)
        string(APPEND faults "src/${file}: #include \"${header}\": ${m} (src/${${m}_DIR}) may include only "
          "${sees}; add the module of src/${owner} to its DEPS in CMakeLists.txt if the layers allow it\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Includes that break the layers:\n${faults}")
endif()
file(TOUCH ${STAMP})
