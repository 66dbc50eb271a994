# The browser build (`make web`): the same game modules compiled to WebAssembly, with
# SDL2 and Box2D from build/web-deps (scripts/web-deps). The art and the sounds are made
# by the native tools (scripts/web-build) and ship with the content as one preloaded
# data file. Only src/app/web differs from the desktop game.
set(CAVEKEY_WEB_ART "${CMAKE_SOURCE_DIR}/build/release/art" CACHE PATH "The baked atlas")
set(CAVEKEY_WEB_SOUNDS "${CMAKE_SOURCE_DIR}/build/web-sounds" CACHE PATH "The sounds, as cavekey-sound --web writes them")
set(CAVEKEY_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

cavekey_app_library(main.cpp Cli.cpp)
target_compile_definitions(app_lib PUBLIC CAVEKEY_SOURCE_CONTENT="/game/content" CAVEKEY_DATA_FROM_BIN="game")

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(cavekey ${WEB_SOURCES})
target_link_libraries(cavekey PRIVATE app_lib)
set_target_properties(cavekey PROPERTIES OUTPUT_NAME index SUFFIX ".html")

# The page carries the release's version (in its title and while it loads).
configure_file(${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_BINARY_DIR}/shell.html @ONLY)
set(WEB_SHELL ${CMAKE_BINARY_DIR}/shell.html)
set(WEB_PRE_JS ${CMAKE_SOURCE_DIR}/web/pre.js)
# The data file is packed at link time: a changed page, content file, atlas or sound links again.
file(GLOB_RECURSE WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET cavekey APPEND PROPERTY LINK_DEPENDS ${WEB_SHELL} ${WEB_PRE_JS} ${CMAKE_SOURCE_DIR}/web/link-settings.rsp
  ${WEB_CONTENT} ${CAVEKEY_WEB_ART}/atlas.json ${CAVEKEY_WEB_SOUNDS}/sounds.json)
target_link_options(cavekey PRIVATE
  -fexceptions
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_cavekey_state,_cavekey_frame,_cavekey_script_done,_cavekey_ui_rect
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
  -lidbfs.js
  # Helpers SDL's Web Audio backend calls (the sound starts at the first touch or key);
  # in a file, as the shell would read their '$'.
  @${CMAKE_SOURCE_DIR}/web/link-settings.rsp
  "SHELL:--shell-file ${WEB_SHELL}"
  "SHELL:--pre-js ${WEB_PRE_JS}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/game/content"
  "SHELL:--preload-file ${CAVEKEY_WEB_ART}@/game/art"
  # The pages baked at a window's share stay out of the download: the page scales them.
  "SHELL:--exclude-file *.share*.png"
  "SHELL:--preload-file ${CAVEKEY_WEB_SOUNDS}@/game/sounds"
  "SHELL:--preload-file ${CAVEKEY_WEB_FONT}@/game/fonts/DejaVuSans.ttf")
# EM_ASM's $0 arguments.
set_source_files_properties(${WEB_SOURCES} PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
