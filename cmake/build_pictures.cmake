# Pictures drawn at build time with ImageMagick by a script of ours, one place for the tool and the font.
# ImageMagick's own convert, not a stand-in that an earlier PATH entry may hold.
find_program(QUENDLE_CONVERT convert PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QUENDLE_CONVERT convert REQUIRED)
set(QUENDLE_CJK_FONT "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc" CACHE FILEPATH "Font for texts on pictures")
if(NOT EXISTS "${QUENDLE_CJK_FONT}")
  message(FATAL_ERROR "Font ${QUENDLE_CJK_FONT} is missing (package fonts-wqy-zenhei)")
endif()

# quendle_draw_pictures(OUTPUT <file>... SCRIPT <script> [ARGS <arg>...] COMMENT <text>)
# runs `bash <script> <convert> <arg>...` when a file is missing or the script changed.
function(quendle_draw_pictures)
  cmake_parse_arguments(P "" "SCRIPT;COMMENT" "OUTPUT;ARGS" ${ARGN})
  if(NOT P_OUTPUT OR NOT P_SCRIPT)
    message(FATAL_ERROR "quendle_draw_pictures needs OUTPUT and SCRIPT")
  endif()
  add_custom_command(OUTPUT ${P_OUTPUT}
    COMMAND bash "${P_SCRIPT}" "${QUENDLE_CONVERT}" ${P_ARGS}
    DEPENDS "${P_SCRIPT}"
    COMMENT "${P_COMMENT}"
    VERBATIM)
endfunction()
