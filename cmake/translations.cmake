# Compiles the translations in. The target update-translations brings the .ts files in line with the code.
# lupdate refuses a language that it does not know, so the files of ast and nan name es and zh inside.
file(GLOB tsfiles CONFIGURE_DEPENDS ${resources}/translations/brinvale_*.ts)

# The .qm files stay out of the program's own folder, where start-up would load one whatever its language.
set(qmdir ${CMAKE_CURRENT_BINARY_DIR}/translations)
set_source_files_properties(${tsfiles} PROPERTIES OUTPUT_LOCATION ${qmdir})
qt_add_translation(qmfiles ${tsfiles} OPTIONS -silent -nounfinished)
qt_add_resources(app_module translations PREFIX / BASE ${qmdir} FILES ${qmfiles})

add_custom_target(update-translations
    COMMAND Qt6::lupdate -locations none -no-obsolete -disable-heuristic similartext -disable-heuristic sametext -I src src forms -ts ${tsfiles}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
