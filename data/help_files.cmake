# KestoEditor.hlp and Nimbet.hlp: the programs' help, plain text kept in help/, copied beside the
# programs, which open it from their own folder.
set(help_outputs)
foreach(help IN ITEMS KestoEditor.hlp Nimbet.hlp)
  add_custom_command(OUTPUT ${KESTO_DATA_OUTPUT_DIR}/${help}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/help/${help} ${KESTO_DATA_OUTPUT_DIR}/${help}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/${help}
      COMMENT "Copying ${help}"
      VERBATIM)
  list(APPEND help_outputs ${KESTO_DATA_OUTPUT_DIR}/${help})
endforeach()
add_custom_target(data_help_files ALL DEPENDS ${help_outputs})
