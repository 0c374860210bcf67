# American.adm: Debian's wamerican-large word list compiled into a main dictionary (English, 0x0409),
# its accented words also in plain letters.
# Beside the smaller and the larger lists on the corpus, it rejects almost no correct word without
# accepting more misspellings as words, and its suggestions find the right word most often.
kesto_data_file(FILE American.adm TOOL adm_compiler
    ARGS --title "American English" --language 1033 /usr/share/dict/american-english-large
    DEPENDS /usr/share/dict/american-english-large)
