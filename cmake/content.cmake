# Programs look for their content beside themselves: "content" is the project's, "system-content" holds the fonts.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/system-content/fonts)
file(RELATIVE_PATH content_path ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${PROJECT_SOURCE_DIR}/content)
file(CREATE_LINK ${content_path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content SYMBOLIC)

foreach(font comfortaa/Comfortaa-Bold.ttf wqy/wqy-microhei.ttc)
  file(COPY /usr/share/fonts/truetype/${font} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/system-content/fonts)
endforeach()
