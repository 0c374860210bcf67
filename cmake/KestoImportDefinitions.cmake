# cmake -DNM=... -DIMPORTS=lib.a -DDLL=name.dll -DDEF=out.def -P KestoImportDefinitions.cmake: writes
# the module definition of the functions an import library names, from which dlltool makes stubs.
execute_process(COMMAND ${NM} -g --defined-only ${IMPORTS} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${IMPORTS}")
endif()
# A function's stub is the import library's text symbol named after it.
string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_@]*" functions "${symbols}")
list(TRANSFORM functions REPLACE "^[0-9a-fA-F]+ T " "")
list(REMOVE_DUPLICATES functions)
list(SORT functions)
if(NOT functions)
  message(FATAL_ERROR "${IMPORTS} names no functions")
endif()
list(JOIN functions "\n" exports)
file(WRITE ${DEF} "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
