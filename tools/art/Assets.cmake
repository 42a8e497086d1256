# Runs the art tool over the sources of art/, one command per source so that ninja rebuilds only what
# changed and draws several sources at once; the tool's frame cache skips frames already drawn.
set(NIMBO_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets CACHE INTERNAL "")
set(NIMBO_ART_CACHE ${PROJECT_SOURCE_DIR}/.cache/art CACHE PATH "Frames drawn by earlier builds")
set(NIMBO_ART_SHEETS ${CMAKE_BINARY_DIR}/art-sheets CACHE PATH "Contact sheets of the atlases; empty for none")
set(NIMBO_ART_JOBS 4 CACHE STRING "Threads of one run of the art tool")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS art_pool=2)

set(ART_DIR ${PROJECT_SOURCE_DIR}/art)
set(ART_GENERATED ${CMAKE_BINARY_DIR}/art-generated)
set(NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
set(NOTO_ICONS ${NODE_MODULES}/@iconify-json/noto/icons.json)
set(CARD_DECK ${NODE_MODULES}/@letele/playing-cards/dist/index.esm.js)
foreach(ingredient ${NOTO_ICONS} ${CARD_DECK})
    if(NOT EXISTS ${ingredient})
        message(FATAL_ERROR "${ingredient} is missing: run tools/install art")
    endif()
endforeach()
find_program(NODE node REQUIRED)
find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)

add_custom_command(
    OUTPUT ${ART_GENERATED}/court.json
    COMMAND ${NODE} ${CMAKE_CURRENT_SOURCE_DIR}/courts.js ${CARD_DECK} ${ART_GENERATED}/court.json
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/courts.js ${CARD_DECK}
    COMMENT "Extracting the court figures"
    VERBATIM)

file(GLOB ART_KITS CONFIGURE_DEPENDS ${ART_DIR}/kit/*.svg)
file(GLOB ART_SOURCES CONFIGURE_DEPENDS ${ART_DIR}/atlas/*.svg ${ART_DIR}/picture/*.svg ${ART_DIR}/font/*.svg)
set(kit_options)
foreach(kit ${ART_KITS})
    list(APPEND kit_options --kit ${kit})
endforeach()

set(art_stamps)
foreach(source ${ART_SOURCES})
    get_filename_component(stem ${source} NAME_WE)
    get_filename_component(kind ${source} DIRECTORY)
    get_filename_component(kind ${kind} NAME)
    set(stamp ${ART_GENERATED}/${kind}-${stem}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND art ${kit_options} --illustrations noto=${NOTO_ICONS}
                --illustrations court=${ART_GENERATED}/court.json --out ${NIMBO_ASSETS_DIR}
                --sheets "${NIMBO_ART_SHEETS}" --cache "${NIMBO_ART_CACHE}" --jobs ${NIMBO_ART_JOBS} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS art ${source} ${ART_KITS} ${ART_GENERATED}/court.json
        JOB_POOL art_pool
        COMMENT "Drawing ${kind}/${stem}"
        VERBATIM)
    list(APPEND art_stamps ${stamp})
endforeach()

set(SOUND_NAMES bgsound button_click ambience_lobby)
set(sound_files)
foreach(sound ${SOUND_NAMES})
    list(APPEND sound_files ${NIMBO_ASSETS_DIR}/sound/${sound}.mp3)
endforeach()
add_custom_command(
    OUTPUT ${sound_files}
    COMMAND ${ART_DIR}/sound/synth.sh ${NIMBO_ASSETS_DIR}/sound ${ART_GENERATED}/sound
    DEPENDS ${ART_DIR}/sound/synth.sh
    COMMENT "Synthesising the sounds"
    VERBATIM)

add_custom_target(assets ALL DEPENDS ${art_stamps} ${sound_files})

install(DIRECTORY ${NIMBO_ASSETS_DIR}/ DESTINATION assets)
install(FILES ${ART_DIR}/CREDITS.md DESTINATION . RENAME CREDITS)
install(DIRECTORY ${ART_DIR}/licenses/ DESTINATION licenses)
