file(GLOB model_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.py)
add_custom_command(OUTPUT ${generated}/models.stamp
                   COMMAND ${CMAKE_SOURCE_DIR}/scripts/generate ${CMAKE_CURRENT_LIST_DIR}/generate.py ${generated} models
                           ${model_scripts}
                   DEPENDS ${model_scripts} ${CMAKE_SOURCE_DIR}/scripts/generate COMMENT "Generating models")
add_custom_target(generated-models DEPENDS ${generated}/models.stamp)
add_dependencies(generated generated-models)
