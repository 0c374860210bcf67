# American.adm: Debian's wamerican word list compiled into a main dictionary (English, 0x0409).
kesto_data_file(FILE American.adm TOOL adm_compiler
    ARGS --title "American English" --language 1033 /usr/share/dict/american-english
    DEPENDS /usr/share/dict/american-english)
