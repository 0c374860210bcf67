#!/usr/bin/env python3
"""The layer check judges each kind of include the way the layer matrix says."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import check_layers  # noqa: E402

# (including file, include line, a word of the expected complaint or None when allowed)
CASES = [
    ("base/strings.cpp", '#include "base/code_page.h"', None),
    ("base/strings.cpp", '#include "common/language_type.h"', "base may include only base"),
    ("common/path_macros.cpp", '#include "base/file_name.h"', None),
    ("common/path_macros.cpp", '#include "spell/spell_types.h"', "common may include only common, base"),
    ("spell/verba_config.cpp", '#include "common/path_macros.h"', None),
    ("reference/thesaurus3_base.h", '#include "spell/parsing_engine.h"', "reference may include only"),
    ("reference/thesaurus3_base.h", '#include "win/form.h"', "reference may include only"),
    ("richtext/formats/rtf_reader.cpp", '#include "richtext/model/paragraph.h"', None),
    ("richtext/model/paragraph.cpp", '#include "richtext/formats/rtf_reader.h"', "richtext/model may include"),
    ("spell/win/spell_dialog.cpp", '#include "spell/verba_config.h"', None),
    ("spell/win/spell_dialog.cpp", '#include "common/win/form_placement.h"', None),
    ("spell/win/spell_dialog.cpp", '#include "reference/win/thes_dialog.h"', "spell/win may include only"),
    ("reference/win/thes_dialog.cpp", '#include "spell/win/spell_dialog.h"', "reference/win may include"),
    ("win/form.cpp", '#include "common/win/app_language.h"', "win may include only win, base"),
    ("apps/tray/tray.cpp", '#include "reference/win/thes_dialog.h"', None),
    ("richtext/engine_bridge/win/kit.cpp", '#include "spell/win/verba_spell3.h"', None),
    ("richtext/engine_bridge/win/kit.cpp", '#include "richtext/editor/win/wp_custom_rtf_edit.h"', None),
    ("richtext/engine_bridge/kit.cpp", '#include "spell/win/verba_spell3.h"', "richtext/engine_bridge may include"),
    ("richtext/engine_bridge/win/kit.cpp", '#include "apps/tray/tray.h"', "richtext/engine_bridge/win may include"),
    ("richtext/editor/text_finder.cpp", '#include "richtext/engine_bridge/win/kit.h"', "richtext/editor may include"),
    ("spell/win/registry_string.h", "#include <windows.h>", 'only through "base/win/windows_api.h"'),
    ("apps/tray/tray.cpp", "#include <shellapi.h>", 'only through "base/win/windows_api.h"'),
    ("tests/win/form_test.cpp", "#include <windows.h>", 'only through "base/win/windows_api.h"'),
    ("win/shell.cpp", "#include <shlobj.h>", None),
    ("base/win/mapped_file_win.cpp", "#include <windows.h>", 'only through "base/win/windows_api.h"'),
    ("base/win/mapped_file_win.cpp", '#include "base/win/windows_api.h"', None),
    ("base/win/mapped_file_win.cpp", '#include "win/windows_api.h"', "base may include only base"),
    ("base/win/windows_api.h", "#include <windows.h>", None),
    ("win/form.cpp", '#include "base/win/windows_api.h"', None),
    ("base/win/mapped_file_win.cpp", '#include "win/form.h"', "base may include only base"),
    ("base/win/platform_file_win.cpp", "#include <io.h>", None),
    ("base/posix/mapped_file_posix.cpp", "#include <sys/mman.h>", None),
    ("base/mapped_file.cpp", "#include <sys/mman.h>", "base/posix"),
    ("tests/spell/processes_test.cpp", "#include <sys/wait.h>", None),
    ("spell/main_dictionary.cpp", "#include <hunspell/hunspell.h>", "standard library only"),
    ("bench/spell_peers/hunspell_speller.cpp", "#include <hunspell/hunspell.h>", None),
    ("spell/main_dictionary.cpp", "#include <gtest/gtest.h>", "tests, fuzzers and benchmarks"),
    ("spell/main_dictionary.cpp", "#include <algorithm>", None),
    ("spell/main_dictionary.cpp", '#include "tests/support/temp_folder.h"', "tests/support may be included"),
    ("tests/spell/main_dictionary_test.cpp", '#include "tests/support/temp_folder.h"', None),
    ("bench/spell_check/bench.cpp", '#include "tests/support/temp_folder.h"', None),
    ("bench/spell_check/bench.cpp", '#include "tests/spell/word_walk.h"', "only through tests/support"),
    ("spell/spell_types.h", "// #include <windows.h> in a comment", None),
    ("tests/spell/main_dictionary_test.cpp", '#include "base/temp_folder.h"', "names no file"),
]


def make_named_files(root):
    """Puts every file the quoted includes of the cases name into the made-up repository, except
    those a case expects to be missing."""
    for _, line, expected in CASES:
        if '"' in line and expected != "names no file":
            target = os.path.join(root, line.split('"')[1])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            open(target, "w").close()


class LayerMatrix(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            make_named_files(root)
            for path, line, expected in CASES:
                with self.subTest(path=path, include=line):
                    found = list(check_layers.violations(root, path, line + "\n"))
                    if expected is None:
                        self.assertEqual(found, [])
                    else:
                        self.assertEqual(len(found), 1)
                        self.assertIn(expected, found[0])
                        self.assertTrue(found[0].startswith(path + ":1: includes "), found[0])


if __name__ == "__main__":
    unittest.main()
