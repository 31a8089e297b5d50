# Draws the window icon's five sizes from the SVG, compiles them in and installs them.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(svg ${resources}/icons/brinvale.svg)
set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

foreach(size 16 22 24 32 48)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/brinvale_${size}.png)
    add_custom_command(OUTPUT ${png} DEPENDS ${svg} COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${theme}/${size}x${size}/apps RENAME brinvale.png)
endforeach()
install(FILES ${svg} DESTINATION ${theme}/scalable/apps)
qt_add_resources(app_module icons PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${icons})
