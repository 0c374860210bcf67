# Definitions.kdd: Debian's wordnet-base lexical database compiled into the definitions database.
# The wamerican word list tells which adjectives compare with -er and -est.
set(kdd_wordnet /usr/share/wordnet)
set(kdd_sources)
foreach(name IN ITEMS data.noun data.verb data.adj data.adv index.noun index.verb index.adj index.adv
                      noun.exc verb.exc adj.exc)
  list(APPEND kdd_sources ${kdd_wordnet}/${name})
endforeach()
kesto_data_file(FILE Definitions.kdd TOOL kdd_builder
    ARGS --words /usr/share/dict/american-english ${kdd_wordnet}
    DEPENDS ${kdd_sources} /usr/share/dict/american-english)
