# The update server's connection data are given to the build in plain text
# (cache entries, empty by default; never commit real values) and compiled in
# only enciphered, as hexadecimal text of the bytes combined with the key that
# bezpieczneelementy.cpp reads them back with. Keep the two keys equal.
#
#   cmake -S . -B build -DLUMENO_UPDATE_HOST=... -DLUMENO_UPDATE_USER=... \
#         -DLUMENO_UPDATE_PASSWORD=... -DLUMENO_UPDATE_DIR=/path/on/server/
#
# A "." may be written "$d$" and a "/" "$s$"; "$x$" is dropped when read.

set(LUMENO_UPDATE_HOST "" CACHE STRING "Update server: host name")
set(LUMENO_UPDATE_USER "" CACHE STRING "Update server: account name")
set(LUMENO_UPDATE_PASSWORD "" CACHE STRING "Update server: account password")
set(LUMENO_UPDATE_DIR "" CACHE STRING
  "Update server: directory of the version file and installers, with its trailing separator")
set(LUMENO_UPDATE_USER2 "" CACHE STRING "Update server: second account name")
set(LUMENO_UPDATE_PASSWORD2 "" CACHE STRING "Update server: second account password")
set(LUMENO_UPDATE_DIR2 "" CACHE STRING "Update server: directory of the second account")
mark_as_advanced(LUMENO_UPDATE_USER2 LUMENO_UPDATE_PASSWORD2 LUMENO_UPDATE_DIR2)

# Byte i of the plain value XOR key byte (i mod key length), as lower-case
# hexadecimal digits without separators; "-" when the value is not UTF-8 in
# the strict sense that the program reads it in (bezpieczneelementy.cpp):
# every character in its shortest form, no surrogate halves, nothing above
# U+10FFFF.
function(lumeno_zakoduj_element wynik jawny)
  string(HEX "MostWarden" klucz)
  string(LENGTH "${klucz}" dlugoscKlucza)
  string(HEX "${jawny}" tekst)
  string(LENGTH "${tekst}" dlugosc)
  set(hex "")
  set(i 0)
  # Continuation bytes still owed by the current UTF-8 sequence, and the
  # range of the next one: narrower than 80..BF only right after E0, ED, F0
  # and F4.
  set(dalsze 0)
  set(dolna 128)
  set(gorna 191)
  while(i LESS dlugosc)
    string(SUBSTRING "${tekst}" ${i} 2 bajt)
    math(EXPR b "0x${bajt}")
    if(dalsze GREATER 0)
      if(b LESS dolna OR b GREATER gorna)
        set(${wynik} "-" PARENT_SCOPE)
        return()
      endif()
      math(EXPR dalsze "${dalsze} - 1")
      set(dolna 128)
      set(gorna 191)
    elseif(b GREATER 127)
      if(b GREATER_EQUAL 194 AND b LESS_EQUAL 223)
        set(dalsze 1)
      elseif(b EQUAL 224)
        # E0 80..9F would spell a character that fits in two bytes.
        set(dalsze 2)
        set(dolna 160)
      elseif(b EQUAL 237)
        # ED A0..BF are the surrogate halves D800..DFFF.
        set(dalsze 2)
        set(gorna 159)
      elseif(b GREATER_EQUAL 225 AND b LESS_EQUAL 239)
        set(dalsze 2)
      elseif(b EQUAL 240)
        # F0 80..8F would spell a character that fits in three bytes.
        set(dalsze 3)
        set(dolna 144)
      elseif(b GREATER_EQUAL 241 AND b LESS_EQUAL 243)
        set(dalsze 3)
      elseif(b EQUAL 244)
        # F4 90..BF would go beyond U+10FFFF.
        set(dalsze 3)
        set(gorna 143)
      else()
        set(${wynik} "-" PARENT_SCOPE)
        return()
      endif()
    endif()
    math(EXPR k "${i} % ${dlugoscKlucza}")
    string(SUBSTRING "${klucz}" ${k} 2 bajtKlucza)
    math(EXPR x "0x${bajt} ^ 0x${bajtKlucza}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${x}" 2 -1 x)
    string(LENGTH "${x}" n)
    if(n LESS 2)
      set(x "0${x}")
    endif()
    string(TOLOWER "${x}" x)
    string(APPEND hex "${x}")
    math(EXPR i "${i} + 2")
  endwhile()
  if(dalsze GREATER 0)
    set(hex "-")
  endif()
  set(${wynik} "${hex}" PARENT_SCOPE)
endfunction()

# lumeno_tabela_bezpieczna(<output .cpp> <table variable>
#     [SERWER var] [UZYTKOWNIK var] [HASLO var] [KATALOG var]
#     [UZYTKOWNIK2 var] [HASLO2 var] [KATALOG2 var])
# Writes the table's definition; ids the program never reads stay empty.
# Each value is given by the name of the variable that holds it, never by the
# value itself: an argument list would cut a password at its first ";".
function(lumeno_tabela_bezpieczna plik nazwa)
  cmake_parse_arguments(T "" "SERWER;UZYTKOWNIK;HASLO;KATALOG;UZYTKOWNIK2;HASLO2;KATALOG2" "" ${ARGN})
  set(wpisy "    {0, QStringLiteral(\"NONE\")},\n")
  foreach(para "0x1000;" "0x1001;SERWER" "0x1002;UZYTKOWNIK" "0x1003;HASLO"
               "0x1004;UZYTKOWNIK2" "0x1005;HASLO2" "0x1006;" "0x1007;KATALOG"
               "0x1008;KATALOG2" "0x1009;")
    list(GET para 0 id)
    list(LENGTH para n)
    set(jawny "")
    if(n GREATER 1)
      list(GET para 1 pole)
      if(DEFINED T_${pole})
        set(jawny "${${T_${pole}}}")
      endif()
    endif()
    lumeno_zakoduj_element(hex "${jawny}")
    if(hex STREQUAL "-")
      # The program reads its values as UTF-8 and hands them on so; other
      # bytes would reach the server changed and the check would fail
      # without a word of why. Named by its setting: the value is a secret
      # and never goes into a log.
      message(FATAL_ERROR "Update server value ${pole} (${T_${pole}}) is not UTF-8 text")
    endif()
    string(APPEND wpisy "    {${id}, QStringLiteral(\"${hex}\")},\n")
  endforeach()
  file(CONFIGURE OUTPUT "${plik}" @ONLY CONTENT
"// Generated by the build from its connection values; do not edit.
#include \"update/bezpieczneelementy.h\"

extern const QHash<int, QString> ${nazwa};
const QHash<int, QString> ${nazwa} = {
${wpisy}};
")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
lumeno_tabela_bezpieczna(${CMAKE_CURRENT_BINARY_DIR}/update/tabelabezpiecznychelementow.cpp
  tabelaBezpiecznychElementow
  SERWER LUMENO_UPDATE_HOST UZYTKOWNIK LUMENO_UPDATE_USER
  HASLO LUMENO_UPDATE_PASSWORD KATALOG LUMENO_UPDATE_DIR
  UZYTKOWNIK2 LUMENO_UPDATE_USER2 HASLO2 LUMENO_UPDATE_PASSWORD2
  KATALOG2 LUMENO_UPDATE_DIR2)
target_sources(lumeno_update PRIVATE
  ${CMAKE_CURRENT_BINARY_DIR}/update/tabelabezpiecznychelementow.cpp)
