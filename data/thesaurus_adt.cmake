# Thesaurus.adt from Debian's mythes-en-us thesaurus. The format holds only part of it; the sense
# counts of wordnet-base (how often each sense was found in a tagged corpus of American English)
# decide which entries are kept, the most common words first. Its lists of irregular forms let an
# inflected entry ("said", "geese") count as often as its base.
set(KESTO_THESAURUS_SOURCE /usr/share/mythes/th_en_US_v2.dat CACHE FILEPATH "Thesaurus source (mythes-en-us)")
set(KESTO_THESAURUS_RANKING /usr/share/wordnet CACHE PATH "Lexical database whose sense counts rank thesaurus words")

set(thesaurus_rank_args --senses ${KESTO_THESAURUS_RANKING}/cntlist.rev)
set(thesaurus_rank_files ${KESTO_THESAURUS_RANKING}/cntlist.rev)
foreach(list IN ITEMS noun.exc verb.exc adj.exc)
  list(APPEND thesaurus_rank_args --exceptions ${KESTO_THESAURUS_RANKING}/${list})
  list(APPEND thesaurus_rank_files ${KESTO_THESAURUS_RANKING}/${list})
endforeach()

kesto_data_file(FILE Thesaurus.adt TOOL adt_compiler
    ARGS --name "American English" ${thesaurus_rank_args} ${KESTO_THESAURUS_SOURCE}
    DEPENDS ${KESTO_THESAURUS_SOURCE} ${thesaurus_rank_files})
