# gravix_add_program(<executable> VERSION <v> DESCRIPTION <text> SOURCES ... LIBS ...)
# Each program's version and description are declared here once; the program
# receives them as GRAVIX_PROGRAM_VERSION and GRAVIX_PROGRAM_DESCRIPTION, and
# the target keeps them as properties for whatever else describes the program.
function(gravix_add_program name)
  cmake_parse_arguments(ARG "" "VERSION;DESCRIPTION" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_VERSION OR NOT ARG_DESCRIPTION)
    message(FATAL_ERROR "gravix_add_program(${name}) needs VERSION and DESCRIPTION")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    GRAVIX_PROGRAM_VERSION="${ARG_VERSION}"
    GRAVIX_PROGRAM_DESCRIPTION="${ARG_DESCRIPTION}")
  set_target_properties(${name} PROPERTIES
    GRAVIX_VERSION "${ARG_VERSION}"
    GRAVIX_DESCRIPTION "${ARG_DESCRIPTION}")
  set_property(GLOBAL APPEND PROPERTY GRAVIX_PROGRAMS ${name})
endfunction()
