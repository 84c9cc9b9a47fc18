# velumo_add_qml_resources(<outfiles> <qrc>): Qt's qtquick_compiler_add_resources for one resource
# file, whose QML and JavaScript are compiled ahead of time.
#
# Qt's function writes the filtered resource list (<name>_qmlcache.qrc) anew at every configure. Its
# new time stamp alone would make the resources be built again, and everything that links them be
# linked again, so the list as it was, with its time stamp, is put back when its contents are the
# same. A changed QML file or resource file is still built: its own rules depend on it.
find_package(Qt5QuickCompiler REQUIRED)

function(velumo_add_qml_resources outfiles qrc)
  get_filename_component(base ${qrc} NAME_WE)
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc)
  set(earlier ${list}.earlier)
  if(EXISTS ${list})
    file(RENAME ${list} ${earlier})
  endif()
  qtquick_compiler_add_resources(resources ${qrc})
  if(EXISTS ${earlier})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${earlier} ${list} RESULT_VARIABLE differs)
    if(differs)
      file(REMOVE ${earlier})
    else()
      file(RENAME ${earlier} ${list})
    endif()
  endif()
  set(${outfiles} ${resources} PARENT_SCOPE)
endfunction()
