# Texts supplied with the program, compiled into `target` from data/: `template` (a .in
# file beside the CMakeLists that calls this) holds @VARIABLE@ where the text goes.
function(cytomarin_compile_in target data_file variable template)
  set(path ${PROJECT_SOURCE_DIR}/data/${data_file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} ${variable})
  get_filename_component(output ${template} NAME_WLE)
  configure_file(${template} ${CMAKE_CURRENT_BINARY_DIR}/${output} @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${output})
endfunction()
