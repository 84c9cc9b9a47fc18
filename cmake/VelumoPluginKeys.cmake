# The host major versions the plug-in is built for and the key that names each build, read from the
# table the code uses (plugin/pluginversionkeys.h):
#   VELUMO_PLUGIN_MAJORS   the majors, in the table's order
#   VELUMO_PLUGIN_KEYS     their keys, in the same order
# and the interface library velumo_plugin_keys, which gives code that header.
set(_velumo_key_table ${PROJECT_SOURCE_DIR}/plugin/pluginversionkeys.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_velumo_key_table})
file(READ ${_velumo_key_table} _velumo_key_text)
string(REGEX MATCHALL "{ *[0-9]+ *, *\"[^\"]+\" *}" _velumo_key_rows "${_velumo_key_text}")
set(VELUMO_PLUGIN_MAJORS)
set(VELUMO_PLUGIN_KEYS)
foreach(row IN LISTS _velumo_key_rows)
  string(REGEX REPLACE "{ *([0-9]+) *, *\"([^\"]+)\" *}" "\\1" major "${row}")
  string(REGEX REPLACE "{ *([0-9]+) *, *\"([^\"]+)\" *}" "\\2" key "${row}")
  list(APPEND VELUMO_PLUGIN_MAJORS ${major})
  list(APPEND VELUMO_PLUGIN_KEYS ${key})
endforeach()
if(NOT VELUMO_PLUGIN_MAJORS)
  message(FATAL_ERROR "No plug-in version keys found in ${_velumo_key_table}")
endif()

add_library(velumo_plugin_keys INTERFACE)
target_include_directories(velumo_plugin_keys INTERFACE ${PROJECT_SOURCE_DIR})
