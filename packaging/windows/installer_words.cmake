# The installer's words, in English and in every language of the catalogues, as NSIS language
# strings: each "installer NAME" entry of a catalogue becomes LangString NAME in that language, %1
# the product's name. Written at configure time; CMake runs again when a catalogue changes.
#   velnor_installer_words(<file to write>)

# Each catalogue's language as NSIS names it.
set(velnor_nsis_languages de German es Spanish fr French it Italian ja Japanese pt_BR PortugueseBR
                          ru Russian zh_CN SimpChinese)

# The LangString lines of one catalogue, as `language`.
function(velnor_language_strings catalogue language out)
  execute_process(COMMAND msgcat --no-wrap --no-location ${catalogue}
                  OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  # A ';' in the words would split CMake's list of entries: kept out of the way until written.
  string(REPLACE ";" "<semicolon>" entries "${entries}")
  string(REGEX MATCHALL "msgctxt \"installer [A-Za-z]+\"\nmsgid \"[^\n]*\"\nmsgstr \"[^\n]*\""
         found "${entries}")
  set(lines "")
  foreach(entry IN LISTS found)
    string(REGEX MATCH "installer ([A-Za-z]+)\"\nmsgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"" _
           "${entry}")
    set(name ${CMAKE_MATCH_1})
    set(words "${CMAKE_MATCH_3}")
    if(words STREQUAL "")
      set(words "${CMAKE_MATCH_2}")
    endif()
    # From the catalogue's escapes to NSIS's: $ and " escaped, %1 the product's name.
    string(REPLACE "\\\"" "\"" words "${words}")
    string(REPLACE "\\\\" "\\" words "${words}")
    string(REPLACE "$" "$$" words "${words}")
    string(REPLACE "\"" "$\\\"" words "${words}")
    string(REPLACE "%1" "\${PRODUCT}" words "${words}")
    string(REPLACE "<semicolon>" ";" words "${words}")
    string(APPEND lines "LangString ${name} \${LANG_${language}} \"${words}\"\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(velnor_installer_words file)
  string(ASCII 239 187 191 bom)  # a UTF-8 file, as NSIS tells one
  set(languages "!insertmacro MUI_LANGUAGE \"English\"\n")
  velnor_language_strings(${CMAKE_CURRENT_SOURCE_DIR}/installer.pot ENGLISH strings)
  set(nsis ${velnor_nsis_languages})
  while(nsis)
    list(POP_FRONT nsis code name)
    if(code IN_LIST VELNOR_LANGUAGES)
      string(TOUPPER ${name} upper)
      string(APPEND languages "!insertmacro MUI_LANGUAGE \"${name}\"\n")
      velnor_language_strings(${PROJECT_SOURCE_DIR}/po/${code}.po ${upper} more)
      string(APPEND strings "${more}")
    endif()
  endwhile()
  file(WRITE ${file} "${bom}; The installer's languages and words, from the catalogues.\n"
                     "${languages}${strings}")
endfunction()
