# kesto_delay_import(TARGET DLL LIB): TARGET's users call the functions of the system library DLL
# (MinGW's import library LIB) through delay-load stubs, so DLL is loaded on the first call instead of
# with the program. Meant for libraries whose loading costs time (the printer spooler reads the
# system's printers as it loads) and which a program needs only when the user reaches them.
# The stubs cover every function LIB names; the MinGW runtime's __delayLoadHelper2 binds them.
function(kesto_delay_import target dll lib)
  find_library(import_${lib} NAMES ${lib} REQUIRED)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_delay)
  file(MAKE_DIRECTORY ${out})
  add_custom_command(
    OUTPUT ${out}/lib${lib}_delay.a
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DIMPORTS=${import_${lib}} -DDLL=${dll} -DDEF=${out}/${lib}.def
            -P ${PROJECT_SOURCE_DIR}/cmake/KestoImportDefinitions.cmake
    COMMAND ${CMAKE_DLLTOOL} --input-def ${out}/${lib}.def --output-delaylib ${out}/lib${lib}_delay.a
    DEPENDS ${import_${lib}} ${PROJECT_SOURCE_DIR}/cmake/KestoImportDefinitions.cmake
    COMMENT "delay-load stubs of ${dll}"
    VERBATIM)
  add_custom_target(${target}_${lib}_delay DEPENDS ${out}/lib${lib}_delay.a)
  add_dependencies(${target} ${target}_${lib}_delay)
  target_link_libraries(${target} PUBLIC ${out}/lib${lib}_delay.a)
endfunction()
