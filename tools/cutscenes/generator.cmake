file(GLOB cutscene_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.py)
add_custom_command(OUTPUT ${generated}/cutscenes.stamp
                   COMMAND ${CMAKE_SOURCE_DIR}/scripts/generate ${CMAKE_CURRENT_LIST_DIR}/generate.py ${generated}
                           cutscenes ${cutscene_scripts}
                   DEPENDS ${cutscene_scripts} ${CMAKE_SOURCE_DIR}/scripts/generate COMMENT "Generating cut scenes")
add_custom_target(generated-cutscenes DEPENDS ${generated}/cutscenes.stamp)
add_dependencies(generated generated-cutscenes)
