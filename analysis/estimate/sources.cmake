# The same-writer estimate: a fitted model beside the rules' percentage. The model file, written by
# tools/fit_estimate.py, is turned into a generated source at build time like the reference lists,
# and read once when an Analyzer is built.
set(quendry_stored_model_cpp ${CMAKE_CURRENT_BINARY_DIR}/StoredModel.cpp)
add_custom_command(
  OUTPUT ${quendry_stored_model_cpp}
  COMMAND ${CMAKE_COMMAND}
    -DOUTPUT=${quendry_stored_model_cpp}
    -DHEADER=analysis/estimate/StoredModel.h
    -DNAMESPACE=quendry::stored
    -DLISTS=sameWriterModel=${CMAKE_CURRENT_LIST_DIR}/same-writer-model.txt
    -P ${PROJECT_SOURCE_DIR}/cmake/EmbedLists.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/same-writer-model.txt ${PROJECT_SOURCE_DIR}/cmake/EmbedLists.cmake
  COMMENT "Building the same-writer model into the program"
  VERBATIM
)

target_sources(quendry_analysis PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ComparisonWarnings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EstimateFeatures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SameWriterEstimate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SameWriterModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WritingSketch.cpp
  ${quendry_stored_model_cpp}
)
