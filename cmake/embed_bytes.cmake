# Files that a program carries as bytes, compiled into one of its libraries. A manifest names them:
#
#   # comment
#   include <header>     the header that declares the symbols; the generated source includes it
#   type <Type>          optional: every entry NAME is defined as `const Type NAME{bytes, size}`;
#                        without it, as `const unsigned char NAMEBytes[]` and `const size_t NAMESize`
#   <NAME> <file>        one entry: the bytes of <file>, relative to the folder given with the manifest
#
# Included from a CMakeLists.txt this file defines
#   quendle_embed_bytes(<target> MANIFEST <manifest> FOLDER <folder> [DEPENDS <target>...])
# which writes <manifest's name>.cpp into the current binary folder at build time and adds it to <target>;
# DEPENDS names targets that make the files (for files made in another folder). Run as a script,
#   cmake -DMANIFEST=<manifest> -DFOLDER=<folder> -DOUT=<file.cpp> -P embed_bytes.cmake
# it writes that source.

# Reads a manifest into <prefix>_INCLUDE, <prefix>_TYPE, <prefix>_NAMES and <prefix>_FILES.
function(quendle_read_byte_manifest manifest prefix)
  file(STRINGS "${manifest}" lines)
  set(header "")
  set(type_name "")
  set(names "")
  set(files "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)$")
      message(FATAL_ERROR "${manifest}: not a manifest line: ${line}")
    endif()
    set(key "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    if(key STREQUAL "include")
      set(header "${value}")
    elseif(key STREQUAL "type")
      set(type_name "${value}")
    elseif(key MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      list(APPEND names "${key}")
      list(APPEND files "${value}")
    else()
      message(FATAL_ERROR "${manifest}: not a C++ name: ${key}")
    endif()
  endforeach()
  if(header STREQUAL "" OR names STREQUAL "")
    message(FATAL_ERROR "${manifest} needs an include line and at least one entry")
  endif()
  set(${prefix}_INCLUDE "${header}" PARENT_SCOPE)
  set(${prefix}_TYPE "${type_name}" PARENT_SCOPE)
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
  set(${prefix}_FILES "${files}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.20)
  quendle_read_byte_manifest("${MANIFEST}" manifest)
  get_filename_component(manifest_name "${MANIFEST}" NAME)
  # Sixteen bytes a row (CMake's regular expressions have no repeat counts).
  string(REPEAT "0x..," 16 row)
  set(text "// Generated from ${manifest_name}; do not edit.\n#include \"${manifest_INCLUDE}\"\n\n")
  foreach(name file IN ZIP_LISTS manifest_NAMES manifest_FILES)
    file(READ "${FOLDER}/${file}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    if(size EQUAL 0)
      message(FATAL_ERROR "${FOLDER}/${file} is empty")
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
    if(manifest_TYPE STREQUAL "")
      string(APPEND text "const unsigned char ${name}Bytes[${size}] = {\n    ${bytes}\n};\n"
        "const size_t ${name}Size = sizeof ${name}Bytes;\n\n")
    else()
      string(APPEND text "static const unsigned char ${name}Bytes[${size}] = {\n    ${bytes}\n};\n"
        "const ${manifest_TYPE} ${name}{${name}Bytes, sizeof ${name}Bytes};\n\n")
    endif()
  endforeach()
  file(WRITE "${OUT}.part" "${text}")
  file(RENAME "${OUT}.part" "${OUT}")
  return()
endif()

include_guard(GLOBAL)

function(quendle_embed_bytes target)
  cmake_parse_arguments(E "" "MANIFEST;FOLDER" "DEPENDS" ${ARGN})
  get_filename_component(manifest "${E_MANIFEST}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  quendle_read_byte_manifest("${manifest}" manifest)
  set(inputs "")
  foreach(file IN LISTS manifest_FILES)
    list(APPEND inputs "${E_FOLDER}/${file}")
  endforeach()
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  get_filename_component(name "${manifest}" NAME_WE)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  add_custom_command(OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" "-DMANIFEST=${manifest}" "-DFOLDER=${E_FOLDER}" "-DOUT=${source}"
            -P "${script}"
    DEPENDS ${inputs} "${manifest}" "${script}"
    COMMENT "Embedding the files of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
  if(E_DEPENDS)
    add_dependencies(${target} ${E_DEPENDS})
  endif()
endfunction()
