# The description files as shipped (data/Einstellungen/Beschreibung/<language>/*.txt)
# built into mr_state: the fallback for a text an older Einstellungen folder
# lacks (state/ShippedTexts.h). Included from CMakeLists.txt after mr_state;
# run as a script (cmake -DSRC=dir -DOUT=file -P ShippedTexts.cmake) it
# writes the source file.
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB _files RELATIVE ${SRC} ${SRC}/*/*.txt)
  list(SORT _files)
  set(_arrays "")
  set(_table "")
  set(_n 0)
  foreach(_f ${_files})
    get_filename_component(_language ${_f} DIRECTORY)
    get_filename_component(_name ${_f} NAME)
    file(READ ${SRC}/${_f} _hex HEX)
    string(LENGTH "${_hex}" _length)
    math(EXPR _size "${_length} / 2")
    # 32 bytes a line, every byte as \xHH (the next escape ends the one before).
    string(REGEX REPLACE "(................................................................)" "\\1\"\n    \"" _hex
                         "${_hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" _hex "${_hex}")
    string(APPEND _arrays "constexpr char F${_n}[] =\n    \"${_hex}\";\n")
    string(APPEND _table "    {\"${_language}\", \"${_name}\", {F${_n}, ${_size}}},\n")
    math(EXPR _n "${_n} + 1")
  endforeach()
  file(WRITE ${OUT}
       "// Written by cmake/ShippedTexts.cmake from data/Einstellungen/Beschreibung.\n"
       "#include \"state/ShippedTexts.h\"\n\n"
       "namespace mr {\n\nnamespace {\n\n${_arrays}\n"
       "struct TShipped {\n    std::string_view Language, File, Bytes;\n};\n\n"
       "constexpr TShipped Files[] = {\n${_table}};\n\n}  // namespace\n\n"
       "std::optional<std::string_view> ShippedDescription(std::string_view language, std::string_view file) {\n"
       "    for (const TShipped& f : Files)\n"
       "        if (f.Language == language && f.File == file) return f.Bytes;\n"
       "    return std::nullopt;\n}\n\n}  // namespace mr\n")
  return()
endif()

set(_shipped_src ${PROJECT_SOURCE_DIR}/data/Einstellungen/Beschreibung)
file(GLOB _shipped CONFIGURE_DEPENDS ${_shipped_src}/*/*.txt)
set(_shipped_out ${CMAKE_BINARY_DIR}/generated/ShippedTexts.cpp)
add_custom_command(OUTPUT ${_shipped_out}
  COMMAND ${CMAKE_COMMAND} -DSRC=${_shipped_src} -DOUT=${_shipped_out}
          -P ${PROJECT_SOURCE_DIR}/cmake/ShippedTexts.cmake
  DEPENDS ${_shipped} ${PROJECT_SOURCE_DIR}/cmake/ShippedTexts.cmake
  COMMENT "Building the shipped description texts into the program")
target_sources(mr_state PRIVATE ${_shipped_out})
