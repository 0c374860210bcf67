# Thesaurus.adt from Debian's mythes-en-us thesaurus. The format holds only part of it; the sense
# counts of wordnet-base (how often each sense was found in a tagged corpus of American English)
# decide which entries are kept, the most common words first. Its lists of irregular forms let an
# inflected entry ("said", "geese") count as often as its base. The counts come from a small corpus and
# never saw most everyday words ("harpoon", "hammock"): the words of the database's own definitions and
# examples, a larger sample, weigh as much; wamerican's word list, which holds the words in common use
# and leaves out the rare and technical ones, tells the everyday words apart from the rest.
set(KESTO_THESAURUS_SOURCE /usr/share/mythes/th_en_US_v2.dat CACHE FILEPATH "Thesaurus source (mythes-en-us)")
set(KESTO_THESAURUS_RANKING /usr/share/wordnet CACHE PATH "Lexical database whose sense counts rank thesaurus words")
set(KESTO_THESAURUS_COMMON_WORDS /usr/share/dict/american-english CACHE FILEPATH "Word list of words in common use (wamerican)")

set(thesaurus_rank_args --senses ${KESTO_THESAURUS_RANKING}/cntlist.rev)
set(thesaurus_rank_files ${KESTO_THESAURUS_RANKING}/cntlist.rev)
foreach(list IN ITEMS noun.exc verb.exc adj.exc)
  list(APPEND thesaurus_rank_args --exceptions ${KESTO_THESAURUS_RANKING}/${list})
  list(APPEND thesaurus_rank_files ${KESTO_THESAURUS_RANKING}/${list})
endforeach()
foreach(data IN ITEMS data.noun data.verb data.adj data.adv)
  list(APPEND thesaurus_rank_args --definitions ${KESTO_THESAURUS_RANKING}/${data})
  list(APPEND thesaurus_rank_files ${KESTO_THESAURUS_RANKING}/${data})
endforeach()
list(APPEND thesaurus_rank_args --common ${KESTO_THESAURUS_COMMON_WORDS})
list(APPEND thesaurus_rank_files ${KESTO_THESAURUS_COMMON_WORDS})

kesto_data_file(FILE Thesaurus.adt TOOL adt_compiler
    ARGS --name "American English" ${thesaurus_rank_args} ${KESTO_THESAURUS_SOURCE}
    DEPENDS ${KESTO_THESAURUS_SOURCE} ${thesaurus_rank_files})
