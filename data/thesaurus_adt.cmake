# Thesaurus.adt from Debian's mythes-en-us thesaurus. The format holds only part of it; word counts
# of the project's text corpus decide which entries are kept (the most common words first).
set(KESTO_THESAURUS_SOURCE /usr/share/mythes/th_en_US_v2.dat CACHE FILEPATH "Thesaurus source (mythes-en-us)")
set(KESTO_CORPUS_DIR ${PROJECT_SOURCE_DIR}/../shared/corpus CACHE PATH "Running text that ranks thesaurus words")

file(GLOB thesaurus_rank_texts ${KESTO_CORPUS_DIR}/*.txt)
if(NOT thesaurus_rank_texts)
  message(WARNING "No text in ${KESTO_CORPUS_DIR}: thesaurus entries are ranked by their number of meanings")
endif()
set(thesaurus_rank_args)
foreach(text IN LISTS thesaurus_rank_texts)
  list(APPEND thesaurus_rank_args --rank ${text})
endforeach()

kesto_data_file(FILE Thesaurus.adt TOOL adt_compiler
    ARGS --name "American English" ${thesaurus_rank_args} ${KESTO_THESAURUS_SOURCE}
    DEPENDS ${KESTO_THESAURUS_SOURCE} ${thesaurus_rank_texts})
