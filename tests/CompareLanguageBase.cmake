# Writes the German language files from the windows into OUT and compares them with the shipped
# ones in LAND.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE written)
if(NOT written EQUAL 0)
    message(FATAL_ERROR "tessaro-captions failed")
endif()
foreach(name bezeich.txt Radio1.txt.de Radio2.txt.de Radio3.txt.de meldungen.txt.de
             systemfehler.txt.de wochentage.txt.de)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${LAND}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "resources/land/${name} no longer matches the windows: run "
                            "tessaro-captions resources/land, then "
                            "scripts/make-translations.py en fr sp tr ru pl cz nl")
    endif()
endforeach()
