# Modules: every folder under src/ is one library target that sees only its own headers
# and those of the modules it depends on. Each module gets an include root in the build
# tree holding just its own folder (a link to it), and passes that root on to whatever
# links it, so an include of a module outside its DEPS does not resolve. The include
# check (IncludeCheck.cmake, before any module compiles) covers what the compiler cannot
# see: a path that climbs out with "..", and a header that no file of its own module
# compiles. A target built another way (the art and sound tools) calls
# cavekey_include_root and cavekey_layer itself; the app's library has its own function.
set(CAVEKEY_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)
set_property(GLOBAL PROPERTY CAVEKEY_MODULES "")

# Links src/<path> (a folder or one header) into the include root of `target`.
function(cavekey_include_root target path)
  set(link ${CAVEKEY_INCLUDE_ROOTS}/${target}/${path})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${path} ${link} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${CAVEKEY_INCLUDE_ROOTS}/${target})
  else()
    target_include_directories(${target} PUBLIC ${CAVEKEY_INCLUDE_ROOTS}/${target})
  endif()
endfunction()

# Records for the include check what module `target` (the code in src/<dir>) may see:
# its own folder, the extra paths given, and all that its modules in DEPS see.
function(cavekey_layer target dir)
  cmake_parse_arguments(L "" "" "DEPS;ALSO" ${ARGN})
  set(sees ${dir} ${L_ALSO})
  foreach(dep IN LISTS L_DEPS)
    # Declaring the modules in layer order keeps the graph free of cycles.
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${target} depends on ${dep}, which is not declared yet: declare a module after the ones it uses")
    endif()
    get_property(ours GLOBAL PROPERTY CAVEKEY_SEES_${dep} SET)
    if(ours)
      get_property(dep_dir GLOBAL PROPERTY CAVEKEY_DIR_${dep})
      if(dir MATCHES "^platform/" AND NOT dep_dir MATCHES "^platform/")
        message(FATAL_ERROR "${target} depends on ${dep}: the platform knows nothing of the game")
      endif()
      get_property(dep_sees GLOBAL PROPERTY CAVEKEY_SEES_${dep})
      list(APPEND sees ${dep_sees})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY CAVEKEY_SEES_${target} ${sees})
  set_property(GLOBAL PROPERTY CAVEKEY_DIR_${target} ${dir})
  set_property(GLOBAL APPEND PROPERTY CAVEKEY_MODULES ${target})
endfunction()

function(cavekey_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${M_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    cavekey_precompile(${name})
  else()
    # A module with no code yet still links, so the others build.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  cavekey_include_root(${name} ${M_DIR})
  cavekey_layer(${name} ${M_DIR} DEPS ${M_DEPS})
endfunction()

# The app's library: src/app/*.cpp but the files named (each build's own entry), on all
# of the game, in the layer above every module. The desktop and the browser builds both
# make theirs here.
function(cavekey_app_library)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
  foreach(left_out IN LISTS ARGN)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/app/${left_out})
  endforeach()
  add_library(app_lib STATIC ${sources})
  cavekey_precompile(app_lib)
  target_link_libraries(app_lib PUBLIC game)
  cavekey_include_root(app_lib app)
  cavekey_layer(app_lib app DEPS game_flow game_player game_enemies game_level game_scenery platform_data)
endfunction()

# The include check runs before any module compiles, whenever a file under src/ changed.
# It is set up once every module is declared, at the end of the top folder.
function(cavekey_include_check)
  get_property(modules GLOBAL PROPERTY CAVEKEY_MODULES)
  set(rules "set(CAVEKEY_MODULES ${modules})\n")
  set(watched)
  foreach(m IN LISTS modules)
    get_property(dir GLOBAL PROPERTY CAVEKEY_DIR_${m})
    get_property(sees GLOBAL PROPERTY CAVEKEY_SEES_${m})
    string(APPEND rules "set(${m}_DIR ${dir})\nset(${m}_SEES ${sees})\n")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.h ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND watched ${found})
  endforeach()
  file(WRITE ${CAVEKEY_INCLUDE_ROOTS}/rules.cmake.in "${rules}")
  configure_file(${CAVEKEY_INCLUDE_ROOTS}/rules.cmake.in ${CAVEKEY_INCLUDE_ROOTS}/rules.cmake COPYONLY)
  set(stamp ${CAVEKEY_INCLUDE_ROOTS}/checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${CAVEKEY_INCLUDE_ROOTS}/rules.cmake -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/IncludeCheck.cmake
    DEPENDS ${watched} ${CAVEKEY_INCLUDE_ROOTS}/rules.cmake ${CMAKE_SOURCE_DIR}/cmake/IncludeCheck.cmake
    COMMENT "Checking the includes against the layers")
  add_custom_target(cavekey_include_check DEPENDS ${stamp})
  foreach(m IN LISTS modules)
    get_target_property(type ${m} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${m} cavekey_include_check)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL cavekey_include_check)
