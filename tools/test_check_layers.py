"""Tests of tools/check-layers over a small house of its own: the floors' picture, a few sources,
tests and screens, each case planting one fault."""

import importlib.machinery
import importlib.util
import os
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_layers", os.path.join(HERE, "check-layers"))
spec = importlib.util.spec_from_loader("check_layers", loader)
check_layers = importlib.util.module_from_spec(spec)
loader.exec_module(check_layers)

ARCHITECTURE = """\
# Architecture

## The floors
```
floor  name           rooms
 4     screens        app/views
 3     rules          app/controllers
 2     data           app/models | engine/ui
 1     base           engine/base
```
"""

# The files of a house that holds: each case adds or replaces one.
CLEAN = {
    "docs/ARCHITECTURE.md": ARCHITECTURE,
    "src/engine/base/Geometry.h": "#pragma once\n",
    "src/engine/ui/Widget.h": '#include "engine/base/Geometry.h"\n',
    "src/app/models/gameData/Boxes.h": textwrap.dedent("""\
        #include "engine/base/Geometry.h"
        ItemBox* findBox(GameSave& save, std::string_view box);
        const ItemBox* findBox(const GameSave& save, std::string_view box);
        void addItem(GameSave& save, std::string_view box, const std::string& key);
        """),
    "src/app/controllers/Rules.cpp": '#include "app/models/gameData/Boxes.h"\n',
    "src/app/views/Bag/BagView.cpp": textwrap.dedent("""\
        #include "app/controllers/Rules.h"
        void show() {
            const mdl::GameSave& save = mdl::current();
            const mdl::ItemBox* bag = mdl::findBox(save, "bag");
            if (mdl::current().isDead) return;
        }
        """),
    "src/app/controllers/Rules.h": "#pragma once\n",
    "tests/app/models/BoxesTest.cpp": '#include "app/models/gameData/Boxes.h"\n#include "support/Stage.h"\n',
    "tests/support/Stage.h": '#include "engine/base/Geometry.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def findings(self, changes):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**CLEAN, **changes}.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            house = check_layers.House(root, check_layers.read_floors(root))
            found = []
            check_layers.check_sources(house, found)
            check_layers.check_tests(house, found)
            check_layers.check_screen_writes(root, found)
            return found

    def test_a_house_that_holds_has_no_findings(self):
        self.assertEqual(self.findings({}), [])

    def test_includes_up_or_across_a_floor_are_found(self):
        models_test = "tests/app/models/BoxesTest.cpp"
        cases = [  # (file, its text, the file the finding names, what it says)
            ("src/engine/base/Geometry.h", '#include "engine/ui/Widget.h"\n', None, "above its own floor"),
            ("src/engine/ui/Widget.h", '#include "app/models/gameData/Boxes.h"\n', None, "another room"),
            (models_test, '#include "app/controllers/Rules.h"\n', None, "above the floor it tests"),
            # A stage counts at the highest floor it reaches: its user is the one that runs up.
            ("tests/support/Stage.h", '#include "app/views/Bag/BagView.cpp"\n', models_test, "reaches floor 4"),
            (models_test, '#include "app/views/Bag/BagStage.h"\n', None, "tests/support/"),
        ]
        for path, text, at, what in cases:
            with self.subTest(path=path, what=what):
                extra = {"tests/app/views/Bag/BagStage.h": "#pragma once\n"}
                found = self.findings({path: text, **extra})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith((at or path) + ":"), found[0])
                self.assertIn(what, found[0])

    def test_a_test_may_include_its_own_folders_line(self):
        found = self.findings({
            "tests/app/views/Bag/BagStage.h": "#pragma once\n",
            "tests/app/views/Bag/deep/BagTest.cpp": '#include "app/views/Bag/BagStage.h"\n',
        })
        self.assertEqual(found, [])

    def test_a_screen_that_writes_the_save_is_found(self):
        cases = [
            ("assigns through the running save", "mdl::current().robber.waiting = false;", "through mdl::current()"),
            ("holds the save to write it", "mdl::GameSave& save = mdl::current();\nsave.cook[key] = 1;", "through save"),
            ("inserts into a part of it", "mdl::GameSave& game = mdl::current();\ngame.achievement.click.insert(s);",
             "through game"),
            ("calls a changing model function", 'mdl::addItem(mdl::current(), "bag", key);', "mdl::addItem"),
            ("holds a part without const", 'mdl::ItemBox* bag = mdl::findBox(mdl::current(), "bag");',
             "part of the save"),
        ]
        for what, code, said in cases:
            with self.subTest(what):
                found = self.findings({"src/app/views/Bag/BagView.cpp": "void act() {\n" + code + "\n}\n"})
                self.assertEqual(len(found), 1, found)
                self.assertIn(said, found[0])

    def test_the_floors_must_be_readable(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "docs"))
            with open(os.path.join(root, "docs/ARCHITECTURE.md"), "w") as f:
                f.write("# Architecture\n\nNo picture.\n")
            with self.assertRaises(SystemExit):
                check_layers.read_floors(root)


if __name__ == "__main__":
    unittest.main()
