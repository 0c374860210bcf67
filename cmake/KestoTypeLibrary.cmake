# kesto_type_library(TARGET IDL): compiles an IDL file with widl into a type library, a C++ header and
# the interface identifiers, and embeds the library in TARGET (an in-process server) as its TYPELIB
# resource 1 through windres. TARGET's sources include the header as "<idl name>.h".
# kesto_type_library(TARGET IDL INTERFACES LIB): the same, with the header and the identifiers in a
# static library LIB of their own that TARGET links: the server's other libraries and its clients
# include the header and link LIB without building the server first.
find_program(KESTO_WIDL NAMES x86_64-w64-mingw32-widl widl REQUIRED)
# The standard IDL imports (oaidl.idl, ...) and stdole2.tlb come with Debian's Wine packages.
set(KESTO_IDL_INCLUDE_DIR /usr/include/wine/wine/windows CACHE PATH "Folder of the standard IDL files")
set(KESTO_IDL_LIBRARY_DIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH "Folder of stdole2.tlb")

function(kesto_type_library target idl)
  cmake_parse_arguments(ARG "" "INTERFACES" "" ${ARGN})
  get_filename_component(name ${idl} NAME_WE)
  get_filename_component(idl ${idl} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_typelib)
  file(MAKE_DIRECTORY ${out})
  add_custom_command(
    OUTPUT ${out}/${name}.tlb ${out}/${name}.h ${out}/${name}_i.c
    COMMAND ${KESTO_WIDL} -m64 -I ${KESTO_IDL_INCLUDE_DIR} -L ${KESTO_IDL_LIBRARY_DIR}
            -t -T ${out}/${name}.tlb -h -H ${out}/${name}.h -u -U ${out}/${name}_i.c ${idl}
    DEPENDS ${idl}
    COMMENT "widl ${name}.idl"
    VERBATIM)
  file(WRITE ${out}/${name}.rc "1 TYPELIB \"${name}.tlb\"\n")
  add_custom_command(
    OUTPUT ${out}/${name}_res.o
    COMMAND ${CMAKE_RC_COMPILER} -I ${out} -O coff -i ${out}/${name}.rc -o ${out}/${name}_res.o
    DEPENDS ${out}/${name}.rc ${out}/${name}.tlb
    WORKING_DIRECTORY ${out}
    COMMENT "windres ${name}.tlb"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/${name}_res.o)
  if(ARG_INTERFACES)
    add_library(${ARG_INTERFACES} STATIC ${out}/${name}_i.c ${out}/${name}.h)
    target_include_directories(${ARG_INTERFACES} PUBLIC ${out})
    target_link_libraries(${target} PRIVATE ${ARG_INTERFACES})
  else()
    target_sources(${target} PRIVATE ${out}/${name}_i.c ${out}/${name}.h)
    target_include_directories(${target} PRIVATE ${out})
  endif()
endfunction()
