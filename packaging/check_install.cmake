# Installs the build into a fresh staging prefix and fails unless it holds exactly the expected
# files. BUILD: the build tree; STAGE: a folder to install into.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}/usr
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()
file(GLOB_RECURSE installed RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/*)
list(SORT installed)
set(expected
  usr/bin/velnor
  usr/share/applications/velnor.desktop
  usr/share/doc/velnor/changelog.gz
  usr/share/doc/velnor/copyright
  usr/share/icons/hicolor/128x128/apps/velnor.png
  usr/share/icons/hicolor/256x256/apps/velnor.png
  usr/share/icons/hicolor/48x48/apps/velnor.png
  usr/share/icons/hicolor/scalable/apps/velnor.svg
  usr/share/man/man1/velnor.1.gz
  usr/share/metainfo/org.velnor.calculator.metainfo.xml)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
