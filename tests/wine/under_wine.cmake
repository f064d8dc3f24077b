# A Windows build made on Debian runs its tests under Wine: every test program is started through
# wine.sh (CTest's emulator), which finds Qt's and the MinGW runtime's DLLs where they were built.
find_program(VELNOR_WINE wine REQUIRED)

# Wine reads Unix folders as drive Z:.
set(dll_folders ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll IN LISTS VELNOR_RUNTIME_DLLS)
  get_filename_component(folder ${dll} DIRECTORY)
  list(APPEND dll_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES dll_folders)
list(TRANSFORM dll_folders PREPEND "Z:")
set(VELNOR_WINEPATH "${dll_folders}")

set(VELNOR_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
# A new Windows made once, which each test that needs a new one copies (new_windows.sh).
set(VELNOR_NEW_WINDOWS ${PROJECT_BINARY_DIR}/new-windows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine.sh.in ${PROJECT_BINARY_DIR}/wine.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine.sh)
